// SPDX-FileCopyrightText: 2026 The Harlowe Digital Preamp Manager developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "sim/PtyServer.h"

#include "sim/PreampSim.h"

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <poll.h>
#include <sys/ioctl.h>
#include <termios.h>
#include <unistd.h>

namespace hpm {

namespace {

// A line this long without a line end is no command; drop it rather than grow forever.
constexpr size_t kMaxLine = 64 * 1024;
// Replies nobody reads pile up here until the terminal takes them; beyond this they are
// lost, as they would be on a real cable.
constexpr size_t kMaxUnsent = 1024 * 1024;
// How often, and how long at most, a hang-up waits for the last reply to be read.
constexpr std::chrono::milliseconds kHangupCheck(10);
constexpr std::chrono::milliseconds kHangupGrace(1000);

void closeFd(int& fd) {
    if (fd >= 0) ::close(fd);
    fd = -1;
}

bool writeAll(int fd, const std::string& bytes) {
    size_t done = 0;
    while (done < bytes.size()) {
        const ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return false;
        done += size_t(n);
    }
    return true;
}

} // namespace

PtyServer::PtyServer(PreampSim& sim, PtyOptions options)
    : sim_(sim), options_(std::move(options)) {}

PtyServer::~PtyServer() {
    closeFd(slave_);
    closeFd(master_);
    closeFd(log_);
}

bool PtyServer::open(std::string& error) {
    master_ = ::posix_openpt(O_RDWR | O_NOCTTY | O_CLOEXEC);
    if (master_ < 0) {
        error = std::string("posix_openpt: ") + std::strerror(errno);
        return false;
    }
    char name[256];
    if (::grantpt(master_) != 0 || ::unlockpt(master_) != 0 ||
        ::ptsname_r(master_, name, sizeof name) != 0) {
        error = std::string("pseudo-terminal setup: ") + std::strerror(errno);
        closeFd(master_);
        return false;
    }
    path_ = name;
    if (!reopenSlave()) {
        error = "cannot open " + path_ + ": " + std::strerror(errno);
        closeFd(master_);
        return false;
    }
    ::fcntl(master_, F_SETFL, ::fcntl(master_, F_GETFL) | O_NONBLOCK);
    if (!options_.logPath.empty()) {
        log_ = ::open(options_.logPath.c_str(), O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, 0644);
        if (log_ < 0) {
            error = "cannot open " + options_.logPath + ": " + std::strerror(errno);
            closeFd(slave_);
            closeFd(master_);
            return false;
        }
    }
    return true;
}

bool PtyServer::reopenSlave() {
    closeFd(slave_);
    slave_ = ::open(path_.c_str(), O_RDWR | O_NOCTTY | O_CLOEXEC | O_NONBLOCK);
    if (slave_ < 0) return false;
    // Raw at once: a terminal in its default mode echoes what the program writes back to
    // the program, and turns LF into CR LF.
    termios t{};
    if (::tcgetattr(slave_, &t) == 0) {
        ::cfmakeraw(&t);
        ::cfsetispeed(&t, B115200);
        ::cfsetospeed(&t, B115200);
        t.c_cflag |= CLOCAL | CREAD;
        ::tcsetattr(slave_, TCSANOW, &t);
    }
    return true;
}

bool PtyServer::serveOnce(int timeoutMs) {
    return pollOnce(timeoutMs, -1, nullptr);
}

void PtyServer::run(int stopFd) {
    bool stopped = false;
    while (!stopped && pollOnce(-1, stopFd, &stopped)) {
    }
}

void PtyServer::hangUp() {
    closeFd(slave_);
    closeFd(master_);
    pending_.clear();
    out_.clear();
    hungUp_ = true;
}

bool PtyServer::pollOnce(int timeoutMs, int stopFd, bool* stopped) {
    if (hungUp_) return false;
    flushDue();
    writeOut();
    if (hangupReady()) {
        hangUp();
        return false;
    }

    int wait = timeoutMs;
    auto shorten = [&wait](Clock::time_point when) {
        const auto until = std::chrono::ceil<std::chrono::milliseconds>(when - Clock::now());
        const int ms = int(std::max<long long>(0, until.count()));
        wait = wait < 0 ? ms : std::min(wait, ms);
    };
    if (!pending_.empty()) shorten(pending_.front().due);
    if (hangupPending_ && pending_.empty()) shorten(Clock::now() + kHangupCheck);

    pollfd fds[2] = {};
    fds[0].fd = master_;
    fds[0].events = short(POLLIN | (out_.empty() ? 0 : POLLOUT));
    nfds_t count = 1;
    if (stopFd >= 0) {
        fds[1].fd = stopFd;
        fds[1].events = POLLIN;
        count = 2;
    }
    const int r = ::poll(fds, count, wait);
    if (r < 0) return true; // a signal: the caller asks again (and sees the stop request)
    if (count == 2 && (fds[1].revents & (POLLIN | POLLHUP))) {
        if (stopped) *stopped = true;
        return true;
    }
    if (fds[0].revents & POLLIN) {
        readInput();
    } else if (fds[0].revents & (POLLHUP | POLLERR)) {
        // Only when our own hold on the slave side was taken away (a hang-up forced from
        // the other side): take it again, and pause briefly so this can never spin.
        reopenSlave();
        ::poll(fds + 1, count - 1, 50);
    }
    flushDue();
    writeOut();
    if (hangupReady()) {
        hangUp();
        return false;
    }
    return true;
}

bool PtyServer::hangupReady() {
    if (!hangupPending_ || !pending_.empty()) return false;
    // The last reply goes out first, as a device answers before its cable is pulled: wait
    // until the other side has read it (checked now and then, never for long).
    const auto now = Clock::now();
    if (hangupSince_ == Clock::time_point{}) hangupSince_ = now;
    if (nextLineSeen_ || now - hangupSince_ >= kHangupGrace) return true;
    if (!out_.empty() || now - hangupSince_ < kHangupCheck) return false;
    int unread = 0;
    return slave_ < 0 || ::ioctl(slave_, TIOCINQ, &unread) != 0 || unread == 0;
}

void PtyServer::readInput() {
    char buf[16384];
    ssize_t n;
    do {
        n = ::read(master_, buf, sizeof buf);
    } while (n < 0 && errno == EINTR);
    if (n <= 0) return;
    if (hangupPending_) {
        // The other side has moved on to the line after the last one answered.
        nextLineSeen_ = true;
        return;
    }
    rx_.append(buf, size_t(n));
    size_t pos;
    while (!hangupPending_ && (pos = rx_.find('\n')) != std::string::npos) {
        std::string line = rx_.substr(0, pos);
        rx_.erase(0, pos + 1);
        line.erase(std::remove(line.begin(), line.end(), '\r'), line.end());
        handleLine(line);
    }
    if (hangupPending_ || rx_.size() > kMaxLine) rx_.clear();
}

void PtyServer::handleLine(const std::string& line) {
    logLine(line);
    if (sim_.isChallenge(line)) {
        // A challenge starts a new conversation, usually on a freshly opened port. Replies
        // that an earlier opener left unread would otherwise be its first lines, so drop
        // them, as closing a real port would have.
        if (slave_ >= 0) ::tcflush(slave_, TCIFLUSH);
        out_.clear();
    }
    const std::vector<std::string> replies = sim_.feed(line);
    if (sim_.hangupDue()) hangupPending_ = true;
    if (replies.empty()) return;

    std::string bytes;
    for (const std::string& r : replies)
        bytes += r + "\n";
    const auto latency = std::chrono::milliseconds(std::max(0, options_.latencyMs));
    const auto delay = std::chrono::milliseconds(
        std::max(0, options_.delayMs) + (line == "saveall" ? std::max(0, options_.storeMs) : 0));
    Clock::time_point due = Clock::now() + delay + latency;
    if (!pending_.empty() || lastDue_ != Clock::time_point{})
        due = std::max(due, lastDue_ + latency); // replies keep their order and spacing
    lastDue_ = due;
    pending_.push_back({due, std::move(bytes)});
}

void PtyServer::flushDue() {
    const auto now = Clock::now();
    while (!pending_.empty() && pending_.front().due <= now) {
        if (out_.size() + pending_.front().bytes.size() <= kMaxUnsent)
            out_ += pending_.front().bytes;
        pending_.pop_front();
    }
}

void PtyServer::writeOut() {
    while (!out_.empty() && master_ >= 0) {
        const ssize_t n = ::write(master_, out_.data(), out_.size());
        if (n > 0) {
            out_.erase(0, size_t(n));
        } else if (n < 0 && errno == EINTR) {
            continue;
        } else {
            break; // full for now: poll waits until the terminal takes more
        }
    }
}

void PtyServer::logLine(const std::string& line) {
    if (log_ >= 0) writeAll(log_, line + "\n");
}

} // namespace hpm
