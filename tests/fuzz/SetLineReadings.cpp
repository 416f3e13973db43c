// SPDX-FileCopyrightText: 2026 The Harlowe Digital Preamp Manager developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "SetLineReadings.h"

#include "common/Errors.h"
#include "common/Helpers.h"
#include "common/NumberText.h"
#include "session/PreampSession.h"
#include "settings/ProfileSettings.h"
#include "sim/SimGrammar.h"
#include "sim/SimStore.h"

#include <map>
#include <variant>

namespace hpm::fuzz {

namespace {

// The program's record under the simulator's names, for the values both keep. The
// simulator also keeps values the program has no field for (the state-variable filters 3
// and 4, the PGA levels, the automatic-gain and dynamic-range controls); they have no
// key here and are compared by what the program does with them (nothing).
SimStore KeysOf(const PreampSettings& r) {
    SimStore k;
    // Keys take the form "word index" and a one-letter suffix, so at("level", 3) + "l" gives
    // "level 3l", the low end of level slot 3.
    const auto at = [](const char* word, int i) { return std::string(word) + " " + IntText(i); };
    for (int i = 0; i < kLevelSlots; ++i) {
        k[at("level", i) + "l"] = r.levels[size_t(i)].low;
        k[at("level", i) + "h"] = r.levels[size_t(i)].high;
    }
    // Filter groups 0 to 4 each give their own number of entries; entry 5 of group 2 gives "filter
    // 2,5" followed by t, f, q or d.
    for (int g = 0; g <= 4; ++g) {
        const auto set = r.filterSet(g);
        for (size_t e = 0; e < set.size(); ++e) {
            const std::string key = at("filter", g) + "," + IntText(static_cast<long long>(e));
            k[key + "t"] = double(set[e].filterType);
            k[key + "f"] = set[e].filterFreq;
            k[key + "q"] = set[e].filterQ;
            k[key + "d"] = set[e].filterdB;
        }
    }
    for (int i = 0; i < kSvFilters; ++i) {
        k[at("svfilt", i) + "f"] = r.svFilters[size_t(i)].freq;
        k[at("svfilt", i) + "q"] = r.svFilters[size_t(i)].Q;
    }
    // Each flag byte is split into its two nibbles: an adcFlags of 0x35 gives "codec adcen" 5 and
    // "codec micbias" 3, and RecordOf joins them back together.
    k["codec adcen"] = double(r.adcFlags & 0x0F);
    k["codec micbias"] = double(r.adcFlags >> 4);
    k["codec pgaen"] = double(r.pgaFlags & 0x0F);
    k["codec pga10+"] = double(r.pgaFlags >> 4);
    k["codec daclev"] = double(r.dacLevel);
    for (int i = 0; i < 3; ++i)
        k[at("codec adclev", i)] = double(r.adcLevel[size_t(i)]);
    for (int i = 0; i < 2; ++i) {
        const size_t u = size_t(i);
        k[at("codec route", i)] = double(r.routing[u]);
        // The record keeps these gains doubled; the wire and the preamp do not.
        k[at("codec adcgain", i)] = r.adcGain[u] / 2;
        k[at("codec pgagain", i)] = r.pgaGain[u] / 2;
        k[at("codec logain", i)] = r.lineOutGain[u];
        k[at("battlow", i)] = r.battLow[u];
        k[at("battdead", i)] = r.battDead[u];
        k[at("battmax", i)] = r.battMax[u];
        // Label keys count from 1 while the array counts from 0, so labels[0] is "label 1".
        k[at("label", i + 1)] = r.labels[u];
    }
    k["codec dacgain"] = r.dacGain / 2;
    k["battsplit"] = r.battSplit;
    k["virtcent"] = r.virtCent;
    k["tunescope"] = r.tuneScope;
    k["tunerpair"] = double(r.tunerPair);
    k["tunermatch"] = double(r.tunerMatch);
    return k;
}

// A key missing from the store makes at() throw std::out_of_range, and a key holding text makes
// std::get throw std::bad_variant_access; either one escapes the fuzz target.
double Number(const SimStore& s, const std::string& key) {
    return std::get<double>(s.at(key));
}

// The simulator's values as a program record: the inverse of KeysOf.
PreampSettings RecordOf(const SimStore& s) {
    PreampSettings r;
    const auto at = [](const char* word, int i) { return std::string(word) + " " + IntText(i); };
    // Fields stored as bytes in the record are converted from the store's double with a plain
    // uint8_t cast.
    const auto byte = [&s](const std::string& key) { return uint8_t(Number(s, key)); };
    for (int i = 0; i < kLevelSlots; ++i)
        r.levels[size_t(i)] = {Number(s, at("level", i) + "l"), Number(s, at("level", i) + "h")};
    for (int g = 0; g <= 4; ++g) {
        auto set = r.filterSet(g);
        for (size_t e = 0; e < set.size(); ++e) {
            const std::string key = at("filter", g) + "," + IntText(static_cast<long long>(e));
            set[e] = {byte(key + "t"), Number(s, key + "f"), Number(s, key + "q"),
                      Number(s, key + "d")};
        }
    }
    for (int i = 0; i < kSvFilters; ++i)
        r.svFilters[size_t(i)] = {Number(s, at("svfilt", i) + "f"), Number(s, at("svfilt", i) + "q")};
    r.adcFlags = uint8_t(byte("codec adcen") | byte("codec micbias") << 4);
    r.pgaFlags = uint8_t(byte("codec pgaen") | byte("codec pga10+") << 4);
    r.dacLevel = byte("codec daclev");
    for (int i = 0; i < 3; ++i)
        r.adcLevel[size_t(i)] = byte(at("codec adclev", i));
    for (int i = 0; i < 2; ++i) {
        const size_t u = size_t(i);
        r.routing[u] = byte(at("codec route", i));
        // The store's gain is doubled again here, undoing the halving in KeysOf, so a wire gain of
        // 3 becomes 6 in the record.
        r.adcGain[u] = 2 * Number(s, at("codec adcgain", i));
        r.pgaGain[u] = 2 * Number(s, at("codec pgagain", i));
        r.lineOutGain[u] = Number(s, at("codec logain", i));
        r.battLow[u] = Number(s, at("battlow", i));
        r.battDead[u] = Number(s, at("battdead", i));
        r.battMax[u] = Number(s, at("battmax", i));
        // Only the label keys hold text; every other key is read as a double.
        r.labels[u] = std::get<std::string>(s.at(at("label", i + 1)));
    }
    r.dacGain = 2 * Number(s, "codec dacgain");
    r.battSplit = Number(s, "battsplit");
    r.virtCent = Number(s, "virtcent");
    r.tuneScope = Number(s, "tunescope");
    r.tunerPair = byte("tunerpair");
    r.tunerMatch = byte("tunermatch");
    return r;
}

// Text is quoted, and any byte outside printable ASCII, along with the quote and the backslash, is
// written as \x and two hex digits; a tab comes out as \x09. Numbers are written through
// NumberText.
std::string Shown(const SimValue& v) {
    if (const auto* text = std::get_if<std::string>(&v)) {
        std::string out = "\"";
        for (unsigned char c : *text) {
            if (c >= 0x20 && c < 0x7f && c != '"' && c != '\\') {
                out += char(c);
            } else {
                static const char hex[] = "0123456789abcdef";
                out += "\\x";
                out += hex[c >> 4];
                out += hex[c & 15];
            }
        }
        return out + "\"";
    }
    return NumberText(std::get<double>(v));
}

// Values of different kinds never match. Doubles are compared with ==, so a NaN on both sides
// counts as a difference, while 0.0 and -0.0 count as the same.
bool SameValue(const SimValue& a, const SimValue& b) {
    if (a.index() != b.index()) return false;
    if (const auto* x = std::get_if<double>(&a)) return *x == std::get<double>(b);
    return std::get<std::string>(a) == std::get<std::string>(b);
}

// The record is taken even after a refusal, so any value stored before the fault still shows up in
// the comparison.
struct ProgramReading {
    bool refused = false;
    std::string why;
    PreampSettings record;
};

ProgramReading ReadByProgram(const std::string& line, const PreampSettings& start) {
    PreampSession session;
    // Output to the preamp is thrown away; the parser alone is tested.
    session.send = [](const std::string&) {};
    ProfileSettings profile(session);
    // The record is seeded before the line is read, so a line that changes nothing leaves
    // startRecord as it was.
    profile.replaceSettings(start);
    ProgramReading out;
    try {
        profile.received(line, true);
    } catch (const SubscriptError& e) {
        out.refused = true;
        out.why = e.what();
    } catch (const OverflowError& e) {
        out.refused = true;
        out.why = e.what();
    }
    out.record = profile.settings();
    return out;
}

// Words for values that only the preamp keeps: the program reads the line and stores
// nothing, and may refuse an address that the preamp takes (or take one it refuses).
bool OnlyThePreampKeeps(const std::string& line, const SimSetLine& sim, const SimStore& programKeys) {
    // These three prefixes count as preamp-only whatever either reader decides about the address.
    for (const char* word : {"set codec pgalev", "set codec agc", "set codec drc"})
        if (line.starts_with(word)) return true;
    // Otherwise a line counts only when the simulator stores values and none of their keys is one
    // the program keeps.
    if (sim.outcome != SimSetLine::Outcome::Store || sim.values.empty()) return false;
    for (const auto& [key, value] : sim.values)
        if (programKeys.contains(key)) return false;
    return true;
}

} // namespace

std::string SetLineFromBytes(const std::string& bytes) {
    // Bytes without a line feed are taken whole, since substr with npos runs to the end.
    std::string line = "set " + bytes.substr(0, bytes.find('\n'));
    // The carriage return is dropped only before a line feed: bytes "x\r" with no line feed keep
    // it.
    if (!line.empty() && line.back() == '\r' && bytes.find('\n') != std::string::npos)
        line.pop_back();
    // The search starts at 4, past the leading "set ", so "a 1 set b 2" becomes "set a 1 " with
    // its trailing space kept.
    const size_t second = line.find("set ", 4);
    if (second != std::string::npos) line.resize(second);
    return line;
}

std::string CompareSetLine(const std::string& line) {
    // Both sides start from the simulator's user profile; worked out once, as a fuzzer
    // runs this a few million times.
    static const SimStore start = seedStore(1);
    static const PreampSettings startRecord = RecordOf(start);
    const ProgramReading program = ReadByProgram(line, startRecord);

    // The simulator reads the line on its own, and its values are then applied to a copy of the
    // start store.
    const SimSetLine sim = readSetLine(line);
    const bool simRefused = sim.outcome == SimSetLine::Outcome::Refused;
    // A refused line may have stored a value before its fault, as the program's may.
    const bool simStores = sim.outcome != SimSetLine::Outcome::Unknown && !sim.values.empty();
    SimStore simValues;
    if (simStores) {
        simValues = start;
        for (const auto& [key, value] : sim.values)
            simValues.at(key) = value;
    }
    const PreampSettings simRecord = simStores ? RecordOf(simValues) : startRecord;
    static const SimStore programKeys = KeysOf(startRecord);
    const bool preampOnly = OnlyThePreampKeeps(line, sim, programKeys);
    // A preamp-only line passes whatever the two refusals are, but the program's record must then
    // equal the start record exactly.
    const bool sameOutcome = program.refused == simRefused || preampOnly;
    // An empty result means both readers agree.
    if (sameOutcome && program.record == (preampOnly ? startRecord : simRecord)) return {};

    // They differ: say how, value by value, under the simulator's names.
    std::string out;
    if (!sameOutcome)
        out += std::string("program ") +
               (program.refused ? "refuses (" + program.why + ")" : "takes") + ", simulator " +
               (simRefused ? "refuses" : "takes") + "\n";
    if (preampOnly) out += "a value only the preamp keeps changed the program's record\n";
    const SimStore mine = KeysOf(program.record);
    const SimStore theirs = KeysOf(simRecord);
    // Both maps come from KeysOf and so share the same keys. Each differing value is listed with
    // its starting value from programKeys.
    for (const auto& [key, value] : mine)
        if (!SameValue(value, theirs.at(key)))
            out += key + ": program " + Shown(value) + ", simulator " + Shown(theirs.at(key)) +
                   " (was " + Shown(programKeys.at(key)) + ")\n";
    // The line itself is escaped the same way as a text value, so control bytes from the fuzzer
    // print readably.
    return "line " + Shown(SimValue(line)) + ":\n" + out;
}

} // namespace hpm::fuzz
