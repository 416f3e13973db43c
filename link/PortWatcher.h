// SPDX-FileCopyrightText: 2026 The Harlowe Digital Preamp Manager developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// Tells when serial devices come or go. Asking the system for its serial ports walks
// /sys and opens thousands of files, so the port list is read again only when a watcher
// says that something changed, never at every step of the scan.
#include <QObject>
#include <QString>
#include <memory>

class QFileSystemWatcher;
class QTimer;

namespace hpm {

class PortWatcher : public QObject {
    Q_OBJECT
public:
    using QObject::QObject;
    ~PortWatcher() override = default;

    // How this watcher learns of devices ("udev", "inotify /dev"), for the log and the
    // benchmark.
    virtual QString kind() const = 0;

signals:
    // A serial device may have been added or removed: read the port list again.
    void changed();
};

// Watches a folder (/dev in the program) with inotify: any entry that appears or goes
// there may be a serial device. A burst of changes (a device and its links) is reported
// once, after a short settle time. For machines without a udev daemon (containers, CI).
class DirPortWatcher : public PortWatcher {
    Q_OBJECT
public:
    explicit DirPortWatcher(const QString& dir = QStringLiteral("/dev"), QObject* parent = nullptr);
    ~DirPortWatcher() override;

    QString kind() const override;
    // False when the folder cannot be watched (it does not exist, or inotify is out of
    // watches): then nothing is ever reported.
    bool isWatching() const;

    // Milliseconds between the last change of a burst and the report.
    static constexpr int kSettleMs = 50;

private:
    QString dir_;
    QFileSystemWatcher* watcher_;
    QTimer* settle_;
};

// True when a udev daemon runs on this machine (its control socket exists), so that
// udev's device events come.
bool UdevDaemonRuns();

// The watcher for this machine: udev's monitor where the daemon runs, else inotify on
// /dev. Never null.
std::unique_ptr<PortWatcher> SystemPortWatcher(QObject* parent = nullptr);

} // namespace hpm
