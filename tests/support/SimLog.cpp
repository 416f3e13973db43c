// SPDX-FileCopyrightText: 2026 The Harlowe Digital Preamp Manager developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "SimLog.h"

#include <QFile>

namespace hpm::test {

std::vector<std::string> SimLogLines(const QString& path) {
    QFile f(path);
    std::vector<std::string> out;
    if (!f.open(QIODevice::ReadOnly)) return out;
    const QByteArray all = f.readAll();
    QList<QByteArray> lines = all.split('\n');
    if (!all.endsWith('\n')) lines.removeLast(); // still being written (or nothing at all)
    for (const QByteArray& l : lines)
        if (!l.isEmpty()) out.push_back(l.toStdString());
    return out;
}

} // namespace hpm::test
