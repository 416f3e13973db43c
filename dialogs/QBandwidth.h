// SPDX-FileCopyrightText: 2026 The Harlowe Digital Preamp Manager developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// Conversions between a filter's quality factor Q and its bandwidth in octaves, and the
// texts the Q and bandwidth dialog shows for them. Pure functions: no widget needed.
#include <QString>

namespace hpm {

// The Q values the dialog accepts, both ends included.
inline constexpr double kQdialogMinQ = 0.001;
inline constexpr double kQdialogMaxQ = 11.707;

// The Q values a dialog accepts, both ends included: by default the dialog's own, or the
// range of the slider that opened it.
struct QRange {
    double min = kQdialogMinQ;
    double max = kQdialogMaxQ;
    // False for NaN.
    bool contains(double q) const { return q >= min && q <= max; }
};

// What a box shows when its value cannot be a Q in that range.
inline const QString kInvalidText = QStringLiteral("(Invalid)");

// Common logarithm, as ln x / ln 10.
double Log10(double x);

// Bandwidth in octaves of a filter with quality factor q > 0. The base-2 logarithm is
// taken as Log10(...) / 0.301, so results run about 0.01 % above the exact value; the
// preamp's documentation and its users' notes were made with these figures.
double QToOctaves(double q);

// Quality factor of a filter n octaves wide: sqrt(2^n) / (2^n - 1). Not finite where
// 2^n - 1 is 0 in double precision (n next to 0) or 2^n overflows (n above ~1023).
double OctavesToQ(double n);

// True for kQdialogMinQ <= q <= kQdialogMaxQ; false for NaN.
bool QInDialogRange(double q);

// The bandwidth box's text for a Q: rounded to four decimals, in the locale's marks, or
// kInvalidText for a Q outside the range.
QString BandwidthTextForQ(double q, const QRange& range = {});

// The Q box's text for a bandwidth in octaves: rounded to four decimals, in the locale's
// marks, or kInvalidText (also for 0 and for bandwidths whose Q cannot be computed, or
// lies outside the range).
QString QTextForBandwidth(double octaves, const QRange& range = {});

// The number at the start of a box's text: blanks, an optional sign, digits with one
// ".", an optional exponent ("1e-3"). "." is the decimal mark whatever the locale. A text
// that does not start with a number reads as 0; a number beyond the double range reads
// as an infinity of its sign, one below it as 0.
double NumberAtStart(const QString& text);

// The number at the start of what a person typed in a box: as NumberAtStart, with the
// locale's decimal mark and minus sign read as "." and "-" ("2,5" is 2.5 in German; a
// "." is read as the decimal mark in every locale).
double TypedNumberAtStart(const QString& text);

} // namespace hpm
