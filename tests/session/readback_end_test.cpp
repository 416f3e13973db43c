// SPDX-FileCopyrightText: 2026 The Harlowe Digital Preamp Manager developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Where a read-back pass ends: the parse of a line the routing hands on reports a stored
// virtual centre, and the routing decides what follows (the user profile's list, or the end
// of the read-back).
#include "router_fakes.h"
#include "settings_support.h"

#include "settings/ProfileSettings.h"

#include <gtest/gtest.h>
#include <memory>

namespace hpm {
namespace {

using test::RouterRig;
using test::SameRecord;

// The end of a read-back pass: the virtual-centre reply is the last the preamp answers
// (when the extended group is not read).
class ReadBackTest : public ::testing::Test {
protected:
    void SetUp() override {
        rs.session.modelImage = 3;
        rs.session.replaceProfiles();
        rs.session.readBackPending = true;
    }
    ProfileSettings& profile(int i) { return *rs.session.profiles[i]; }
    RouterRig rs;
};

TEST_F(ReadBackTest, FactoryPassAsksForTheUserProfile) {
    rs.session.activeProfile = 0;
    rs.session.readBackTarget = rs.session.profiles[0];
    rs.feed("set virtcent 0");
    EXPECT_EQ(rs.sent, (std::vector<std::string>{"set profile 1", "get profile"}));
    EXPECT_TRUE(rs.session.readBackPending);
    EXPECT_EQ(rs.session.readBackTarget, rs.session.profiles[0]);
    EXPECT_EQ(rs.finished, 0);
}

// A virtual centre set on the PC goes out whole and ends no pass; the preamp's reply to the
// read-back's request does.
TEST_F(ReadBackTest, CommandFromThePcGoesOutBeforeTheProfileRequest) {
    rs.session.activeProfile = 0;
    rs.session.readBackTarget = rs.session.profiles[0];
    profile(2).received("set virtcent 0.5", false);
    EXPECT_EQ(rs.sent, (std::vector<std::string>{"set virtcent 0.5"}));
    rs.feed("set virtcent 0.5");
    EXPECT_EQ(rs.sent,
              (std::vector<std::string>{"set virtcent 0.5", "set profile 1", "get profile"}));
}

TEST_F(ReadBackTest, UserPassCopiesTheUserProfileIntoTheWorkingCopy) {
    rs.session.activeProfile = 1;
    rs.session.readBackTarget = rs.session.profiles[1];
    PreampSettings user = test::RandomRecord(11);
    profile(1).replaceSettings(user);
    const PreampSettings workingBefore = profile(2).settings();

    rs.feed("set virtcent 0.5 set level 0l-1");

    EXPECT_TRUE(rs.sent.empty()); // the copy is not sent back to the preamp
    EXPECT_FALSE(rs.session.readBackPending);
    EXPECT_EQ(rs.session.readBackTarget, nullptr);
    EXPECT_EQ(rs.finished, 1);
    // The whole line goes to the user profile, the pass ends once it is applied.
    EXPECT_EQ(profile(1).settings().levels[0].low, -1);
    EXPECT_EQ(profile(1).settings().virtCent, 0.5);
    // The working copy takes what the full settings text carries, and nothing else.
    user.levels[0].low = -1;
    PreampSettings want = workingBefore;
    want.levels = user.levels;
    want.svFilters = user.svFilters;
    for (int g = 0; g <= 4; ++g)
        std::copy(user.filterSet(g).begin(), user.filterSet(g).end(), want.filterSet(g).begin());
    EXPECT_TRUE(SameRecord(profile(2).settings(), want));
}

TEST_F(ReadBackTest, NothingHappensOutsideARead) {
    rs.session.readBackPending = false;
    rs.session.activeProfile = 1;
    rs.session.readBackTarget = rs.session.profiles[1];
    rs.feed("set virtcent 2");
    EXPECT_TRUE(rs.sent.empty());
    EXPECT_EQ(rs.finished, 0);
    EXPECT_EQ(rs.session.readBackTarget, rs.session.profiles[1]);
    EXPECT_EQ(profile(1).settings().virtCent, 2);
}

TEST_F(ReadBackTest, EveryVirtCentOfATextEndsAPass) {
    rs.session.activeProfile = 0;
    rs.session.readBackTarget = rs.session.profiles[0];
    rs.feed("set virtcent 1 set virtcent 2");
    EXPECT_EQ(rs.sent, (std::vector<std::string>{"set profile 1", "get profile", "set profile 1",
                                                 "get profile"}));
}

TEST_F(ReadBackTest, TargetHeldOnlyByTheSessionLivesToTheEndOfTheCall) {
    rs.session.activeProfile = 1;
    // A separate allocation (not make_shared), so that the memory goes with the last
    // strong reference and the address sanitizer sees any use after it.
    rs.session.readBackTarget.reset(new ProfileSettings(rs.session));
    std::weak_ptr<ProfileSettings> target = rs.session.readBackTarget;
    // The routing holds it while the line is applied and the pass ends; the session lets
    // go of it at the end of the read-back.
    rs.feed("set virtcent 1 set level 0,1,2 set label 1 x");
    EXPECT_TRUE(target.expired());
    EXPECT_EQ(rs.finished, 1);
}

TEST_F(ReadBackTest, MissingProfilesAreSkipped) {
    rs.session.activeProfile = 1;
    rs.session.readBackTarget = std::make_shared<ProfileSettings>(rs.session);
    rs.session.profiles = {};
    rs.feed("set virtcent 1");
    EXPECT_FALSE(rs.session.readBackPending);
    EXPECT_EQ(rs.finished, 1);
}

// A user-profile value far outside anything real (a reply of 254 nines) still copies into
// the working copy, so the read-back ends and the plate comes up.
TEST_F(ReadBackTest, AbsurdValueStillFinishesTheReadBack) {
    rs.session.activeProfile = 1;
    rs.session.readBackTarget = rs.session.profiles[1];
    profile(1).received("set level 0l" + std::string(254, '9'), true);
    EXPECT_NO_THROW(rs.feed("set virtcent 0"));
    EXPECT_FALSE(rs.session.readBackPending);
    EXPECT_EQ(rs.finished, 1);
    EXPECT_EQ(profile(2).settings().levels[0].low, 1e200);
}

} // namespace
} // namespace hpm
