// SPDX-FileCopyrightText: 2026 The Harlowe Digital Preamp Manager developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Options and profile reports: how the read-back of the two profiles is steered, and what
// the window shows when the preamp switches profiles afterwards.
#include "router_fakes.h"

#include "session/ReadBack.h"
#include "settings/ProfileSettings.h"

#include <gtest/gtest.h>

using namespace hpm;
using hpm::test::RouterRig;

namespace {

using Lines = std::vector<std::string>;

// Connected, model accepted, options reported; the profile reports are up to the test.
void startReadBack(RouterRig& rig, const std::string& options) {
    rig.connect("ZEPH 3 Way");
    rig.feed("set options " + options);
    rig.sent.clear();
    rig.transmitCalls = 0;
}

const PreampSettings& rec(RouterRig& rig, int p) {
    return rig.session.profiles[p]->settings();
}

} // namespace

TEST(RouterReadBack, TwoPassesFillFactoryAndUserProfile) {
    RouterRig rig;
    rig.connect("ZEPH 3 Way");
    rig.feed("set options 1");
    EXPECT_EQ(rig.session.preampOptions, 1);
    EXPECT_EQ(rig.sent, (Lines{"set profile 0", "get profile"}));
    rig.sent.clear();

    rig.feed("set profile 0");
    EXPECT_EQ(rig.session.activeProfile, 0);
    EXPECT_EQ(rig.session.readBackTarget, rig.session.profiles[0]);
    EXPECT_EQ(rig.sent, ReadBackCommands(1));
    rig.sent.clear();

    rig.feed("set level 0l-12");
    rig.feed("set virtcent 0.5");
    EXPECT_EQ(rec(rig, 0).levels[0].low, -12);
    EXPECT_EQ(rec(rig, 0).virtCent, 0.5);
    EXPECT_EQ(rig.sent, (Lines{"set profile 1", "get profile"}));
    EXPECT_TRUE(rig.session.readBackPending);
    rig.sent.clear();

    rig.feed("set profile 1");
    EXPECT_EQ(rig.session.readBackTarget, rig.session.profiles[1]);
    EXPECT_EQ(rig.sent, ReadBackCommands(1));
    rig.sent.clear();

    rig.feed("set level 0l-6");
    EXPECT_EQ(rig.finished, 0);
    EXPECT_FALSE(rig.view.pictureEnabled);
    rig.feed("set virtcent 0.25");
    EXPECT_EQ(rig.finished, 1);
    EXPECT_FALSE(rig.session.readBackPending);
    EXPECT_FALSE(rig.session.readBackTarget);
    EXPECT_TRUE(rig.view.pictureEnabled);
    EXPECT_EQ(rig.view.image, 3);
    EXPECT_EQ(rec(rig, 1).levels[0].low, -6);
    EXPECT_EQ(rec(rig, 2).levels[0].low, -6);
    EXPECT_EQ(rec(rig, 0).levels[0].low, -12);
    EXPECT_TRUE(rig.sent.empty());

    // Echoes of later commands change no profile.
    rig.feed("set level 0l-1");
    EXPECT_EQ(rec(rig, 1).levels[0].low, -6);
    EXPECT_EQ(rec(rig, 2).levels[0].low, -6);
}

// A preamp that echoes "set profile N" reports each profile twice: once for the switch,
// once for "get profile". Each profile's list goes out once per read-back all the same.
TEST(RouterReadBack, EachProfilesListIsQueuedOncePerReadBack) {
    RouterRig rig;
    startReadBack(rig, "0");
    rig.feed("set profile 0");
    rig.feed("set profile 0");
    EXPECT_EQ(rig.sent, ReadBackCommands(0));
    EXPECT_EQ(rig.session.readBackTarget, rig.session.profiles[0]);
    rig.sent.clear();

    rig.feed("set virtcent 0.5");
    EXPECT_EQ(rig.sent, (Lines{"set profile 1", "get profile"}));
    rig.sent.clear();
    rig.feed("set profile 1");
    rig.feed("set profile 1");
    EXPECT_EQ(rig.sent, ReadBackCommands(0));
    rig.sent.clear();
    rig.feed("set virtcent 0.25");
    EXPECT_EQ(rig.finished, 1);

    // Loading a factory profile starts a read-back of its own: the lists go out again.
    rig.session.readBackPending = true;
    rig.feed("set profile 0");
    rig.feed("set profile 1");
    rig.feed("set profile 1");
    EXPECT_EQ(rig.sent.size(), 2 * ReadBackCommands(0).size());

    // So does a new connection.
    RouterRig again;
    startReadBack(again, "0");
    again.feed("set profile 0");
    again.router.onDisconnected();
    startReadBack(again, "0");
    again.feed("set profile 0");
    EXPECT_EQ(again.sent, ReadBackCommands(0));
}

