// SPDX-FileCopyrightText: 2026 The Harlowe Digital Preamp Manager developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// Starts the preamp simulator program as a child process and learns the device path it
// serves. Used by the main window's demo mode and by the end-to-end tests.
#include <QProcess>
#include <QString>
#include <QStringList>

namespace hpm {

class SimProcess {
public:
    SimProcess();
    ~SimProcess(); // stops the child
    SimProcess(const SimProcess&) = delete;
    SimProcess& operator=(const SimProcess&) = delete;

    // Spawns harlowe-preamp-sim with args and waits (at most timeoutMs) for the first line
    // of its output, the path of its pseudo-terminal. False when the program cannot be
    // found or started, or prints no path in time; the child is then stopped again.
    bool start(const QStringList& args, int timeoutMs = 10000);

    // Terminates the child, waits for it and kills it if it does not end. Safe to repeat.
    void stop();

    bool running() const;
    // Waits at most timeoutMs for the child to end by itself (a hang-up fault); true when
    // it has ended.
    bool waitForExit(int timeoutMs);
    const QString& path() const { return path_; }
    qint64 pid() const { return pid_; }
    // Why the last start failed (empty after a successful start).
    const QString& errorText() const { return error_; }

    // Folder of the simulator program: $HPM_BIN_DIR, else the running program's folder.
    static QString programDir();
    static QString programPath();

private:
    QProcess proc_;
    QString path_;
    QString error_;
    qint64 pid_ = 0;
};

} // namespace hpm
