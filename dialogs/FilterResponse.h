// SPDX-FileCopyrightText: 2026 The Harlowe Digital Preamp Manager developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The magnitude response of the preamp's filters, for the dialogs' response plots.
// Pure functions, no widget: settings in, points out.
//
// Every filter is taken as the standard second-order section of the audio EQ cookbook at
// the preamp's 48 kHz sample rate. Out-of-range settings are clamped so that every result
// is finite: frequencies to 1 Hz .. just below 24 kHz (at 24 kHz the section would
// collapse to 0/0), Q to 0.001 .. 1000, gains to +-120 dB; NaN takes the lower limit.
#include "settings/PreampSettings.h"

#include <QVector>

namespace hpm {

inline constexpr double kResponseSampleRateHz = 48000;
inline constexpr double kResponseLowHz = 20;
inline constexpr double kResponseHighHz = 20000;
// Where a response of zero (a notch at its centre) is drawn.
inline constexpr double kResponseFloorDb = -120;

// One filter as the settings record holds it. gainDb (the dialogs' "Power") counts for
// the parametric and shelving types only; "Not Used" and unknown codes are flat.
struct BiquadSpec {
    int type = kNotUsed;
    double freqHz = 1000;
    double q = 0.707;
    double gainDb = 0;
};

// Coefficients normalised to a0 = 1.
struct Biquad {
    double b0 = 1, b1 = 0, b2 = 0, a1 = 0, a2 = 0;
};

Biquad CookbookBiquad(const BiquadSpec& spec, double sampleRateHz = kResponseSampleRateHz);

// Magnitude in dB at one frequency (clamped to 0 .. half the sample rate), never below
// kResponseFloorDb and never NaN.
double BiquadMagnitudeDb(const Biquad& filter, double freqHz,
                         double sampleRateHz = kResponseSampleRateHz);

// n frequencies spaced evenly on a logarithmic axis from lowHz to highHz, both ends
// included (n >= 2; fewer gives lowHz alone or nothing).
QVector<double> LogFrequencies(int n, double lowHz = kResponseLowHz,
                               double highHz = kResponseHighHz);

// The frequencies at which a plot samples its curves: at least `columns` log-spaced ones
// (a plot passes one per pixel column of its drawing), and each of `marks` inside the
// axis, where a filter has its extreme (a notch's zero, a peak's top, a crossover). In
// rising order, without repeats.
QVector<double> PlotFrequencies(int columns, const QVector<double>& marks = {},
                                double lowHz = kResponseLowHz, double highHz = kResponseHighHz);

// The magnitude in dB of one filter at each of the frequencies.
QVector<double> MagnitudeDb(const BiquadSpec& spec, const QVector<double>& freqsHz);

// The tone section: two state-variable crossovers split the signal into three bands,
// each with its level.
//   bass   = low-pass output of crossover 1, at the bass level;
//   mid    = high-pass output of crossover 1 through the low-pass output of crossover 2,
//            at the midrange level (the band between the two crossovers);
//   treble = high-pass output of crossover 2, at the treble level;
//   sum    = the power sum of the three bands: an estimate, not a measurement. How the
//            preamp recombines the bands' phases is its own affair; the power sum is the
//            balance heard as tone, but it is not quite flat even at equal levels (+0.23 dB
//            at 599 Hz with crossovers at 440 and 800 Hz, Q 0.707), and a summed signal may
//            differ from it by up to about 20 dB near the crossovers.
struct ToneSpec {
    double xover1Hz = 320, xover1Q = 0.707;
    double xover2Hz = 4000, xover2Q = 0.707;
    double bassDb = 0, midDb = 0, trebleDb = 0;
};

struct ToneCurves {
    QVector<double> bass, mid, treble, sum;
};

ToneCurves ToneResponseDb(const ToneSpec& spec, const QVector<double>& freqsHz);

// A profile's tone section with all three levels at their highest (high) or lowest ends.
ToneSpec ToneAt(const PreampSettings& settings, bool high);

} // namespace hpm
