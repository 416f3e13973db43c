// SPDX-FileCopyrightText: 2026 The Harlowe Digital Preamp Manager developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The level meters and the battery gauge follow the preamp's status lines through the
// window's message routing, the battery against the marks of the active profile; the
// hidden information labels keep quiet for a screen reader.
#include "app/LevelMeter.h"
#include "main_window_support.h"
#include "settings/ProfileSettings.h"

#include <QLabel>
#include <deque>

namespace hpm::test {
namespace {

class MetersTest : public MainWindowFixture {
protected:
    // A preamp found and identified on the fake port, as the link would find it.
    void connectPreamp() {
        std::deque<std::string> replies;
        port->openable = {1};
        port->peer = [&](const std::string& line) {
            if (line == "hpm\n") replies.push_back("HPM-v1\n");
            if (line == "id\n") replies.push_back("id:ZEPH 2 Way\n");
        };
        QWidget* picture = child("plateView");
        for (int tick = 0; tick < 100 && !picture->isVisible(); ++tick) {
            form->link().linkTick();
            while (!replies.empty()) {
                const std::string r = replies.front();
                replies.pop_front();
                port->arrive(r);
            }
        }
        ASSERT_TRUE(picture->isVisible());
        port->peer = nullptr;
    }
};

TEST_F(MetersTest, TheMetersFollowTheStatusLines) {
    start();
    connectPreamp();
    // The active profile's battery marks: the split chooses the first set for a battery
    // that stands above 8.1 V.
    form->session().activeProfile = 1;
    form->session().profiles[1]->received(
        "set battlow 0,7.2\nset battdead 0,6.5\nset battmax 0,9.6\nset battlow 1,7\n"
        "set battdead 1,6.3\nset battmax 1,9.4\nset battsplit 8.1",
        true);
    LevelStrip* strip = form->levels();
    port->arrive("bfm 0.2 out 0 AudioProcessorUsageMax: 13 AudioMemoryUsageMax: 7 "
                 "Battery: 8.91\n");
    EXPECT_EQ(strip->mixed()->valueText(), QStringLiteral("-16.1 dB"));
    EXPECT_EQ(strip->output()->valueText(), QStringLiteral("no signal"));
    EXPECT_EQ(strip->battery()->valueText(), QStringLiteral("8.91 V"));
    EXPECT_NEAR(strip->battery()->fill(), (8.91 - 6.5) / (9.6 - 6.5), 1e-9);
    port->arrive("bfm 0.05 out 0.1 Battery: 7.1\n");
    EXPECT_EQ(strip->mixed()->valueText(), QStringLiteral("-30.0 dB"));
    EXPECT_EQ(strip->output()->valueText(), QStringLiteral("-23.0 dB"));
    EXPECT_TRUE(strip->battery()->warning()); // below the first set's 7.2 V
    EXPECT_EQ(strip->battery()->valueText(), QStringLiteral("7.10 V, low"));
    // The labels of the information frame say the same, as before.
    EXPECT_EQ(child<QLabel>("lblBattery")->text(), QStringLiteral("Battery: 7.1V"));
}

TEST_F(MetersTest, HiddenLabelsKeepAFixedNameAndShownOnesAreNamedByTheirText) {
    start();
    plateReady();
    const char* shown[] = {"lblPeakMixed", "lblPeakOut", "lblBattery"};
    for (const char* name : shown)
        EXPECT_FALSE(child(name)->accessibleName().isEmpty()) << name; // frame hidden
    child("FrameInfo")->show(); // as the mouse on the LED shows it
    ASSERT_TRUE(child("FrameInfo")->isVisible());
    for (const char* name : shown)
        EXPECT_TRUE(child(name)->accessibleName().isEmpty()) << name;
    for (const char* name : {"lblPeakProc", "lblPeakMemory"}) // never shown
        EXPECT_FALSE(child(name)->accessibleName().isEmpty()) << name;
}

} // namespace
} // namespace hpm::test
