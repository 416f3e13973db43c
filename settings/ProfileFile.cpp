// SPDX-FileCopyrightText: 2026 The Harlowe Digital Preamp Manager developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "settings/ProfileFile.h"

#include "common/NumberText.h"
#include "common/Scramble.h"

#include <bit>
#include <cmath>
#include <cstdint>
#include <stdexcept>

namespace hpm {

namespace {

// The file's field order lives in this one walk; writing and reading are two visitors of
// it, so they cannot drift apart. Every field is converted byte by byte: the layout of
// the record in memory (padding, std::string, host byte order) never reaches the file.
template <typename Record, typename Visitor> void WalkProfile(Record& r, Visitor& v) {
    for (auto& l : r.levels) {
        v.real(l.low);
        v.real(l.high);
    }
    v.real(r.spareValue);
    v.real(r.virtCent);
    v.text(r.signature, kSignatureLength);
    v.byte(r.model);
    for (auto& f : r.svFilters) {
        v.real(f.freq);
        v.real(f.Q);
    }
    auto filters = [&v](auto& set) {
        for (auto& f : set) {
            v.byte(f.filterType);
            v.real(f.filterFreq);
            v.real(f.filterQ);
            v.real(f.filterdB);
        }
    };
    filters(r.bridgeFilt);
    filters(r.faceFilt);
    filters(r.micFilt); // the microphone set is stored before the bridge+face set
    filters(r.brfaFilt);
    filters(r.finalFilt);
    v.byte(r.adcFlags);
    v.bytes(r.adcLevel);
    v.byte(r.dacLevel);
    v.byte(r.pgaFlags);
    v.bytes(r.spareCodec);
    v.bytes(r.routing);
    for (auto& g : r.adcGain)
        v.real(g);
    for (auto& g : r.pgaGain)
        v.real(g);
    v.real(r.dacGain);
    v.real(r.spareGain);
    for (auto& g : r.lineOutGain)
        v.real(g);
    v.bytes(r.spareBlock1);
    v.bytes(r.spareBlock2);
    for (auto& b : r.battLow)
        v.real(b);
    for (auto& b : r.battDead)
        v.real(b);
    v.real(r.battSplit);
    for (auto& b : r.battMax)
        v.real(b);
    v.real(r.tuneScope);
    v.byte(r.tunerPair);
    v.byte(r.tunerMatch);
    for (auto& block : r.spareBlock3)
        v.bytes(block);
    for (auto& label : r.labels)
        v.text(label, kLabelLength);
}

class Writer {
public:
    std::string out;

    void byte(uint8_t b) { out += static_cast<char>(b); }
    void real(double d) {
        const auto bits = std::bit_cast<uint64_t>(d);
        for (int i = 0; i < 8; ++i)
            byte(static_cast<uint8_t>(bits >> (8 * i)));
    }
    template <typename Array> void bytes(const Array& a) {
        for (uint8_t b : a)
            byte(b);
    }
    void text(const std::string& s, int length) {
        std::string fixed = s.substr(0, static_cast<size_t>(length));
        fixed.resize(static_cast<size_t>(length), '\0');
        out += fixed;
    }
};

class Reader {
public:
    explicit Reader(std::string_view in) : in_(in) {}

    void byte(uint8_t& b) { b = next(); }
    void real(double& d) {
        uint64_t bits = 0;
        for (int i = 0; i < 8; ++i)
            bits |= uint64_t{next()} << (8 * i);
        d = std::bit_cast<double>(bits);
    }
    template <typename Array> void bytes(Array& a) {
        for (uint8_t& b : a)
            b = next();
    }
    void text(std::string& s, int length) {
        s.assign(static_cast<size_t>(length), '\0');
        for (char& c : s)
            c = static_cast<char>(next());
    }

private:
    // Past the end of a short file every byte reads as zero.
    uint8_t next() { return pos_ < in_.size() ? static_cast<uint8_t>(in_[pos_++]) : 0; }

    std::string_view in_;
    size_t pos_ = 0;
};

// Looks at every real of the record and at nothing else.
class FiniteCheck {
public:
    bool finite = true;

    void byte(uint8_t) {}
    void real(double d) { finite = finite && std::isfinite(d); }
    template <typename Array> void bytes(const Array&) {}
    void text(const std::string&, int) {}
};

void AppendFilterValues(std::string& v, const FilterRec& f) {
    v += NumberText(f.filterdB);
    v += NumberText(f.filterFreq);
    v += NumberText(f.filterQ);
    v += IntText(f.filterType);
}

} // namespace

std::string SerializeProfile(const PreampSettings& rec) {
    Writer w;
    w.out.reserve(kProfileFileSize);
    WalkProfile(rec, w);
    if (w.out.size() != kProfileFileSize)
        throw std::logic_error("profile layout does not add up to 1053 bytes");
    return w.out;
}

PreampSettings ParseProfile(std::string_view bytes) {
    PreampSettings rec;
    Reader r(bytes.substr(0, kProfileFileSize));
    WalkProfile(rec, r);
    return rec;
}

std::string ProfileSignature(const PreampSettings& rec, bool factoryOrdering) {
    const auto& lv = rec.levels;
    std::string v;
    if (factoryOrdering) {
        for (int slot : {0, 1, 3})
            v += NumberText(lv[slot].high) + NumberText(lv[slot].low);
    } else {
        for (int slot : {3, 0, 1})
            v += NumberText(lv[slot].high) + NumberText(lv[slot].low);
    }
    using FilterSet = std::array<FilterRec, kFilterPositions>;
    const FilterSet* factorySets[] = {&rec.bridgeFilt, &rec.faceFilt, &rec.micFilt};
    const FilterSet* userSets[] = {&rec.micFilt, &rec.faceFilt, &rec.bridgeFilt};
    const auto& sets = factoryOrdering ? factorySets : userSets;
    for (int p = 0; p <= 3; ++p)
        for (const FilterSet* set : sets)
            AppendFilterValues(v, (*set)[p]);

    // Every number is at least one character, so the values alone always reach 32
    // characters; the phrase only fills up in theory.
    v += SignaturePhrase;
    return Scramble(std::string_view(v).substr(0, kSignatureLength));
}

bool HasProfileSignature(const PreampSettings& rec) {
    return rec.signature == UnsignedProfileMarker() || HasFactorySignature(rec) ||
           rec.signature == ProfileSignature(rec, false);
}

bool HasFactorySignature(const PreampSettings& rec) {
    return rec.signature == ProfileSignature(rec, true);
}

bool AllValuesFinite(const PreampSettings& rec) {
    FiniteCheck check;
    WalkProfile(rec, check);
    return check.finite;
}

} // namespace hpm
