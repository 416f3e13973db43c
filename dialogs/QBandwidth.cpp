// SPDX-FileCopyrightText: 2026 The Harlowe Digital Preamp Manager developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "dialogs/QBandwidth.h"

#include "common/Helpers.h"
#include "common/qt/ShownNumber.h"

#include <QByteArray>
#include <charconv>
#include <cmath>
#include <limits>

namespace hpm {

namespace {

// Only the ASCII digits, so the parse below never depends on the locale.
bool isDigit(char c) {
    return c >= '0' && c <= '9';
}

// In the locale's marks: the boxes are read back with TypedNumberAtStart.
QString shown(double value) {
    return ShownNumber(RoundTo4(value));
}

// A number text that from_chars finds beyond the double range: huge when its first
// significant digit stands at a positive decimal position, tiny otherwise.
double beyondRange(const char* p, const char* end) {
    // Worked examples: "123e400" has intDigits 3, so position 2 plus 400 gives 402 and the result
    // is infinity; "0.0001e-400" has 3 leading fraction zeros, so position -4 minus 400 gives 0.
    long long intDigits = 0, leadingFractionZeros = 0;
    bool significant = false, dot = false;
    for (; p < end; ++p) {
        if (*p == '.' && !dot) {
            dot = true;
        } else if (!isDigit(*p)) {
            break;
        } else if (!dot) {
            if (significant || *p != '0') {
                significant = true;
                ++intDigits;
            }
        } else if (!significant) {
            if (*p == '0')
                ++leadingFractionZeros;
            else
                significant = true;
        }
    }
    // A text of zeros only is 0 whatever its exponent.
    if (!significant) return 0;
    long long position = intDigits > 0 ? intDigits - 1 : -(leadingFractionZeros + 1);
    if (p < end && (*p == 'e' || *p == 'E')) {
        ++p;
        bool negative = false;
        if (p < end && (*p == '+' || *p == '-')) negative = *p++ == '-';
        long long exponent = 0;
        for (; p < end && isDigit(*p); ++p)
            exponent = std::min(exponent * 10 + (*p - '0'), 1000000000LL);
        position += negative ? -exponent : exponent;
    }
    return position > 0 ? std::numeric_limits<double>::infinity() : 0.0;
}

} // namespace

double Log10(double x) {
    return std::log(x) / std::log(10.0);
}

// Worked example: q = 1.4142 gives q2 = 2, a = 1.25, ratio = 2.5 and s = sqrt(1.5625 - 1) = 0.75.
// Then Log10(2) / 0.301 is about 1.0003 octaves.
double QToOctaves(double q) {
    const double q2 = q * q;
    const double a = (2 * q2 + 1) / (2 * q2);
    const double ratio = (2 * q2 + 1) / q2;
    const double s = std::sqrt(ratio * ratio / 4 - 1);
    return Log10(a + s) / 0.301;
}

double OctavesToQ(double n) {
    const double p = std::pow(2.0, n);
    // Worked example: n = 1 gives sqrt(2) / 1 = 1.4142. A negative n gives a negative Q: n = -1
    // gives 0.7071 / -0.5 = -1.4142, which the range check in QTextForBandwidth turns into
    // kInvalidText.
    return std::sqrt(p) / (p - 1);
}

bool QInDialogRange(double q) {
    return q >= kQdialogMinQ && q <= kQdialogMaxQ;
}

QString BandwidthTextForQ(double q, const QRange& range) {
    if (!range.contains(q)) return kInvalidText;
    return shown(QToOctaves(q));
}

QString QTextForBandwidth(double octaves, const QRange& range) {
    // 0 octaves would divide by 2^0 - 1 = 0.
    if (octaves == 0) return kInvalidText;
    const double q = OctavesToQ(octaves);
    if (!range.contains(q)) return kInvalidText; // also NaN and the infinities
    return shown(q);
}

double NumberAtStart(const QString& text) {
    const QByteArray bytes = text.toLatin1();
    const char* p = bytes.constData();
    const char* end = p + bytes.size();
    while (p < end && (*p == ' ' || *p == '\t'))
        ++p;
    bool negative = false;
    // The sign is taken here so that "+" and "-" are handled alike; from_chars does not accept a
    // leading "+", and its own "-" would reach beyondRange unsigned.
    if (p < end && (*p == '+' || *p == '-')) negative = *p++ == '-';
    // from_chars would also take "inf" and "nan", which are not numbers to the user.
    const bool digitFirst = p < end && isDigit(*p);
    // ".5" reads as 0.5; a lone "." or ".e" reads as 0.
    const bool dotDigit = p + 1 < end && *p == '.' && isDigit(p[1]);
    if (!digitFirst && !dotDigit) return 0;
    double value = 0;
    // from_chars stops at the first character that cannot continue the number, so "2.5 octaves"
    // reads as 2.5.
    const auto result = std::from_chars(p, end, value, std::chars_format::general);
    if (result.ec == std::errc::result_out_of_range)
        value = beyondRange(p, end);
    else if (result.ec != std::errc())
        value = 0;
    // The sign taken above is applied last, so a huge negative text gives minus infinity.
    return negative ? -value : value;
}

double TypedNumberAtStart(const QString& text) {
    return NumberAtStart(TypedNumberText(text));
}

} // namespace hpm
