// SPDX-FileCopyrightText: 2026 The Harlowe Digital Preamp Manager developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "dialogs/PlotWords.h"

#include "common/qt/ShownNumber.h"
#include "dialogs/FilterResponse.h"

#include <QCoreApplication>
#include <cmath>

namespace hpm {

namespace {

double channel(double c) {
    return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
}

double luminance(const QColor& c) {
    return 0.2126 * channel(c.redF()) + 0.7152 * channel(c.greenF()) + 0.0722 * channel(c.blueF());
}

// The file's words, under one context that lupdate and Words::tr() agree on.
struct Words {
    Q_DECLARE_TR_FUNCTIONS(PlotWords)
};

// One decimal: 5.83 shows as "5.8 dB", and -0.04 rounds to -0.0, which the check below turns into
// 0 so the text reads "0 dB".
QString dbText(double db) {
    // One decimal, and no "-0": a level that rounds to nothing is 0 dB.
    const double r = std::round(db * 10) / 10;
    return Words::tr("%1 dB").arg(ShownNumberText(QString::number(r == 0 ? 0.0 : r, 'g', 4)));
}

QString hzText(double hz) {
    if (hz >= 1000) {
        // Rounded to tenths of a kilohertz: 2512 Hz gives round(25.12) / 10 = 2.5, so "2.5 kHz". A
        // value just under 1000, such as 999.6, stays on the Hz branch and shows as "1000 Hz".
        const double k = std::round(hz / 100) / 10;
        return Words::tr("%1 kHz").arg(ShownNumberText(QString::number(k, 'g', 3)));
    }
    return Words::tr("%1 Hz").arg(ShownFixed(std::round(hz), 0));
}

} // namespace

// The 0.05 added to both luminances keeps the divisor above zero: white on black gives (1 + 0.05)
// / (0 + 0.05) = 21, and equal colours give 1.
double ContrastRatio(const QColor& a, const QColor& b) {
    const double la = luminance(a);
    const double lb = luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

QColor WithContrast(const QColor& colour, const QColor& background, double ratio) {
    if (ContrastRatio(colour, background) >= ratio) return colour;
    // A background whose luminance is below 0.18 counts as dark, so the colour is blended towards
    // white; any other background blends it towards black.
    const bool darkBackground = luminance(background) < 0.18;
    const QColor target = darkBackground ? QColor(Qt::white) : QColor(Qt::black);
    // Step towards white (or black) until the ratio holds; the hue stays recognisable.
    for (int step = 1; step <= 20; ++step) {
        // t runs from 0.05 to 1 in 20 equal steps; at step 20 the blend is the target itself.
        const double t = step / 20.0;
        const QColor c =
            QColor::fromRgbF(float(colour.redF() + (target.redF() - colour.redF()) * t),
                             float(colour.greenF() + (target.greenF() - colour.greenF()) * t),
                             float(colour.blueF() + (target.blueF() - colour.blueF()) * t));
        if (ContrastRatio(c, background) >= ratio) return c;
    }
    // Reached only when no blend meets the ratio, which happens when the ratio asked for is more
    // than the target itself reaches against this background; the target is returned anyway.
    return target;
}

QString DescribeCurve(const QString& label, const QVector<double>& db) {
    // The frequencies are made with the same count as the values, so hz[i] is the frequency of
    // db[i].
    const QVector<double> hz = LogFrequencies(int(db.size()));
    int first = -1, last = -1, high = -1, low = -1;
    for (int i = 0; i < db.size(); ++i) {
        // Non-finite values are skipped, so first and last are the first and last finite points,
        // and high and low are taken only among those.
        if (!std::isfinite(db[i])) continue;
        if (first < 0) first = i;
        last = i;
        if (high < 0 || db[i] > db[high]) high = i;
        if (low < 0 || db[i] < db[low]) low = i;
    }
    // An empty vector, or one with no finite value at all.
    if (first < 0) return Words::tr("%1: nothing to show.").arg(label);
    // A spread of under 0.05 dB between highest and lowest is described as flat, at the highest
    // value.
    if (db[high] - db[low] < 0.05) return Words::tr("%1: flat at %2.").arg(label, dbText(db[high]));
    return Words::tr("%1: %2 at %3, %4 at %5, highest %6 at %7, lowest %8 at %9.")
        .arg(label, dbText(db[first]), hzText(hz[first]), dbText(db[last]), hzText(hz[last]),
             dbText(db[high]), hzText(hz[high]), dbText(db[low]), hzText(hz[low]));
}

} // namespace hpm
