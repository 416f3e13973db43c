// SPDX-FileCopyrightText: 2026 The Harlowe Digital Preamp Manager developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "dialogs/FilterResponse.h"
#include "dialogs/ResponsePlot.h"

#include <QImage>
#include <QPalette>
#include <algorithm>
#include <cmath>
#include <functional>
#include <gtest/gtest.h>
#include <limits>

namespace hpm {
namespace {

// MagnitudeDb works on a vector, so one frequency is passed as a one-element list and its only
// result is read.
double At(const BiquadSpec& spec, double hz) {
    return MagnitudeDb(spec, {hz})[0];
}

struct PointCase {
    const char* name;
    // Filter type, centre or corner frequency, Q and gain in dB, in that order as the cases read
    // them.
    BiquadSpec spec;
    double hz;
    double expectDb;
    // Allowed error in dB. It is wider where the filter only approaches its asymptote, e.g. a
    // second-order slope is about 40 dB a decade but not exactly.
    double tolerance;
};

class FilterPoint : public ::testing::TestWithParam<PointCase> {};

TEST_P(FilterPoint, ReadsItsLevel) {
    const PointCase& c = GetParam();
    EXPECT_NEAR(At(c.spec, c.hz), c.expectDb, c.tolerance);
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(Response, FilterPoint, ::testing::Values(
    PointCase{"PeakAtCentre", {kParametricEq, 200, 1, -6}, 200, -6, 0.01},
    PointCase{"PeakTwoDecadesAbove", {kParametricEq, 200, 1, -6}, 20000, 0, 0.05},
    PointCase{"PeakTwoDecadesBelow", {kParametricEq, 2000, 1, -6}, 20, 0, 0.05},
    PointCase{"LowPassCorner", {kLowPass, 1000, 0.707, 0}, 1000, -3.01, 0.02},
    PointCase{"LowPassPassBand", {kLowPass, 1000, 0.707, 0}, 20, 0, 0.01},
    PointCase{"LowPassOneDecadeAbove", {kLowPass, 100, 0.707, 0}, 1000, -40, 0.5},
    PointCase{"HighPassCorner", {kHighPass, 1000, 0.707, 0}, 1000, -3.01, 0.02},
    PointCase{"HighPassOneDecadeBelow", {kHighPass, 1000, 0.707, 0}, 100, -40, 0.5},
    PointCase{"BandPassCentre", {kBandPass, 1000, 2, 0}, 1000, 0, 0.01},
    PointCase{"NotchSides", {kNotch, 1000, 2, 0}, 20, 0, 0.01},
    PointCase{"LowShelfDecadeBelow", {kLowShelf, 1000, 0.707, 6}, 100, 6, 0.2},
    PointCase{"LowShelfDecadeAbove", {kLowShelf, 1000, 0.707, 6}, 10000, 0, 0.2},
    PointCase{"HighShelfDecadeAbove", {kHighShelf, 1000, 0.707, -9}, 10000, -9, 0.2},
    PointCase{"HighShelfDecadeBelow", {kHighShelf, 1000, 0.707, -9}, 100, 0, 0.2},
    PointCase{"PowerIgnoredByLowPass", {kLowPass, 1000, 0.707, 12}, 100, 0, 0.01}),
    [](const auto& info) { return std::string(info.param.name); });
// clang-format on

TEST(Response, NotchFallsBelowMinus30AtItsCentre) {
    // The notch must cut deep at its centre for both a narrow Q of 2 and a wide Q of 0.5.
    EXPECT_LT(At({kNotch, 1000, 2, 0}, 1000), -30);
    EXPECT_LT(At({kNotch, 3150, 0.5, 0}, 3150), -30);
}

TEST(Response, NotUsedAndUnknownCodesAreFlat) {
    const QVector<double> hz = LogFrequencies(50);
    // Codes 8, -1 and 255 lie outside the 0..7 used below. They and kNotUsed give 0 dB everywhere
    // even with a -12 dB gain.
    for (int type : {int(kNotUsed), 8, -1, 255})
        for (double db : MagnitudeDb({type, 1000, 2, -12}, hz))
            EXPECT_EQ(db, 0) << type;
}

TEST(Response, EveryTypeStaysFiniteAtTheEdges) {
    const double nan = std::nan("");
    const double inf = std::numeric_limits<double>::infinity();
    QVector<double> hz = LogFrequencies(40);
    // Zero, negative, NaN and infinite frequencies are appended to the ordinary axis.
    hz << 0 << 24000 << 48000 << -1 << nan << inf;
    // Every type from 0 to 7 is crossed with degenerate frequencies, Qs and gains. Each result
    // must be finite and no lower than kResponseFloorDb, so a plot never receives inf or NaN.
    for (int type = 0; type <= 7; ++type)
        for (double f : {0.0, -5.0, 1.0, 350.0, 23990.0, 24000.0, 30000.0, 1e9, nan, inf})
            for (double q : {0.0, -1.0, 1e-9, 0.07, 14.14, 1e9, nan})
                for (double gain : {-90.0, 10.0, 1e6, -inf, nan})
                    for (double db : MagnitudeDb({type, f, q, gain}, hz)) {
                        ASSERT_TRUE(std::isfinite(db))
                            << type << " " << f << " Hz Q " << q << " " << gain << " dB";
                        ASSERT_GE(db, kResponseFloorDb);
                    }
}

TEST(Response, LowPassAtTheTopOfItsRangePassesTheAudioBand) {
    // A low pass set at 24000 Hz must stay within 1.5 dB of flat across the whole audio axis.
    for (double db : MagnitudeDb({kLowPass, 24000, 0.707, 0}, LogFrequencies(30)))
        EXPECT_NEAR(db, 0, 1.5);
}

TEST(Response, LogFrequenciesSpanTheAxisEvenly) {
    // Four log-spaced points from 20 to 20000 Hz step by a factor of 10: 20, 200, 2000, 20000.
    const QVector<double> hz = LogFrequencies(4);
    ASSERT_EQ(hz.size(), 4);
    EXPECT_EQ(hz.front(), 20);
    EXPECT_EQ(hz.back(), 20000);
    EXPECT_NEAR(hz[1], 200, 1e-9);
    EXPECT_NEAR(hz[2], 2000, 1e-9);
    // Zero points gives an empty list, not a lone end point.
    EXPECT_TRUE(LogFrequencies(0).isEmpty());
}

// The points of a plot: one per pixel column at least, and the filters' own frequencies.
TEST(Response, PlotFrequenciesTakeEveryColumnAndTheMarks) {
    const double nan = std::numeric_limits<double>::quiet_NaN();
    // Of the marks, 5, 30000 and NaN lie off the axis and are dropped, 20000 is already an end
    // point and 1010 appears twice. Only one new point is added, so 600 becomes 601.
    const QVector<double> hz = PlotFrequencies(600, {1010, 5, 20000, 1010, nan, 30000});
    EXPECT_EQ(hz.size(), 601); // the marks inside the axis add one point
    EXPECT_EQ(hz.front(), 20);
    EXPECT_EQ(hz.back(), 20000);
    EXPECT_TRUE(std::is_sorted(hz.begin(), hz.end()));
    // No two neighbours are equal, so repeated marks are merged.
    EXPECT_EQ(std::adjacent_find(hz.begin(), hz.end()), hz.end());
    EXPECT_TRUE(hz.contains(1010));
}

// A Q 14.14 notch is infinitely deep at its centre and a +10 dB peak tops out at +10 dB:
// sampled at its centre, every frequency of the slider (and between its steps) draws so,
// and the drawn depth no longer jumps as the frequency moves.
TEST(Response, NarrowFiltersDrawAtTheirTrueExtremeAtEveryFrequency) {
    // Frequencies run every 10 Hz, each with a second frequency 3.3 Hz later that falls between
    // the steps; the later one is clamped to 20000.
    for (double step = 350; step <= 20000; step += 10) {
        for (double f : {step, std::min(step + 3.3, 20000.0)}) {
            const QVector<double> hz = PlotFrequencies(400, {f});
            const QVector<double> notch = MagnitudeDb({kNotch, f, 14.14, 0}, hz);
            // Because the centre itself is sampled, the drawn notch reaches at least -40 dB
            // wherever the filter sits.
            ASSERT_LE(*std::min_element(notch.begin(), notch.end()), -40) << f;
            const QVector<double> peak = MagnitudeDb({kParametricEq, f, 14.14, 10}, hz);
            // Likewise the peak's maximum is its full 10 dB to within 1e-6, not a value read off
            // the curve's side.
            ASSERT_NEAR(*std::max_element(peak.begin(), peak.end()), 10, 1e-6) << f;
        }
    }
}

// ---- Tone section ----

TEST(ToneResponse, ButterworthCrossoversAtEqualLevelsSumFlat) {
    const QVector<double> hz = LogFrequencies(200);
    // 0.707 and exact 1/sqrt(2) are both tried, so the rounded Q also has to sum flat.
    for (double q : {0.707, 1 / std::sqrt(2.0)}) {
        // Crossovers at 320 and 4000 Hz with all three levels at 0 dB; the sum must stay within
        // 0.05 dB of 0 everywhere.
        const ToneCurves c = ToneResponseDb({320, q, 4000, q, 0, 0, 0}, hz);
        for (qsizetype i = 0; i < hz.size(); ++i)
            EXPECT_NEAR(c.sum[i], 0, 0.05) << hz[i];
    }
}

TEST(ToneResponse, EachBandCarriesItsLevel) {
    // The middle frequency is the geometric mean of the crossovers, about 1131 Hz, where the mid
    // band is centred.
    const QVector<double> hz = {20, std::sqrt(320.0 * 4000.0), 20000};
    const ToneCurves c = ToneResponseDb({320, 0.707, 4000, 0.707, -20, -10, -3}, hz);
    EXPECT_NEAR(c.bass[0], -20, 0.1);
    EXPECT_NEAR(c.mid[1], -10, 0.2);
    EXPECT_NEAR(c.treble[2], -3, 0.1);
    // Far from its band, bass at 20 kHz and treble at 20 Hz fall below -60 dB.
    EXPECT_LT(c.bass[2], -60);
    EXPECT_LT(c.treble[0], -60);
    EXPECT_NEAR(c.sum[0], -20, 0.1);
    EXPECT_NEAR(c.sum[2], -3, 0.1);
    for (qsizetype i = 0; i < hz.size(); ++i) {
        // The sum is never quieter than any single band at the same frequency.
        EXPECT_GE(c.sum[i], c.bass[i]);
        EXPECT_GE(c.sum[i], c.mid[i]);
        EXPECT_GE(c.sum[i], c.treble[i]);
    }
}

TEST(ToneResponse, ExtremeSettingsStayFinite) {
    const double nan = std::nan("");
    // Zero and huge crossovers, NaN Qs and ±1e9 dB levels, evaluated at 0 Hz and 24000 Hz as well.
    const ToneCurves c =
        ToneResponseDb({0, 0, 1e9, nan, -1e9, nan, 1e9}, LogFrequencies(30) << 0 << 24000);
    for (const QVector<double>* v : {&c.bass, &c.mid, &c.treble, &c.sum})
        for (double db : *v)
            EXPECT_TRUE(std::isfinite(db));
}

// ---- The plot ----

using Curve = ResponsePlot::Curve;
using Range = ResponsePlot::Range;

// A 100-point curve at one level, with a colour index and an optional legend label.
Curve Flat(double db, int colour, const QString& label = {}) {
    return Curve{label, QVector<double>(100, db), colour};
}

TEST(ResponsePlotRange, WidensInWholeStepsWithinLimits) {
    const double nan = std::nan("");
    const struct {
        QVector<Curve> curves;
        Range expect;
    } cases[] = {
        {{}, {-30, 12, 6}},
        {{Flat(0, 0), Flat(-29, 1), Flat(11.5, 2)}, {-30, 12, 6}},
        {{Flat(13, 0)}, {-30, 18, 6}},
        {{Flat(-45, 0)}, {-48, 12, 12}},
        {{Flat(-120, 0)}, {-72, 12, 12}}, // a notch runs off the bottom
        {{Flat(-120, 0), Flat(60, 1)}, {-72, 48, 24}},
        {{Flat(nan, 0), Flat(-3, 1)}, {-30, 12, 6}},
    };
    for (const auto& c : cases) {
        const Range r = ResponsePlot::rangeFor(c.curves);
        EXPECT_EQ(r, c.expect) << r.bottomDb << " " << r.topDb << " " << r.stepDb;
    }
}

// Colours match when the summed absolute red, green and blue differences stay within the
// tolerance.
bool Near(QRgb a, const QColor& b, int tolerance) {
    return std::abs(qRed(a) - b.red()) + std::abs(qGreen(a) - b.green()) +
               std::abs(qBlue(a) - b.blue()) <=
           tolerance;
}

// Mean row of the pixels of one colour, or -1 when none is there.
double RowOf(const QImage& image, const QColor& colour) {
    double sum = 0;
    int n = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (Near(image.pixel(x, y), colour, 30)) {
                sum += y;
                ++n;
            }
    // Twenty or fewer matching pixels are treated as none, so stray anti-aliased pixels do not
    // count as a curve.
    return n > 20 ? sum / n : -1;
}

struct PaletteCase {
    const char* name;
    QColor window, base, text, highlight;
};

class PlotPaint : public ::testing::TestWithParam<PaletteCase> {};

TEST_P(PlotPaint, DrawsEachCurveAtItsLevelOnThePalettesBase) {
    const PaletteCase& c = GetParam();
    QPalette pal;
    pal.setColor(QPalette::Window, c.window);
    pal.setColor(QPalette::Base, c.base);
    pal.setColor(QPalette::Text, c.text);
    pal.setColor(QPalette::WindowText, c.text);
    pal.setColor(QPalette::Highlight, c.highlight);
    ResponsePlot plot;
    plot.setPalette(pal);
    // Sized to its own hint, so the image has the plot's natural proportions.
    plot.resize(plot.sizeHint());
    // Unlabelled curves: the legend's samples would be found as well.
    plot.setCurves({Flat(6, 0), Flat(-20, 1)});
    const QImage image = plot.grab().toImage().convertToFormat(QImage::Format_RGB32);

    const double highRow = RowOf(image, plot.curveColour(0));
    const double lowRow = RowOf(image, plot.curveColour(1));
    // Both curve colours must actually be found in the image.
    ASSERT_GT(highRow, 0);
    ASSERT_GT(lowRow, 0);
    // Rows grow downward, so the -20 dB curve must sit more than a fifth of the height below the
    // +6 dB curve.
    EXPECT_GT(lowRow, highRow + image.height() / 5); // -20 dB well below +6 dB

    int basePixels = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            basePixels += Near(image.pixel(x, y), c.base, 6);
    // Over a third of the image must be the palette's Base colour, so the plot area is painted
    // with Base rather than Window.
    EXPECT_GT(basePixels, image.width() * image.height() / 3);
}

// The plot keeps the parts that a slider does not move; whatever changed since, a plot in
// use must paint exactly what a new one paints.
TEST(ResponsePlotReuse, PaintsWhatAFreshPlotPaints) {
    QPalette dark;
    dark.setColor(QPalette::Window, QColor(53, 53, 53));
    dark.setColor(QPalette::Base, QColor(30, 30, 30));
    dark.setColor(QPalette::WindowText, QColor(230, 230, 230));
    const QVector<Curve> deep = {Flat(-50, 0, "Bridge"), Flat(3, 1, "Face")};
    const QVector<Curve> relabelled = {Flat(-50, 0, "Mic"), Flat(3, 2, "Face")};
    const struct {
        const char* what;
        std::function<void(ResponsePlot&)> change;
    } steps[] = {
        {"curves that widen the scale", [&](ResponsePlot& p) { p.setCurves(deep); }},
        {"another legend", [&](ResponsePlot& p) { p.setCurves(relabelled); }},
        {"another palette", [&](ResponsePlot& p) { p.setPalette(dark); }},
        {"another size", [&](ResponsePlot& p) { p.resize(300, 140); }},
    };
    ResponsePlot used;
    used.resize(used.sizeHint());
    used.setCurves({Flat(0, 0, "Bridge")});
    // Shown, as in a dialog: a hidden widget is sent a resize event at every grab, which
    // would hide a stale picture.
    used.show();
    (void)used.grab();
    for (const auto& step : steps) {
        // Steps apply cumulatively to the same plot, so each one starts from the state the
        // previous steps left.
        step.change(used);
        // The fresh plot copies the used one's palette, size and curves, so any pixel difference
        // can only come from parts kept stale.
        ResponsePlot fresh;
        fresh.setPalette(used.palette());
        fresh.resize(used.size());
        fresh.setCurves(used.curves());
        fresh.show();
        // Images are compared pixel for pixel, with no tolerance.
        EXPECT_TRUE(used.grab().toImage() == fresh.grab().toImage()) << step.what;
    }
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(ResponsePlot, PlotPaint, ::testing::Values(
    PaletteCase{"Light", QColor(239, 239, 239), Qt::white, Qt::black, QColor(48, 140, 198)},
    PaletteCase{"Dark", QColor(53, 53, 53), QColor(30, 30, 30), QColor(230, 230, 230),
                QColor(42, 130, 218)}),
    [](const auto& info) { return std::string(info.param.name); });
// clang-format on

} // namespace
} // namespace hpm
