#pragma once
// The benchmarks' baseline: a plain file descriptor on the simulator's terminal, raw mode,
// poll and read, no Qt and no settings model. What the program adds is measured against
// this.
#include <cerrno>
#include <chrono>
#include <fcntl.h>
#include <optional>
#include <poll.h>
#include <string>
#include <termios.h>
#include <unistd.h>

namespace hpm::bench {

using Clock = std::chrono::steady_clock;

class BarePty {
public:
    // Opens the device in raw mode and does the handshake; ok() tells whether both worked.
    explicit BarePty(const std::string& device) {
        fd_ = ::open(device.c_str(), O_RDWR | O_NOCTTY | O_CLOEXEC);
        if (fd_ < 0) return;
        termios tio{};
        ::tcgetattr(fd_, &tio);
        ::cfmakeraw(&tio);
        ::cfsetspeed(&tio, B115200);
        ::tcsetattr(fd_, TCSANOW, &tio);
        std::string reply;
        ok_ = writeLine("hpm") && readLine(reply) && reply.starts_with("HPM-v1");
    }
    ~BarePty() {
        if (fd_ >= 0) ::close(fd_);
    }
    BarePty(const BarePty&) = delete;
    BarePty& operator=(const BarePty&) = delete;

    bool ok() const { return ok_; }

    bool writeLine(const std::string& line) {
        const std::string data = line + "\n";
        size_t done = 0;
        while (done < data.size()) {
            const ssize_t n = ::write(fd_, data.data() + done, data.size() - done);
            if (n < 0 && errno == EINTR) continue;
            if (n <= 0) return false;
            done += size_t(n);
        }
        return true;
    }

    // One line; false on a time-out (5 s) or an error.
    bool readLine(std::string& line) {
        for (;;) {
            const auto lf = buffer_.find('\n');
            if (lf != std::string::npos) {
                line = buffer_.substr(0, lf);
                buffer_.erase(0, lf + 1);
                return true;
            }
            pollfd p{fd_, POLLIN, 0};
            const int r = ::poll(&p, 1, 5000);
            if (r < 0 && errno == EINTR) continue;
            if (r <= 0) return false;
            char chunk[4096];
            const ssize_t n = ::read(fd_, chunk, sizeof chunk);
            if (n < 0 && (errno == EINTR || errno == EAGAIN)) continue;
            if (n <= 0) return false;
            buffer_.append(chunk, size_t(n));
        }
    }

    // Seconds from writing the line to its reply.
    std::optional<double> roundTrip(const std::string& line) {
        const auto start = Clock::now();
        std::string reply;
        if (!writeLine(line) || !readLine(reply)) return std::nullopt;
        return std::chrono::duration<double>(Clock::now() - start).count();
    }

private:
    int fd_ = -1;
    bool ok_ = false;
    std::string buffer_;
};

} // namespace hpm::bench
