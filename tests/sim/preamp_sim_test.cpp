// SPDX-FileCopyrightText: 2026 The Harlowe Digital Preamp Manager developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The simulated preamp's answers, driven line by line without any terminal, and read
// through its own store.
#include "common/Helpers.h"
#include "common/NumberText.h"
#include "sim/PreampSim.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <tuple>
#include <vector>

using namespace hpm;

namespace {

// The read-back list the program sends for a profile, written out here on its own so
// that the simulator is checked against the list, not against itself.
std::vector<std::string> readBackList(uint8_t options) {
    std::vector<std::string> l;
    const auto s = [](int v) { return IntText(v); };
    for (int i = 0; i <= 7; ++i) {
        l.push_back("get level " + s(i) + "l");
        l.push_back("get level " + s(i) + "h");
    }
    for (int i = 0; i <= 3; ++i)
        for (int k = 0; k <= 4; ++k)
            for (const char* c : {"t", "f", "q", "d"})
                l.push_back("get filter " + s(i) + "," + s(k) + c);
    for (int k = 0; k <= 3; ++k)
        for (const char* c : {"t", "f", "q", "d"})
            l.push_back("get filter 4," + s(k) + c);
    for (int k = 0; k <= 2; ++k) {
        l.push_back("get svfilt " + s(k) + "f");
        l.push_back("get svfilt " + s(k) + "q");
    }
    if (options & 1) {
        for (int k = 0; k <= 2; ++k) {
            l.push_back("get codec adclev " + s(k));
            l.push_back("get codec pgalev " + s(k));
        }
        for (const char* c : {"adcen", "pgaen", "daclev", "micbias", "pga10+"})
            l.push_back(std::string("get codec ") + c);
    } else {
        for (int k = 0; k <= 1; ++k)
            for (const char* c :
                 {"route ", "adcgain ", "pgagain ", "agc enable ", "agc target ", "agc gainhyst ",
                  "agc hysteresis ", "agc noisethresh ", "agc maxgain ", "agc attacksetting ",
                  "agc attackscale ", "agc decaysetting ", "agc decayscale ", "agc noisedebounce ",
                  "agc signaldebounce "})
                l.push_back(std::string("get codec ") + c + s(k));
        for (const char* c :
             {"dacgain", "logain", "drc enable", "drc thresholdcontrol", "drc hysteresiscontrol",
              "drc hold", "drc attackrate", "drc decayrate"})
            l.push_back(std::string("get codec ") + c);
    }
    for (const char* c : {"battlow 0", "battlow 1", "battsplit", "virtcent"})
        l.push_back(std::string("get ") + c);
    if (options & 2) {
        for (const char* c : {"battdead 0", "battdead 1", "battmax 0", "battmax 1", "tunerpair",
                              "tunermatch", "tunescope", "label 1", "label 2"})
            l.push_back(std::string("get ") + c);
        for (int k = 3; k <= 4; ++k) {
            l.push_back("get svfilt " + s(k) + "f");
            l.push_back("get svfilt " + s(k) + "q");
        }
    }
    return l;
}

// The commands of one reply line: a reply may carry two ("set codec logain 0,x set ...").
std::vector<std::string> commandsOf(const std::string& reply) {
    std::vector<std::string> out;
    size_t start = 0;
    for (size_t next; (next = reply.find(" set ", start)) != std::string::npos; start = next + 1)
        out.push_back(reply.substr(start, next - start));
    out.push_back(reply.substr(start));
    return out;
}

std::unique_ptr<PreampSim> connectedSim(SimConfig config = {}) {
    auto sim = std::make_unique<PreampSim>(std::move(config));
    EXPECT_EQ(sim->feed("hpm"), std::vector<std::string>{"HPM-v1"});
    return sim;
}

std::string only(const std::vector<std::string>& replies) {
    EXPECT_EQ(replies.size(), 1u);
    return replies.empty() ? std::string() : replies.front();
}

double number(const SimStore& store, const std::string& key) {
    return std::get<double>(store.at(key));
}

} // namespace

