// SPDX-FileCopyrightText: 2026 The Harlowe Digital Preamp Manager developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The program's settings model and the simulator are two separate readings of the
// protocol. Both take the same "set " lines; then the simulator's answers to the program's
// read-back list must match the program's record field by field. A value that either side
// puts in the wrong place (a filter set, a letter, a channel, a doubled gain) shows here.
#include "../sim/sim_record.h"

#include "common/Errors.h"
#include "common/NumberText.h"
#include "session/PreampSession.h"
#include "session/ReadBack.h"
#include "settings/ProfileSettings.h"
#include "sim/PreampSim.h"

#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>
#include <vector>

using namespace hpm;
using hpm::test::RecordField;
using hpm::test::recordFields;

namespace {

// Numbers for the table, each different from every other in both profiles, so a value
// stored in the wrong place can never pass for the right one.
class DistinctValues {
public:
    explicit DistinctValues(int profile)
        : realBase_(1000.0 * profile), byte_(1 + 120 * profile), nibble_(1 + 7 * profile) {}
    std::string real() {
        ++reals_;
        const double v = realBase_ + 0.25 + 1.5 * reals_;
        return NumberText(reals_ % 2 ? -v : v);
    }
    std::string byte() { return IntText(byte_++); }
    std::string nibble() { return IntText(nibble_++); }

private:
    double realBase_;
    int reals_ = 0;
    int byte_;
    int nibble_;
};

// "set " lines that give every value of the record in one profile, in every form the
// grammar has: a letter per value or all values at once, a final filter set addressed by
// another number, a word run on into its number, an unused channel, labels short and long.
std::vector<std::string> setLines(int profile) {
    DistinctValues v(profile);
    std::vector<std::string> l;
    const auto at = [](int i) { return IntText(i); };
    for (int k = 0; k <= 7; ++k) {
        if (k % 2 == 0) {
            l.push_back("set level " + at(k) + "," + v.real() + "," + v.real());
        } else {
            l.push_back("set level " + at(k) + "l" + v.real());
            l.push_back("set level " + at(k) + "h" + v.real());
        }
    }
    for (int g = 0; g <= 4; ++g) {
        for (int e = 0; e <= (g == 4 ? 3 : 4); ++e) {
            const std::string head = "set filter " + at(g == 4 && e == 2 ? 7 : g) + "," + at(e);
            if ((g + e) % 2 == 0) {
                l.push_back(head + "," + v.byte() + "," + v.real() + "," + v.real() + "," +
                            v.real());
            } else {
                l.push_back(head + "t" + v.byte());
                for (const char* letter : {"f", "q", "d"})
                    l.push_back(head + letter + v.real());
            }
        }
    }
    for (int i = 0; i <= 2; ++i) {
        const std::string head = i == 1 ? "set svfilt" : "set svfilt ";
        l.push_back(head + at(i) + "f" + v.real());
        l.push_back(head + at(i) + "q" + v.real());
    }
    // ADAU1372
    for (int k = 0; k <= 2; ++k)
        l.push_back("set codec adclev " + at(k) + "," + v.byte());
    for (const char* word : {"adcen ", "micbias ", "pgaen ", "pga10+ "})
        l.push_back(std::string("set codec ") + word + v.nibble());
    l.push_back("set codec daclev " + v.byte());
    // TLV320AIC3254
    for (int k = 0; k <= 1; ++k) {
        l.push_back("set codec route " + at(k) + "," + v.byte());
        for (const char* word : {"adcgain ", "pgagain ", "logain "})
            l.push_back(std::string("set codec ") + word + at(k) + "," + v.real());
    }
    l.push_back("set codec dacgain 1," + v.real());
    for (int k = 0; k <= 1; ++k)
        for (const char* word : {"battlow ", "battdead ", "battmax "})
            l.push_back(std::string("set ") + word + at(k) + "," + v.real());
    l.push_back("set battsplit " + v.real());
    l.push_back("set tunescope " + v.real());
    l.push_back("set tunerpair " + v.byte());
    l.push_back("set tunermatch " + v.byte());
    l.push_back("set virtcent " + v.real());
    l.push_back(profile == 0 ? "set label 1 Hall" : "set label 1 Gig");
    l.push_back(profile == 0 ? "set label 2 Twelve chars" : "set label 2 Longer still");
    return l;
}

// Lines as the link writes them: split at line feeds, carriage returns dropped.
std::vector<std::string> linesOf(const std::string& text) {
    std::vector<std::string> out;
    std::string line;
    for (char c : text) {
        if (c == '\n') {
            out.push_back(line);
            line.clear();
        } else if (c != '\r') {
            line += c;
        }
    }
    if (!line.empty()) out.push_back(line);
    return out;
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

double lastNumber(const std::string& text) {
    const size_t from = text.find_last_not_of("-.0123456789");
    return std::stod(from == std::string::npos ? text : text.substr(from + 1));
}

std::string only(const std::vector<std::string>& replies) {
    EXPECT_EQ(replies.size(), 1u);
    return replies.empty() ? std::string() : replies.front();
}

// The program's side (its settings model, sending what it stores) wired to the simulator.
struct BothSides {
    PreampSession session;
    // Both line-out channels in one answer to the bare request, so every value is compared.
    PreampSim sim{[] {
        SimConfig config;
        config.bothLineOutChannels = true;
        return config;
    }()};
    std::vector<std::string> answers; // the simulator's replies to what the program sent

    BothSides() {
        session.modelImage = 2;
        session.replaceProfiles();
        session.send = [this](const std::string& text) {
            for (const std::string& line : linesOf(text))
                answers.push_back(only(sim.feed(line)));
        };
        EXPECT_EQ(only(sim.feed("hpm")), "HPM-v1");
    }
};

// Asks the simulator for every value of the active profile with the program's own
// read-back lists (both codecs, extended group) and compares each with the record.
void compareThroughReadBack(PreampSim& sim, const PreampSettings& record) {
    const std::vector<RecordField> fields = recordFields();
    std::map<std::string, const RecordField*> byKey;
    for (const RecordField& f : fields)
        byKey[f.key] = &f;
    std::set<std::string> compared;
    for (uint8_t options : {kOptionExtended, uint8_t(kOptionAdau1372 | kOptionExtended)}) {
        for (const std::string& request : ReadBackCommands(options)) {
            const std::string address = request.substr(std::string("get ").size());
            const std::vector<std::string> commands = commandsOf(only(sim.feed(request)));
            for (size_t c = 0; c < commands.size(); ++c) {
                // Asked without a channel, each channel comes as a command of its own.
                const std::string key = commands.size() > 1
                                            ? address + " " + IntText(static_cast<long long>(c))
                                            : address;
                const std::string head = "set " + key;
                ASSERT_TRUE(commands[c].starts_with(head)) << request << ": " << commands[c];
                const std::string rest = commands[c].substr(head.size());
                const auto field = byKey.find(key);
                if (field == byKey.end()) continue; // a value the record has no field for
                const SimValue programs = field->second->read(record);
                const SimValue simulators = std::holds_alternative<std::string>(programs)
                                                ? SimValue(rest.substr(1))
                                                : SimValue(lastNumber(rest));
                EXPECT_EQ(programs, simulators) << key << " (simulator: " << commands[c] << ")";
                compared.insert(key);
            }
        }
    }
    for (const RecordField& f : fields)
        EXPECT_TRUE(compared.contains(f.key)) << f.key << " is never read back";
}

} // namespace

TEST(CrossCheck, TheSameSetLinesGiveTheSameValuesOnBothSides) {
    BothSides both;
    for (int p : {0, 1}) {
        both.session.transmit("set profile " + IntText(p));
        for (const std::string& line : setLines(p)) {
            both.answers.clear();
            // As a dialog does it: the program stores the value and sends the line.
            both.session.profiles[size_t(p)]->received(line, false);
            EXPECT_EQ(both.answers, std::vector<std::string>{line}) << "the simulator refused it";
        }
    }
    for (int p : {0, 1}) {
        SCOPED_TRACE("profile " + IntText(p));
        ASSERT_EQ(only(both.sim.feed("set profile " + IntText(p))), "set profile " + IntText(p));
        compareThroughReadBack(both.sim, both.session.profiles[size_t(p)]->settings());
    }
}

// Every reply that the out-of-range fault spoils is one the program refuses, and refusing
// it leaves the record as it was: a read-back under that fault stores nothing wrong.
TEST(CrossCheck, SpoiledRepliesAreRefusedByTheProgram) {
    for (uint8_t options : {uint8_t(0), uint8_t(kOptionAdau1372 | kOptionExtended)}) {
        SimConfig config;
        config.options = options;
        PreampSim good(config);
        config.outOfRangeEvery = 1;
        PreampSim spoiling(config);
        good.feed("hpm");
        spoiling.feed("hpm");
        PreampSession session;
        session.modelImage = 2;
        ProfileSettings fresh(session);
        const PreampSettings untouched = fresh.settings();
        int spoiled = 0;
        for (const std::string& request : ReadBackCommands(options)) {
            const std::string reply = only(spoiling.feed(request));
            if (reply == only(good.feed(request))) continue;
            ++spoiled;
            bool refused = false;
            try {
                fresh.received(reply, true);
            } catch (const SubscriptError&) {
                refused = true;
            } catch (const OverflowError&) {
                refused = true;
            }
            EXPECT_TRUE(refused) << reply;
            EXPECT_EQ(fresh.settings(), untouched) << reply;
        }
        EXPECT_GT(spoiled, 100) << "options " << int(options);
    }
}
