// SPDX-FileCopyrightText: 2026 The Harlowe Digital Preamp Manager developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// What a response plot shows, for those who cannot see it: its curves in words, and the
// colours it draws them in kept readable on the plot's background.
#include <QColor>
#include <QString>
#include <QVector>

namespace hpm {

// The contrast ratio of two colours as the accessibility guidelines measure it, from
// 1 (the same) to 21 (black on white).
double ContrastRatio(const QColor& a, const QColor& b);

// The colour itself when it stands out from the background by at least `ratio`; else
// the nearest shade of it that does, lighter on a dark background and darker on a light.
QColor WithContrast(const QColor& colour, const QColor& background, double ratio = 3.0);

// One curve in words: "Bridge: -6 dB at 20 Hz, -0.4 dB at 20 kHz, highest 5.8 dB at
// 2.5 kHz, lowest -6 dB at 20 Hz." The values lie on a log axis from 20 Hz to 20 kHz.
QString DescribeCurve(const QString& label, const QVector<double>& db);

} // namespace hpm
