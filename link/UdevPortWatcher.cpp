// SPDX-FileCopyrightText: 2026 The Harlowe Digital Preamp Manager developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "link/UdevPortWatcher.h"

#include "common/logging/Logging.h"

#include <QSocketNotifier>
#include <libudev.h>

namespace hpm {

std::unique_ptr<UdevPortWatcher> UdevPortWatcher::create(const char* source, QObject* parent) {
    udev* context = udev_new();
    if (!context) return nullptr;
    udev_monitor* monitor = udev_monitor_new_from_netlink(context, source);
    // Only serial devices (the tty subsystem) wake the program; the filter runs in the
    // kernel for udev's events.
    if (!monitor || udev_monitor_filter_add_match_subsystem_devtype(monitor, "tty", nullptr) < 0 ||
        udev_monitor_enable_receiving(monitor) < 0 || udev_monitor_get_fd(monitor) < 0) {
        qCWarning(lcLink, "no udev monitor (%s): devices are not watched this way", source);
        if (monitor) udev_monitor_unref(monitor);
        udev_unref(context);
        return nullptr;
    }
    return std::unique_ptr<UdevPortWatcher>(
        new UdevPortWatcher(context, monitor, QString::fromLatin1(source), parent));
}

UdevPortWatcher::UdevPortWatcher(udev* context, udev_monitor* monitor, QString source,
                                 QObject* parent)
    : PortWatcher(parent), context_(context), monitor_(monitor), source_(std::move(source)),
      notifier_(new QSocketNotifier(udev_monitor_get_fd(monitor), QSocketNotifier::Read, this)) {
    connect(notifier_, &QSocketNotifier::activated, this, &UdevPortWatcher::drain);
}

UdevPortWatcher::~UdevPortWatcher() {
    notifier_->setEnabled(false);
    udev_monitor_unref(monitor_);
    udev_unref(context_);
}

QString UdevPortWatcher::kind() const {
    return source_ == QLatin1String("udev") ? QStringLiteral("udev")
                                            : QStringLiteral("udev (%1 events)").arg(source_);
}

void UdevPortWatcher::drain() {
    // The socket does not block: the loop ends when nothing more is waiting.
    int events = 0;
    while (udev_device* device = udev_monitor_receive_device(monitor_)) {
        const char* action = udev_device_get_action(device);
        const char* node = udev_device_get_devnode(device);
        qCDebug(lcLink, "udev: %s %s", action ? action : "?",
                node ? node : udev_device_get_syspath(device));
        udev_device_unref(device);
        ++events;
    }
    // Added, removed, renamed or changed: any of them may change the list, and a tty
    // event is rare enough that reading the list again is cheap overall.
    if (events > 0) emit changed();
}

} // namespace hpm
