// SPDX-FileCopyrightText: 2026 The Harlowe Digital Preamp Manager developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "common/process/SingleInstance.h"

#include <QDir>
#include <QStandardPaths>

namespace hpm {

SingleInstance::SingleInstance(const QString& dir)
    : dir_(dir), lock_(QDir(dir).filePath(QString::fromLatin1(kFileName))) {
    // Only a dead owner makes a lock stale, never its age: the program runs for days.
    lock_.setStaleLockTime(0);
}

bool SingleInstance::tryAcquire() {
    QDir().mkpath(dir_);
    if (lock_.tryLock(0)) return true;
    return lock_.error() != QLockFile::LockFailedError;
}

QString SingleInstance::defaultDir() {
    QString dir = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
    if (dir.isEmpty()) dir = QDir::tempPath();
    return dir;
}

} // namespace hpm
