// SPDX-FileCopyrightText: 2026 The Harlowe Digital Preamp Manager developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Trying a library profile against the preamp simulator over a real pseudo-terminal, with
// what reaches the simulator taken from its log: Try and A/B send only the differing
// fields and never "saveall", Back restores the stored values exactly, Keep stores with
// Load Profile's steps and the read-back says so, a disconnect stores nothing.
#include "EventLoop.h"
#include "SimLinkTest.h"
#include "common/Helpers.h"
#include "common/NumberText.h"
#include "dialogs/ApplyCheck.h"
#include "library/ProfileCompare.h"
#include "library/ProfileLibrary.h"
#include "library/ProfileTrial.h"
#include "profile_support.h"
#include "session/PreampSession.h"
#include "settings/ProfileSettings.h"
#include "settings/Requests.h"

#include <QSignalSpy>
#include <QTest>
#include <gtest/gtest.h>

#include <algorithm>
#include <set>

using namespace hpm;

namespace {

// The lines meant by the program: the link's idle polls, its repeats of a late line and
// the test's own markers left out.
std::vector<std::string> Meant(std::vector<std::string> lines) {
    std::erase_if(lines, [](const std::string& l) {
        return l == "peaks" || l.rfind("set tunescope ", 0) == 0 || l.rfind("get ", 0) == 0;
    });
    lines.erase(std::unique(lines.begin(), lines.end()), lines.end());
    return lines;
}

std::vector<std::string> AllRequests() {
    std::vector<std::string> r = ProfileValueRequests();
    r.push_back("get virtcent");
    return r;
}

// What the preamp plays: every value a trial may change.
struct Sound {
    std::array<LevelPair, kLevelSlots> levels;
    double virtCent;
    std::array<SvFilter, kSvFilters> sv;
    std::array<FilterRec, kFilterPositions> bridge, face, brfa, mic;
    std::array<FilterRec, kFinalFilters> final;
    bool operator==(const Sound&) const = default;
};

Sound SoundOf(const PreampSettings& r) {
    return {r.levels,   r.virtCent, r.svFilters, r.bridgeFilt,
            r.faceFilt, r.brfaFilt, r.micFilt,   r.finalFilt};
}

class TrialWithSim : public test::SimLinkTest {
protected:
    void SetUp() override {
        startSimAndLink();
        if (HasFatalFailure()) return;

        // The user profile as the read-back fills it.
        roundTrip("set profile 1");
        reading = session.profiles[1].get();
        roundTrip(Requests());
        reading = nullptr;
        stored = session.profiles[1]->settings();

        // The library entry: the stored profile with three fields changed.
        PreampSettings club = stored;
        club.levels[4].low = stored.levels[4].low - 5;
        club.svFilters[1].freq = stored.svFilters[1].freq + 40;
        club.faceFilt[4] = {4, 2400, 1.5, -3};
        entry = library.add(QStringLiteral("Club, cedar top"), club, {});
    }

    static std::string Requests() {
        std::string text;
        for (const std::string& r : AllRequests())
            text += r + "\n";
        return text;
    }

    Sound preamp() {
        ProfileSettings target(session);
        reading = &target;
        roundTrip(Requests());
        reading = nullptr;
        return SoundOf(target.settings());
    }

    // The lines the simulator received since the last call, as the program meant them.
    std::vector<std::string> newLines() {
        std::vector<std::string> all = logged();
        std::vector<std::string> fresh(all.begin() + static_cast<long>(std::min(seen, all.size())),
                                       all.end());
        seen = all.size();
        return Meant(fresh);
    }

