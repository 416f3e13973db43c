// SPDX-FileCopyrightText: 2026 The Harlowe Digital Preamp Manager developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "link/ComPorts.h"

#include <QRegularExpression>
#include <algorithm>
#include <vector>

namespace hpm {

int ComNumber(const QString& name) {
    static const QRegularExpression com(QStringLiteral(R"(^(?:\\\\\.\\)?COM([1-9][0-9]{0,2})$)"),
                                        QRegularExpression::CaseInsensitiveOption);
    const QRegularExpressionMatch m = com.match(name.trimmed());
    return m.hasMatch() ? m.captured(1).toInt() : 0;
}

QStringList ComPortList(const QStringList& named, const QStringList& fromSystem) {
    QStringList list;
    std::vector<int> taken;
    // Skips 0 and any number already listed, so a named "COM7" and a system "\\.\com7" give one
    // entry, spelled COM7.
    const auto add = [&](int n) {
        if (n == 0 || std::find(taken.begin(), taken.end(), n) != taken.end()) return;
        taken.push_back(n);
        list << QStringLiteral("COM%1").arg(n);
    };
    for (const QString& name : named)
        add(ComNumber(name));
    std::vector<int> found;
    for (const QString& name : fromSystem)
        found.push_back(ComNumber(name));
    // Sorted as numbers, not as text, so COM10 comes after COM9; names that gave 0 sort first and
    // add drops them.
    std::sort(found.begin(), found.end());
    for (int n : found)
        add(n);
    return list;
}

QString ComPortPath(const QString& name) {
    const int n = ComNumber(name);
    return n == 0 ? QString() : QStringLiteral("\\\\.\\COM%1").arg(n);
}

} // namespace hpm
