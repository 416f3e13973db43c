// SPDX-FileCopyrightText: 2026 The Harlowe Digital Preamp Manager developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// Windows names its serial ports COM1, COM2, ...; the scan addresses them by number.
#include <QString>
#include <QStringList>

namespace hpm {

// The number of a port name ("COM7", "com12", "\\.\COM12" -> 7, 12, 12), 0 for a name
// that is not a COM port's.
int ComNumber(const QString& name);

// Port numbers 1..n address this list: the ports named by the user, in their order, then
// those the system lists (its serial device map), by their number; each port once,
// whatever its spelling. Names that are not COM ports' are left out.
QStringList ComPortList(const QStringList& named, const QStringList& fromSystem);

// The path that opens a port of that name: \\.\COM12 (the plain name works only up to
// COM9).
QString ComPortPath(const QString& name);

} // namespace hpm