    size_t seen = 0;
    PreampSettings stored;
    ProfileLibrary library{dir.filePath("library")};
    LibraryEntry entry;
};

TEST_F(TrialWithSim, TryAndABSendOnlyTheDifferencesAndBackRestoresTheStoredValues) {
    newLines();
    ProfileTrial trial(session, entry.name, entry.bytes);
    const std::vector<std::string> forth = test::SplitLines(ChangeCommands(stored, entry.settings));
    const std::vector<std::string> back = test::SplitLines(ChangeCommands(entry.settings, stored));
    ASSERT_EQ(forth.size(), 3u);

    ASSERT_TRUE(trial.start());
    EXPECT_EQ(preamp(), SoundOf(entry.settings));
    EXPECT_EQ(newLines(), forth);

    EXPECT_EQ(trial.toggle(), 3); // B: the stored profile
    EXPECT_EQ(trial.playing(), ProfileTrial::Playing::Stored);
    EXPECT_EQ(preamp(), SoundOf(stored));
    EXPECT_EQ(newLines(), back);
    EXPECT_EQ(trial.toggle(), 3); // A: the tried one again
    EXPECT_EQ(preamp(), SoundOf(entry.settings));
    EXPECT_EQ(newLines(), forth);

    QSignalSpy ended(&trial, &ProfileTrial::ended);
    trial.back();
    EXPECT_EQ(preamp(), SoundOf(stored));
    EXPECT_EQ(newLines(), back);
    ASSERT_EQ(ended.size(), 1);
    EXPECT_EQ(ended[0][0].value<ProfileTrial::Outcome>(), ProfileTrial::Outcome::Back);
    EXPECT_FALSE(trial.active());
    EXPECT_EQ(session.profiles[1]->settings(), stored);

    const std::vector<std::string> all = logged();
    EXPECT_EQ(std::count(all.begin(), all.end(), "saveall"), 0);
}

TEST_F(TrialWithSim, KeepStoresWithTheStepsOfLoadProfileAndTheReadBackConfirmsIt) {
    ProfileTrial trial(session, entry.name, entry.bytes);
    ASSERT_TRUE(trial.start());
    trial.toggle(); // keeping while the stored profile plays keeps the tried one all the same
    roundTrip("");
    newLines();
    ASSERT_TRUE(trial.keep());
    EXPECT_FALSE(trial.active());

    ApplyCheck check(session, session.profiles[1]->allSettingsText(), AllRequests(),
                     [](const ProfileSettings& s) { return s.allSettingsText(); });
    QSignalSpy verdict(&check, &ApplyCheck::finished);
    check.start();
    ASSERT_TRUE(test::WaitUntil([&] { return verdict.size() > 0; }));
    EXPECT_EQ(verdict[0][0].toString(), QString::fromLatin1(ApplyCheck::kStored));
    EXPECT_TRUE(verdict[0][1].toBool());

    // The tried profile's three lines, then Load Profile's 38 lines and "saveall".
    std::vector<std::string> expected = test::SplitLines(ChangeCommands(stored, entry.settings));
    for (const std::string& l : test::SplitLines(session.profiles[1]->allSettingsText()))
        expected.push_back(l);
    expected.push_back("saveall");
    std::vector<std::string> wire = newLines();
    wire.resize(std::min(wire.size(), expected.size()));
    EXPECT_EQ(wire, expected);
    EXPECT_EQ(preamp(), SoundOf(entry.settings));
}

TEST_F(TrialWithSim, ADisconnectWhileTryingStoresNothingAndSaysSo) {
    ProfileTrial trial(session, entry.name, entry.bytes);
    QObject::connect(link.get(), &SerialLink::disconnected, &trial, &ProfileTrial::connectionLost);
    QSignalSpy ended(&trial, &ProfileTrial::ended);
    ASSERT_TRUE(trial.start());
    roundTrip("");
    sim.stop();
    ASSERT_TRUE(test::WaitUntil([&] { return ended.size() > 0; }));
    EXPECT_EQ(ended[0][0].value<ProfileTrial::Outcome>(), ProfileTrial::Outcome::Lost);
    EXPECT_TRUE(ended[0][1].toString().contains(QStringLiteral("Nothing was stored")));
    EXPECT_FALSE(trial.active());
    EXPECT_EQ(session.profiles[1]->settings(), stored);
    const std::vector<std::string> all = logged();
    EXPECT_EQ(std::count(all.begin(), all.end(), "saveall"), 0);
    trial.back(); // too late: nothing more is sent
    EXPECT_EQ(logged(), all);
}

} // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
