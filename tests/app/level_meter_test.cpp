// SPDX-FileCopyrightText: 2026 The Harlowe Digital Preamp Manager developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The level meters and the battery gauge: what they show and read out, the held peak,
// that they draw only on a change, and that a screen reader hears the levels when asked
// and the battery when it runs low, and nothing else.
#include "EventLoop.h"
#include "app/LevelMeter.h"
#include "common/qt/Announcer.h"

#include <QAccessible>
#include <QApplication>
#include <QPaintEvent>
#include <QScreen>
#include <QTest>
#include <cmath>
#include <gtest/gtest.h>
#include <vector>

namespace hpm::test {
namespace {

struct LevelRow {
    double dB;
    const char* text;
    double fill;
};

TEST(LevelMeter, ShowsAndReadsTheLevelInDecibels) {
    LevelMeter meter(QStringLiteral("Mixed"), nullptr);
    meter.setAccessibleName(QStringLiteral("Mixed peak level"));
    const LevelRow rows[] = {
        {-HUGE_VAL, "no signal", 0},
        {-17.76, "-17.8 dB", (60 - 17.76) / 60},
        {-75, "-75.0 dB", 0},
        {-0.04, "-0.0 dB", 1 - 0.04 / 60},
        {3, "3.0 dB", 1},
    };
    QAccessibleInterface* a = QAccessible::queryAccessibleInterface(&meter);
    ASSERT_NE(a, nullptr);
    // Not a progress bar, which a screen reader reads in per cent of its range, and no
    // value interface that one would fall back on.
    EXPECT_EQ(a->role(), QAccessible::Indicator);
    EXPECT_EQ(a->valueInterface(), nullptr);
    for (const LevelRow& row : rows) {
        SCOPED_TRACE(row.text);
        meter.setLevel(row.dB);
        EXPECT_EQ(meter.valueText(), QString::fromUtf8(row.text));
        EXPECT_EQ(a->text(QAccessible::Value), QString::fromUtf8(row.text));
        EXPECT_EQ(a->text(QAccessible::Name), QStringLiteral("Mixed peak level"));
        EXPECT_EQ(a->text(QAccessible::Description), QString::fromUtf8(row.text));
        EXPECT_NEAR(meter.fill(), row.fill, 1e-9);
        EXPECT_EQ(meter.warning(), row.dB > 0);
    }
}

TEST(LevelMeter, HoldsThePeakForAMomentThenFollows) {
    qint64 now = 0;
    LevelMeter meter(QStringLiteral("Output"), nullptr);
    meter.setClock([&] { return now; });
    meter.setLevel(-12);
    now = 500;
    meter.setLevel(-30);
    EXPECT_NEAR(meter.held(), 48.0 / 60, 1e-9);
    now = 1000;
    meter.setLevel(-6); // a higher peak takes over at once
    EXPECT_NEAR(meter.held(), 54.0 / 60, 1e-9);
    now = 1000 + qint64(LevelMeter::HoldMs);
    meter.setLevel(-40);
    EXPECT_NEAR(meter.held(), 20.0 / 60, 1e-9);
    EXPECT_NEAR(meter.fill(), 20.0 / 60, 1e-9);
}

TEST(LevelMeter, DrawsOnlyWhenWhatItShowsChanges) {
    QWidget window;
    LevelMeter meter(QStringLiteral("Mixed"), &window);
    meter.resize(300, 20);
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    meter.setLevel(-20);
    const int first = meter.redraws();
    for (int i = 0; i < 50; ++i)
        meter.setLevel(-20); // the same status line, poll after poll
    EXPECT_EQ(meter.redraws(), first);
    meter.setLevel(-19);
    EXPECT_EQ(meter.redraws(), first + 1);
}

// A poll changes a meter by a few pixels: only those are drawn again, and what is on the
// screen after many such partial drawings is what one whole drawing gives.
TEST(LevelMeter, DrawsOnlyWhatMovedAndTheScreenStaysWhatAWholeDrawingGives) {
    QWidget window;
    window.resize(320, 24);
    LevelMeter meter(QStringLiteral("Mixed"), &window);
    meter.setGeometry(0, 0, 320, 24);
    qint64 now = 0;
    meter.setClock([&] { return now; });
    struct Painted : QObject {
        QRegion region;
        bool eventFilter(QObject*, QEvent* e) override {
            if (e->type() == QEvent::Paint) region += static_cast<QPaintEvent*>(e)->region();
            return false;
        }
    } painted;
    meter.installEventFilter(&painted);
    meter.setLevel(-20);
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    ASSERT_TRUE(WaitUntil([&] { return !painted.region.isEmpty(); }));

    const double levels[] = {-19.5, -19, -30, -3, 2, -45, -HUGE_VAL, -12, -12.4};
    for (double dB : levels) {
        SCOPED_TRACE(dB);
        painted.region = QRegion();
        now += 400;
        meter.setLevel(dB);
        ASSERT_TRUE(WaitUntil([&] { return !painted.region.isEmpty(); }));
        if (dB == -19.5) {
            // A step of half a decibel: a few columns, the value, not the whole meter.
            const QRect moved = painted.region.boundingRect();
            EXPECT_LT(painted.region.boundingRect().width(), meter.width() / 2)
                << moved.x() << "+" << moved.width();
        }
    }
    const QImage onScreen =
        window.screen()->grabWindow(window.winId(), 0, 0, meter.width(), meter.height()).toImage();
    const QImage whole = meter.grab().toImage();
    ASSERT_EQ(onScreen.size(), whole.size());
    EXPECT_EQ(onScreen.convertToFormat(QImage::Format_RGB32),
              whole.convertToFormat(QImage::Format_RGB32));
}

// The value column is measured once, and again when the font changes (large fonts).
TEST(LevelMeter, TheValueColumnFollowsTheFont) {
    LevelMeter meter(QStringLiteral("Mixed"), nullptr);
    meter.resize(meter.sizeHint());
    const int before = meter.width() - meter.barRect().right();
    QFont larger = meter.font();
    larger.setPointSizeF(larger.pointSizeF() * 2);
    meter.setFont(larger);
    meter.resize(meter.sizeHint());
    EXPECT_GT(meter.width() - meter.barRect().right(), before + 20);
}

// A screen reader hears the levels when the player asks, and the battery when it falls
// below its low mark; levels that move, and a battery that stays low, say nothing.
TEST(LevelStrip, SaysTheLevelsWhenAskedAndTheBatteryWhenItFallsLowAndOtherwiseNothing) {
    QWidget window;
    LevelStrip strip(&window);
    window.show();
    std::vector<QString> said;
    QObject::connect(strip.announcer(), &Announcer::said,
                     [&](const QString& words) { said.push_back(words); });
    strip.setBatteryMarks(6.5, 7.2, 9.6);
    for (int i = 0; i < 40; ++i) { // ten seconds of status lines
        strip.setMixedPeak(0.05 + 0.01 * (i % 7));
        strip.setOutputPeak(0.1 + 0.01 * (i % 5));
        strip.setBattery(8.9 - 0.01 * (i % 3));
    }
    EXPECT_TRUE(said.empty());

    strip.setMixedPeak(0.2);
    strip.setOutputPeak(0);
    strip.sayAll();
    ASSERT_EQ(said.size(), 1u);
    EXPECT_EQ(said.back(), QStringLiteral("Mixed peak level, -16.1 dB; Output peak level, no "
                                          "signal; Battery voltage, 8.90 V"));

    for (double volts : {7.3, 7.19, 7.1, 7.15, 7.25, 7.1}) // below, stays, above, below again
        strip.setBattery(volts);
    EXPECT_EQ(said, (std::vector<QString>{said.front(), "Battery voltage, 7.19 V, low",
                                          "Battery voltage, 7.10 V, low"}));
    // The words are a notification that appears, the one thing a screen reader speaks
    // unasked; the sighted player sees nothing of it.
    QAccessibleInterface* a = QAccessible::queryAccessibleInterface(strip.announcer());
    ASSERT_NE(a, nullptr);
    EXPECT_EQ(a->role(), QAccessible::Notification);
    EXPECT_EQ(a->text(QAccessible::Name), said.back());
    EXPECT_TRUE(strip.announcer()->isVisible());
    EXPECT_TRUE(strip.announcer()->size().isEmpty());
}

TEST(LevelStrip, PeaksAsTheInformationFrameShowsThemAndTheBatteryAgainstItsMarks) {
    LevelStrip strip(nullptr);
    strip.setMixedPeak(0.2); // 10·ln(0.2) = -16.09 dB
    EXPECT_EQ(strip.mixed()->valueText(), QStringLiteral("-16.1 dB"));
    strip.setOutputPeak(0);
    EXPECT_EQ(strip.output()->valueText(), QStringLiteral("no signal"));
    strip.setOutputPeak(-1); // no reading: the last one stays
    EXPECT_EQ(strip.output()->valueText(), QStringLiteral("no signal"));

    BatteryGauge* battery = strip.battery();
    EXPECT_EQ(battery->valueText(), QStringLiteral("not reported"));
    strip.setBattery(8.91); // no marks yet: a plain 0 to 10 V scale
    EXPECT_EQ(battery->valueText(), QStringLiteral("8.91 V"));
    EXPECT_NEAR(battery->fill(), 0.891, 1e-9);
    strip.setBatteryMarks(6.5, 7.2, 9.6);
    EXPECT_NEAR(battery->fill(), (8.91 - 6.5) / 3.1, 1e-9);
    EXPECT_FALSE(battery->warning());
    strip.setBattery(7.1);
    EXPECT_TRUE(battery->warning());
    EXPECT_EQ(battery->valueText(), QStringLiteral("7.10 V, low"));
    QAccessibleInterface* a = QAccessible::queryAccessibleInterface(battery);
    EXPECT_EQ(a->text(QAccessible::Name), QStringLiteral("Battery voltage"));
    EXPECT_EQ(a->text(QAccessible::Value), QStringLiteral("7.10 V, low"));
}

} // namespace
} // namespace hpm::test
