// SPDX-FileCopyrightText: 2026 The Harlowe Digital Preamp Manager developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// Where each value of the simulator's store lives in the program's settings record,
// written out here on its own, field by field and by name. The tests that compare the two
// readings of the protocol go through this table, so they lean on neither side's mapping.
#include "settings/PreampSettings.h"
#include "sim/SimStore.h"

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace hpm::test {

struct RecordField {
    std::string key; // the simulator's key: the value's name on the wire
    std::function<SimValue(const PreampSettings&)> read;
    std::function<void(PreampSettings&, const SimValue&)> write;
};

namespace detail {

// `access` is a generic lambda returning the field (const or not); the record keeps
// `scale` times the number on the wire.
template <typename Access> RecordField real(std::string key, Access access, double scale = 1) {
    return {std::move(key),
            [access, scale](const PreampSettings& r) { return SimValue(access(r) / scale); },
            [access, scale](PreampSettings& r, const SimValue& v) {
                access(r) = std::get<double>(v) * scale;
            }};
}

template <typename Access> RecordField byte(std::string key, Access access) {
    return {std::move(key),
            [access](const PreampSettings& r) { return SimValue(double(access(r))); },
            [access](PreampSettings& r, const SimValue& v) {
                access(r) = static_cast<uint8_t>(std::get<double>(v));
            }};
}

// Four bits of a byte the record shares between two values.
template <typename Access> RecordField nibble(std::string key, Access access, int shift) {
    return {std::move(key),
            [access, shift](const PreampSettings& r) {
                return SimValue(double((access(r) >> shift) & 0x0F));
            },
            [access, shift](PreampSettings& r, const SimValue& v) {
                const int bits = static_cast<int>(std::get<double>(v)) << shift;
                access(r) = static_cast<uint8_t>((access(r) & ~(0x0F << shift)) | bits);
            }};
}

template <typename Access> RecordField text(std::string key, Access access) {
    return {
        std::move(key), [access](const PreampSettings& r) { return SimValue(access(r)); },
        [access](PreampSettings& r, const SimValue& v) { access(r) = std::get<std::string>(v); }};
}

} // namespace detail

// Every value the record has a field for (the simulator keeps a few more).
inline std::vector<RecordField> recordFields() {
    using namespace detail;
    std::vector<RecordField> out;
    const auto at = [](int i) { return std::to_string(i); };
    for (int k = 0; k <= 7; ++k) {
        out.push_back(real(
            "level " + at(k) + "l", [k](auto& r) -> auto& { return r.levels[k].low; }));
        out.push_back(real(
            "level " + at(k) + "h", [k](auto& r) -> auto& { return r.levels[k].high; }));
    }
    // Filter sets by their number on the wire; the record keeps the microphone set (3)
    // before the bridge+face set (2).
    const auto filter = [](auto& r, int g, int e) -> auto& {
        switch (g) {
        case 0:
            return r.bridgeFilt[e];
        case 1:
            return r.faceFilt[e];
        case 2:
            return r.brfaFilt[e];
        case 3:
            return r.micFilt[e];
        default:
            return r.finalFilt[e];
        }
    };
    for (int g = 0; g <= 4; ++g) {
        for (int e = 0; e <= (g == 4 ? 3 : 4); ++e) {
            const std::string key = "filter " + at(g) + "," + at(e);
            out.push_back(byte(
                key + "t", [=](auto& r) -> auto& { return filter(r, g, e).filterType; }));
            out.push_back(real(
                key + "f", [=](auto& r) -> auto& { return filter(r, g, e).filterFreq; }));
            out.push_back(real(
                key + "q", [=](auto& r) -> auto& { return filter(r, g, e).filterQ; }));
            out.push_back(real(
                key + "d", [=](auto& r) -> auto& { return filter(r, g, e).filterdB; }));
        }
    }
    for (int i = 0; i <= 2; ++i) {
        out.push_back(real(
            "svfilt " + at(i) + "f", [i](auto& r) -> auto& { return r.svFilters[i].freq; }));
        out.push_back(real(
            "svfilt " + at(i) + "q", [i](auto& r) -> auto& { return r.svFilters[i].Q; }));
    }
    out.push_back(nibble(
        "codec adcen", [](auto& r) -> auto& { return r.adcFlags; }, 0));
    out.push_back(nibble(
        "codec micbias", [](auto& r) -> auto& { return r.adcFlags; }, 4));
    out.push_back(nibble(
        "codec pgaen", [](auto& r) -> auto& { return r.pgaFlags; }, 0));
    out.push_back(nibble(
        "codec pga10+", [](auto& r) -> auto& { return r.pgaFlags; }, 4));
    out.push_back(byte(
        "codec daclev", [](auto& r) -> auto& { return r.dacLevel; }));
    for (int k = 0; k <= 2; ++k)
        out.push_back(byte(
            "codec adclev " + at(k), [k](auto& r) -> auto& { return r.adcLevel[k]; }));
    for (int k = 0; k <= 1; ++k) {
        out.push_back(byte(
            "codec route " + at(k), [k](auto& r) -> auto& { return r.routing[k]; }));
        // The record keeps these gains doubled.
        out.push_back(real(
            "codec adcgain " + at(k), [k](auto& r) -> auto& { return r.adcGain[k]; }, 2));
        out.push_back(real(
            "codec pgagain " + at(k), [k](auto& r) -> auto& { return r.pgaGain[k]; }, 2));
        out.push_back(real(
            "codec logain " + at(k), [k](auto& r) -> auto& { return r.lineOutGain[k]; }));
        out.push_back(real(
            "battlow " + at(k), [k](auto& r) -> auto& { return r.battLow[k]; }));
        out.push_back(real(
            "battdead " + at(k), [k](auto& r) -> auto& { return r.battDead[k]; }));
        out.push_back(real(
            "battmax " + at(k), [k](auto& r) -> auto& { return r.battMax[k]; }));
        out.push_back(text(
            "label " + at(k + 1), [k](auto& r) -> auto& { return r.labels[k]; }));
    }
    out.push_back(real(
        "codec dacgain", [](auto& r) -> auto& { return r.dacGain; }, 2));
    out.push_back(real(
        "battsplit", [](auto& r) -> auto& { return r.battSplit; }));
    out.push_back(real(
        "virtcent", [](auto& r) -> auto& { return r.virtCent; }));
    out.push_back(real(
        "tunescope", [](auto& r) -> auto& { return r.tuneScope; }));
    out.push_back(byte(
        "tunerpair", [](auto& r) -> auto& { return r.tunerPair; }));
    out.push_back(byte(
        "tunermatch", [](auto& r) -> auto& { return r.tunerMatch; }));
    return out;
}

// A record holding the store's values in its fields (the others as a new record has them).
inline PreampSettings recordFromStore(const SimStore& store, uint8_t model) {
    PreampSettings r;
    r.model = model;
    for (const RecordField& f : recordFields())
        f.write(r, store.at(f.key));
    return r;
}

} // namespace hpm::test
