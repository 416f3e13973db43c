// SPDX-FileCopyrightText: 2026 The Harlowe Digital Preamp Manager developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "common/qt/ShownNumber.h"

#include "common/NumberText.h"

namespace hpm {

QString ShownNumberText(const QString& plain, const QLocale& locale) {
    const QString point = locale.decimalPoint();
    const QString minus = locale.negativeSign();
    if (point == QLatin1String(".") && minus == QLatin1String("-")) return plain;
    QString shown;
    shown.reserve(plain.size());
    for (const QChar c : plain) {
        if (c == QLatin1Char('.'))
            shown += point;
        else if (c == QLatin1Char('-'))
            shown += minus;
        else
            shown += c;
    }
    return shown;
}

QString ShownNumber(double value, const QLocale& locale) {
    return ShownNumberText(QString::fromLatin1(NumberText(value)), locale);
}

QString ShownFixed(double value, int decimals, const QLocale& locale) {
    // Formatted in C's marks first and dressed after, so that no locale brings digits or
    // group separators of its own. A level a little below 0 dB keeps its sign: "-0.0".
    return ShownNumberText(QString::number(value, 'f', decimals), locale);
}

QString TypedNumberText(const QString& typed, const QLocale& locale) {
    QString plain = typed;
    const QString point = locale.decimalPoint();
    const QString minus = locale.negativeSign();
    if (point != QLatin1String(".")) plain.replace(point, QStringLiteral("."));
    if (minus != QLatin1String("-")) plain.replace(minus, QStringLiteral("-"));
    return plain;
}

} // namespace hpm