TEST(RouterReadBack, ProfileSwitchesOutsideTheReadBack) {
    RouterRig rig;
    rig.connect("ZEPH 2 Way");
    rig.session.readBackPending = false;

    rig.view.userProfileButton = true;
    rig.feed("set profile 1");
    EXPECT_EQ(rig.session.activeProfile, 1);
    EXPECT_FALSE(rig.view.userProfileButton);
    EXPECT_EQ(rig.view.image, 2);
    EXPECT_TRUE(rig.view.pictureEnabled);

    rig.feed("set profile 0");
    EXPECT_EQ(rig.session.activeProfile, 0);
    EXPECT_EQ(rig.view.dialogsClosed, 1);
    EXPECT_FALSE(rig.view.pictureEnabled);
    EXPECT_EQ(rig.view.image, 1);
    EXPECT_TRUE(rig.view.userProfileButton);
    EXPECT_TRUE(rig.sent.empty());
    EXPECT_FALSE(rig.session.readBackTarget);
}

TEST(RouterReadBack, ReportsThatFitNoProfileOrNoByteAreIgnored) {
    struct Case {
        const char* line;
        bool duringReadBack;
    } cases[] = {
        {"set profile 3", true},    {"set profile 255", true}, {"set profile 256", true},
        {"set profile -1", true},   {"set profile 0.5", true}, {"set profile 1.5", false},
        {"set profile 256", false}, {"set profile -2", false}, {"set options 256", true},
        {"set options -1", true},   {"set options 2.5", true},
    };
    for (const Case& c : cases) {
        RouterRig rig;
        startReadBack(rig, "1");
        rig.session.activeProfile = 1;
        rig.session.readBackPending = c.duringReadBack;
        rig.view.image = -1;
        rig.feed(c.line);
        EXPECT_TRUE(rig.sent.empty()) << c.line;
        EXPECT_EQ(rig.session.activeProfile, 1) << c.line;
        EXPECT_EQ(rig.session.preampOptions, 1) << c.line;
        EXPECT_FALSE(rig.session.readBackTarget) << c.line;
        EXPECT_EQ(rig.view.image, -1) << c.line;
    }
}

TEST(RouterReadBack, ProfileReportBeforeIdentificationQueuesNothing) {
    RouterRig rig;
    rig.router.onEstablished();
    rig.sent.clear();
    rig.feed("set profile 0");
    EXPECT_TRUE(rig.sent.empty());
    EXPECT_FALSE(rig.session.readBackTarget);
}

TEST(RouterReadBack, OutOfRangeRepliesAreSkippedAndTheReadBackGoesOn) {
    RouterRig rig;
    startReadBack(rig, "0");
    rig.feed("set profile 0");
    for (const char* bad :
         {"set filter 0,9t1", "set level -1,0,0", "set filter 0,0t300", "set codec route 5,1",
          "set label 3 X", "set codec pga10+ 16", "set battlow 2,1"})
        rig.feed(bad);
    rig.feed("set level 2h-3");
    EXPECT_EQ(rec(rig, 0).levels[2].high, -3);
    EXPECT_EQ(rec(rig, 0).filterSet(0)[0].filterType, 0);
    rig.sent.clear();
    rig.feed("set virtcent 1");
    EXPECT_EQ(rig.sent, (Lines{"set profile 1", "get profile"}));
}

