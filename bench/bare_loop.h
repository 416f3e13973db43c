#pragma once
// The least a program can do to exchange lines with the preamp: a plain descriptor, raw
// mode, poll, one line written after the reply to the one before. No Qt, no settings
// model: the baseline the benchmarks measure the program against.
#include <QString>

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

// One line from fd; false on a time-out or an error.
inline bool ReadLine(int fd, std::string& buffer, std::string& line) {
    for (;;) {
        const auto lf = buffer.find('\n');
        if (lf != std::string::npos) {
            line = buffer.substr(0, lf);
            buffer.erase(0, lf + 1);
            return true;
        }
        pollfd p{fd, POLLIN, 0};
        const int r = ::poll(&p, 1, 5000);
        if (r < 0 && errno == EINTR) continue;
        if (r <= 0) return false;
        char chunk[4096];
        const ssize_t n = ::read(fd, chunk, sizeof chunk);
        if (n < 0 && (errno == EINTR || errno == EAGAIN)) continue;
        if (n <= 0) return false;
        buffer.append(chunk, size_t(n));
    }
}

inline bool WriteAll(int fd, const std::string& data) {
    size_t done = 0;
    while (done < data.size()) {
        const ssize_t n = ::write(fd, data.data() + done, data.size() - done);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return false;
        done += size_t(n);
    }
    return true;
}

// Seconds from opening the device to the reply to the last line; nullopt when a reply
// does not come.
inline std::optional<double> RunBareLoop(const QString& device,
                                         const std::vector<std::string>& lines) {
    using Clock = std::chrono::steady_clock;
    const auto start = Clock::now();
    const int fd = ::open(device.toLocal8Bit().constData(), O_RDWR | O_NOCTTY | O_CLOEXEC);
    if (fd < 0) return std::nullopt;
    termios tio{};
    ::tcgetattr(fd, &tio);
    ::cfmakeraw(&tio);
    ::cfsetspeed(&tio, B115200);
    ::tcsetattr(fd, TCSANOW, &tio);
    std::string buffer, reply;
    bool ok = true;
    for (const std::string& line : lines)
        if (!(ok = WriteAll(fd, line + "\n") && ReadLine(fd, buffer, reply))) break;
    ::close(fd);
    if (!ok) return std::nullopt;
    return std::chrono::duration<double>(Clock::now() - start).count();
}

} // namespace hpm::bench
