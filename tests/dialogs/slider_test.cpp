// SPDX-FileCopyrightText: 2026 The Harlowe Digital Preamp Manager developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "dialogs/DecibelSlider.h"

#include "common/Errors.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QImage>
#include <QLabel>
#include <QPalette>
#include <QSlider>
#include <QTest>
#include <cmath>
#include <gtest/gtest.h>
#include <limits>
#include <string>
#include <vector>

namespace hpm {
namespace {

using Config = DecibelSlider::Config;

// Records every Change the control raises.
struct ChangeLog {
    explicit ChangeLog(DecibelSlider& s) {
        QObject::connect(&s, &DecibelSlider::changed, [this](double v) { values.push_back(v); });
    }
    std::vector<double> values;
};

std::string Text(const DecibelSlider& s) {
    return s.valueLabel()->text().toStdString();
}

struct StoredCase {
    const char* name;
    Config config;
    int innerMin, innerMax, pageStep, tickInterval;
    const char* text;
    double value;
};

class StoredConfiguration : public ::testing::TestWithParam<StoredCase> {};

TEST_P(StoredConfiguration, ReadsBackThroughThePositionMapping) {
    const StoredCase& c = GetParam();
    DecibelSlider s(c.config);
    EXPECT_EQ(s.track()->minimum(), c.innerMin);
    EXPECT_EQ(s.track()->maximum(), c.innerMax);
    EXPECT_EQ(s.track()->singleStep(), 1);
    EXPECT_EQ(s.track()->pageStep(), c.pageStep);
    EXPECT_EQ(s.track()->tickInterval(), c.tickInterval);
    EXPECT_EQ(Text(s), c.text);
    EXPECT_DOUBLE_EQ(s.value(), c.value);
    EXPECT_EQ(s.track()->toolTip().toStdString(), c.text);
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(Slider, StoredConfiguration, ::testing::Values(
    //         name, stored configuration,
    //         inner min, inner max, page, ticks, text, value
    StoredCase{"Defaults", {},
               -40, 360, 4, 20, "0dB", 0},
    StoredCase{"QFactor", {.max = 14.14, .min = 0.07, .small = 0.001, .ticks = 1, .title = "Q",
                           .units = "", .value = -707},
               -14140, -70, 1000, 1000, "0.707", 0.707},
    StoredCase{"CrossoverHigh", {.max = 4000, .min = 800, .small = 10, .large = 100, .ticks = 150,
                                 .title = "Frequency", .units = "Hz", .value = -400},
               -400, -80, 10, 15, "4000Hz", 4000},
    // Tick spacing in positions rounds halves to even: 1.5 -> 2, 2.5 -> 2.
    StoredCase{"CrossoverLow", {.max = 440, .min = 80, .small = 10, .large = 100, .ticks = 15,
                                .units = "Hz", .value = -32},
               -44, -8, 10, 2, "320Hz", 320},
    StoredCase{"TickHalfToEven", {.max = 440, .min = 80, .small = 10, .large = 100, .ticks = 25,
                                  .units = "Hz"},
               -44, -8, 10, 2, "80Hz", 80},
    StoredCase{"OutputMinimum", {.max = -40, .min = -80, .small = 0.1, .ticks = 2.5, .value = 400},
               400, 800, 10, 25, "-40dB", -40},
    StoredCase{"Inverted", {.inverted = true, .max = 10, .min = -10, .small = 0.5, .value = -6},
               -20, 20, 2, 10, "-3dB", -3},
    StoredCase{"MinimumAboveMaximum", {.max = -20, .min = 10},
               -40, 80, 4, 20, "0dB", 0},
    // A stored position beyond the range stops at the nearest end.
    StoredCase{"PositionBeyondRange", {.value = 1000},
               -40, 360, 4, 20, "-90dB", -90}),
    [](const auto& info) { return std::string(info.param.name); });
// clang-format on

TEST(Slider, SaveWritesOnlyWhatDiffersFromTheDefaults) {
    EXPECT_EQ(DecibelSlider().saveConfig(), Config{});

    const Config q{.max = 14.14,
                   .min = 0.07,
                   .small = 0.001,
                   .ticks = 1,
                   .title = "Q",
                   .units = "",
                   .value = -707};
    EXPECT_EQ(DecibelSlider(q).saveConfig(), q);

    // Stating a default is the same as leaving it out.
    EXPECT_EQ(DecibelSlider(Config{.max = 10, .units = "dB", .value = 0}).saveConfig(), Config{});

    DecibelSlider s;
    s.setValue(-12.3);
    s.setUnitName("Hz");
    EXPECT_EQ(s.saveConfig(), (Config{.units = "Hz", .value = 49}));
}

TEST(Slider, FreshControlLeavesNoOneShotFlagBehind) {
    DecibelSlider s;
    EXPECT_EQ(Text(s), "0dB");
    ChangeLog log(s);
    s.setValue(1);
    EXPECT_EQ(log.values, std::vector<double>{1});
}

TEST(Slider, LoadingReportsTheLoadedValueOnceTheTrackHasMoved) {
    DecibelSlider s;
    ChangeLog log(s);
    s.loadConfig({.max = -40, .min = -80, .small = 0.1, .value = 400});
    ASSERT_FALSE(log.values.empty());
    EXPECT_DOUBLE_EQ(log.values.back(), -40);

    // A load that does not move the track is silent and still leaves the next write live.
    DecibelSlider quiet;
    ChangeLog quietLog(quiet);
    quiet.loadConfig({.title = "Level"});
    EXPECT_TRUE(quietLog.values.empty());
    quiet.setValue(-3);
    EXPECT_EQ(quietLog.values, std::vector<double>{-3});
}

// A value between two steps (a profile's, never a player's) is held as written: the
// track stands at the nearest step until the player moves it.
TEST(Slider, AValueBetweenStepsIsHeldUntilThePlayerMovesTheTrack) {
    DecibelSlider s;
    ChangeLog log(s);
    s.setValue(-12.3);
    EXPECT_EQ(s.track()->value(), 49);
    EXPECT_DOUBLE_EQ(s.value(), -12.3);
    EXPECT_DOUBLE_EQ(s.trackValue(-12.3), -12.25);
    EXPECT_TRUE(s.holdsValueOffTrack());
    EXPECT_FALSE(s.holdsValueBeyondRange());
    EXPECT_EQ(Text(s), "-12.3dB");
    s.setValue(-12.3);  // the same value: nothing
    s.setValue(-12.25); // the step itself: the track stays, the value changes
    s.setValue(-12.25);
    EXPECT_EQ(log.values, (std::vector<double>{-12.3, -12.25}));
    EXPECT_FALSE(s.holdsValueOffTrack());

    s.setValue(-12.3);
    s.track()->triggerAction(QAbstractSlider::SliderSingleStepAdd); // the player's move
    EXPECT_FALSE(s.holdsValueOffTrack());
    EXPECT_DOUBLE_EQ(s.value(), -12.5);
    EXPECT_EQ(log.values.back(), -12.5);
}

TEST(Slider, PositionZeroIsPlusZero) {
    DecibelSlider s;
    s.setValue(5);
    ChangeLog log(s);
    s.setValue(0);
    EXPECT_EQ(Text(s), "0dB");
    ASSERT_EQ(log.values.size(), 1u);
    EXPECT_EQ(log.values[0], 0.0);
    EXPECT_FALSE(std::signbit(log.values[0]));
    EXPECT_FALSE(std::signbit(s.value()));
}

// A value beyond the range stops the track at its nearest end, but the control keeps it,
// shows it with a mark that points past the end and says why in its tool tip.
TEST(Slider, AValueBeyondTheRangeIsHeldAndMarkedWithTheTrackAtItsEnd) {
    DecibelSlider s; // -90 .. 10 dB
    ChangeLog log(s);
    s.setValue(50);
    EXPECT_EQ(s.track()->value(), s.track()->minimum()); // the top end
    EXPECT_DOUBLE_EQ(s.value(), 50);
    EXPECT_TRUE(s.holdsValueBeyondRange());
    EXPECT_EQ(s.valueLabel()->text(), QStringLiteral("50dB \u25B2"));
    EXPECT_TRUE(s.valueLabel()->font().bold());
    EXPECT_TRUE(s.valueLabel()->toolTip().contains("-90dB to 10dB"))
        << s.valueLabel()->toolTip().toStdString();
    s.setValue(std::numeric_limits<double>::infinity()); // no value to hold: the end
    EXPECT_DOUBLE_EQ(s.value(), 10);
    EXPECT_FALSE(s.holdsValueOffTrack());
    EXPECT_EQ(Text(s), "10dB");
    s.setValue(1e300);
    EXPECT_DOUBLE_EQ(s.value(), 1e300);

    s.setValue(-1000);
    EXPECT_DOUBLE_EQ(s.value(), -1000);
    EXPECT_EQ(s.valueLabel()->text(), QStringLiteral("-1000dB \u25BC"));
    s.setValue(std::numeric_limits<double>::quiet_NaN());
    EXPECT_DOUBLE_EQ(s.value(), -1000);
    EXPECT_EQ(log.values, (std::vector<double>{50, 10, 1e300, -1000}));

    // Inverted, the low end is at the top: the mark points up for a value below it.
    DecibelSlider inv(Config{.inverted = true});
    inv.setValue(-100);
    EXPECT_EQ(inv.valueLabel()->text(), QStringLiteral("-100dB \u25B2"));

    s.track()->triggerAction(QAbstractSlider::SliderSingleStepSub); // the player's move
    EXPECT_DOUBLE_EQ(s.value(), -89.75);
    EXPECT_EQ(Text(s), "-89.75dB");
    EXPECT_FALSE(s.valueLabel()->font().bold());
    EXPECT_TRUE(s.valueLabel()->toolTip().isEmpty());
}

TEST(Slider, RangeWritesReorderAndRescale) {
    DecibelSlider s;
    s.setMinimum(20); // above Maximum 10: the inner range is still ordered
    EXPECT_EQ(s.track()->minimum(), -80);
    EXPECT_EQ(s.track()->maximum(), -40);

    DecibelSlider inv;
    inv.setInverted(true);
    inv.setMinimum(-10);
    inv.setMaximum(10);
    inv.setSmallChange(0.5);
    EXPECT_EQ(inv.track()->minimum(), -20);
    EXPECT_EQ(inv.track()->maximum(), 20);
    inv.setValue(-10);
    EXPECT_EQ(inv.track()->value(), -20); // the lowest value at the inner minimum
}

TEST(Slider, ScaleThatDoesNotFitIsRefusedWhole) {
    DecibelSlider s;
    s.setValue(-3);
    EXPECT_THROW(s.setSmallChange(0), OverflowError);
    EXPECT_THROW(s.setMinimum(-1e12), OverflowError);
    EXPECT_DOUBLE_EQ(s.smallChange(), 0.25);
    EXPECT_DOUBLE_EQ(s.minimum(), -90);
    EXPECT_EQ(s.track()->minimum(), -40);
    EXPECT_EQ(s.track()->maximum(), 360);
    EXPECT_DOUBLE_EQ(s.value(), -3);
}

// The top of the track is the high end unless the control is inverted; the keys and a
// click on the groove move towards where the user points.
TEST(Slider, UpOnTheTrackRaisesTheValueUnlessInverted) {
    for (bool inverted : {false, true}) {
        SCOPED_TRACE(inverted ? "inverted" : "upright");
        DecibelSlider s(Config{.inverted = inverted, .max = 10, .min = -10});
        s.show();
        const double start = s.value();
        QTest::keyClick(s.track(), Qt::Key_Up);
        const double afterKey = s.value();
        EXPECT_EQ(afterKey > start, !inverted);
        EXPECT_DOUBLE_EQ(std::abs(afterKey - start), 0.25);

        QTest::mouseClick(s.track(), Qt::LeftButton, {}, QPoint(s.track()->width() / 2, 2));
        EXPECT_EQ(s.value() > afterKey, !inverted);
    }
}

// Both volume faders fill their groove from the low end up to the handle, whatever their
// range: empty at the bottom, half at the middle, full at the top.
TEST(Slider, TheFillRisesFromTheLowEndToTheHandle) {
    const Config minimum{.max = -40, .min = -80, .small = 0.1, .ticks = 2.5, .value = 400};
    const Config maximum{.min = -10, .small = 0.1, .ticks = 2.5};
    struct Case {
        const char* name;
        Config config;
        double value, filled;
    };
    const Case cases[] = {
        {"minimum at -80", minimum, -80, 0}, {"minimum at -60", minimum, -60, 0.5},
        {"minimum at -40", minimum, -40, 1}, {"maximum at -10", maximum, -10, 0},
        {"maximum at 0", maximum, 0, 0.5},   {"maximum at 10", maximum, 10, 1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        DecibelSlider s(c.config);
        QPalette pal = s.palette();
        pal.setColor(QPalette::Highlight, QColor(42, 130, 218));
        s.setPalette(pal);
        s.setPartSizes(96, 220);
        s.setValue(c.value);
        s.show();
        const QImage track = s.track()->grab().toImage().convertToFormat(QImage::Format_RGB32);
        // Down the middle of the groove: the rows whose colour is the highlight's blue.
        const int x = track.width() / 2;
        int blue = 0;
        for (int y = 0; y < track.height(); ++y) {
            const QRgb p = track.pixel(x, y);
            blue += qBlue(p) > qRed(p) + 60;
        }
        EXPECT_NEAR(double(blue) / track.height(), c.filled, 0.15) << blue;
    }
}

TEST(Slider, UnitNameRewritesOnlyTheText) {
    DecibelSlider s;
    s.setValue(-3);
    ChangeLog log(s);
    s.setUnitName("Hz");
    EXPECT_EQ(Text(s), "-3Hz");
    EXPECT_EQ(s.track()->toolTip().toStdString(), "-3dB");
    EXPECT_TRUE(log.values.empty());
}

TEST(Slider, TakesTheSizeItsPartsNeed) {
    DecibelSlider s(Config{.title = "Frequency"});
    s.show();
    const QSize own = s.size();
    EXPECT_EQ(own, s.frame()->size());
    EXPECT_EQ(s.frame()->title().toStdString(), "Frequency");
    s.resize(400, 30);
    EXPECT_EQ(s.size(), own);

    s.setPartSizes(120, 200);
    EXPECT_EQ(s.width(), 120);
    EXPECT_GT(s.height(), own.height());
    // The value text sits above the track; the box keeps its room below it.
    EXPECT_LE(s.valueLabel()->geometry().bottom(), s.track()->geometry().top());
    EXPECT_EQ(s.track()->height(), 200);
    EXPECT_GE(s.frame()->height(), s.track()->geometry().bottom() + s.enableBox()->height());
    EXPECT_FALSE(s.enableBox()->isVisibleTo(&s));
}

TEST(Slider, EnableBoxReportsClicksAndMirrorsTheLinkedBox) {
    DecibelSlider s(Config{.henab = true, .enval = 1});
    QCheckBox linked;
    s.setCheck(&linked);
    s.show();
    linked.show();
    ASSERT_TRUE(s.enableBox()->isVisible());
    EXPECT_TRUE(s.enableBox()->isChecked());
    std::vector<int> checked;
    QObject::connect(&s, &DecibelSlider::checked, [&](uint8_t v) { checked.push_back(v); });
    ChangeLog log(s);

    s.enableBox()->click(); // the user clears the box
    EXPECT_EQ(checked, std::vector<int>{0});
    EXPECT_FALSE(linked.isChecked());

    linked.click(); // mirrored without a Checked of its own
    EXPECT_TRUE(s.enableBox()->isChecked());
    linked.click();
    EXPECT_FALSE(s.enableBox()->isChecked());
    EXPECT_EQ(checked, std::vector<int>{0});

    // Mirroring must not swallow the next value report.
    s.setValue(2);
    EXPECT_EQ(log.values, std::vector<double>{2});
    EXPECT_EQ(s.saveConfig(), (Config{.henab = true, .value = -8}));
}

TEST(Slider, MetaObjectExposesTheValue) {
    DecibelSlider s;
    ChangeLog log(s);
    ASSERT_TRUE(s.setProperty("value", -6.0));
    EXPECT_DOUBLE_EQ(s.property("value").toDouble(), -6);
    EXPECT_EQ(log.values, std::vector<double>{-6});
    EXPECT_TRUE(s.inherits("hpm::DecibelSlider"));
    s.setEnabled(false);
    EXPECT_FALSE(s.property("frameEnabled").toBool());
    EXPECT_FALSE(s.track()->isEnabled());
}

} // namespace
} // namespace hpm
