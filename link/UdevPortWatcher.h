// SPDX-FileCopyrightText: 2026 The Harlowe Digital Preamp Manager developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The udev monitor: the way Linux desktop tools learn that a device was added or removed.
// Its netlink socket sits on a QSocketNotifier, so the program sleeps until an event comes.
#include "link/PortWatcher.h"

#include <memory>

class QSocketNotifier;
struct udev;
struct udev_monitor;

namespace hpm {

class UdevPortWatcher : public PortWatcher {
    Q_OBJECT
public:
    // source "udev": events after the udev daemon has set the device up (its node, group
    // and links exist), as the program wants them. "kernel": the kernel's own events, for
    // tests on machines without the daemon. Null when no monitor can be made.
    static std::unique_ptr<UdevPortWatcher> create(const char* source = "udev",
                                                   QObject* parent = nullptr);
    ~UdevPortWatcher() override;

    QString kind() const override;

private:
    UdevPortWatcher(udev* context, udev_monitor* monitor, QString source, QObject* parent);
    // Takes every event waiting on the socket; one report for the lot.
    void drain();

    udev* context_;
    udev_monitor* monitor_;
    QString source_;
    QSocketNotifier* notifier_;
};

} // namespace hpm
