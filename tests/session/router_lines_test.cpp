// SPDX-FileCopyrightText: 2026 The Harlowe Digital Preamp Manager developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The line handler: status fields, identification, settings lines and damaged lines.
#include "router_fakes.h"

#include "common/logging/Logging.h"
#include "settings/ProfileSettings.h"

#include <QLoggingCategory>
#include <gtest/gtest.h>

using namespace hpm;
using hpm::test::RouterRig;

namespace {

using Readings = std::vector<std::pair<StatusField, double>>;
constexpr auto kMixed = StatusField::MixedPeak;
constexpr auto kOut = StatusField::OutputPeak;
constexpr auto kBattery = StatusField::Battery;

} // namespace

TEST(RouterStatus, FieldsAloneAndSeveralOnOneLine) {
    struct Case {
        const char* line;
        Readings want;
    } cases[] = {
        {"bfm 1000", {{kMixed, 1000}}},
        {"out 0", {{kOut, 0}}},
        {"bfm 0 out 0.0", {{kMixed, 0}, {kOut, 0}}},
        {"AudioProcessorUsageMax: 12.5", {{StatusField::ProcessorPeak, 12.5}}},
        {"AudioMemoryUsageMax: 1234567", {{StatusField::MemoryPeak, 1234567}}},
        {"Battery: 0.0005", {{kBattery, 0.0005}}},
        {"Battery: 9.1 volts", {{kBattery, 9.1}}},
        {"out 1, bfm 1000;AudioProcessorUsageMax: 3 AudioMemoryUsageMax: 4 Battery: 2500",
         {{kOut, 1},
          {kMixed, 1000},
          {StatusField::ProcessorPeak, 3},
          {StatusField::MemoryPeak, 4},
          {kBattery, 2500}}},
        // A negative peak is told as sent; the window words it (it has no level in dB).
        {"bfm -1 out 1 Battery: 3", {{kMixed, -1}, {kOut, 1}, {kBattery, 3}}},
        // Only a leading word counts; a blank in front makes it a settings line.
        {" Battery: 5", {}},
        {"battery: 5", {}},
    };
    for (const Case& c : cases) {
        RouterRig rig;
        rig.feed(c.line);
        EXPECT_EQ(rig.view.readings, c.want) << c.line;
        EXPECT_TRUE(rig.sent.empty()) << c.line;
    }
}

TEST(RouterStatus, AbsurdNumberIsSkippedAndTheNextLineStillShown) {
    RouterRig rig;
    rig.feed("bfm " + std::string(300, '9'));
    EXPECT_FALSE(rig.view.last(StatusField::MixedPeak));
    rig.feed("bfm 1");
    EXPECT_EQ(rig.view.last(StatusField::MixedPeak), 1.0);
}

TEST(RouterLines, SettingsLinesReachTheTargetOnceAndUntrimmed) {
    RouterRig rig;
    rig.connect();
    rig.session.readBackTarget = rig.session.profiles[0];
    const PreampSettings& rec = rig.session.profiles[0]->settings();

    // A user's label may hold a status word: the whole line is a settings line.
    rig.feed("set label 1 Battery 2");
    EXPECT_EQ(rec.labels[0], "Battery 2 ");
    EXPECT_FALSE(rig.view.last(StatusField::Battery));

    rig.feed(" Battery: 5 set level 3l-7");
    EXPECT_EQ(rec.levels[3].low, -7);
    EXPECT_FALSE(rig.view.last(StatusField::Battery));

    // What is left after a status field goes round again when it still holds a word.
    rig.feed("bfm 1 Audio set level 4h-2");
    EXPECT_EQ(rig.view.last(StatusField::MixedPeak), 1.0);
    EXPECT_EQ(rec.levels[4].high, -2);

    // Without a target settings lines go nowhere.
    rig.session.readBackTarget.reset();
    rig.feed("set level 3l-1");
    EXPECT_EQ(rec.levels[3].low, -7);
}

TEST(RouterLines, EmptyLinesAreSkipped) {
    RouterRig rig;
    rig.router.onStatus("Connected: ");
    rig.feed("");
    rig.feed("    ");
    EXPECT_TRUE(rig.sent.empty());
    EXPECT_EQ(rig.view.status, "Connected: ");
    EXPECT_EQ(rig.view.image, -1);

}