// The extended group is asked for after the virtual centre. Its replies must still reach
// the profile being read, and only the reply to the last request ends the pass.
TEST(RouterReadBack, ExtendedGroupReachesBothProfilesBeforeThePassEnds) {
    RouterRig rig;
    startReadBack(rig, "3");
    rig.feed("set profile 0");
    ASSERT_EQ(rig.sent.back(), "get svfilt 4q");
    rig.sent.clear();

    rig.feed("set virtcent 0.4");
    EXPECT_TRUE(rig.sent.empty()); // not yet: the extended replies are still to come
    rig.feed("set battdead 1,3.3");
    rig.feed("set svfilt 3f 120");
    rig.feed("set svfilt 4q 0.7");
    EXPECT_EQ(rig.sent, (Lines{"set profile 1", "get profile"}));
    EXPECT_EQ(rec(rig, 0).battDead[1], 3.3);
    EXPECT_EQ(rec(rig, 0).virtCent, 0.4);
    rig.sent.clear();

    rig.feed("set profile 1");
    rig.sent.clear();
    rig.feed("set level 5h 4");
    rig.feed("set virtcent 0.3");
    EXPECT_TRUE(rig.session.readBackPending);
    EXPECT_EQ(rig.finished, 0);
    for (const char* line :
         {"set battdead 0,3.1", "set battmax 1,9.5", "set tunerpair 2", "set tunermatch 1",
          "set tunescope 0.25", "set label 1 Stage", "set label 2 Practice room",
          "set svfilt 3f 100", "set svfilt 3q 1", "set svfilt 4f 2000"})
        rig.feed(line);
    EXPECT_EQ(rig.finished, 0);
    rig.feed("set svfilt 4q 0.7");

    EXPECT_EQ(rig.finished, 1);
    EXPECT_FALSE(rig.session.readBackPending);
    EXPECT_FALSE(rig.session.readBackTarget);
    EXPECT_TRUE(rig.sent.empty());
    const PreampSettings& user = rec(rig, 1);
    EXPECT_EQ(user.virtCent, 0.3);
    EXPECT_EQ(user.levels[5].high, 4);
    EXPECT_EQ(user.battDead[0], 3.1);
    EXPECT_EQ(user.battMax[1], 9.5);
    EXPECT_EQ(user.tunerPair, 2);
    EXPECT_EQ(user.tunerMatch, 1);
    EXPECT_EQ(user.tuneScope, 0.25);
    EXPECT_EQ(user.labels[0], "Stage     ");
    EXPECT_EQ(user.labels[1], "Practice r");
    EXPECT_EQ(rig.session.profiles[2]->allSettingsText(),
              rig.session.profiles[1]->allSettingsText());
    EXPECT_EQ(rec(rig, 2).levels[5].high, 4);
}

// A status line may come in the middle of a pass (the preamp may answer a line with more
// than one): it shows on the labels and nothing else. Only the answer to the link's poll,
// which the link writes once every request has been answered, ends a pass whose last
// reply was lost.
TEST(RouterReadBack, PassWhoseLastReplyIsLostEndsAtThePollsAnswer) {
    for (const char* options : {"0", "2"}) {
        RouterRig rig;
        startReadBack(rig, options);
        rig.feed("set profile 0");
        rig.sent.clear();
        rig.feed("set level 1l-3");
        rig.feed("bfm 1 out 1"); // between two replies: requests still queued
        EXPECT_TRUE(rig.sent.empty()) << options;
        EXPECT_EQ(rig.view.last(StatusField::MixedPeak), 1.0);
        rig.feed("xx garbled"); // stands where the pass's last reply should have been
        EXPECT_TRUE(rig.sent.empty()) << options;
        // The link ran out of requests and polled the status.
        rig.keepAliveOut = true;
        rig.feed("bfm 1");
        rig.keepAliveOut = false;
        EXPECT_EQ(rig.sent, (Lines{"set profile 1", "get profile"})) << options;

        rig.feed("set profile 1");
        rig.feed("set level 1l-9");
        rig.feed("out 1");
        EXPECT_EQ(rig.finished, 0) << options;
        rig.keepAliveOut = true;
        rig.feed("garbled answer to the poll"); // any answer to the poll will do
        rig.keepAliveOut = false;
        EXPECT_EQ(rig.finished, 1) << options;
        EXPECT_FALSE(rig.session.readBackPending);
        EXPECT_EQ(rec(rig, 1).levels[1].low, -9);
        EXPECT_EQ(rec(rig, 2).levels[1].low, -9);
        EXPECT_EQ(rec(rig, 0).levels[1].low, -3);

        // Polls outside a read-back change nothing more.
        rig.sent.clear();
        rig.keepAliveOut = true;
        rig.feed("out 1");
        EXPECT_EQ(rig.finished, 1);
        EXPECT_TRUE(rig.sent.empty());
    }
}

TEST(RouterReadBack, PollBeforeAnyListChangesNoProfile) {
    RouterRig rig;
    startReadBack(rig, "0");
    rig.keepAliveOut = true;
    rig.feed("bfm 1");
    EXPECT_TRUE(rig.sent.empty());
    EXPECT_TRUE(rig.session.readBackPending);
    EXPECT_EQ(rig.finished, 0);
}