TEST(PreampSimHandshake, ChallengeGatesTheConversation) {
    PreampSim sim;
    // Before the challenge nothing acts, but every line is answered.
    EXPECT_EQ(only(sim.feed("set profile 1")), "?");
    EXPECT_EQ(sim.activeProfile(), 0);
    EXPECT_EQ(only(sim.feed("id")), "?");
    EXPECT_EQ(only(sim.feed("hpm")), "HPM-v1");
    EXPECT_EQ(only(sim.feed("id")), "id:ZEPH 2 Way");
    // The program writes the challenge again after connecting, and on every reopen.
    EXPECT_EQ(only(sim.feed("hpm")), "HPM-v1");
    EXPECT_EQ(only(sim.feed("hpm")), "HPM-v1");
}

TEST(PreampSimHandshake, BadHandshakeAndOwnTexts) {
    SimConfig bad;
    bad.badHandshake = true;
    PreampSim badSim(bad);
    const std::string answer = only(badSim.feed("hpm"));
    EXPECT_FALSE(answer.empty());
    EXPECT_NE(answer, "HPM-v1");

    SimConfig own;
    own.challenge = "rt?";
    own.answer = "rt-ok!";
    PreampSim ownSim(own);
    EXPECT_EQ(only(ownSim.feed("hpm")), "?");
    EXPECT_EQ(only(ownSim.feed("rt?")), "rt-ok!");
}

TEST(PreampSim, IdentificationAndOptions) {
    struct Case {
        int model;
        std::optional<std::string> text;
        std::string id;
    };
    const Case cases[] = {{2, std::nullopt, "id:ZEPH 2 Way"},
                          {3, std::nullopt, "id:ZEPH 3 Way"},
                          {3, std::string("ZEPH 4 Way"), "id:ZEPH 4 Way"},
                          {2, std::string(" ZEPH 2 Way "), "id: ZEPH 2 Way "},
                          {2, std::string(), "id:"}};
    for (const Case& c : cases) {
        SimConfig cfg;
        cfg.model = c.model;
        cfg.modelText = c.text;
        cfg.options = 3;
        auto sim = connectedSim(cfg);
        EXPECT_EQ(only(sim->feed("id")), c.id);
        EXPECT_EQ(only(sim->feed("get options")), "set options 3");
    }
}

TEST(PreampSim, ProfileSwitch) {
    auto sim = connectedSim();
    EXPECT_EQ(only(sim->feed("get profile")), "set profile 0");
    EXPECT_EQ(only(sim->feed("set profile 1")), "set profile 1");
    EXPECT_EQ(only(sim->feed("get profile")), "set profile 1");
    // Profiles other than 0 and 1 do not exist: answered, but not a profile report.
    for (const char* line : {"set profile 2", "set profile -1", "set profile 0.5"}) {
        const std::string reply = only(sim->feed(line));
        EXPECT_FALSE(reply.starts_with("set profile")) << line;
    }
    EXPECT_EQ(sim->activeProfile(), 1);
    EXPECT_EQ(only(sim->feed("set profile 0")), "set profile 0");
    EXPECT_EQ(sim->activeProfile(), 0);
}

TEST(PreampSim, SeededProfilesDifferInEveryValue) {
    const SimStore factory = seedStore(0);
    const SimStore user = seedStore(1);
    ASSERT_EQ(factory.size(), user.size());
    for (const auto& [key, value] : factory) {
        ASSERT_TRUE(user.contains(key)) << key;
        EXPECT_NE(value, user.at(key)) << key;
    }
}

