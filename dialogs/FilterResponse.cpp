// SPDX-FileCopyrightText: 2026 The Harlowe Digital Preamp Manager developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "dialogs/FilterResponse.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace hpm {

namespace {

constexpr double kMinFilterHz = 1;
// Just below half the sample rate: at exactly half, sin(w0) is 0 and the low-pass and
// high-pass sections divide 0 by 0.
constexpr double kMaxFilterFraction = 0.499;
constexpr double kMinQ = 0.001;
constexpr double kMaxQ = 1000;
constexpr double kMaxGainDb = 120;
// Far above any real response (a resonance at Q 1000 reaches +60 dB): only a guard.
constexpr double kCeilingDb = 240;

// NaN goes to the lower limit, like any value below it.
double clampOrLow(double x, double lo, double hi) {
    // The negated test is also true for NaN, so NaN takes the lower limit: clampOrLow(NaN, 1,
    // 23952) gives 1.
    if (!(x >= lo)) return lo;
    return std::min(x, hi);
}

double toDb(double power) {
    // Zero, a negative value or NaN means no usable power (a notch exactly at its centre has num
    // 0), so the floor is drawn.
    if (!(power > 0)) return kResponseFloorDb;
    const double db = 10 * std::log10(power);
    if (std::isnan(db)) return kResponseFloorDb;
    // An infinite power gives an infinite dB value, and the clamp brings it to 240; a power of
    // 1e-15 gives -150 dB, which the clamp raises to -120.
    return std::clamp(db, kResponseFloorDb, kCeilingDb);
}

// |H|^2 is written in phi = sin^2(w/2): unlike cos(w) it keeps its precision at low
// frequencies, where a high-pass response is the difference of nearly equal numbers.
double phiFor(double freqHz, double sampleRateHz) {
    // A sample rate of zero or below falls back to 48 kHz instead of dividing by it.
    const double fs = sampleRateHz > 0 ? sampleRateHz : kResponseSampleRateHz;
    // Clamping the frequency to 0 .. fs/2 keeps phi in 0 .. 1: 0 at DC, 1 at 24 kHz.
    const double s = std::sin(std::numbers::pi * clampOrLow(freqHz, 0, fs / 2) / fs);
    return s * s;
}

double dbAtPhi(const Biquad& h, double phi) {
    const double bSum = h.b0 + h.b1 + h.b2;
    const double aSum = 1 + h.a1 + h.a2;
    // num is |B|^2 and den is |A|^2 written in phi. At phi 0 (DC) they reduce to the squared
    // coefficient sums, so a low-pass section gives (bSum/aSum)^2 = 1, which is 0 dB.
    const double num = bSum * bSum - 4 * (h.b0 * h.b1 + 4 * h.b0 * h.b2 + h.b1 * h.b2) * phi +
                       16 * h.b0 * h.b2 * phi * phi;
    const double den =
        aSum * aSum - 4 * (h.a1 + 4 * h.a2 + h.a1 * h.a2) * phi + 16 * h.a2 * phi * phi;
    // A denominator that is not positive (a pole on the unit circle, or NaN from bad coefficients)
    // is drawn at the floor instead of dividing.
    if (!(den > 0)) return kResponseFloorDb;
    return toDb(num / den);
}

} // namespace

