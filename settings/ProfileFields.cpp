// SPDX-FileCopyrightText: 2026 The Harlowe Digital Preamp Manager developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "settings/ProfileFields.h"

#include "common/Scramble.h"
#include "settings/ProfileFile.h"

#include <array>

namespace hpm {

namespace {

// Indexed in step with levels: entry k names levels[k], so this order must match the slots 0
// bridge through 7 treble.
constexpr std::array<std::string_view, 8> kLevelNames = {
    "bridge", "face", "bridgeFace", "microphone", "output", "bass", "midrange", "treble"};

// Each element is passed by non-const reference with an empty key, so one walk lets the visitor
// either read a value or store one.
template <typename Container> void Reals(FieldVisitor& v, std::string_view key, Container& values) {
    v.beginArray(key);
    for (double& x : values)
        v.real({}, x);
    v.endArray();
}

// The byte counterpart of Reals, for fixed arrays of uint8_t such as adcLevel and routing.
template <typename Container> void Bytes(FieldVisitor& v, std::string_view key, Container& values) {
    v.beginArray(key);
    for (uint8_t& x : values)
        v.byte({}, x);
    v.endArray();
}

// Templated on N so the same walk serves the five-position sets and the four-entry final set.
template <size_t N>
void FilterSet(FieldVisitor& v, std::string_view key, std::array<FilterRec, N>& set) {
    v.beginArray(key);
    for (FilterRec& f : set) {
        v.beginObject({});
        v.filterType("type", f.filterType);
        v.real("freq", f.filterFreq);
        v.real("q", f.filterQ);
        v.real("dB", f.filterdB);
        v.endObject();
    }
    v.endArray();
}

// Written as an object keyed by slot name, each holding its low and high ends.
void Levels(FieldVisitor& v, PreampSettings& r) {
    v.beginObject("levels");
    for (size_t k = 0; k < kLevelNames.size(); ++k) {
        v.beginObject(kLevelNames[k]);
        v.real("low", r.levels[k].low);
        v.real("high", r.levels[k].high);
        v.endObject();
    }
    v.endObject();
}

// The three state-variable filters appear in the file under "crossovers".
void Crossovers(FieldVisitor& v, PreampSettings& r) {
    v.beginArray("crossovers");
    for (SvFilter& f : r.svFilters) {
        v.beginObject({});
        v.real("freq", f.freq);
        v.real("q", f.Q);
        v.endObject();
    }
    v.endArray();
}

// Sets are named in protocol order 0 to 4, not in the record's field order, where micFilt comes
// before brfaFilt.
void Filters(FieldVisitor& v, PreampSettings& r) {
    v.beginObject("filters");
    FilterSet(v, "bridge", r.bridgeFilt);
    FilterSet(v, "face", r.faceFilt);
    FilterSet(v, "bridgeFace", r.brfaFilt);
    FilterSet(v, "microphone", r.micFilt);
    FilterSet(v, "final", r.finalFilt);
    v.endObject();
}

// The record keeps the TLV320AIC3254's ADC, PGA and DAC gains as twice the protocol's
// number; they are shown as the file holds them.
void Codec(FieldVisitor& v, PreampSettings& r) {
    v.beginObject("codec");
    v.beginObject("adau1372");
    // One flags byte is split into two fields: bits 0 to 3 are the ADC channel enables and bits 4
    // to 7 the mic bias. This is the same split the parser's lowNibble and highNibble keep.
    v.nibble("adcEnable", r.adcFlags, 0);
    v.nibble("micBias", r.adcFlags, 4);
    Bytes(v, "adcLevel", r.adcLevel);
    v.byte("dacLevel", r.dacLevel);
    v.nibble("pgaEnable", r.pgaFlags, 0);
    v.nibble("pga10", r.pgaFlags, 4);
    v.endObject();
    v.beginObject("tlv320aic3254");
    Bytes(v, "routing", r.routing);
    Reals(v, "adcGain", r.adcGain);
    Reals(v, "pgaGain", r.pgaGain);
    // A single value, unlike the two-channel ADC and PGA gains.
    v.real("dacGain", r.dacGain);
    Reals(v, "lineOutGain", r.lineOutGain);
    v.endObject();
    v.endObject();
}

void BatteryTunerLabels(FieldVisitor& v, PreampSettings& r) {
    v.beginObject("battery");
    Reals(v, "low", r.battLow);
    Reals(v, "dead", r.battDead);
    v.real("split", r.battSplit);
    Reals(v, "max", r.battMax);
    v.endObject();
    v.beginObject("tuner");
    v.real("scope", r.tuneScope);
    v.byte("pair", r.tunerPair);
    v.byte("match", r.tunerMatch);
    v.endObject();
    v.beginArray("labels");
    // The labels are visited as text.
    for (std::string& label : r.labels)
        v.text({}, label);
    v.endArray();
}

// Bytes the file carries that no operation reads: kept so that a profile goes through
// JSON and back unchanged.
void Spare(FieldVisitor& v, PreampSettings& r) {
    v.beginObject("spare");
    v.real("value", r.spareValue);
    v.hex("codec", r.spareCodec);
    v.real("gain", r.spareGain);
    v.hex("block1", r.spareBlock1);
    v.hex("block2", r.spareBlock2);
    v.beginArray("block3");
    for (auto& block : r.spareBlock3)
        v.hex({}, block);
    v.endArray();
    v.endObject();
}

} // namespace

// The key order here is the order of the JSON form. The same walk serves any FieldVisitor, so
// reordering calls changes what every visitor sees.
void VisitProfile(PreampSettings& rec, FieldVisitor& v) {
    v.beginObject({});
    v.byte("model", rec.model);
    v.signature("signature", rec.signature);
    Levels(v, rec);
    v.real("virtualCentre", rec.virtCent);
    Crossovers(v, rec);
    Filters(v, rec);
    Codec(v, rec);
    BatteryTunerLabels(v, rec);
    Spare(v, rec);
    v.endObject();
}

// The checks run in order and the first match wins: the unsigned marker, then a factory signature,
// then a user signature. Any other signature is "invalid".
std::string_view SignatureState(const PreampSettings& rec) {
    if (rec.signature == UnsignedProfileMarker()) return "unsigned";
    if (HasFactorySignature(rec)) return "factory";
    if (HasProfileSignature(rec)) return "user";
    return "invalid";
}

} // namespace hpm
