// SPDX-FileCopyrightText: 2026 The Harlowe Digital Preamp Manager developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/PortAccessNote.h"

#include "app/MainWindow.h"
#include "link/QtSerialPortSeam.h"

#include <QCoreApplication>
#include <QFile>
#include <memory>

namespace hpm {

// An empty group gives the shorter sentence with the driver button alone; a known group is offered
// as the second way to mend it.
QString DeniedDeviceNote(const QString& device, const QString& group) {
    if (group.isEmpty())
        return QCoreApplication::translate(
                   "PortAccessNote",
                   "Permission denied on %1: click \"Install/Update USB Driver\" below.")
            .arg(device);
    return QCoreApplication::translate("PortAccessNote",
                                       "Permission denied on %1: click \"Install/Update USB "
                                       "Driver\" below, or join the group %2.")
        .arg(device, group);
}

// The cases go in order: a lock file whose owner no longer runs names that file to remove;
// otherwise a known program name gives the program and its process; otherwise the plain sentence.
// A lock file whose owner still runs and has no program name also ends in the plain sentence.
QString BusyDeviceNote(const QString& device, const PortLock& lock) {
    if (!lock.file.isEmpty() && !lock.running)
        return QCoreApplication::translate("PortAccessNote",
                                           "%1 is locked by a program that has ended: remove %2 "
                                           "(as root) to reach the preamp from here.")
            .arg(device, lock.file);
    if (!lock.program.isEmpty())
        return QCoreApplication::translate("PortAccessNote",
                                           "%1 is in use by another program (%2, process %3): "
                                           "close it to reach the preamp from here.")
            .arg(device, lock.program)
            .arg(lock.pid);
    return QCoreApplication::translate(
               "PortAccessNote",
               "%1 is in use by another program: close it to reach the preamp from here.")
        .arg(device);
}

void ExplainUnusableDevices(QtSerialPortSeam& seam, MainWindow& window,
                            std::function<QString(const QString&)> groupOf,
                            std::function<PortLock(const QString&)> lockOf) {
    // Held by a shared pointer so that every run of the lambda reads and writes the same string,
    // which remembers what this function last put up.
    auto shown = std::make_shared<QString>(); // the note this function put up last
    QObject::connect(
        &seam, &QtSerialPortSeam::unusableDevicesChanged, &window,
        [&seam, &window, shown, groupOf = std::move(groupOf), lockOf = std::move(lockOf)] {
            const QStringList denied = seam.deniedDevices();
            const QStringList busy = seam.busyDevices();
            // A refusal is told before a busy device, and only the first device of each list is
            // named.
            if (!denied.isEmpty()) {
                *shown = DeniedDeviceNote(denied.front(), groupOf(denied.front()));
                window.setStatusNote(*shown);
            } else if (!busy.isEmpty()) {
                *shown = BusyDeviceNote(busy.front(), lockOf(busy.front()));
                window.setStatusNote(*shown);
            } else if (!shown->isEmpty() && window.statusNote() == *shown) {
                window.setStatusNote({});
                // Emptied so that further changes with no unusable device leave the status note
                // alone.
                shown->clear();
            }
        });
}

} // namespace hpm