Biquad CookbookBiquad(const BiquadSpec& spec, double sampleRateHz) {
    const double fs = sampleRateHz > 0 ? sampleRateHz : kResponseSampleRateHz;
    // With 48 kHz, the upper limit is 0.499 * 48000 = 23952 Hz.
    const double f0 = clampOrLow(spec.freqHz, kMinFilterHz, kMaxFilterFraction * fs);
    const double q = clampOrLow(spec.q, kMinQ, kMaxQ);
    const double gain = clampOrLow(spec.gainDb, -kMaxGainDb, kMaxGainDb);
    const double w0 = 2 * std::numbers::pi * f0 / fs;
    const double cw = std::cos(w0);
    const double alpha = std::sin(w0) / (2 * q);
    // A is the square root of the linear amplitude gain; for example, +6 dB gives about 1.41. The
    // parametric and shelving cases use it, and the other cases ignore it.
    const double A = std::pow(10.0, gain / 40);
    // Both shelving cases use this term, so it is worked out once.
    const double sqA2alpha = 2 * std::sqrt(A) * alpha;

    // These defaults are the flat unity section that the default case returns unchanged.
    double b0 = 1, b1 = 0, b2 = 0, a0 = 1, a1 = 0, a2 = 0;
    switch (spec.type) {
    case kLowPass:
        b0 = (1 - cw) / 2, b1 = 1 - cw, b2 = (1 - cw) / 2;
        a0 = 1 + alpha, a1 = -2 * cw, a2 = 1 - alpha;
        break;
    case kHighPass:
        b0 = (1 + cw) / 2, b1 = -(1 + cw), b2 = (1 + cw) / 2;
        a0 = 1 + alpha, a1 = -2 * cw, a2 = 1 - alpha;
        break;
    case kBandPass: // 0 dB at the centre
        b0 = alpha, b1 = 0, b2 = -alpha;
        a0 = 1 + alpha, a1 = -2 * cw, a2 = 1 - alpha;
        break;
    case kNotch:
        b0 = 1, b1 = -2 * cw, b2 = 1;
        a0 = 1 + alpha, a1 = -2 * cw, a2 = 1 - alpha;
        break;
    case kParametricEq:
        // At the centre frequency this section's gain is A^2, so the peak or dip equals gainDb.
        b0 = 1 + alpha * A, b1 = -2 * cw, b2 = 1 - alpha * A;
        a0 = 1 + alpha / A, a1 = -2 * cw, a2 = 1 - alpha / A;
        break;
    case kLowShelf:
        b0 = A * ((A + 1) - (A - 1) * cw + sqA2alpha);
        b1 = 2 * A * ((A - 1) - (A + 1) * cw);
        b2 = A * ((A + 1) - (A - 1) * cw - sqA2alpha);
        a0 = (A + 1) + (A - 1) * cw + sqA2alpha;
        a1 = -2 * ((A - 1) + (A + 1) * cw);
        a2 = (A + 1) + (A - 1) * cw - sqA2alpha;
        break;
    case kHighShelf:
        b0 = A * ((A + 1) + (A - 1) * cw + sqA2alpha);
        b1 = -2 * A * ((A - 1) + (A + 1) * cw);
        b2 = A * ((A + 1) + (A - 1) * cw - sqA2alpha);
        a0 = (A + 1) - (A - 1) * cw + sqA2alpha;
        a1 = 2 * ((A - 1) - (A + 1) * cw);
        a2 = (A + 1) - (A - 1) * cw - sqA2alpha;
        break;
    default: // "Not Used" and codes without a filter pass the signal unchanged
        break;
    }
    // Every coefficient is divided by a0 so the returned section has a0 = 1. Each case's a0 stays
    // positive within the clamped ranges.
    return Biquad{b0 / a0, b1 / a0, b2 / a0, a1 / a0, a2 / a0};
}

double BiquadMagnitudeDb(const Biquad& h, double freqHz, double sampleRateHz) {
    return dbAtPhi(h, phiFor(freqHz, sampleRateHz));
}

QVector<double> LogFrequencies(int n, double lowHz, double highHz) {
    QVector<double> out;
    if (n <= 0) return out;
    // A single point cannot span the axis, so n of 1 gives only lowHz.
    if (n == 1) return {lowHz};
    out.reserve(n);
    const double ratio = std::log(highHz / lowHz);
    for (int i = 0; i < n; ++i)
        out.append(lowHz * std::exp(ratio * i / (n - 1)));
    out.back() = highHz; // exact, whatever exp rounds to
    return out;
}

