// SPDX-FileCopyrightText: 2026 The Harlowe Digital Preamp Manager developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Command builders: exact texts, the order of the full settings text, bad indexes, the
// round trip through Received, and independence from the user's locale.
#include "ScopedLocale.h"
#include "common/Errors.h"
#include "common/NumberText.h"
#include "settings_support.h"

#include <algorithm>
#include <clocale>
#include <functional>

namespace hpm {
namespace {

using test::RecordingSession;
using test::SameRecord;

// Splits text at each CRLF. A last piece without a line end gets a marker, so a missing terminator
// fails any comparison, and empty text gives no lines.
std::vector<std::string> SplitCrLf(const std::string& text) {
    std::vector<std::string> lines;
    size_t start = 0;
    while (start < text.size()) {
        const size_t end = text.find("\r\n", start);
        if (end == std::string::npos) {
            lines.push_back(text.substr(start) + "<no line end>");
            break;
        }
        lines.push_back(text.substr(start, end - start));
        start = end + 2;
    }
    return lines;
}

class BuildersTest : public ::testing::Test {
protected:
    RecordingSession rs;
    ProfileSettings s{rs.session};
    PreampSettings rec;
    // Tests edit rec first, then call this to copy it into s before building any text.
    void Use() { s.replaceSettings(rec); }
};

TEST_F(BuildersTest, SingleLines) {
    rec.levels[4] = {-60, -12.5};
    rec.bridgeFilt[4] = {4, 2500, 1.41, -3};
    rec.svFilters[2] = {8000, 0.707};
    rec.brfaFilt[1] = {1, 125.5, 0.5, 0};
    rec.micFilt[1] = {2, 3000, 4, -0.5};
    // A tiny value such as 1e-7 is written as "0.0000001", in plain decimal notation with no
    // exponent.
    rec.finalFilt[3] = {6, 12000, 0.1, 1e-7};
    rec.levels[1] = {-0.5, 0};
    Use();
    EXPECT_EQ(s.outputLevelText(), "set level 4,-60,-12.5\r\n");
    EXPECT_EQ(s.faceLevelText(), "set level 1,-0.5,0\r\n");
    EXPECT_EQ(s.bridgeFilterText(4), "set filter 0,4,4,2500,1.41,-3\r\n");
    EXPECT_EQ(s.crossoverQText(2), "set svfilt 2q0.707\r\n");
    EXPECT_EQ(s.crossoverFrequencyText(2), "set svfilt 2f8000\r\n");
    // Sets 2 and 3 are stored the other way round from their protocol numbers.
    EXPECT_EQ(s.bridgeFaceFilterText(1), "set filter 2,1,1,125.5,0.5,0\r\n");
    EXPECT_EQ(s.micFilterText(1), "set filter 3,1,2,3000,4,-0.5\r\n");
    EXPECT_EQ(s.finalFilterText(3), "set filter 4,3,6,12000,0.1,0.0000001\r\n");
}

TEST_F(BuildersTest, NewRecordFullText) {
    const auto lines = SplitCrLf(s.allSettingsText());
    ASSERT_EQ(lines.size(), 38u);
    EXPECT_EQ(lines[0], "set level 0,0,0");
    EXPECT_EQ(lines[8], "set svfilt 0f0");
    EXPECT_EQ(lines[10], "set filter 4,0,0,0,0,0");
}

TEST_F(BuildersTest, FullTextOrder) {
    // Every entry carries its own numbers, so each line shows where it was read from.
    for (int k = 0; k < kLevelSlots; ++k)
        rec.levels[k] = {-k - 0.25, k + 0.5};
    for (int i = 0; i < kSvFilters; ++i)
        rec.svFilters[i] = {100.0 * (i + 1), 0.1 * (i + 1)};
    for (int g = 0; g <= 4; ++g) {
        auto set = rec.filterSet(g);
        for (size_t e = 0; e < set.size(); ++e)
            set[e] = {static_cast<uint8_t>(g), 1000.0 * g + e, 1.5, -0.5 * g};
    }
    Use();
    std::vector<std::string> want;
    for (int k = 0; k < kLevelSlots; ++k)
        want.push_back("set level " + std::to_string(k) + "," + NumberText(-k - 0.25) + "," +
                       NumberText(k + 0.5));
    auto filter = [&](int g, int e) {
        return "set filter " + std::to_string(g) + "," + std::to_string(e) + "," +
               std::to_string(g) + "," + NumberText(1000.0 * g + e) + ",1.5," +
               NumberText(-0.5 * g);
    };
    // After the levels, the order goes by position n: the svfilt frequency and Q for n below 3,
    // then the final filter for n below 4, then sets 0 to 3.
    for (int n = 0; n < 5; ++n) {
        if (n < 3) {
            want.push_back("set svfilt " + std::to_string(n) + "f" + NumberText(100.0 * (n + 1)));
            want.push_back("set svfilt " + std::to_string(n) + "q" + NumberText(0.1 * (n + 1)));
        }
        if (n < 4) want.push_back(filter(4, n));
        for (int g = 0; g < 4; ++g)
            want.push_back(filter(g, n));
    }
    EXPECT_EQ(SplitCrLf(s.allSettingsText()), want);
    EXPECT_EQ(want.back(), "set filter 3,4,3,3004,1.5,-1.5");
}

TEST_F(BuildersTest, GroupTexts) {
    // Group texts end their lines with "\n" and not with CRLF.
    rec.levels = {{{-1, 1}, {-2, 2}, {-3, 3}, {-4, 4}, {-40, -10}, {-5, 5}, {-6, 6}, {-7, 7}}};
    rec.virtCent = 0.25;
    rec.svFilters = {{{10, 0.1}, {250, 0.707}, {4000, 1.41}}};
    rec.bridgeFilt[0] = {1, 80, 0.7, 0};
    rec.bridgeFilt[4] = {4, 2500, 1.41, -3};
    rec.faceFilt[0] = {0, 12000, 0.5, 0};
    rec.faceFilt[4] = {7, 1000, 1, 0};
    rec.brfaFilt[0] = {5, 100, 0.7, 2};
    rec.brfaFilt[4] = {6, 8000, 0.7, -2};
    rec.micFilt[0] = {2, 500, 3, 1};
    rec.micFilt[4] = {3, 60, 10, -20};
    // Position 2 must appear in no group text, since the groups carry only positions 0 and 4.
    rec.bridgeFilt[2] = rec.faceFilt[2] = rec.brfaFilt[2] = rec.micFilt[2] = {9, 9, 9, 9};
    Use();
    EXPECT_EQ(s.volumeControlsText(), "set level 4,-40,-10\nset virtcent 0.25\n");
    EXPECT_EQ(s.toneControlsText(), "set level 5,-5,5\n"
                                    "set svfilt 1f250\n"
                                    "set svfilt 1q0.707\n"
                                    "set level 6,-6,6\n"
                                    "set svfilt 2f4000\n"
                                    "set svfilt 2q1.41\n"
                                    "set level 7,-7,7\n");
    EXPECT_EQ(s.bridgeFaceMixControlsText(), "set level 0,-1,1\n"
                                             "set filter 0,0,1,80,0.7,0\n"
                                             "set filter 0,4,4,2500,1.41,-3\n"
                                             "set level 1,-2,2\n"
                                             "set filter 1,0,0,12000,0.5,0\n"
                                             "set filter 1,4,7,1000,1,0\n");
    EXPECT_EQ(s.bridgeFaceMicMixControlsText(), "set level 2,-3,3\n"
                                                "set filter 2,0,5,100,0.7,2\n"
                                                "set filter 2,4,6,8000,0.7,-2\n"
                                                "set level 3,-4,4\n"
                                                "set filter 3,0,2,500,3,1\n"
                                                "set filter 3,4,3,60,10,-20\n");
}

// The final set has positions 0 to 3, the other sets have 0 to 4, and svfilt indexes run from 0 to
// 2. Any index outside these ranges, including -1, must raise SubscriptError.
TEST_F(BuildersTest, BadIndexesRaiseSubscriptErrors) {
    const std::vector<std::pair<const char*, std::function<std::string()>>> cases = {
        {"final 4", [&] { return s.finalFilterText(4); }},
        {"bridge 5", [&] { return s.bridgeFilterText(5); }},
        {"bridge -1", [&] { return s.bridgeFilterText(-1); }},
        {"face 5", [&] { return s.faceFilterText(5); }},
        {"bridge+face 5", [&] { return s.bridgeFaceFilterText(5); }},
        {"mic 5", [&] { return s.micFilterText(5); }},
        {"svfilt freq 3", [&] { return s.crossoverFrequencyText(3); }},
        {"svfilt q -1", [&] { return s.crossoverQText(-1); }},
    };
    for (const auto& [name, build] : cases) {
        SCOPED_TRACE(name);
        EXPECT_THROW(build(), SubscriptError);
    }
    // The highest valid index of each kind still builds without error.
    EXPECT_NO_THROW(s.finalFilterText(3));
    EXPECT_NO_THROW(s.micFilterText(4));
    EXPECT_NO_THROW(s.crossoverQText(2));
}

// What each text carries, copied field by field from `from` into `to`.
using FieldCopy = std::function<void(const PreampSettings& from, PreampSettings& to)>;

void CopyLevels(const PreampSettings& from, PreampSettings& to, std::initializer_list<int> ks) {
    for (int k : ks)
        to.levels[k] = from.levels[k];
}

// Only positions 0 and 4 of a set are copied, matching what the mix group texts carry.
void CopyEnds(const PreampSettings& from, PreampSettings& to, int g) {
    for (int e : {0, 4})
        to.filterSet(g)[e] = from.filterSet(g)[e];
}

struct TextCase {
    const char* name;
    std::function<std::string(const ProfileSettings&)> build;
    FieldCopy carried;
};

const std::vector<TextCase>& TextCases() {
    // The list is built once, on first use, and then shared by every test that uses it.
    static const std::vector<TextCase> cases = {
        {"getAllSettings", [](const ProfileSettings& c) { return c.allSettingsText(); },
         [](const PreampSettings& f, PreampSettings& t) {
             t.levels = f.levels;
             t.svFilters = f.svFilters;
             // The loop runs to g equal to 4, so the final filter set is copied too.
             for (int g = 0; g <= 4; ++g)
                 std::copy(f.filterSet(g).begin(), f.filterSet(g).end(), t.filterSet(g).begin());
         }},
        {"strVolumeControls", [](const ProfileSettings& c) { return c.volumeControlsText(); },
         [](const PreampSettings& f, PreampSettings& t) {
             CopyLevels(f, t, {4});
             t.virtCent = f.virtCent;
         }},
        {"strToneControls", [](const ProfileSettings& c) { return c.toneControlsText(); },
         [](const PreampSettings& f, PreampSettings& t) {
             CopyLevels(f, t, {5, 6, 7});
             t.svFilters[1] = f.svFilters[1];
             t.svFilters[2] = f.svFilters[2];
         }},
        {"strBFmixControls", [](const ProfileSettings& c) { return c.bridgeFaceMixControlsText(); },
         [](const PreampSettings& f, PreampSettings& t) {
             CopyLevels(f, t, {0, 1});
             CopyEnds(f, t, 0);
             CopyEnds(f, t, 1);
         }},
        {"strBF2MmixControls",
         [](const ProfileSettings& c) { return c.bridgeFaceMicMixControlsText(); },
         [](const PreampSettings& f, PreampSettings& t) {
             CopyLevels(f, t, {2, 3});
             CopyEnds(f, t, 2);
             CopyEnds(f, t, 3);
         }},
    };
    return cases;
}

// Copying settings between profiles is done as text: the text of one object applied to a
// fresh one must reproduce exactly the fields it carries, and touch no other.
TEST(RoundTripTest, TextsReproduceTheirFieldsExactly) {
    RecordingSession rs;
    for (uint64_t seed = 1; seed <= 300; ++seed) {
        const PreampSettings source = test::RandomRecord(seed);
        ProfileSettings from(rs.session);
        from.replaceSettings(source);
        for (const auto& c : TextCases()) {
            SCOPED_TRACE(std::string(c.name) + " seed " + std::to_string(seed));
            ProfileSettings to(rs.session);
            // want starts as the fresh object's record, and only the fields that the text carries
            // are overwritten, so any field the text changes beyond those breaks the match.
            PreampSettings want = to.settings();
            c.carried(source, want);
            to.received(c.build(from), true);
            ASSERT_TRUE(SameRecord(to.settings(), want));
        }
    }
    // Building texts and receiving them across all 300 seeds must send nothing through the
    // session.
    EXPECT_TRUE(rs.sent.empty());
}

// Qt puts the process into the user's locale, where the decimal mark may be a comma.
TEST(LocaleTest, CommaDecimalLocaleChangesNoText) {
    RecordingSession rs;
    ProfileSettings s(rs.session);
    s.replaceSettings(test::RandomRecord(42));
    const std::string all = s.allSettingsText();
    // Both texts are captured under the starting locale, so they can be compared after the switch.
    const std::string groups = s.volumeControlsText() + s.toneControlsText() +
                               s.bridgeFaceMixControlsText() + s.bridgeFaceMicMixControlsText();
    const test::ScopedLocale german("de_DE.UTF-8");
    // The test is skipped when the locale cannot be set, so a missing locale does not count as a
    // failure.
    if (!german.active()) GTEST_SKIP() << "locale de_DE.UTF-8 is not installed";
    // Checks that the C library now uses a comma decimal mark, so the comparisons below really
    // exercise it.
    ASSERT_STREQ(std::localeconv()->decimal_point, ",");

    EXPECT_EQ(s.allSettingsText(), all);
    EXPECT_EQ(s.volumeControlsText() + s.toneControlsText() + s.bridgeFaceMixControlsText() +
                  s.bridgeFaceMicMixControlsText(),
              groups);
    ProfileSettings t(rs.session);
    // Parsing must still read the dot as the decimal mark under the comma locale. The two commands
    // here are separated by a lone "\n".
    t.received("set level 0,-20.5,0.125\nset svfilt 1q0.707", true);
    EXPECT_EQ(t.settings().levels[0], (LevelPair{-20.5, 0.125}));
    EXPECT_EQ(t.settings().svFilters[1].Q, 0.707);
}

} // namespace
} // namespace hpm
