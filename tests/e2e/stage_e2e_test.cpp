// SPDX-FileCopyrightText: 2026 The Harlowe Digital Preamp Manager developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Switching the songs of a set list against the simulator program over a real
// pseudo-terminal: each step sends only the fields that differ, never "saveall"; a burst
// of presses ends on the last song without sending what the songs in between wanted, and
// the preamp then holds exactly the last song's values.
#include "RecordingSession.h"
#include "SimLinkTest.h"
#include "library/ProfileCompare.h"
#include "library/StageSwitcher.h"
#include "profile_support.h"
#include "session/PreampSession.h"
#include "settings/ProfileSettings.h"
#include "settings/Requests.h"

#include <QCoreApplication>
#include <QSignalSpy>
#include <gtest/gtest.h>

#include <algorithm>

using namespace hpm;

namespace {

class StageWithSim : public test::SimLinkTest {
protected:
    void SetUp() override {
        startSimAndLink();
        if (HasFatalFailure()) return;
        roundTrip("set profile 1");
        stored = preamp();
        // Five songs, each the stored sound with a few fields of its own.
        for (int i = 0; i < 5; ++i) {
            PreampSettings song = stored;
            song.levels[4].low = stored.levels[4].low - 2 * (i + 1);
            song.svFilters[1].freq = stored.svFilters[1].freq + 10 * i;
            if (i % 2 == 1) song.faceFilt[4] = {4, 2000.0 + 100 * i, 1.5, -3};
            songs.push_back(song);
        }
        QObject::connect(link.get(), &SerialLink::lineWritten, &switcher,
                         [this](const std::string& l) { switcher.lineWritten(l); });
        QObject::connect(link.get(), &SerialLink::lineReceived, &switcher,
                         [this](const std::string& l) { switcher.lineReceived(l); });
        switcher.setPlaying(stored);
    }

    // What the preamp plays, read from it.
    PreampSettings preamp() {
        std::string requests;
        for (const std::string& r : ProfileValueRequests())
            requests += r + "\n";
        requests += "get virtcent\n";
        ProfileSettings heard(session);
        heard.replaceSettings(stored);
        reading = &heard;
        roundTrip(requests);
        reading = nullptr;
        return heard.settings();
    }

    // Whether the preamp plays `song`: no field a switch changes differs.
    bool plays(const PreampSettings& song) { return ChangeCommands(preamp(), song).empty(); }

    void waitTaken() {
        if (switcher.taken()) return;
        QSignalSpy taken(&switcher, &StageSwitcher::switchTaken);
        ASSERT_TRUE(taken.wait(20000));
    }

    PreampSettings stored;
    std::vector<PreampSettings> songs;
    StageSwitcher switcher{session};
};

TEST_F(StageWithSim, EachStepSendsOnlyWhatDiffersAndNeverStores) {
    PreampSettings before = stored;
    for (const PreampSettings& song : songs) {
        const size_t from = switcher.sent().size();
        switcher.choose(song);
        waitTaken();
        const std::vector<std::string> step(switcher.sent().begin() + long(from),
                                            switcher.sent().end());
        EXPECT_EQ(step, test::SplitLines(ChangeCommands(before, song)));
        EXPECT_TRUE(plays(song));
        before = song;
    }
    const std::vector<std::string> all = logged();
    EXPECT_EQ(std::count(all.begin(), all.end(), "saveall"), 0);
}

TEST_F(StageWithSim, TenFastPressesEndOnTheTenthSongWithoutItsStaleFields) {
    size_t lastChoice = 0;
    PreampSettings playingAtLastChoice;
    for (int press = 0; press < 10; ++press) {
        if (press == 9) {
            lastChoice = switcher.sent().size();
            playingAtLastChoice = switcher.playing();
        }
        switcher.choose(songs[size_t(press % 5)]); // no wait between presses
    }
    waitTaken();
    const PreampSettings& last = songs[9 % 5];
    // After the last press only what takes the preamp from where it stood to the last
    // song went out: nothing left over from the songs pressed past.
    const std::vector<std::string> after(switcher.sent().begin() + long(lastChoice),
                                         switcher.sent().end());
    EXPECT_EQ(after, test::SplitLines(ChangeCommands(playingAtLastChoice, last)));
    EXPECT_TRUE(plays(last));
    const std::vector<std::string> all = logged();
    EXPECT_EQ(std::count(all.begin(), all.end(), "saveall"), 0);
}

} // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