QVector<double> PlotFrequencies(int columns, const QVector<double>& marks, double lowHz,
                                double highHz) {
    // At least two columns keep both ends of the axis among the points.
    QVector<double> out = LogFrequencies(std::max(columns, 2), lowHz, highHz);
    for (double f : marks)
        if (f > lowHz && f < highHz) out.append(f); // NaN stays out as well
    // Sorting and then removing repeats drops a mark that lands exactly on a grid point, so each
    // frequency is sampled once.
    std::sort(out.begin(), out.end());
    out.erase(std::unique(out.begin(), out.end()), out.end());
    return out;
}

QVector<double> MagnitudeDb(const BiquadSpec& spec, const QVector<double>& freqsHz) {
    // The section is built once at the default 48 kHz and then evaluated at every frequency.
    const Biquad h = CookbookBiquad(spec);
    QVector<double> out;
    out.reserve(freqsHz.size());
    for (double f : freqsHz)
        out.append(BiquadMagnitudeDb(h, f));
    return out;
}

ToneSpec ToneAt(const PreampSettings& settings, bool high) {
    const auto level = [&](int slot) {
        return high ? settings.levels[slot].high : settings.levels[slot].low;
    };
    // svFilters 1 and 2 are taken as crossovers 1 and 2, and level slots 5, 6 and 7 as bass, mid
    // and treble, in ToneSpec's order.
    return ToneSpec{settings.svFilters[1].freq,
                    settings.svFilters[1].Q,
                    settings.svFilters[2].freq,
                    settings.svFilters[2].Q,
                    level(5),
                    level(6),
                    level(7)};
}

ToneCurves ToneResponseDb(const ToneSpec& spec, const QVector<double>& freqsHz) {
    // Each crossover is modelled as a low-pass and high-pass pair with the same frequency and Q,
    // and gain 0, since gain does not affect these types.
    const Biquad low1 = CookbookBiquad({kLowPass, spec.xover1Hz, spec.xover1Q, 0});
    const Biquad high1 = CookbookBiquad({kHighPass, spec.xover1Hz, spec.xover1Q, 0});
    const Biquad low2 = CookbookBiquad({kLowPass, spec.xover2Hz, spec.xover2Q, 0});
    const Biquad high2 = CookbookBiquad({kHighPass, spec.xover2Hz, spec.xover2Q, 0});
    // The levels are clamped like filter gains, so a NaN level gives -120 dB.
    const double bass = clampOrLow(spec.bassDb, -kMaxGainDb, kMaxGainDb);
    const double mid = clampOrLow(spec.midDb, -kMaxGainDb, kMaxGainDb);
    const double treble = clampOrLow(spec.trebleDb, -kMaxGainDb, kMaxGainDb);

    ToneCurves c;
    for (QVector<double>* v : {&c.bass, &c.mid, &c.treble, &c.sum})
        v->reserve(freqsHz.size());
    for (double f : freqsHz) {
        // phi is worked out once per frequency and shared by all four sections.
        const double phi = phiFor(f, kResponseSampleRateHz);
        const double b = std::max(kResponseFloorDb, dbAtPhi(low1, phi) + bass);
        // Sections in series multiply, so their dB values add, and the mid band is the high-pass
        // of crossover 1 plus the low-pass of crossover 2. Each band is floored at -120 dB.
        const double m = std::max(kResponseFloorDb, dbAtPhi(high1, phi) + dbAtPhi(low2, phi) + mid);
        const double t = std::max(kResponseFloorDb, dbAtPhi(high2, phi) + treble);
        c.bass.append(b);
        c.mid.append(m);
        c.treble.append(t);
        // The dB values are turned back into powers and added; for example, bass at -3 dB and mid
        // at -3 dB, with treble at the floor, give about 1.002, which is about +0.01 dB.
        const double power =
            std::pow(10.0, b / 10) + std::pow(10.0, m / 10) + std::pow(10.0, t / 10);
        c.sum.append(toDb(power));
    }
    return c;
}

} // namespace hpm
