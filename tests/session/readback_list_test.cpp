// SPDX-FileCopyrightText: 2026 The Harlowe Digital Preamp Manager developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The read-back list: which requests, in which order, for each option set.
#include "session/PreampSession.h"
#include "session/ReadBack.h"

#include <gtest/gtest.h>

#include <algorithm>

using namespace hpm;

namespace {

// Returns the position of the first exact match, or -1 when the line is absent, so the adjacency
// checks below compare positions directly.
std::ptrdiff_t indexOf(const std::vector<std::string>& v, const std::string& line) {
    const auto it = std::find(v.begin(), v.end(), line);
    return it == v.end() ? -1 : it - v.begin();
}

} // namespace

// Bit 0 of the options shortens the list by 27 (160 to 133) and starts the codec part at a
// different request. Bit 1 adds 13 requests (160 to 173) and moves the end from the virtual centre
// to "get svfilt 4q". The two bits combine, so 3 gives 133 + 13 = 146.
TEST(ReadBackList, CountsAndEndsPerOptionSet) {
    struct Case {
        uint8_t options;
        size_t count;
        const char* last;
        const char* codecFirst;
    } cases[] = {
        {0, 160, "get virtcent", "get codec route 0"},
        {1, 133, "get virtcent", "get codec adclev 0"},
        {2, 173, "get svfilt 4q", "get codec route 0"},
        {3, 146, "get svfilt 4q", "get codec adclev 0"},
    };
    for (const Case& c : cases) {
        const auto list = ReadBackCommands(c.options);
        EXPECT_EQ(list.size(), c.count) << int(c.options);
        ASSERT_FALSE(list.empty());
        EXPECT_EQ(list.back(), c.last) << int(c.options);
        // The first three requests are level requests whatever the options.
        EXPECT_EQ(std::vector<std::string>(list.begin(), list.begin() + 3),
                  (std::vector<std::string>{"get level 0l", "get level 0h", "get level 1l"}));
        // Levels (16), filters (96) and crossovers (6) come before the codec.
        EXPECT_EQ(list[118], c.codecFirst) << int(c.options);
        // "get virtcent" sits three places after "get battlow 0" in every option set.
        EXPECT_EQ(indexOf(list, "get battlow 0") + 4, indexOf(list, "get virtcent") + 1);
    }
}

TEST(ReadBackList, OrderWithinTheGroups) {
    const auto list = ReadBackCommands(0);
    // Filters begin right after the 16 level requests, at index 16, with four requests per
    // position (t, f, q, d).
    const std::vector<std::string> filterStart(list.begin() + 16, list.begin() + 21);
    EXPECT_EQ(filterStart,
              (std::vector<std::string>{"get filter 0,0t", "get filter 0,0f", "get filter 0,0q",
                                        "get filter 0,0d", "get filter 0,1t"}));
    // The position varies fastest, and the final set has four positions only.
    EXPECT_EQ(indexOf(list, "get filter 1,0t"), indexOf(list, "get filter 0,4d") + 1);
    EXPECT_EQ(indexOf(list, "get svfilt 0f"), indexOf(list, "get filter 4,3d") + 1);
    // Four sets of five positions and a last set of four give 4×5×4 + 4×4 = 96 filter requests.
    EXPECT_EQ(indexOf(list, "get filter 4,4t"), -1);
    // Set B: fifteen requests per channel, channel 0 first, then the eight single ones.
    EXPECT_EQ(indexOf(list, "get codec route 1"),
              indexOf(list, "get codec agc signaldebounce 0") + 1);
    EXPECT_EQ(indexOf(list, "get codec dacgain"),
              indexOf(list, "get codec agc signaldebounce 1") + 1);
    // For options 0, 118 + 2×15 + 8 = 156 puts "get battlow 0" at 156 and "get virtcent" at 159,
    // the 160th and last request.
    EXPECT_EQ(indexOf(list, "get battlow 0"), indexOf(list, "get codec drc decayrate") + 1);
}

TEST(ReadBackList, Adau1372CodecPartAndExtendedTail) {
    const auto list = ReadBackCommands(3);
    // With bit 0 the codec part holds 11 requests instead of 38, which accounts for the 27 fewer.
    const std::vector<std::string> codec(list.begin() + 118, list.begin() + 129);
    EXPECT_EQ(codec, (std::vector<std::string>{
                         "get codec adclev 0", "get codec pgalev 0", "get codec adclev 1",
                         "get codec pgalev 1", "get codec adclev 2", "get codec pgalev 2",
                         "get codec adcen", "get codec pgaen", "get codec daclev",
                         "get codec micbias", "get codec pga10+"}));
    // The 13 extended requests after the virtual centre are the 173 − 160 added by bit 1.
    const std::vector<std::string> tail(list.end() - 14, list.end());
    EXPECT_EQ(tail, (std::vector<std::string>{"get virtcent", "get battdead 0", "get battdead 1",
                                              "get battmax 0", "get battmax 1", "get tunerpair",
                                              "get tunermatch", "get tunescope", "get label 1",
                                              "get label 2", "get svfilt 3f", "get svfilt 3q",
                                              "get svfilt 4f", "get svfilt 4q"}));
}

TEST(ReadBackList, QueuedInOneCallAsTheListForTheSessionsOptions) {
    PreampSession session;
    std::vector<std::string> texts;
    session.send = [&](const std::string& t) { texts.push_back(t); };
    session.preampOptions = 1;
    ReadBackSettings(session);
    ASSERT_EQ(texts.size(), 1u);
    std::string expected;
    for (const auto& line : ReadBackCommands(1))
        expected += line + "\n";
    // The whole list goes out as one text joined by newlines with no trailing one, so a newline is
    // appended before comparing.
    EXPECT_EQ(texts[0] + "\n", expected);
}
