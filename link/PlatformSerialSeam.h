// SPDX-FileCopyrightText: 2026 The Harlowe Digital Preamp Manager developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The serial-port seam of this platform: QSerialPort where Qt has it, the Win32 API on
// Windows (where QSerialPort's overlapped reads never see a reply under Wine). Both
// answer devices(), busyDevices(), deniedDevices() and addNamedPathFirst().
#ifdef _WIN32
#include "link/Win32SerialSeam.h"
#else
#include "link/QtSerialPortSeam.h"
#endif

namespace hpm {

#ifdef _WIN32
using PlatformSerialSeam = Win32SerialSeam;
#else
using PlatformSerialSeam = QtSerialPortSeam;
#endif

} // namespace hpm
