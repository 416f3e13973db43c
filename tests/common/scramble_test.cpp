// SPDX-FileCopyrightText: 2026 The Harlowe Digital Preamp Manager developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "common/Scramble.h"

#include <gtest/gtest.h>

using namespace hpm;

TEST(Scramble, IsItsOwnInverse) {
    std::string text;
    for (int c = 0; c < 256; ++c) text += static_cast<char>(c);
    // Every one of the 256 byte values, the zero byte and those above 127 included, comes back
    // unchanged after two scrambles with the default key.
    EXPECT_EQ(Scramble(Scramble(text)), text);
    EXPECT_EQ(Scramble(Scramble("abc", "key"), "key"), "abc");
    EXPECT_EQ(Scramble(""), "");
}

TEST(Scramble, DefaultKeyAndMarkerAreStable) {
    std::string key = DefaultScrambleKey();
    ASSERT_EQ(key.size(), 80u);
    // 20 groups: rising code, fixed, falling code, fixed; the same step both ways.
    int step = static_cast<unsigned char>(key[4]) - static_cast<unsigned char>(key[0]);
    for (size_t g = 1; g < 20; ++g) {
        EXPECT_EQ(static_cast<unsigned char>(key[4 * g]) - static_cast<unsigned char>(key[4 * g - 4]), step);
        EXPECT_EQ(static_cast<unsigned char>(key[4 * g - 2]) - static_cast<unsigned char>(key[4 * g + 2]), step);
        EXPECT_EQ(key[4 * g + 1], key[1]);
        EXPECT_EQ(key[4 * g + 3], key[3]);
    }
    EXPECT_EQ(SignaturePhrase.size(), 32u);
    // The marker is the phrase scrambled with the default key. Scrambling keeps the length, so 32
    // characters go in and 32 come out.
    EXPECT_EQ(UnsignedProfileMarker(), Scramble(SignaturePhrase));
    EXPECT_EQ(UnsignedProfileMarker().size(), 32u);
    EXPECT_NE(UnsignedProfileMarker(), std::string(SignaturePhrase));
}

TEST(Scramble, EachCharacterDependsOnlyOnItself) {
    std::string a(40, 'q');
    std::string b = a;
    b[17] = 'r';
    std::string sa = Scramble(a), sb = Scramble(b);
    int differing = 0;
    for (size_t i = 0; i < sa.size(); ++i) differing += sa[i] != sb[i];
    // A change at index 17 alters only that output byte, so no byte's result carries into the
    // next.
    EXPECT_EQ(differing, 1);
    EXPECT_NE(sa[17], sb[17]);
}

TEST(Scramble, LetsTheInterfaceBreatheOnLongTexts) {
    int pumps = 0;
    Scramble(std::string(600, 'x'), {}, [&] { ++pumps; });
    EXPECT_EQ(pumps, 2); // after characters 255 and 511
    pumps = 0;
    // 32 characters never reach the first mark after 256 characters, so the callback is never
    // called.
    Scramble(std::string(32, 'x'), {}, [&] { ++pumps; });
    EXPECT_EQ(pumps, 0);
}
