// SPDX-FileCopyrightText: 2026 The Harlowe Digital Preamp Manager developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The profile file's byte layout and signatures, without any file access.
#include "common/NumberText.h"
#include "common/Scramble.h"
#include "profile_support.h"
#include "settings/ProfileFile.h"

#include <gtest/gtest.h>

namespace hpm {
namespace {

using test::ByteAt;
using test::DistinctRecord;
using test::RealAt;

void ExpectFilterSet(const std::string& f, size_t offset, const std::array<FilterRec, 5>& set,
                     int count, const char* name) {
    for (int p = 0; p < count; ++p) {
        SCOPED_TRACE(testing::Message() << name << " position " << p);
        const size_t at = offset + 25 * static_cast<size_t>(p);
        EXPECT_EQ(ByteAt(f, at), set[p].filterType);
        EXPECT_EQ(RealAt(f, at + 1), set[p].filterFreq);
        EXPECT_EQ(RealAt(f, at + 9), set[p].filterQ);
        EXPECT_EQ(RealAt(f, at + 17), set[p].filterdB);
    }
}

// Every field at the offset that files already on disk put it; written out by hand so
// that a slip in the code's field order cannot hide in the test.
TEST(ProfileFormat, EveryFieldLandsAtItsOffset) {
    const PreampSettings r = DistinctRecord(3);
    const std::string f = SerializeProfile(r);
    ASSERT_EQ(f.size(), 1053u);

    for (size_t k = 0; k < 8; ++k) {
        EXPECT_EQ(RealAt(f, 16 * k), r.levels[k].low) << "level " << k;
        EXPECT_EQ(RealAt(f, 16 * k + 8), r.levels[k].high) << "level " << k;
    }
    EXPECT_EQ(RealAt(f, 128), r.spareValue);
    EXPECT_EQ(RealAt(f, 136), r.virtCent);
    EXPECT_EQ(f.substr(144, 32), r.signature);
    EXPECT_EQ(ByteAt(f, 176), 3);
    for (size_t i = 0; i < 3; ++i) {
        EXPECT_EQ(RealAt(f, 177 + 16 * i), r.svFilters[i].freq);
        EXPECT_EQ(RealAt(f, 185 + 16 * i), r.svFilters[i].Q);
    }
    ExpectFilterSet(f, 225, r.bridgeFilt, 5, "bridge");
    ExpectFilterSet(f, 350, r.faceFilt, 5, "face");
    ExpectFilterSet(f, 475, r.micFilt, 5, "microphone");
    ExpectFilterSet(f, 600, r.brfaFilt, 5, "bridge+face");
    std::array<FilterRec, 5> finalSet{};
    std::copy(r.finalFilt.begin(), r.finalFilt.end(), finalSet.begin());
    ExpectFilterSet(f, 725, finalSet, 4, "final");
    EXPECT_EQ(ByteAt(f, 825), r.adcFlags);
    for (size_t i = 0; i < 3; ++i)
        EXPECT_EQ(ByteAt(f, 826 + i), r.adcLevel[i]);
    EXPECT_EQ(ByteAt(f, 829), r.dacLevel);
    EXPECT_EQ(ByteAt(f, 830), r.pgaFlags);
    for (size_t i = 0; i < 5; ++i)
        EXPECT_EQ(ByteAt(f, 831 + i), r.spareCodec[i]);
    for (size_t i = 0; i < 2; ++i) {
        EXPECT_EQ(ByteAt(f, 836 + i), r.routing[i]);
        EXPECT_EQ(RealAt(f, 838 + 8 * i), r.adcGain[i]);
        EXPECT_EQ(RealAt(f, 854 + 8 * i), r.pgaGain[i]);
        EXPECT_EQ(RealAt(f, 886 + 8 * i), r.lineOutGain[i]);
        EXPECT_EQ(RealAt(f, 935 + 8 * i), r.battLow[i]);
        EXPECT_EQ(RealAt(f, 951 + 8 * i), r.battDead[i]);
        EXPECT_EQ(RealAt(f, 975 + 8 * i), r.battMax[i]);
    }
    EXPECT_EQ(RealAt(f, 870), r.dacGain);
    EXPECT_EQ(RealAt(f, 878), r.spareGain);
    for (size_t i = 0; i < 26; ++i)
        EXPECT_EQ(ByteAt(f, 902 + i), r.spareBlock1[i]);
    for (size_t i = 0; i < 7; ++i)
        EXPECT_EQ(ByteAt(f, 928 + i), r.spareBlock2[i]);
    EXPECT_EQ(RealAt(f, 967), r.battSplit);
    EXPECT_EQ(RealAt(f, 991), r.tuneScope);
    EXPECT_EQ(ByteAt(f, 999), r.tunerPair);
    EXPECT_EQ(ByteAt(f, 1000), r.tunerMatch);
    for (size_t i = 0; i < 16; ++i) {
        EXPECT_EQ(ByteAt(f, 1001 + i), r.spareBlock3[0][i]);
        EXPECT_EQ(ByteAt(f, 1017 + i), r.spareBlock3[1][i]);
    }
    EXPECT_EQ(f.substr(1033, 10), r.labels[0]);
    EXPECT_EQ(f.substr(1043, 10), r.labels[1]);

    EXPECT_EQ(ParseProfile(f), r);
}

TEST(ProfileFormat, RealsAreLittleEndianDoubles) {
    PreampSettings r;
    r.levels[0].low = -6.5;     // 0xC01A000000000000
    r.labels[1] = "ABCDEFGHIJ"; // the file's last ten bytes
    const std::string f = SerializeProfile(r);
    EXPECT_EQ(f.substr(0, 8), std::string("\0\0\0\0\0\0\x1A\xC0", 8));
    EXPECT_EQ(f.substr(1043), "ABCDEFGHIJ");
}

TEST(ProfileFormat, TextFieldsAlwaysKeepTheirWidth) {
    PreampSettings r;
    r.signature = "short";
    r.labels[0] = "a label longer than ten";
    r.labels[1].clear();
    const std::string f = SerializeProfile(r);
    ASSERT_EQ(f.size(), 1053u);
    EXPECT_EQ(f.substr(144, 32), std::string("short") + std::string(27, '\0'));
    EXPECT_EQ(f.substr(1033, 10), "a label lo");
    EXPECT_EQ(f.substr(1043, 10), std::string(10, '\0'));
}

TEST(ProfileFormat, ShortInputLeavesTheRestZeroAndLongInputIsCut) {
    const PreampSettings r = DistinctRecord();
    const std::string f = SerializeProfile(r);

    EXPECT_EQ(ParseProfile({}), PreampSettings{});
    EXPECT_EQ(ParseProfile(f + std::string(500, '\x7F')), r);

    // Cut in the middle of virtCent: the levels and spareValue survive, virtCent holds only
    // its low bytes, and everything after it is zero.
    const PreampSettings cut = ParseProfile(f.substr(0, 140));
    PreampSettings expected;
    expected.levels = r.levels;
    expected.spareValue = r.spareValue;
    std::string virtCentBytes = f.substr(136, 4) + std::string(4, '\0');
    expected.virtCent = RealAt(virtCentBytes, 0);
    EXPECT_EQ(cut, expected);
}

// Values whose texts are short, so that the first 32 characters cover the six levels
// and some filter values.
PreampSettings SignedPrefixRecord() {
    PreampSettings r;
    r.levels[0] = {-1, 2};
    r.levels[1] = {-3, 4};
    r.levels[3] = {-5, 6};
    r.bridgeFilt[0] = {1, 7, 8, 9};
    r.faceFilt[0] = {2, 10, 11, 12};
    r.micFilt[0] = {3, 13, 14, 15};
    return r;
}

// The first 32 characters of the values text; the zeros are the values of position 1 on.
std::string Prefix(const std::string& values) {
    return (values + std::string(32, '0')).substr(0, 32);
}

TEST(ProfileSignature, OrderingsFollowTheirValueLists) {
    const PreampSettings r = SignedPrefixRecord();
    // factory: levels 0, 1, 3 (high then low), then bridge, face, mic: dB, freq, Q, type
    EXPECT_EQ(ProfileSignature(r, true), Scramble(Prefix("2-14-36-5"
                                                         "9781"
                                                         "1210112"
                                                         "1513143")));
    // user: levels 3, 0, 1, then mic, face, bridge
    EXPECT_EQ(ProfileSignature(r, false), Scramble(Prefix("6-52-14-3"
                                                          "1513143"
                                                          "1210112"
                                                          "9781")));
}

TEST(ProfileSignature, PhraseFillsUpToThirtyTwoCharacters) {
    // Padding only matters if the values were shorter than 32 characters; with 54
    // numbers they never are, so the phrase never shows.
    const PreampSettings zero;
    const std::string values(54, '0');
    EXPECT_EQ(ProfileSignature(zero, true), Scramble(values.substr(0, 32)));
    EXPECT_EQ(ProfileSignature(zero, false), ProfileSignature(zero, true));
    EXPECT_EQ(ProfileSignature(zero, true).size(), 32u);
}

TEST(ProfileSignature, OnlyTheSignedPrefixCounts) {
    const PreampSettings r = SignedPrefixRecord();
    const std::string user = ProfileSignature(r, false);
    const std::string factory = ProfileSignature(r, true);

    PreampSettings outside = r;
    outside.levels[7].high = -30;      // treble
    outside.brfaFilt[0].filterdB = 5;  // bridge+face
    outside.micFilt[4].filterFreq = 1; // position 4
    outside.labels[0] = "Changed   ";
    outside.virtCent = 0.5;
    EXPECT_EQ(ProfileSignature(outside, false), user);
    EXPECT_EQ(ProfileSignature(outside, true), factory);

    PreampSettings inside = r;
    inside.levels[3].high = 6.5;
    EXPECT_NE(ProfileSignature(inside, false), user);
    EXPECT_NE(ProfileSignature(inside, true), factory);
}

TEST(ProfileSignature, AcceptedSignatures) {
    PreampSettings r = SignedPrefixRecord();
    r.signature = ProfileSignature(r, false);
    EXPECT_TRUE(HasProfileSignature(r));
    EXPECT_FALSE(HasFactorySignature(r));

    r.signature = ProfileSignature(r, true);
    EXPECT_TRUE(HasProfileSignature(r));
    EXPECT_TRUE(HasFactorySignature(r));

    r.signature = UnsignedProfileMarker();
    EXPECT_TRUE(HasProfileSignature(r));
    EXPECT_FALSE(HasFactorySignature(r));

    r.signature = std::string(32, '\0');
    EXPECT_FALSE(HasProfileSignature(r));
}

} // namespace
} // namespace hpm
