// The simulated preamp's answers, driven line by line without any terminal.
#include "Errors.h"
#include "Helpers.h"
#include "NumberText.h"
#include "PreampSim.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

using namespace hpm;

namespace {

// The read-back list the program sends for a profile, written out here on its own so
// that the simulator is checked against the list, not against itself.
std::vector<std::string> readbackList(uint8_t options) {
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

// A profile object of the program's own kind, to apply the simulator's replies to.
struct Receiver {
    explicit Receiver(uint8_t model) {
        session.ModelImage = model;
        settings = std::make_unique<clsSettings>(session);
    }
    PreampSession session;
    std::unique_ptr<clsSettings> settings;
};

// The record the program should hold after reading `from` into a fresh object with the
// given options: the values that the list reads, a fresh object's values elsewhere.
PreampSettings expectedAfterReadback(const PreampSettings& from, uint8_t options) {
    PreampSettings e = Receiver(from.model).settings->Settings();
    e.levels = from.levels;
    e.virtCent = from.virtCent;
    e.svFilters = from.svFilters;
    e.bridgeFilt = from.bridgeFilt;
    e.faceFilt = from.faceFilt;
    e.micFilt = from.micFilt;
    e.brfaFilt = from.brfaFilt;
    e.finalFilt = from.finalFilt;
    if (options & 1) {
        e.adcFlags = from.adcFlags;
        e.adcLevel = from.adcLevel;
        e.dacLevel = from.dacLevel;
        e.pgaFlags = from.pgaFlags;
    } else {
        e.routing = from.routing;
        e.adcGain = from.adcGain;
        e.pgaGain = from.pgaGain;
        e.dacGain = from.dacGain;
        e.lineOutGain = from.lineOutGain;
    }
    e.battLow = from.battLow;
    e.battSplit = from.battSplit;
    if (options & 2) {
        e.battDead = from.battDead;
        e.battMax = from.battMax;
        e.tunerPair = from.tunerPair;
        e.tunerMatch = from.tunerMatch;
        e.tuneScope = from.tuneScope;
        e.labels = from.labels;
    }
    return e;
}

// The number at the end of a reply line.
double lastNumber(const std::string& line) {
    std::string tail = line.substr(line.find_last_not_of("-.0123456789") + 1);
    return TakeNumber(tail);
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

TEST(PreampSim, IdentificationOptionsAndModel) {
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
        EXPECT_EQ(int(sim->settings(0).model), c.model);
        EXPECT_EQ(int(sim->settings(1).model), c.model);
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

TEST(PreampSim, SeededProfilesDifferInEveryValueTheProtocolCarries) {
    const PreampSettings f = PreampSim::seedSettings(0, 2);
    const PreampSettings u = PreampSim::seedSettings(1, 2);
    const auto differ = [](const auto& a, const auto& b, const char* what) {
        for (size_t i = 0; i < a.size(); ++i)
            EXPECT_NE(a[i], b[i]) << what << " " << i;
    };
    for (int k = 0; k < kLevelSlots; ++k) {
        EXPECT_NE(f.levels[k].low, u.levels[k].low);
        EXPECT_NE(f.levels[k].high, u.levels[k].high);
    }
    for (int g = 0; g <= 4; ++g)
        for (size_t e = 0; e < f.filterSet(g).size(); ++e) {
            const FilterRec& a = f.filterSet(g)[e];
            const FilterRec& b = u.filterSet(g)[e];
            EXPECT_NE(a.filterType, b.filterType);
            EXPECT_NE(a.filterFreq, b.filterFreq);
            EXPECT_NE(a.filterQ, b.filterQ);
            EXPECT_NE(a.filterdB, b.filterdB);
        }
    for (int i = 0; i < kSvFilters; ++i) {
        EXPECT_NE(f.svFilters[i].freq, u.svFilters[i].freq);
        EXPECT_NE(f.svFilters[i].Q, u.svFilters[i].Q);
    }
    differ(f.adcLevel, u.adcLevel, "adcLevel");
    differ(f.routing, u.routing, "routing");
    differ(f.adcGain, u.adcGain, "adcGain");
    differ(f.pgaGain, u.pgaGain, "pgaGain");
    differ(f.lineOutGain, u.lineOutGain, "lineOutGain");
    differ(f.battLow, u.battLow, "battLow");
    differ(f.battDead, u.battDead, "battDead");
    differ(f.battMax, u.battMax, "battMax");
    differ(f.labels, u.labels, "labels");
    EXPECT_NE(f.adcFlags & 0x0F, u.adcFlags & 0x0F);
    EXPECT_NE(f.adcFlags >> 4, u.adcFlags >> 4);
    EXPECT_NE(f.pgaFlags & 0x0F, u.pgaFlags & 0x0F);
    EXPECT_NE(f.pgaFlags >> 4, u.pgaFlags >> 4);
    EXPECT_NE(f.dacLevel, u.dacLevel);
    EXPECT_NE(f.dacGain, u.dacGain);
    EXPECT_NE(f.virtCent, u.virtCent);
    EXPECT_NE(f.battSplit, u.battSplit);
    EXPECT_NE(f.tuneScope, u.tuneScope);
    EXPECT_NE(f.tunerPair, u.tunerPair);
    EXPECT_NE(f.tunerMatch, u.tunerMatch);
    EXPECT_NE(PreampSim::seedExtras(0), PreampSim::seedExtras(1));
}

class PreampSimReadback : public ::testing::TestWithParam<int> {};

// Every request of the read-back list gets one "set " line, and the program's own parser
// rebuilds both profiles from those lines.
TEST_P(PreampSimReadback, RebuildsBothProfiles) {
    const uint8_t options = uint8_t(GetParam());
    SimConfig cfg;
    cfg.model = 3;
    cfg.options = options;
    auto sim = connectedSim(cfg);
    const std::vector<std::string> list = readbackList(options);
    ASSERT_EQ(list.size(), options == 0 ? 160u : options == 1 ? 133u : 146u);

    for (int profile : {0, 1}) {
        SCOPED_TRACE(profile);
        EXPECT_EQ(only(sim->feed("set profile " + IntText(profile))),
                  "set profile " + IntText(profile));
        const PreampSettings& stored = sim->settings(profile);
        const SimExtras& extras = sim->extras(profile);
        Receiver all(3);
        for (const std::string& request : list) {
            SCOPED_TRACE(request);
            const std::vector<std::string> replies = sim->feed(request);
            ASSERT_EQ(replies.size(), 1u);
            const std::string& reply = replies.front();
            EXPECT_TRUE(reply.starts_with("set ")) << reply;
            EXPECT_EQ(reply.find_first_of("\r\n"), std::string::npos);

            // Values the record has no field for are the simulator's own.
            std::string r = request;
            int k = 0;
            if (MatchPrefix(r, "get svfilt ") && (r[0] == '3' || r[0] == '4')) {
                const SvFilter& sv = extras.svFilters[size_t(r[0] - '3')];
                EXPECT_EQ(lastNumber(reply), r[1] == 'f' ? sv.freq : sv.Q);
                EXPECT_THROW(all.settings->Received(reply, true), SubscriptError);
                continue;
            }
            if (MatchPrefix(r, "get codec pgalev ")) {
                k = int(TakeNumber(r));
                EXPECT_EQ(lastNumber(reply), extras.pgaLevel[size_t(k)]);
            } else if (MatchPrefix(r, "get codec agc ")) {
                const std::string name = r.substr(0, r.find(' '));
                k = r.back() - '0';
                EXPECT_EQ(lastNumber(reply), extras.agc.at(name)[size_t(k)]);
            } else if (MatchPrefix(r, "get codec drc ")) {
                EXPECT_EQ(lastNumber(reply), extras.drc.at(r));
            } else {
                // A reply alone changes a fresh record: it carries a stored value.
                Receiver one(3);
                one.settings->Received(reply, true);
                EXPECT_NE(one.settings->Settings(), Receiver(3).settings->Settings());
            }
            all.settings->Received(reply, true);
        }
        EXPECT_EQ(all.settings->Settings(), expectedAfterReadback(stored, options));
    }
}

INSTANTIATE_TEST_SUITE_P(Options, PreampSimReadback, ::testing::Values(0, 1, 3));

TEST(PreampSim, RequestsOutsideTheListGetOneReply) {
    auto sim = connectedSim();
    for (const char* line : {"get level 8l", "get filter 4,4t", "get filter 0,0x", "get svfilt 5f",
                             "get codec adclev 3", "get label 3", "get nothing", "get ", "bogus",
                             "", "Set level 0,1,2"}) {
        const std::vector<std::string> replies = sim->feed(line);
        ASSERT_EQ(replies.size(), 1u) << line;
        EXPECT_FALSE(replies[0].starts_with("set ")) << line;
    }
    EXPECT_EQ(sim->settings(0), PreampSim::seedSettings(0, 2));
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
        {"set level 5,-7.25,3", "get level 5l", "set level 5l-7.25"},
        {"set filter 3,2f1234.5", "get filter 3,2f", "set filter 3,2f1234.5"},
        {"set filter 2,0,6,440,2.5,-3", "get filter 2,0q", "set filter 2,0q2.5"},
        {"set svfilt 1q0.9", "get svfilt 1q", "set svfilt 1q0.9"},
        {"set svfilt 4f6000", "get svfilt 4f", "set svfilt 4f6000"},
        {"set codec adcgain 1,2.5", "get codec adcgain 1", "set codec adcgain 1,2.5"},
        {"set codec micbias 4", "get codec micbias", "set codec micbias 4"},
        {"set codec pgalev 2,77", "get codec pgalev 2", "set codec pgalev 2,77"},
        {"set codec agc maxgain 1,9", "get codec agc maxgain 1", "set codec agc maxgain 1,9"},
        {"set codec drc hold 11", "get codec drc hold", "set codec drc hold 11"},
        {"set label 2 Gig", "get label 2", "set label 2 Gig       "},
        {"set virtcent 0.625", "get virtcent", "set virtcent 0.625"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(only(sim->feed(c.command)), c.command);
        EXPECT_EQ(only(sim->feed(c.request)), c.reply) << c.command;
    }
    EXPECT_EQ(sim->settings(0), PreampSim::seedSettings(0, 2));
    EXPECT_EQ(sim->extras(0), PreampSim::seedExtras(0));
    EXPECT_NE(sim->settings(1), PreampSim::seedSettings(1, 2));
    sim->feed("set profile 0");
    EXPECT_EQ(only(sim->feed("get level 2h")),
              "set level 2h" + NumberText(PreampSim::seedSettings(0, 2).levels[2].high));
}

TEST(PreampSim, BadSetCommandsAreAnsweredAndChangeNothing) {
    auto sim = connectedSim();
    for (const char* line : {"set filter 0,9q1", "set codec daclev 300", "set svfilt 7f1",
                             "set label 3 X", "set codec pgalev 1,300", "set codec pga10+ 16"}) {
        const std::string reply = only(sim->feed(line));
        // Not an echo: the program would apply an echo during a read-back.
        EXPECT_EQ(reply.find("set "), std::string::npos) << line;
    }
    EXPECT_EQ(sim->settings(0), PreampSim::seedSettings(0, 2));
    EXPECT_EQ(sim->extras(0), PreampSim::seedExtras(0));
}

TEST(PreampSim, SaveAllKeepsASnapshot) {
    auto sim = connectedSim();
    sim->feed("set level 0l-1");
    sim->feed("set profile 1");
    sim->feed("set svfilt 3q2");
    EXPECT_EQ(sim->savedSettings(0), PreampSim::seedSettings(0, 2));
    EXPECT_EQ(only(sim->feed("saveall")), "ok");
    EXPECT_EQ(sim->savedSettings(0), sim->settings(0));
    EXPECT_EQ(sim->savedSettings(1), sim->settings(1));
    EXPECT_EQ(sim->savedExtras(1).svFilters[0].Q, 2);
    sim->feed("set level 0l-2");
    EXPECT_EQ(sim->savedSettings(1).levels[0].low, PreampSim::seedSettings(1, 2).levels[0].low);
    EXPECT_NE(sim->savedSettings(1), sim->settings(1));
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

TEST(PreampSimFaults, OutOfRangeRepliesAreRejectedByTheParser) {
    for (uint8_t options : {0, 3}) {
        SimConfig cfg;
        cfg.options = options;
        cfg.outOfRangeEvery = 1;
        auto sim = connectedSim(cfg);
        int bad = 0;
        for (const std::string& request : readbackList(options)) {
            SCOPED_TRACE(request);
            const std::string reply = only(sim->feed(request));
            EXPECT_TRUE(reply.starts_with("set ")) << reply;
            Receiver r(2);
            try {
                r.settings->Received(reply, true);
            } catch (const SubscriptError&) {
                ++bad;
                continue;
            } catch (const OverflowError&) {
                ++bad;
                continue;
            }
            // Only requests whose value has no bad form come through, and the reply that
            // ends a profile's read-back always does.
            std::string rest = request;
            EXPECT_TRUE(request == "get virtcent" || request == "get battsplit" ||
                        request == "get tunescope" || MatchPrefix(rest, "get codec agc ") ||
                        MatchPrefix(rest, "get codec drc "));
        }
        EXPECT_GT(bad, 100);
    }

    // Every second one: the first level reply is good, the second is not.
    SimConfig cfg;
    cfg.outOfRangeEvery = 2;
    auto sim = connectedSim(cfg);
    EXPECT_EQ(only(sim->feed("get level 0l")), "set level 0l-20.5");
    Receiver r(2);
    EXPECT_THROW(r.settings->Received(only(sim->feed("get level 0h")), true), OverflowError);
    EXPECT_EQ(only(sim->feed("get virtcent")), "set virtcent 0.5");
    EXPECT_EQ(only(sim->feed("get level 1l")), "set level 1l-19.25");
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
