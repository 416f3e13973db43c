// SPDX-FileCopyrightText: 2026 The Harlowe Digital Preamp Manager developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Two profiles compared in the editors' words, and the lines that move the preamp from
// one to the other: only the fields that differ, in the form a load sends them.
#include "library/ProfileCompare.h"
#include "profile_support.h"

#include <QStringList>
#include <gtest/gtest.h>

using namespace hpm;

namespace {

// Each case changes one field of a copy of a shared base record, then expects exactly one
// described change and exactly one command line, both matched by prefix only.
TEST(ProfileCompare, NamesEachChangeAsTheEditorsDoAndSendsOnlyThose) {
    PreampSettings a = test::DistinctRecord(2);
    // These base values fix the expected text: levels[4] of {-52.5, -6} makes case one read
    // "-52.5dB → -40dB", and its command repeats the unchanged high, "set level 4,-40,-6".
    a.levels[4] = {-52.5, -6};
    a.levels[6] = {-20, 0};
    a.virtCent = 50;
    a.svFilters[1].freq = 180;
    struct Case {
        void (*change)(PreampSettings&);
        const char* text;    // what the comparison shows
        const char* command; // what Try sends
    };
    // For filters only the label and the leading arguments are pinned; for example, faceFilt[4]
    // becoming type 4 must start with "set filter 1,4,4,".
    const Case cases[] = {
        {[](PreampSettings& r) { r.levels[4].low = -40; }, "Volume Minimum -52.5dB → -40dB",
         "set level 4,-40,-6"},
        {[](PreampSettings& r) { r.levels[6].high = 0.5; }, "Midrange Maximum 0dB → 0.5dB",
         "set level 6,-20,0.5"},
        {[](PreampSettings& r) { r.virtCent = 7; }, "Volume Centre 50 → 7", "set virtcent 7"},
        {[](PreampSettings& r) { r.svFilters[1].freq = 220; },
         "Bass to Midrange Xover Frequency 180Hz → 220Hz", "set svfilt 1f220"},
        {[](PreampSettings& r) { r.faceFilt[4].filterType = 4; },
         "Face Clockwise Type 10 → Parametric EQ", "set filter 1,4,4,"},
        {[](PreampSettings& r) { r.micFilt[0].filterdB = -6; }, "Mic Anti-Clockwise Gain",
         "set filter 3,0,"},
        {[](PreampSettings& r) { r.finalFilt[2].filterQ = 0.7; }, "Output EQ Filter 3 Q",
         "set filter 4,2,"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        PreampSettings b = a;
        c.change(b);
        const std::vector<ProfileChange> changes = CompareProfiles(a, b);
        ASSERT_EQ(changes.size(), 1u);
        EXPECT_TRUE(changes[0].text().startsWith(QString::fromUtf8(c.text)))
            << changes[0].text().toStdString();
        const std::vector<std::string> lines = test::SplitLines(ChangeCommands(a, b));
        ASSERT_EQ(lines.size(), 1u);
        // rfind from position 0 matches only at the start, so this is a prefix test.
        EXPECT_EQ(lines[0].rfind(c.command, 0), 0u) << lines[0];
        // Identical profiles must produce no command at all.
        EXPECT_TRUE(ChangeCommands(b, b).empty());
    }
}

// Labels, tuneScope, the signature and battLow all differ here, yet none may show up as a change
// or a command.
TEST(ProfileCompare, FieldsThatDoNotSoundAreNotCompared) {
    const PreampSettings a = test::DistinctRecord(2);
    PreampSettings b = a;
    b.labels[0] = "Other     ";
    b.tuneScope = 3;
    b.signature = std::string(kSignatureLength, 'x');
    b.battLow[0] = 1;
    EXPECT_TRUE(CompareProfiles(a, b).empty());
    EXPECT_TRUE(ChangeCommands(a, b).empty());
}

TEST(ProfileCompare, AProfileOfTheOtherModelKeepsThePreampsBridgeFaceAndMicGroup) {
    const PreampSettings playing = test::DistinctRecord(3);
    PreampSettings twoWay = test::DistinctRecord(2);
    // Shifting every file level and filter frequency makes each checked field differ from the
    // playing record, so each equality shows which side it came from.
    for (auto& l : twoWay.levels)
        l.low -= 100;
    for (auto* set : {&twoWay.brfaFilt, &twoWay.micFilt, &twoWay.bridgeFilt})
        for (auto& f : *set)
            f.filterFreq += 100;
    const PreampSettings loaded = AsLoadedOn(twoWay, playing, 3);
    EXPECT_EQ(loaded.model, 3);
    EXPECT_EQ(loaded.levels[2], playing.levels[2]);
    EXPECT_EQ(loaded.levels[3], playing.levels[3]);
    EXPECT_EQ(loaded.brfaFilt[0], playing.brfaFilt[0]);
    EXPECT_EQ(loaded.micFilt[4], playing.micFilt[4]);
    EXPECT_EQ(loaded.micFilt[2], twoWay.micFilt[2]); // the knob steps between are the file's
    EXPECT_EQ(loaded.bridgeFilt, twoWay.bridgeFilt);
    EXPECT_EQ(loaded.levels[0], twoWay.levels[0]);
    // Loaded on its own model 2, the file comes through unchanged.
    EXPECT_EQ(AsLoadedOn(twoWay, playing, 2), twoWay);
    EXPECT_TRUE(OtherModel(2, 3));
    // Model 0 is not counted as the other model of 2.
    EXPECT_FALSE(OtherModel(2, 0));
}

} // namespace
