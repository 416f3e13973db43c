// SPDX-FileCopyrightText: 2026 The Harlowe Digital Preamp Manager developers
// SPDX-License-Identifier: GPL-3.0-or-later

// What a read-back really filled in: every field a whole read-back sets, the fields a
// lost or refused reply leaves unread, and the words a player reads for them.
#include "cli/ReadBackAudit.h"
#include "profile/ProfileText.h"
#include "profile_support.h"
#include "session/PreampSession.h"
#include "settings/ProfileSettings.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <sstream>

namespace hpm::cli {
namespace {

std::vector<std::string> Lines(const std::string& text) {
    std::vector<std::string> out;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);)
        if (!line.empty()) out.push_back(line);
    return out;
}

TEST(ReadBackAudit, AWholeReadBackLeavesNothingUnread) {
    for (const uint8_t model : {uint8_t(2), uint8_t(3)}) {
        for (uint8_t options = 0; options < 4; ++options) {
            SCOPED_TRACE("model " + std::to_string(model) + " options " + std::to_string(options));
            const PreampSettings rec = test::DistinctRecord(model);
            ReadBackAudit audit;
            audit.begin(1, model);
            for (const std::string& line : Lines(ProfileSetLines(rec, options)))
                audit.received(1, line);
            EXPECT_EQ(audit.skipped(1), 0);
            EXPECT_EQ(audit.unread(1, options), std::vector<std::string>{});
        }
    }
}

TEST(ReadBackAudit, NamesWhatALostOrRefusedReplyLeftUnread) {
    const PreampSettings rec = test::DistinctRecord(2);
    ReadBackAudit audit;
    audit.begin(0, 2);
    for (const std::string& line : Lines(ProfileSetLines(rec, 0))) {
        if (line.rfind("set level 4,", 0) == 0) continue; // lost: both ends of the volume
        if (line.rfind("set filter 1,2,", 0) == 0) {
            audit.received(0, "set filter 1,9,4,1000,1,0"); // an index out of range
            continue;
        }
        audit.received(0, line);
    }
    EXPECT_EQ(audit.skipped(0), 1);
    const std::vector<std::string> unread = audit.unread(0, 0);
    EXPECT_EQ(unread, (std::vector<std::string>{"levels.output.low", "levels.output.high",
                                                "filters.face[2].type", "filters.face[2].freq",
                                                "filters.face[2].q", "filters.face[2].dB"}));
    EXPECT_EQ(FieldList(unread), "6 fields (Volume Minimum, Volume Maximum, Face filter 3 type, "
                                 "Face filter 3 frequency and 2 more)");
    // A new pass starts clean.
    audit.begin(0, 2);
    EXPECT_EQ(audit.skipped(0), 0);
}

// "get codec logain" names no channel. A preamp that answers it with one "set" line of
// either channel has answered it; one that does not answer it leaves both unread.
TEST(ReadBackAudit, OneChannelAnswersTheBareLineOutRequest) {
    const PreampSettings rec = test::DistinctRecord(2);
    const std::string gain0 = "codec.tlv320aic3254.lineOutGain[0]";
    const std::string gain1 = "codec.tlv320aic3254.lineOutGain[1]";
    const struct {
        const char* kept; // the logain lines the preamp sends, by their prefix
        std::vector<std::string> unread, untold;
    } cases[] = {
        {"set codec logain 0,", {}, {gain1}},
        {"set codec logain 1,", {}, {gain0}},
        {"set codec logain ", {}, {}},
        {"nothing", {gain0, gain1}, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.kept);
        ReadBackAudit audit;
        audit.begin(1, 2);
        for (const std::string& line : Lines(ProfileSetLines(rec, 0)))
            if (!line.starts_with("set codec logain ") || line.starts_with(c.kept))
                audit.received(1, line);
        EXPECT_EQ(audit.unread(1, 0), c.unread);
        EXPECT_EQ(audit.untold(1, 0), c.untold);
    }
}

TEST(ReadBackAudit, PlayerWords) {
    const std::pair<const char*, const char*> cases[] = {
        {"levels.bridgeFace.high", "Bridge+Face Maximum"},
        {"levels.treble.low", "Treble Minimum"},
        {"virtualCentre", "Volume Virtual Centre"},
        // Numbered as the preamp numbers its state-variable filters: 0 is the input's.
        {"crossovers[0].q", "Input crossover Q"},
        {"crossovers[1].freq", "Bass to Midrange crossover frequency"},
        {"crossovers[2].freq", "Midrange to Treble crossover frequency"},
        {"filters.final[3].dB", "Final filter 4 gain"},
        {"filters.microphone[0].q", "Microphone filter 1 Q"},
        {"battery.low[1]", "Battery low 2"},
        {"labels[0]", "Label 1"},
        {"codec.adau1372.adcLevel[2]", "Codec adcLevel 3"},
        {"something.else", "something.else"},
    };
    for (const auto& [field, words] : cases)
        EXPECT_EQ(PlayerWords(field), words);
    EXPECT_EQ(FieldList({}), "0 fields");
}

TEST(ReadBackAudit, TheFieldsARestoreSends) {
    PreampSession session;
    session.modelImage = 3;
    ProfileSettings profile(session);
    profile.replaceSettings(test::DistinctRecord(3));
    const std::vector<std::string> sent = FieldsSetBy(profile.allSettingsText(), 3);
    // 16 levels, 3 crossovers of two numbers, 24 filters of four.
    EXPECT_EQ(sent.size(), 16u + 6u + 24u * 4u);
    EXPECT_EQ(sent.front(), "levels.bridge.low");
    EXPECT_EQ(std::count(sent.begin(), sent.end(), "virtualCentre"), 0);
}

} // namespace
} // namespace hpm::cli