// Replies in the exact form the program reads, with the factory profile's values.
TEST(PreampSim, RepliesHaveTheProtocolsForm) {
    auto sim = connectedSim();
    const std::pair<const char*, const char*> cases[] = {
        {"get level 0l", "set level 0l-20.5"},
        {"get level 2h", "set level 2h-5"},
        {"get filter 2,3t", "set filter 2,3t7"},
        {"get filter 2,3f", "set filter 2,3f2449.75"},
        {"get filter 2,3q", "set filter 2,3q1.107"},
        {"get filter 4,3d", "set filter 4,3d-6.75"},
        {"get svfilt 1q", "set svfilt 1q0.5"},
        {"get svfilt 4q", "set svfilt 4q1.1"},
        {"get codec adclev 1", "set codec adclev 1,110"},
        {"get codec pgalev 2", "set codec pgalev 2,30"},
        {"get codec adcen", "set codec adcen 5"},
        {"get codec micbias", "set codec micbias 2"},
        {"get codec pga10+", "set codec pga10+ 3"},
        {"get codec daclev", "set codec daclev 200"},
        {"get codec route 1", "set codec route 1,2"},
        {"get codec adcgain 1", "set codec adcgain 1,4.5"},
        {"get codec dacgain", "set codec dacgain 0,-1.5"},
        {"get codec logain 1", "set codec logain 1,2"},
        {"get codec logain", "set codec logain 0,-4"},
        {"get codec agc attackscale 1", "set codec agc attackscale 1,2"},
        {"get codec drc hold", "set codec drc hold 5"},
        {"get battmax 1", "set battmax 1,9.4"},
        {"get battsplit", "set battsplit 8.1"},
        {"get tunerpair", "set tunerpair 3"},
        {"get tunescope", "set tunescope 12.5"},
        {"get label 1", "set label 1 Stage     "},
        {"get virtcent", "set virtcent 0.5"},
    };
    for (const auto& [request, reply] : cases)
        EXPECT_EQ(only(sim->feed(request)), reply) << request;

    SimConfig both;
    both.bothLineOutChannels = true;
    EXPECT_EQ(only(connectedSim(both)->feed("get codec logain")),
              "set codec logain 0,-4 set codec logain 1,2");
}

class PreampSimReadBack : public ::testing::TestWithParam<std::tuple<int, bool>> {};

