// SPDX-FileCopyrightText: 2026 The Harlowe Digital Preamp Manager developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "link/PortWatcher.h"

#include "common/logging/Logging.h"

#include <QFileInfo>
#include <QFileSystemWatcher>
#include <QTimer>

#ifdef HPM_HAVE_UDEV
#include "link/UdevPortWatcher.h"
#endif

namespace hpm {

DirPortWatcher::DirPortWatcher(const QString& dir, QObject* parent)
    : PortWatcher(parent), dir_(dir), watcher_(new QFileSystemWatcher(this)),
      settle_(new QTimer(this)) {
    settle_->setSingleShot(true);
    settle_->setInterval(kSettleMs);
    connect(settle_, &QTimer::timeout, this, &PortWatcher::changed);
    // Each change restarts the single-shot timer, so a burst ends in one changed() signal
    // kSettleMs after its last change; qOverload<> picks start() without arguments, which keeps
    // the interval set above.
    connect(watcher_, &QFileSystemWatcher::directoryChanged, settle_, qOverload<>(&QTimer::start));
    // A failed watch only warns: the object is still built, but isWatching() is false and
    // changed() never comes.
    if (!watcher_->addPath(dir_))
        qCWarning(lcLink, "cannot watch %s: serial devices plugged in later are not seen",
                  qUtf8Printable(dir_));
}

DirPortWatcher::~DirPortWatcher() = default;

QString DirPortWatcher::kind() const {
    return QStringLiteral("inotify ") + dir_;
}

bool DirPortWatcher::isWatching() const {
    return watcher_->directories().contains(dir_);
}

bool UdevDaemonRuns() {
    // The daemon listens on this socket; without it no udev event is ever sent.
    return QFileInfo::exists(QStringLiteral("/run/udev/control"));
}

std::unique_ptr<PortWatcher> SystemPortWatcher(QObject* parent) {
#ifdef HPM_HAVE_UDEV
    // udev's monitor is tried only where the daemon runs; create() may return null, and then the
    // inotify watcher below is used.
    if (UdevDaemonRuns()) {
        if (auto udev = UdevPortWatcher::create("udev", parent)) {
            qCDebug(lcLink, "serial devices: watched through udev");
            return udev;
        }
    }
#endif
    qCDebug(lcLink, "serial devices: watched through inotify on /dev");
    // The fallback, and the only path in builds without udev support.
    return std::make_unique<DirPortWatcher>(QStringLiteral("/dev"), parent);
}

} // namespace hpm
