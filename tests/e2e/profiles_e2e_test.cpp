// SPDX-FileCopyrightText: 2026 The Harlowe Digital Preamp Manager developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Profile files against the preamp simulator over a real pseudo-terminal: a profile read
// from the preamp is saved, the preamp is changed, and loading the file puts the saved
// values back into the preamp.
#include "../sim/sim_record.h"
#include "RecordingSession.h"
#include "SimLinkTest.h"
#include "common/Helpers.h"
#include "common/NumberText.h"
#include "session/PreampSession.h"
#include "settings/ProfileSettings.h"
#include "settings/Requests.h"
#include "sim/PreampSim.h"

#include <QCoreApplication>
#include <gtest/gtest.h>

#include <algorithm>
#include <set>

using namespace hpm;

namespace {

// The lines the simulator received, as the program meant them: the link polls with
// "peaks" whenever it is idle, and writes a line again when its reply is late (a busy
// machine), so those are left out.
std::vector<std::string> Meant(std::vector<std::string> lines) {
    lines.erase(std::remove(lines.begin(), lines.end(), "peaks"), lines.end());
    lines.erase(std::unique(lines.begin(), lines.end()), lines.end());
    return lines;
}

// Requests for every value that a profile file restores on the preamp.
std::string ProfileRequests() {
    std::string r;
    for (const std::string& line : ProfileValueRequests())
        r += line + "\n";
    return r;
}

// What allSettingsText carries: the values compared after a load.
struct Restored {
    std::array<LevelPair, kLevelSlots> levels;
    std::array<FilterRec, kFilterPositions> bridge, face, brfa, mic;
    std::array<FilterRec, kFinalFilters> final;
    std::array<SvFilter, kSvFilters> sv;
    bool operator==(const Restored&) const = default;
};

Restored RestoredPart(const PreampSettings& r) {
    return {r.levels, r.bridgeFilt, r.faceFilt, r.brfaFilt, r.micFilt, r.finalFilt, r.svFilters};
}

class ProfilesWithSim : public test::SimLinkTest {
protected:
    void SetUp() override { startSimAndLink(); }

    // The preamp's active profile, read into a fresh object.
    PreampSettings readPreamp() {
        ProfileSettings target(session);
        reading = &target;
        roundTrip(ProfileRequests());
        reading = nullptr;
        return target.settings();
    }
};

TEST_F(ProfilesWithSim, LoadingASavedUserProfileRestoresThePreamp) {
    roundTrip("set profile 1");
    // Profiles(1) as the read-back fills it.
    ProfileSettings& user = *session.profiles[1];
    {
        reading = &user;
        roundTrip(ProfileRequests());
        reading = nullptr;
    }
    const Restored original = RestoredPart(user.settings());
    ASSERT_EQ(original, RestoredPart(test::recordFromStore(seedStore(1), 2)))
        << "reading the preamp";

    const QString file = dir.filePath("user.pmprf");
    user.saveAs(file, false);

    // The player changes the preamp's user profile and stores it.
    roundTrip("set level 0,-33,-34\nset level 7h-1.5\nset filter 3,4,2,1234,0.5,-7\n"
              "set filter 0,2q3.3\nset svfilt 1f321\nsaveall");
    ASSERT_NE(RestoredPart(readPreamp()), original) << "the changes did not reach the preamp";

    const size_t loggedBefore = logged().size();
    user.load(file);
    drain();

    EXPECT_EQ(RestoredPart(readPreamp()), original);
    EXPECT_EQ(RestoredPart(user.settings()), original);

    // On the wire: the 38 lines of the profile, then "saveall", so the preamp keeps them.
    std::vector<std::string> wire = logged();
    wire.erase(wire.begin(), wire.begin() + static_cast<long>(loggedBefore));
    std::vector<std::string> expected = test::SplitLines(user.allSettingsText());
    expected.push_back("saveall");
    wire = Meant(wire);
    wire.resize(std::min(wire.size(), expected.size()));
    EXPECT_EQ(wire, expected);
}

TEST_F(ProfilesWithSim, LoadingAFactoryProfileRestoresTheFactoryProfileAndReturns) {
    roundTrip("set profile 0");
    ProfileSettings& factory = *session.profiles[0];
    {
        reading = &factory;
        roundTrip(ProfileRequests());
        reading = nullptr;
    }
    const Restored original = RestoredPart(factory.settings());
    const QString file = dir.filePath("factory.pmprf");
    factory.saveAs(file, true);

    roundTrip("set level 1,-20,-21\nset filter 1,0,3,800,2,-4\nsaveall\nset profile 1");

    factory.loadFactory(file);
    drain();
    EXPECT_TRUE(session.readBackPending); // the main window reads the profiles back next

    // The preamp is back on the user profile...
    const std::vector<std::string> wire = Meant(logged());
    ASSERT_GE(wire.size(), 3u);
    EXPECT_EQ(wire[wire.size() - 2], "get profile");
    EXPECT_EQ(wire[wire.size() - 3], "set profile 1");
    EXPECT_EQ(RestoredPart(readPreamp()), RestoredPart(test::recordFromStore(seedStore(1), 2)))
        << "the user profile was touched";
    // ...and its factory profile holds the file's values again.
    roundTrip("set profile 0");
    EXPECT_EQ(RestoredPart(readPreamp()), original);
}

} // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
