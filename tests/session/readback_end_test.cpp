// SPDX-FileCopyrightText: 2026 The Harlowe Digital Preamp Manager developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Where a read-back pass ends: the settings model reports a stored virtual centre, and the
// routing decides what follows (the user profile's list, or the end of the read-back).
#include "router_fakes.h"
#include "settings_support.h"

#include "ProfileSettings.h"

#include <gtest/gtest.h>
#include <memory>

namespace hpm {
namespace {

using test::RouterRig;
using test::SameRecord;

// The end of a read-back pass: the virtual-centre reply is the last the preamp answers
// (when the extended group is not read), whichever way it reaches a profile.
class ReadbackTest : public ::testing::Test {
protected:
    void SetUp() override {
        rs.session.ModelImage = 3;
        rs.session.ReplaceProfiles();
        rs.session.ReadbackPending = true;
    }
    ProfileSettings& profile(int i) { return *rs.session.Profiles[i]; }
    RouterRig rs;
};

TEST_F(ReadbackTest, FactoryPassAsksForTheUserProfile) {
    rs.session.ActiveProfile = 0;
    rs.session.ReadbackTarget = rs.session.Profiles[0];
    profile(0).Received("set virtcent 0", true);
    EXPECT_EQ(rs.sent, (std::vector<std::string>{"set profile 1", "get profile"}));
    EXPECT_TRUE(rs.session.ReadbackPending);
    EXPECT_EQ(rs.session.ReadbackTarget, rs.session.Profiles[0]);
    EXPECT_EQ(rs.finished, 0);
}

TEST_F(ReadbackTest, CommandFromThePcGoesOutBeforeTheProfileRequest) {
    rs.session.ActiveProfile = 0;
    profile(2).Received("set virtcent 0.5", false);
    EXPECT_EQ(rs.sent,
              (std::vector<std::string>{"set virtcent 0.5", "set profile 1", "get profile"}));
}

TEST_F(ReadbackTest, UserPassCopiesTheUserProfileIntoTheWorkingCopy) {
    rs.session.ActiveProfile = 1;
    rs.session.ReadbackTarget = rs.session.Profiles[1];
    PreampSettings user = test::RandomRecord(11);
    profile(1).ReplaceSettings(user);
    const PreampSettings workingBefore = profile(2).Settings();

    profile(1).Received("set virtcent 0.5\nset level 0l-1", true);

    EXPECT_TRUE(rs.sent.empty()); // the copy is not sent back to the preamp
    EXPECT_FALSE(rs.session.ReadbackPending);
    EXPECT_EQ(rs.session.ReadbackTarget, nullptr);
    EXPECT_EQ(rs.finished, 1);
    // The text after the virtual centre still goes to the user profile, not the copy.
    EXPECT_EQ(profile(1).Settings().levels[0].low, -1);
    EXPECT_EQ(profile(1).Settings().virtCent, 0.5);
    // The working copy takes what the full settings text carries, and nothing else.
    PreampSettings want = workingBefore;
    want.levels = user.levels;
    want.svFilters = user.svFilters;
    for (int g = 0; g <= 4; ++g)
        std::copy(user.filterSet(g).begin(), user.filterSet(g).end(), want.filterSet(g).begin());
    EXPECT_TRUE(SameRecord(profile(2).Settings(), want));
}

TEST_F(ReadbackTest, NothingHappensOutsideARead) {
    rs.session.ReadbackPending = false;
    rs.session.ActiveProfile = 1;
    rs.session.ReadbackTarget = rs.session.Profiles[1];
    profile(1).Received("set virtcent 2", true);
    EXPECT_TRUE(rs.sent.empty());
    EXPECT_EQ(rs.finished, 0);
    EXPECT_EQ(rs.session.ReadbackTarget, rs.session.Profiles[1]);
    EXPECT_EQ(profile(1).Settings().virtCent, 2);
}

TEST_F(ReadbackTest, EveryVirtCentOfATextEndsAPass) {
    rs.session.ActiveProfile = 0;
    profile(0).Received("set virtcent 1\r\nset virtcent 2\r\n", true);
    EXPECT_EQ(rs.sent, (std::vector<std::string>{"set profile 1", "get profile", "set profile 1",
                                                 "get profile"}));
}

TEST_F(ReadbackTest, TargetHeldOnlyByTheSessionLivesToTheEndOfTheCall) {
    rs.session.ActiveProfile = 1;
    // A separate allocation (not make_shared), so that the memory goes with the last
    // strong reference and the address sanitizer sees any use after it.
    rs.session.ReadbackTarget.reset(new ProfileSettings(rs.session));
    std::weak_ptr<ProfileSettings> target = rs.session.ReadbackTarget;
    // The commands after the virtual centre still go to the target after the session has
    // let go of it.
    ProfileSettings* raw = rs.session.ReadbackTarget.get();
    raw->Received("set virtcent 1\nset level 0,1,2\nset label 1 x", true);
    EXPECT_TRUE(target.expired());
    EXPECT_EQ(rs.finished, 1);
}

TEST_F(ReadbackTest, MissingProfilesAreSkipped) {
    rs.session.ActiveProfile = 1;
    ProfileSettings loose(rs.session);
    rs.session.Profiles = {};
    loose.Received("set virtcent 1", true);
    EXPECT_FALSE(rs.session.ReadbackPending);
    EXPECT_EQ(rs.finished, 1);
}

// A user-profile value far outside anything real (a reply of 254 nines) still copies into
// the working copy, so the read-back ends and the plate comes up.
TEST_F(ReadbackTest, AbsurdValueStillFinishesTheReadback) {
    rs.session.ActiveProfile = 1;
    rs.session.ReadbackTarget = rs.session.Profiles[1];
    profile(1).Received("set level 0l" + std::string(254, '9'), true);
    EXPECT_NO_THROW(profile(1).Received("set virtcent 0", true));
    EXPECT_FALSE(rs.session.ReadbackPending);
    EXPECT_EQ(rs.finished, 1);
    EXPECT_EQ(profile(2).Settings().levels[0].low, 1e200);
}

} // namespace
} // namespace hpm
