// SPDX-FileCopyrightText: 2026 The Harlowe Digital Preamp Manager developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// Numbers as a person reads and types them, in the marks of the locale ("-17,75" in
// German). Only for what a person sees: the preamp, profile files and JSON always get
// NumberText's "." form, and these only dress that form or undress what was typed.
#include <QLocale>
#include <QString>

namespace hpm {

// A plain number text ("-17.75", "2.5k", "-(infinity)") with the locale's decimal mark
// and minus sign. No group separators: "20.000 Hz" would read as twenty in German.
QString ShownNumberText(const QString& plain, const QLocale& locale = QLocale());

// NumberText(value) so dressed: the shortest form, at most 15 significant digits.
QString ShownNumber(double value, const QLocale& locale = QLocale());

// value with exactly `decimals` decimals, so dressed ("7,10").
QString ShownFixed(double value, int decimals, const QLocale& locale = QLocale());

// A number as a person typed it, back in plain form: the locale's decimal mark and
// minus sign become "." and "-". A typed "." stays a decimal mark: the numbers typed
// here (a Q, a bandwidth) never need thousands.
QString TypedNumberText(const QString& typed, const QLocale& locale = QLocale());

} // namespace hpm
