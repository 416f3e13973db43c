// SPDX-FileCopyrightText: 2026 The Harlowe Digital Preamp Manager developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// A device this process may not open, for tests of the "permission denied" path. The
// tests run as root, whom no file mode stops, so the device's mode is taken away and the
// attempt is made with nobody's user and group for as long as an AsNobody lives.
#include "link/QtSerialPortSeam.h"

#include <QFile>
#include <QFileInfo>
#include <QString>
#include <stdexcept>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

namespace hpm::test {

// Leaves the owner alone on the device (root, when root runs the tests); a test run by
// another user takes the owner's rights away too.
inline void takeAwayAccess(const QString& path) {
    const mode_t mode = ::geteuid() == 0 ? 0600 : 0000;
    if (::chmod(QFile::encodeName(path).constData(), mode) != 0)
        throw std::runtime_error("chmod failed");
}

inline void giveAccess(const QString& path) {
    if (::chmod(QFile::encodeName(path).constData(), 0666) != 0)
        throw std::runtime_error("chmod failed");
}

class AsNobody {
public:
    AsNobody() {
        if (::geteuid() != 0) return;
        if (::setegid(kNobody) != 0 || ::seteuid(kNobody) != 0)
            throw std::runtime_error("cannot become nobody");
        dropped_ = true;
    }
    ~AsNobody() {
        if (dropped_) {
            (void)::seteuid(0);
            (void)::setegid(0);
        }
    }
    AsNobody(const AsNobody&) = delete;
    AsNobody& operator=(const AsNobody&) = delete;

private:
    static constexpr uid_t kNobody = 65534;
    bool dropped_ = false;
};

// A lock file as a program of another user leaves it when it is killed with the device
// open: in the system's lock folder, naming a process that has ended. Made by root, it is
// one that nobody may remove (the folder is sticky). Removed again when this goes.
class StaleLock {
public:
    explicit StaleLock(const QString& device)
        : file_(QStringLiteral("/var/lock/") + PortLockName(device)) {
        pid_ = ::fork();
        if (pid_ == 0) ::_exit(0);
        if (pid_ < 0) throw std::runtime_error("fork failed");
        ::waitpid(pid_, nullptr, 0);
        QFile lock(file_);
        if (!lock.open(QIODevice::WriteOnly) ||
            lock.write(QByteArray::number(qint64(pid_)) + "\nminicom\nhost\n") < 0)
            throw std::runtime_error("cannot write the lock file");
    }
    ~StaleLock() { QFile::remove(file_); }
    StaleLock(const StaleLock&) = delete;
    StaleLock& operator=(const StaleLock&) = delete;

    // Whether this machine lets a test leave one.
    static bool possible() { return QFileInfo(QStringLiteral("/var/lock")).isWritable(); }
    const QString& file() const { return file_; }
    pid_t pid() const { return pid_; }

private:
    QString file_;
    pid_t pid_ = 0;
};

} // namespace hpm::test
