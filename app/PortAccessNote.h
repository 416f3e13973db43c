// SPDX-FileCopyrightText: 2026 The Harlowe Digital Preamp Manager developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// Why a serial device that is plugged in cannot be used, told once under the link status
// with the way to mend it, instead of the scan's "Scanning Port N" alone: this user may
// not open it, or another program holds it.
#include "link/QtSerialPortSeam.h"

#include <QString>
#include <functional>

namespace hpm {

class MainWindow;

// "Permission denied on DEVICE: ..." naming the driver button, and the group when known.
QString DeniedDeviceNote(const QString& device, const QString& group);

// "DEVICE is in use by another program (minicom, process 1234): ...", or, when the lock
// was left by a program that has ended, which file to remove.
QString BusyDeviceNote(const QString& device, const PortLock& lock);

// Shows the note when a device is refused or held by another program (a refusal first),
// and takes it away again once no device is (unless the note says something else by
// then, such as what the driver button did).
void ExplainUnusableDevices(QtSerialPortSeam& seam, MainWindow& window,
                            std::function<QString(const QString&)> groupOf = DeviceGroup,
                            std::function<PortLock(const QString&)> lockOf = FindPortLock);

} // namespace hpm
