// SPDX-FileCopyrightText: 2026 The Harlowe Digital Preamp Manager developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The far end of a pseudo-terminal, for tests that open its device path like a serial
// port: reads and writes raw bytes and can hang up like an unplugged device.
#include <QDir>
#include <QFile>
#include <QString>
#include <cerrno>
#include <fcntl.h>
#include <stdexcept>
#include <stdlib.h>
#include <string>
#include <sys/stat.h>
#include <termios.h>
#include <unistd.h>

namespace hpm::test {

class PtyPeer {
public:
    PtyPeer() {
        fd_ = posix_openpt(O_RDWR | O_NOCTTY | O_NONBLOCK);
        if (fd_ < 0 || grantpt(fd_) != 0 || unlockpt(fd_) != 0)
            throw std::runtime_error("no pseudo-terminal");
        path_ = QString::fromLatin1(ptsname(fd_));
        termios tio{};
        tcgetattr(fd_, &tio);
        cfmakeraw(&tio); // no echo, no line discipline between the two ends
        tcsetattr(fd_, TCSANOW, &tio);
    }
    ~PtyPeer() { hangUp(); }
    PtyPeer(const PtyPeer&) = delete;
    PtyPeer& operator=(const PtyPeer&) = delete;

    const QString& path() const { return path_; }
    int fd() const { return fd_; }

    void write(const std::string& data) {
        size_t done = 0;
        while (fd_ >= 0 && done < data.size()) {
            const ssize_t n = ::write(fd_, data.data() + done, data.size() - done);
            if (n > 0)
                done += static_cast<size_t>(n);
            else if (n < 0 && errno != EINTR && errno != EAGAIN)
                break;
        }
    }
    // Whatever has arrived, without waiting.
    std::string readAvailable() {
        std::string out;
        char buf[4096];
        for (;;) {
            const ssize_t n = fd_ >= 0 ? ::read(fd_, buf, sizeof buf) : -1;
            if (n < 0 && errno == EIO) otherSideClosed_ = true;
            if (n <= 0) break;
            out.append(buf, static_cast<size_t>(n));
        }
        return out;
    }
    // The device was opened and has been closed again (reads then fail with EIO).
    bool otherSideClosed() const { return otherSideClosed_; }
    // Closes this end: the other side sees the device vanish.
    void hangUp() {
        if (fd_ >= 0) ::close(fd_);
        fd_ = -1;
    }

private:
    int fd_ = -1;
    bool otherSideClosed_ = false;
    QString path_;
};

// A device under a name that no other run has used. Qt names a port's lock file in
// /run/lock after the path it opens (/dev/pts/5 -> LCK..pts_5); a run of another user
// that was killed leaves its lock behind, and a test that opens the same pts number
// as somebody else would then be refused. Opened through a link in a fresh folder, the
// lock's name is this run's alone.
class UniquelyNamed {
public:
    explicit UniquelyNamed(const QString& device) {
        QByteArray folder = QFile::encodeName(QDir::tempPath()) + "/hpm-port-XXXXXX";
        if (!::mkdtemp(folder.data())) throw std::runtime_error("mkdtemp failed");
        folder_ = folder;
        // Others must reach the link too (tests that open it as nobody).
        ::chmod(folder_.constData(), 0755);
        link_ = folder_ + "/ttyPreamp";
        if (::symlink(QFile::encodeName(device).constData(), link_.constData()) != 0)
            throw std::runtime_error("symlink failed");
    }
    ~UniquelyNamed() {
        ::unlink(link_.constData());
        ::rmdir(folder_.constData());
    }
    UniquelyNamed(const UniquelyNamed&) = delete;
    UniquelyNamed& operator=(const UniquelyNamed&) = delete;

    QString path() const { return QFile::decodeName(link_); }

private:
    QByteArray folder_;
    QByteArray link_;
};

} // namespace hpm::test
