// SPDX-FileCopyrightText: 2026 The Harlowe Digital Preamp Manager developers
// SPDX-License-Identifier: GPL-3.0-or-later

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
#include <vector>

namespace hpm::bench {

using Clock = std::chrono::steady_clock;

class BarePty {
public:
    // Opens the device in raw mode and, when asked, does the handshake; ok() tells
    // whether that worked.
    explicit BarePty(const std::string& device, bool handshake = true) {
        fd_ = ::open(device.c_str(), O_RDWR | O_NOCTTY | O_CLOEXEC);
        if (fd_ < 0) return;
        termios tio{};
        ::tcgetattr(fd_, &tio);
        ::cfmakeraw(&tio);
        ::cfsetspeed(&tio, B115200);
        ::tcsetattr(fd_, TCSANOW, &tio);
        std::string reply;
        ok_ = !handshake || (writeLine("hpm") && readLine(reply) && reply.starts_with("HPM-v1"));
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

    // Seconds for the lines, each written after the reply to the one before.
    std::optional<double> roundTrips(const std::vector<std::string>& lines) {
        const auto start = Clock::now();
        std::string reply;
        for (const std::string& line : lines)
            if (!writeLine(line) || !readLine(reply)) return std::nullopt;
        return std::chrono::duration<double>(Clock::now() - start).count();
    }

private:
    int fd_ = -1;
    bool ok_ = false;
    std::string buffer_;
};

// Seconds from opening the device to the reply to the last line (the handshake among
// them, as the caller gives it); nullopt when a reply does not come.
inline std::optional<double> RunBareLoop(const std::string& device,
                                         const std::vector<std::string>& lines) {
    const auto start = Clock::now();
    BarePty pty(device, false);
    if (!pty.ok() || !pty.roundTrips(lines)) return std::nullopt;
    return std::chrono::duration<double>(Clock::now() - start).count();
}

} // namespace hpm::bench
