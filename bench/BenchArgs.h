// SPDX-FileCopyrightText: 2026 The Harlowe Digital Preamp Manager developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// What every benchmark reads from its command line and how it sums up its runs.
#include <QString>
#include <QStringList>
#include <algorithm>
#include <vector>

namespace hpm::bench {

// The value after `name` ("--runs 7"), or fallback when it is not given.
inline QString Option(const QStringList& args, const char* name, const QString& fallback) {
    const qsizetype at = args.indexOf(QLatin1String(name));
    return at >= 1 && at + 1 < args.size() ? args[at + 1] : fallback;
}

// A whole-number option, never below least.
inline int IntOption(const QStringList& args, const char* name, int fallback, int least = 1) {
    return std::max(least, Option(args, name, QString::number(fallback)).toInt());
}

inline double Median(std::vector<double> v) {
    std::sort(v.begin(), v.end());
    return v[v.size() / 2];
}

// The value below which the fraction p (0 to 1) of the samples lie (nearest rank).
inline double Percentile(std::vector<double> v, double p) {
    std::sort(v.begin(), v.end());
    const auto at = size_t(std::clamp(p, 0.0, 1.0) * double(v.size() - 1) + 0.5);
    return v[at];
}

} // namespace hpm::bench
