// SPDX-FileCopyrightText: 2026 The Harlowe Digital Preamp Manager developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "sim/process/SimProcess.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QDir>
#include <QFileInfo>

#ifdef Q_OS_LINUX
#include <csignal>
#include <sys/prctl.h>
#endif

namespace hpm {

namespace {
const char* const kProgramName = "harlowe-preamp-sim";
}

SimProcess::SimProcess() {
    // Whatever the simulator reports on stderr (sanitizer reports included) should be
    // seen, not swallowed.
    proc_.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    // Nothing but the path is printed, but keep draining so the child can never block on
    // a full pipe.
    QObject::connect(&proc_, &QProcess::readyReadStandardOutput, &proc_, [this] {
        if (!path_.isEmpty()) proc_.readAllStandardOutput();
    });
    // A crashed or killed parent must not leave a simulator behind holding its terminal.
#ifdef Q_OS_LINUX
    proc_.setChildProcessModifier([] { ::prctl(PR_SET_PDEATHSIG, SIGTERM); });
#endif
}

SimProcess::~SimProcess() {
    stop();
}

QString SimProcess::programDir() {
    const QByteArray env = qgetenv("HPM_BIN_DIR");
    if (!env.isEmpty()) return QString::fromLocal8Bit(env);
    if (QCoreApplication::instance()) return QCoreApplication::applicationDirPath();
    // Without an application object, fall back to the executable's own link.
    return QFileInfo(QStringLiteral("/proc/self/exe")).canonicalFilePath().section('/', 0, -2);
}

QString SimProcess::programPath() {
    return QDir(programDir()).filePath(QString::fromLatin1(kProgramName));
}

bool SimProcess::start(const QStringList& args, int timeoutMs) {
    stop();
    error_.clear();
    const QString program = programPath();
    if (!QFileInfo(program).isExecutable()) {
        error_ = QStringLiteral("simulator not found: ") + program;
        return false;
    }
    QDeadlineTimer deadline(timeoutMs);
    proc_.start(program, args, QIODevice::ReadOnly);
    if (!proc_.waitForStarted(int(deadline.remainingTime()))) {
        error_ =
            QStringLiteral("cannot start ") + program + QStringLiteral(": ") + proc_.errorString();
        stop();
        return false;
    }
    pid_ = proc_.processId();
    while (!proc_.canReadLine()) {
        if (proc_.state() != QProcess::Running || deadline.hasExpired() ||
            !proc_.waitForReadyRead(int(deadline.remainingTime()))) {
            if (proc_.canReadLine()) break;
            error_ = QStringLiteral("the simulator printed no device path");
            stop();
            return false;
        }
    }
    const QString line = QString::fromLocal8Bit(proc_.readLine()).trimmed();
    if (line.isEmpty()) {
        error_ = QStringLiteral("the simulator printed an empty device path");
        stop();
        return false;
    }
    path_ = line;
    proc_.readAllStandardOutput();
    return true;
}

void SimProcess::stop() {
    if (proc_.state() != QProcess::NotRunning) {
        proc_.terminate();
        if (!proc_.waitForFinished(3000)) {
            proc_.kill();
            proc_.waitForFinished(3000);
        }
    }
    path_.clear();
    pid_ = 0;
}

bool SimProcess::running() const {
    return proc_.state() == QProcess::Running;
}

bool SimProcess::waitForExit(int timeoutMs) {
    if (proc_.state() == QProcess::NotRunning) return true;
    return proc_.waitForFinished(timeoutMs);
}

} // namespace hpm
