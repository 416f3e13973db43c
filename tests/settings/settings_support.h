// SPDX-FileCopyrightText: 2026 The Harlowe Digital Preamp Manager developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// Shared pieces of the settings tests: a session that records what it sends, a field-by-
// field record comparison that names only the fields that differ, and record generators.
#include "RecordingSession.h"
#include "session/PreampSession.h"
#include "settings/PreampSettings.h"
#include "settings/ProfileSettings.h"

#include <gtest/gtest.h>

#include <charconv>
#include <random>
#include <sstream>
#include <string>
#include <vector>

namespace hpm::test {

// Shortest text that reads back as exactly the same double: diagnostics must never show
// two different values alike.
inline std::string Exact(double v) {
    // Plain std::to_chars with no format or precision writes the shortest text that parses back to
    // the same double, so 0.1 prints as "0.1" and its neighbour as 0.10000000000000002; 64
    // characters is more than any double needs.
    char buf[64];
    auto res = std::to_chars(buf, buf + sizeof buf, v);
    return std::string(buf, res.ptr);
}

inline std::string Bytes(const std::string& s) {
    std::ostringstream out;
    out << '"';
    // Reading as unsigned char keeps bytes of 128 and above positive: 0xE9 prints as \xe9 and a
    // NUL as \x0, with lowercase hex and no padding, while printable ASCII other than quote and
    // backslash passes through.
    for (unsigned char c : s) {
        if (c >= 32 && c < 127 && c != '"' && c != '\\')
            out << c;
        else
            out << "\\x" << std::hex << int(c) << std::dec;
    }
    out << '"';
    return out.str();
}

// One "name=value" line per field, in record order.
inline std::vector<std::string> FieldLines(const PreampSettings& r) {
    std::vector<std::string> lines;
    auto add = [&](const std::string& name, const std::string& value) {
        lines.push_back(name + "=" + value);
    };
    auto idx = [](const char* name, int i) {
        return std::string(name) + "[" + std::to_string(i) + "]";
    };
    // Field names are built here, so a renamed field in PreampSettings needs its name changed by
    // hand to keep failure messages readable.
    for (int k = 0; k < kLevelSlots; ++k) {
        add(idx("levels", k) + ".low", Exact(r.levels[k].low));
        add(idx("levels", k) + ".high", Exact(r.levels[k].high));
    }
    add("spareValue", Exact(r.spareValue));
    add("virtCent", Exact(r.virtCent));
    add("signature", Bytes(r.signature));
    add("model", std::to_string(r.model));
    for (int i = 0; i < kSvFilters; ++i) {
        add(idx("svFilters", i) + ".freq", Exact(r.svFilters[i].freq));
        add(idx("svFilters", i) + ".Q", Exact(r.svFilters[i].Q));
    }
    // Each filter group number is given its name by these pairs, and filterSet(g) supplies the
    // entries, so the name shown depends on this table matching filterSet's numbering.
    const std::pair<const char*, int> sets[] = {
        {"bridgeFilt", 0}, {"faceFilt", 1}, {"brfaFilt", 2}, {"micFilt", 3}, {"finalFilt", 4}};
    for (auto [name, g] : sets) {
        const auto set = r.filterSet(g);
        for (size_t e = 0; e < set.size(); ++e) {
            const std::string base = idx(name, int(e));
            add(base + ".filterType", std::to_string(set[e].filterType));
            add(base + ".filterFreq", Exact(set[e].filterFreq));
            add(base + ".filterQ", Exact(set[e].filterQ));
            add(base + ".filterdB", Exact(set[e].filterdB));
        }
    }
    add("adcFlags", std::to_string(r.adcFlags));
    // The counts here are fixed: three adcLevel entries, and two of each pair below; an entry past
    // these counts gets no line.
    for (int i = 0; i < 3; ++i)
        add(idx("adcLevel", i), std::to_string(r.adcLevel[i]));
    add("dacLevel", std::to_string(r.dacLevel));
    add("pgaFlags", std::to_string(r.pgaFlags));
    for (size_t i = 0; i < r.spareCodec.size(); ++i)
        add(idx("spareCodec", int(i)), std::to_string(r.spareCodec[i]));
    // Entries of routing, adcGain and pgaGain alternate by index (routing[0], adcGain[0],
    // pgaGain[0], routing[1], and so on); the battery and spareBlock3/labels loops below do the
    // same.
    for (int i = 0; i < 2; ++i) {
        add(idx("routing", i), std::to_string(r.routing[i]));
        add(idx("adcGain", i), Exact(r.adcGain[i]));
        add(idx("pgaGain", i), Exact(r.pgaGain[i]));
    }
    add("dacGain", Exact(r.dacGain));
    add("spareGain", Exact(r.spareGain));
    for (int i = 0; i < 2; ++i)
        add(idx("lineOutGain", i), Exact(r.lineOutGain[i]));
    add("spareBlock1", Bytes(std::string(r.spareBlock1.begin(), r.spareBlock1.end())));
    add("spareBlock2", Bytes(std::string(r.spareBlock2.begin(), r.spareBlock2.end())));
    for (int i = 0; i < 2; ++i) {
        add(idx("battLow", i), Exact(r.battLow[i]));
        add(idx("battDead", i), Exact(r.battDead[i]));
        add(idx("battMax", i), Exact(r.battMax[i]));
    }
    add("battSplit", Exact(r.battSplit));
    add("tuneScope", Exact(r.tuneScope));
    add("tunerPair", std::to_string(r.tunerPair));
    add("tunerMatch", std::to_string(r.tunerMatch));
    for (int i = 0; i < 2; ++i) {
        add(idx("spareBlock3", i),
            Bytes(std::string(r.spareBlock3[i].begin(), r.spareBlock3[i].end())));
        add(idx("labels", i), Bytes(r.labels[i]));
    }
    return lines;
}

// EXPECT_TRUE(SameRecord(actual, expected)) names each field that differs.
inline ::testing::AssertionResult SameRecord(const PreampSettings& actual,
                                             const PreampSettings& expected) {
    // The fast path uses operator==; only on a mismatch are both records rendered.
    if (actual == expected) return ::testing::AssertionSuccess();
    const auto a = FieldLines(actual);
    const auto e = FieldLines(expected);
    auto failure = ::testing::AssertionFailure();
    bool named = false;
    // Both lists come from FieldLines with the same fixed counts, so line i names the same field
    // in each; the wanted side drops its "name=" prefix because the got side already shows it.
    for (size_t i = 0; i < a.size() && i < e.size(); ++i) {
        if (a[i] != e[i]) {
            failure << "\n  got " << a[i] << ", want " << e[i].substr(e[i].find('=') + 1);
            named = true;
        }
    }
    // Reached when every line matches, for instance when a field holds NaN in both records:
    // operator== treats them as unequal, yet Exact prints both alike.
    if (!named) failure << "records differ in a field the comparison does not list";
    return failure;
}

// Reals that are awkward to write and read back: binary fractions that are not exact,
// very small and fairly large magnitudes, and values that need all 15 digits.
inline const std::vector<double>& AwkwardReals() {
    // Built once on first call and shared by reference, so callers must not expect a copy per
    // call.
    static const std::vector<double> values = {0,
                                               0.1,
                                               -0.5,
                                               1e-7,
                                               123456.789,
                                               -0.707,
                                               1000,
                                               2500,
                                               1.41,
                                               0.3,
                                               -60,
                                               -12.5,
                                               1e-15,
                                               -1e-12,
                                               0.000123,
                                               20000.5,
                                               999999999999999,
                                               0.123456789012345,
                                               -98765.4321098765,
                                               3.14159265358979,
                                               -0.000000100000001,
                                               12.25,
                                               1e14};
    return values;
}

// A value that prints with up to 15 significant digits, at a random decimal scale.
inline double RandomDecimal(std::mt19937_64& rng) {
    // Example: mantissa 12345 with scale 2 gives "123.45"; with scale 7, two zeros are padded to
    // give "0.0012345"; scale 5 gives "0.12345".
    std::uniform_int_distribution<long long> mantissa(1, 999999999999999LL);
    std::uniform_int_distribution<int> scale(0, 20);
    std::string digits = std::to_string(mantissa(rng));
    const int k = scale(rng);
    std::string text;
    if (k < static_cast<int>(digits.size()))
        text = digits.substr(0, digits.size() - k) + "." + digits.substr(digits.size() - k);
    else
        text = "0." + std::string(k - digits.size(), '0') + digits;
    double v = 0;
    std::from_chars(text.data(), text.data() + text.size(), v);
    // The sign bit is drawn after parsing, so each magnitude appears with either sign.
    return (rng() & 1) ? -v : v;
}

inline double RandomReal(std::mt19937_64& rng) {
    const auto& awkward = AwkwardReals();
    // Half the draws are random decimals and half are picked from the awkward list; negating the
    // listed 0 yields -0.0, which Exact prints as "-0".
    if (rng() % 2 == 0) return RandomDecimal(rng);
    const double v = awkward[rng() % awkward.size()];
    return (rng() & 1) ? -v : v;
}

// Every field filled, also those that no command text carries, so that a text that
// touched them would show.
inline PreampSettings RandomRecord(uint64_t seed) {
    // A fixed seed gives the same record on every run, but only while the order of draws below
    // stays as it is; reordering any statement changes every later field for that seed.
    std::mt19937_64 rng(seed);
    // Only the low 8 bits of each 64-bit draw are kept.
    auto byte = [&] { return static_cast<uint8_t>(rng() & 0xFF); };
    PreampSettings r;
    for (auto& lv : r.levels)
        lv = {RandomReal(rng), RandomReal(rng)};
    r.spareValue = RandomReal(rng);
    r.virtCent = RandomReal(rng);
    for (auto& c : r.signature)
        c = static_cast<char>(byte());
    r.model = byte();
    for (auto& sv : r.svFilters)
        sv = {RandomReal(rng), RandomReal(rng)};
    // Groups 0 to 4 reach all five filter sets through filterSet, so no set is left at its
    // default.
    for (int g = 0; g <= 4; ++g)
        for (auto& f : r.filterSet(g))
            f = {byte(), RandomReal(rng), RandomReal(rng), RandomReal(rng)};
    r.adcFlags = byte();
    for (auto& b : r.adcLevel)
        b = byte();
    r.dacLevel = byte();
    r.pgaFlags = byte();
    for (auto& b : r.spareCodec)
        b = byte();
    for (auto& b : r.routing)
        b = byte();
    // The six pairs are filled in this listed order, ahead of dacGain, which is not record order;
    // this order is part of what a seed reproduces.
    for (auto* pair : {&r.adcGain, &r.pgaGain, &r.lineOutGain, &r.battLow, &r.battDead, &r.battMax})
        for (auto& v : *pair)
            v = RandomReal(rng);
    r.dacGain = RandomReal(rng);
    r.spareGain = RandomReal(rng);
    for (auto& b : r.spareBlock1)
        b = byte();
    for (auto& b : r.spareBlock2)
        b = byte();
    r.battSplit = RandomReal(rng);
    r.tuneScope = RandomReal(rng);
    r.tunerPair = byte();
    r.tunerMatch = byte();
    for (auto& block : r.spareBlock3)
        for (auto& b : block)
            b = byte();
    // Only characters that a default label already holds are overwritten, so each label keeps the
    // length a fresh PreampSettings gives it.
    for (auto& label : r.labels)
        for (auto& c : label)
            c = static_cast<char>(byte());
    return r;
}

} // namespace hpm::test