// Every request of the list gets one "set " line, and those lines are commands the
// simulator itself takes: played into the other profile they copy every value asked for
// (of the line-out gains, the first channel or both, as the simulator was told).
TEST_P(PreampSimReadBack, RepliesCopyAProfile) {
    const uint8_t options = uint8_t(std::get<0>(GetParam()));
    const bool bothLineOut = std::get<1>(GetParam());
    SimConfig cfg;
    cfg.options = options;
    cfg.bothLineOutChannels = bothLineOut;
    auto sim = connectedSim(cfg);
    const std::vector<std::string> list = readBackList(options);
    ASSERT_EQ(list.size(), options == 0 ? 160u : options == 1 ? 133u : 146u);

    for (int from : {0, 1}) {
        SCOPED_TRACE(from);
        const int to = 1 - from;
        PreampSim copy(cfg);
        copy.feed("hpm");
        copy.feed("set profile " + IntText(to));
        sim->feed("set profile " + IntText(from));
        std::set<std::string> asked;
        for (const std::string& request : list) {
            SCOPED_TRACE(request);
            const std::string reply = only(sim->feed(request));
            EXPECT_EQ(reply.find_first_of("\r\n"), std::string::npos);
            for (const std::string& command : commandsOf(reply)) {
                ASSERT_TRUE(command.starts_with("set ")) << command;
                EXPECT_EQ(only(copy.feed(command)), command);
            }
            asked.insert(request.substr(4));
        }
        // The values asked for are now the same in both; none of the others moved.
        const SimStore& source = sim->store(from);
        const SimStore& target = copy.store(to);
        const SimStore before = seedStore(to);
        for (const auto& [key, value] : source) {
            const bool wasAsked =
                asked.contains(key) ||
                ((key == "codec logain 0" || (bothLineOut && key.starts_with("codec logain"))) &&
                 asked.contains("codec logain"));
            EXPECT_EQ(target.at(key), wasAsked ? value : before.at(key)) << key;
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Options, PreampSimReadBack,
                         ::testing::Combine(::testing::Values(0, 1, 3), ::testing::Bool()));

// Between them, the two codecs' lists with the extended group ask for every value the
// preamp keeps: nothing in the store is out of the program's reach, but the second
// line-out channel of a preamp that answers the bare request with the first alone.
TEST(PreampSim, TheListsReachEveryValue) {
    std::set<std::string> asked;
    for (uint8_t options : {2, 3})
        for (const std::string& request : readBackList(options))
            asked.insert(request.substr(4));
    for (const auto& [key, value] : seedStore(0)) {
        const bool reached = asked.contains(key) ||
                             (key.starts_with("codec logain") && asked.contains("codec logain"));
        EXPECT_TRUE(reached) << key;
    }
}

TEST(PreampSim, RequestsOutsideTheListGetOneReply) {
    auto sim = connectedSim();
    for (const char* line :
         {"get level 8l", "get level 0", "get level 0.5l", "get filter 4,4t", "get filter 5,0t",
          "get filter 0,0x", "get filter 0,0tt", "get svfilt 5f", "get codec adclev 3",
          "get codec adcen 1", "get codec agc bogus 1", "get label 3", "get levels 0l",
          "get nothing", "get ", "bogus", "", "Set level 0,1,2", "set  level 0,1,2"}) {
        const std::vector<std::string> replies = sim->feed(line);
        ASSERT_EQ(replies.size(), 1u) << line;
        EXPECT_FALSE(replies[0].starts_with("set ")) << line;
    }
    EXPECT_EQ(sim->store(0), seedStore(0));
}

TEST(PreampSim, SetCommandsChangeTheActiveProfileOnly) {
    auto sim = connectedSim();
    sim->feed("set profile 1");
    struct Case {
        std::string command;
        std::string request;
        std::string reply;
    };
    const Case cases[] = {
        {"set level 2h-1.5", "get level 2h", "set level 2h-1.5"},
        {"set level 5,-7.25,3", "get level 5h", "set level 5h3"},
        {"set level 9,1,2", "get level 7l", "set level 7l-15.25"}, // no such slot: nothing
        {"set filter 3,2f1234.5", "get filter 3,2f", "set filter 3,2f1234.5"},
        {"set filter 2,0,6,440,2.5,-3", "get filter 2,0q", "set filter 2,0q2.5"},
        {"set filter 7,1t5", "get filter 4,1t", "set filter 4,1t5"}, // any other set: final
        {"set svfilt 1q0.9", "get svfilt 1q", "set svfilt 1q0.9"},
        {"set svfilt4f6000", "get svfilt 4f", "set svfilt 4f6000"},
        {"set codec adcgain 1,2.5", "get codec adcgain 1", "set codec adcgain 1,2.5"},
        {"set codec dacgain 1,-2", "get codec dacgain", "set codec dacgain 0,-2"},
        {"set codec micbias 4", "get codec micbias", "set codec micbias 4"},
        {"set codec daclev 12.5", "get codec daclev", "set codec daclev 12"}, // halves to even
        {"set codec pgalev 2,77", "get codec pgalev 2", "set codec pgalev 2,77"},
        {"set codec agc maxgain 1,9", "get codec agc maxgain 1", "set codec agc maxgain 1,9"},
        {"set codec drc hold 11", "get codec drc hold", "set codec drc hold 11"},
        {"set label 2 Gig", "get label 2", "set label 2 Gig       "},
        {"set label 1,Twelve chars", "get label 1", "set label 1 Twelve cha"},
        {"set tunerpair 3.5", "get tunerpair", "set tunerpair 4"},
        {"set virtcent 0.625", "get virtcent", "set virtcent 0.625"},
        // Read as the program reads them: a missing number is 0, a word is matched as it
        // stands, and a label runs to its line end (a lone carriage return is text).
        {"set level 3,-10", "get level 3h", "set level 3h0"},
        {"set level 4l", "get level 4l", "set level 4l0"},
        {"set codec logain 1", "get codec logain 1", "set codec logain 1,0"},
        {"set virtcentral 1", "get virtcent", "set virtcent 0"},
        {"set svfilt 200", "get svfilt 1q", "set svfilt 1q0.9"}, // no letter: nothing
        {"set label 1 A\rB", "get label 1", "set label 1 A\rB       "},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(only(sim->feed(c.command)), c.command);
        EXPECT_EQ(only(sim->feed(c.request)), c.reply) << c.command;
    }
    EXPECT_EQ(sim->store(0), seedStore(0));
    EXPECT_NE(sim->store(1), seedStore(1));
    sim->feed("set profile 0");
    EXPECT_EQ(only(sim->feed("get level 2h")), "set level 2h-5");
}

TEST(PreampSim, BadSetCommandsAreAnsweredAndChangeNothing) {
    auto sim = connectedSim();
    for (const std::string& line : std::vector<std::string>{"set filter 0,9q1", "set filter 4,4t2", "set filter 0,0t256", "set codec daclev 300",
          "set svfilt 7f1", "set label 3 X", "set codec pgalev 1,300", "set codec pga10+ 16",
          "set codec adcen 16", "set level -1,0,0", "set battmax 2,1", "set bogus 1",
          "set codec agc bogus 1,2", "set levels 0l1", "set label1 X", "set codec adcen5",
          "set svfilt 200f1", "set level 9,1," + std::string(300, '7')}) {
        const std::string reply = only(sim->feed(line));
        // Not an echo: the program would apply an echo during a read-back.
        EXPECT_EQ(reply.find("set "), std::string::npos) << line;
    }
    EXPECT_EQ(sim->store(0), seedStore(0));
}

// A level line without a letter stores its low end before it reads the high end, as the
// program does: a high end that cannot be read is refused with the low end kept.
TEST(PreampSim, LevelLowStaysWhenHighIsUnreadable) {
    auto sim = connectedSim();
    const double high = number(seedStore(0), "level 4h");
    EXPECT_EQ(only(sim->feed("set level 4,-3," + std::string(300, '9'))), "err");
    EXPECT_EQ(number(sim->store(0), "level 4l"), -3);
    EXPECT_EQ(number(sim->store(0), "level 4h"), high);
}

// A preamp that drops some commands: it answers them as usual and keeps its values.
TEST(PreampSimFaults, IgnoredSetLinesAreAnsweredButNotApplied) {
    SimConfig cfg;
    cfg.ignoreSet = {"set level 4l", "set profile 1"};
    auto sim = connectedSim(cfg);
    const double low = number(seedStore(0), "level 4l");
    EXPECT_EQ(only(sim->feed("set level 4l-40")), "set level 4l-40");
    EXPECT_EQ(only(sim->feed("get level 4l")), "set level 4l" + NumberText(low));
    EXPECT_EQ(only(sim->feed("set profile 1")), "set profile 1");
    EXPECT_EQ(sim->activeProfile(), 0);
    // Other lines, also other forms of the same value, still act.
    EXPECT_EQ(only(sim->feed("set level 4h-3")), "set level 4h-3");
    EXPECT_EQ(only(sim->feed("set level 4,-41,-4")), "set level 4,-41,-4");
    EXPECT_EQ(number(sim->store(0), "level 4l"), -41);
    EXPECT_EQ(number(sim->store(0), "level 4h"), -4);
    // A refused line is refused as usual.
    EXPECT_EQ(only(sim->feed("set level 4l" + std::string(300, '7'))), "err");
}

// A preamp whose store fails: the save is refused and the saved values stay as they were.
TEST(PreampSimFaults, ARefusedSaveKeepsNothing) {
    SimConfig cfg;
    cfg.refuseSave = true;
    auto sim = connectedSim(cfg);
    EXPECT_EQ(only(sim->feed("set level 0l-1")), "set level 0l-1");
    EXPECT_EQ(only(sim->feed("saveall")), "err");
    EXPECT_EQ(sim->savedStore(0), seedStore(0));
    EXPECT_EQ(number(sim->store(0), "level 0l"), -1);
}

TEST(PreampSim, SaveAllKeepsASnapshot) {
    auto sim = connectedSim();
    sim->feed("set level 0l-1");
    sim->feed("set profile 1");
    sim->feed("set svfilt 3q2");
    EXPECT_EQ(sim->savedStore(0), seedStore(0));
    EXPECT_EQ(only(sim->feed("saveall")), "ok");
    EXPECT_EQ(sim->savedStore(0), sim->store(0));
    EXPECT_EQ(sim->savedStore(1), sim->store(1));
    EXPECT_EQ(number(sim->savedStore(1), "svfilt 3q"), 2);
    sim->feed("set level 0l-2");
    EXPECT_EQ(number(sim->savedStore(1), "level 0l"), number(seedStore(1), "level 0l"));
    EXPECT_NE(sim->savedStore(1), sim->store(1));
}

TEST(PreampSim, StatusLinesCarryFiveMovingFields) {
    auto sim = connectedSim();
    std::vector<std::vector<double>> lines;
    for (int i = 0; i < 30; ++i) {
        std::string s = only(sim->feed("peaks"));
        std::vector<double> v;
        for (const char* word :
             {"bfm ", "out ", "AudioProcessorUsageMax: ", "AudioMemoryUsageMax: ", "Battery: "}) {
            ASSERT_TRUE(MatchPrefix(s, word)) << word << " in " << s;
            v.push_back(TakeNumber(s));
            EXPECT_GT(v.back(), 0);
        }
        EXPECT_TRUE(s.empty()) << s;
        EXPECT_EQ(v[3], double(int(v[3]))); // a block count
        if (!lines.empty()) {
            for (size_t f = 0; f < v.size(); ++f)
                EXPECT_NE(v[f], lines.back()[f]) << f;
        }
        lines.push_back(v);
    }
}

TEST(PreampSimFaults, DropEveryNthReplyButStillAct) {
    SimConfig cfg;
    cfg.dropEvery = 3;
    PreampSim sim(cfg);
    EXPECT_EQ(sim.feed("hpm").size(), 1u);
    EXPECT_EQ(sim.feed("id").size(), 1u);
    EXPECT_TRUE(sim.feed("set profile 1").empty()); // line 3: the reply is lost
    EXPECT_EQ(sim.activeProfile(), 1);
    EXPECT_EQ(sim.feed("get profile").size(), 1u);
    EXPECT_EQ(sim.feed("peaks").size(), 1u);
    EXPECT_TRUE(sim.feed("peaks").empty()); // line 6
}

TEST(PreampSimFaults, GarbageBeforeEveryNthReply) {
    SimConfig cfg;
    cfg.garbageEvery = 2;
    PreampSim sim(cfg);
    EXPECT_EQ(sim.feed("hpm").size(), 1u);
    const std::vector<std::string> second = sim.feed("id");
    ASSERT_EQ(second.size(), 2u);
    EXPECT_EQ(second[1], "id:ZEPH 2 Way");
    const std::string& g = second[0];
    EXPECT_FALSE(g.empty());
    EXPECT_EQ(g.find_first_of("\r\n"), std::string::npos);
    for (const char* word : {"set ", "id:", "bfm ", "out ", "Audio", "attery", "HPM-v1"})
        EXPECT_EQ(g.find(word), std::string::npos) << word;
    EXPECT_EQ(sim.feed("get options").size(), 1u);
}

// Which replies the fault spoils; that the program refuses each spoiled one is checked
// where the program and the simulator meet (the cross-check test).
TEST(PreampSimFaults, OutOfRangeRepliesReplaceTheGoodOnes) {
    for (uint8_t options : {0, 3}) {
        SimConfig cfg;
        cfg.options = options;
        auto good = connectedSim(cfg);
        cfg.outOfRangeEvery = 1;
        auto bad = connectedSim(cfg);
        for (const std::string& request : readBackList(options)) {
            const std::string goodReply = only(good->feed(request));
            const std::string badReply = only(bad->feed(request));
            EXPECT_TRUE(badReply.starts_with("set ")) << badReply;
            // Only values without a bad form come through unchanged, and the reply that
            // ends a profile's read-back always does.
            std::string rest = request;
            const bool keeps = request == "get virtcent" || request == "get battsplit" ||
                               request == "get tunescope" || MatchPrefix(rest, "get codec agc ") ||
                               MatchPrefix(rest, "get codec drc ");
            EXPECT_EQ(badReply == goodReply, keeps) << request << ": " << badReply;
        }
    }

    // Every second one: the first level reply is good, the second is not.
    SimConfig cfg;
    cfg.outOfRangeEvery = 2;
    auto sim = connectedSim(cfg);
    EXPECT_EQ(only(sim->feed("get level 0l")), "set level 0l-20.5");
    EXPECT_EQ(only(sim->feed("get level 0h")), "set level -1h-6.5");
    EXPECT_EQ(only(sim->feed("get virtcent")), "set virtcent 0.5");
    EXPECT_EQ(only(sim->feed("get level 1l")), "set level 1l-19.25");
    EXPECT_EQ(only(sim->feed("get codec dacgain")), "set codec dacgain 300,-1.5");
    EXPECT_EQ(only(sim->feed("get codec logain")), "set codec logain 0,-4");
    EXPECT_EQ(only(sim->feed("get codec logain")), "set codec logain 2,-4");
}

TEST(PreampSimFaults, HangupIsDueAfterNLines) {
    SimConfig cfg;
    cfg.hangupAfter = 2;
    PreampSim sim(cfg);
    sim.feed("hpm");
    EXPECT_FALSE(sim.hangupDue());
    sim.feed("id");
    EXPECT_TRUE(sim.hangupDue());
}