TEST(RouterIdentification, AcceptsTheTwoModelsOnly) {
    struct Case {
        std::string text;
        int model;
    } cases[] = {
        {"ZEPH 2 Way", 2}, {"ZEPH 3 Way", 3},   {"ZEPH 2 Way ", 2}, {"  ZEPH 3 Way", 3},
        {"zeph 2 way", 0}, {"ZEPH 2 way", 0},   {"ZEPH 4 Way", 0},  {"ZEPH 2  Way", 0},
        {"", 0},           {"ZEPH 2 Way\t", 0},
    };
    for (const Case& c : cases) {
        RouterRig rig;
        rig.router.onStatus("Connected: ");
        rig.view.userProfileButton = true;
        rig.router.onEstablished();
        ASSERT_EQ(rig.sent, std::vector<std::string>{"id"});
        rig.sent.clear();

        rig.feed("id:" + c.text);
        EXPECT_EQ(rig.session.preampIdText, c.text);
        EXPECT_EQ(rig.view.status, "Connected:  " + QString::fromLatin1(c.text.c_str()));
        EXPECT_EQ(rig.session.modelImage, c.model) << c.text;
        EXPECT_EQ(rig.view.model, c.model) << c.text; // the window's tool tip follows it
        EXPECT_FALSE(rig.view.userProfileButton);
        EXPECT_FALSE(rig.view.pictureEnabled);
        if (c.model != 0) {
            EXPECT_EQ(rig.terminated, 0) << c.text;
            EXPECT_EQ(rig.sent, std::vector<std::string>{"get options"});
            EXPECT_EQ(rig.view.image, 1);
            EXPECT_TRUE(rig.view.pictureVisible);
            for (const auto& p : rig.session.profiles) {
                ASSERT_TRUE(p);
                EXPECT_EQ(p->settings().model, c.model);
            }
        } else {
            EXPECT_EQ(rig.terminated, 1) << c.text;
            EXPECT_TRUE(rig.sent.empty());
            EXPECT_FALSE(rig.view.pictureVisible);
            EXPECT_FALSE(rig.session.profiles[0]);
        }
    }
}

TEST(RouterIdentification, NewIdentificationReplacesTheProfiles) {
    RouterRig rig;
    rig.connect("ZEPH 2 Way");
    const auto first = rig.session.profiles[1];
    rig.session.readBackTarget = first;
    rig.connect("ZEPH 3 Way");
    EXPECT_NE(rig.session.profiles[1], first);
    EXPECT_FALSE(rig.session.readBackTarget);
    EXPECT_EQ(rig.session.profiles[1]->settings().model, 3);
}

TEST(RouterLinkEvents, StatusAndDisconnect) {
    RouterRig rig;
    rig.router.onStatus("Scanning Port 3..");
    EXPECT_EQ(rig.view.status, "Scanning Port 3..");

    rig.connect("ZEPH 3 Way");
    rig.feed("set options 1");
    rig.feed("bfm 1");
    const auto profiles = rig.session.profiles;
    rig.view.pictureVisible = true;
    rig.session.readBackPending = false;
    rig.feed("set profile 0"); // the factory profile runs: the button offers the way back
    ASSERT_TRUE(rig.view.userProfileButton);
    rig.router.onDisconnected();
    EXPECT_EQ(rig.view.dialogsClosed, 2);
    EXPECT_EQ(rig.view.frameInfoHidden, 1);
    EXPECT_FALSE(rig.view.pictureVisible);
    EXPECT_FALSE(rig.view.userProfileButton) << "no preamp to switch back";
    // What the preamp told us stays until the next identification.
    EXPECT_EQ(rig.session.modelImage, 3);
    EXPECT_EQ(rig.session.preampOptions, 1);
    EXPECT_EQ(rig.session.profiles, profiles);
    EXPECT_EQ(rig.view.last(StatusField::MixedPeak), 1.0);
}

namespace {

std::vector<std::pair<std::string, std::string>> g_logged; // category, message

void recordMessage(QtMsgType, const QMessageLogContext& context, const QString& message) {
    g_logged.emplace_back(context.category ? context.category : "", message.toStdString());
}

} // namespace

// Quiet by default; switched on (--verbose), a line the routing skips leaves its text and
// the reason under the routing's category.
TEST(RouterLogging, SkippedLineIsLoggedOnlyWhenAskedFor) {
    RouterRig rig;
    rig.connect();
    rig.session.readBackTarget = rig.session.profiles[0];
    g_logged.clear();
    const QtMessageHandler previous = qInstallMessageHandler(recordMessage);
    rig.feed("set filter 0,9t1");
    const auto quiet = g_logged;
    EnableVerboseLogging();
    rig.feed("set filter 0,9t1");
    QLoggingCategory::setFilterRules(QString());
    qInstallMessageHandler(previous);

    EXPECT_TRUE(quiet.empty());
    ASSERT_EQ(g_logged.size(), 1u);
    EXPECT_EQ(g_logged[0].first, "hpm.router");
    EXPECT_NE(g_logged[0].second.find("skipped set filter 0,9t1 - "), std::string::npos)
        << g_logged[0].second;
    EXPECT_GT(g_logged[0].second.size(), std::string("skipped set filter 0,9t1 - ").size())
        << "the reason";
}
