// SPDX-FileCopyrightText: 2026 The Harlowe Digital Preamp Manager developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// One complete profile of the preamp. Field order is the order of the profile file.
#include <QtGlobal>

#include <array>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>

namespace hpm {

struct LevelPair {
    double low = 0;  // minimum end of the rotary control ("l")
    double high = 0; // maximum end ("h")
    bool operator==(const LevelPair&) const = default;
};

struct SvFilter {
    double freq = 0;
    double Q = 0;
    bool operator==(const SvFilter&) const = default;
};

struct FilterRec {
    uint8_t filterType = 0; // 0 Low Pass .. 6 High Shelf, 7 Not Used
    double filterFreq = 0;
    double filterQ = 0;
    double filterdB = 0;
    bool operator==(const FilterRec&) const = default;
};

constexpr int kLevelSlots = 8;
// The preamp's filter type codes, and the names a player reads for them.
enum FilterType : int {
    kLowPass = 0,
    kHighPass = 1,
    kBandPass = 2,
    kNotch = 3,
    kParametricEq = 4,
    kLowShelf = 5,
    kHighShelf = 6,
    kNotUsed = 7
};
// English, as the JSON form writes them; shown translated (context "FilterType").
inline constexpr std::array<std::string_view, 8> kFilterTypeNames = {
    QT_TRANSLATE_NOOP("FilterType", "Low Pass"), QT_TRANSLATE_NOOP("FilterType", "High Pass"),
    QT_TRANSLATE_NOOP("FilterType", "Band Pass"),
    //: a filter that cuts one narrow band (to tame a feedback frequency)
    QT_TRANSLATE_NOOP("FilterType", "Notch"), QT_TRANSLATE_NOOP("FilterType", "Parametric EQ"),
    QT_TRANSLATE_NOOP("FilterType", "Low Shelf"), QT_TRANSLATE_NOOP("FilterType", "High Shelf"),
    QT_TRANSLATE_NOOP("FilterType", "Not Used")};
// "Low Pass" .. "High Shelf" for 0..6, "Not Used" for 7; empty for any other code.
constexpr std::string_view FilterTypeName(int code) {
    return code >= 0 && code < int(kFilterTypeNames.size()) ? kFilterTypeNames[size_t(code)]
                                                            : std::string_view();
}
// The code of a type name; -1 when no type has that name.
constexpr int FilterTypeCode(std::string_view name) {
    for (size_t i = 0; i < kFilterTypeNames.size(); ++i)
        if (kFilterTypeNames[i] == name) return int(i);
    return -1;
}

constexpr int kFilterPositions = 5;
constexpr int kFinalFilters = 4;
constexpr int kSvFilters = 3;
constexpr int kSignatureLength = 32;
constexpr int kLabelLength = 10;

struct PreampSettings {
    std::array<LevelPair, kLevelSlots>
        levels{}; // 0 bridge 1 face 2 bridge+face 3 mic 4 out 5 bass 6 mid 7 treble
    double spareValue = 0;
    double virtCent = 0;
    std::string signature = std::string(kSignatureLength, '\0'); // exactly 32 bytes
    uint8_t model = 0; // 0 unknown, 2 two-way, 3 three-way
    std::array<SvFilter, kSvFilters> svFilters{};
    std::array<FilterRec, kFilterPositions> bridgeFilt{}; // filter set 0
    std::array<FilterRec, kFilterPositions> faceFilt{};   // filter set 1
    std::array<FilterRec, kFilterPositions> micFilt{};    // filter set 3 (stored before set 2)
    std::array<FilterRec, kFilterPositions> brfaFilt{};   // filter set 2
    std::array<FilterRec, kFinalFilters> finalFilt{};     // filter set 4
    uint8_t adcFlags = 0;
    std::array<uint8_t, 3> adcLevel{};
    uint8_t dacLevel = 0;
    uint8_t pgaFlags = 0;
    std::array<uint8_t, 5> spareCodec{};
    std::array<uint8_t, 2> routing{};
    std::array<double, 2> adcGain{}; // twice the protocol number
    std::array<double, 2> pgaGain{}; // twice the protocol number
    double dacGain = 0;              // twice the protocol number
    double spareGain = 0;
    std::array<double, 2> lineOutGain{};
    std::array<uint8_t, 26> spareBlock1{};
    std::array<uint8_t, 7> spareBlock2{};
    std::array<double, 2> battLow{};
    std::array<double, 2> battDead{};
    double battSplit = 0;
    std::array<double, 2> battMax{};
    double tuneScope = 0;
    uint8_t tunerPair = 0;
    uint8_t tunerMatch = 0;
    std::array<std::array<uint8_t, 16>, 2> spareBlock3{};
    // labels[0] is label 1, labels[1] label 2; exactly 10 bytes each
    std::array<std::string, 2> labels{std::string(kLabelLength, '\0'),
                                      std::string(kLabelLength, '\0')};

    bool operator==(const PreampSettings&) const = default;

    // Filter set by its protocol number: 0 bridge, 1 face, 2 bridge+face, 3 microphone;
    // any other number is the final set (4 entries).
    std::span<FilterRec> filterSet(int g);
    std::span<const FilterRec> filterSet(int g) const;
};

// The record as loading it into a preamp of `model` makes it: a profile of the other
// model takes the preamp's model and keeps the preamp's bridge+face and microphone
// group (levels and the filters at both knob ends) as `playing` has them, since that
// group means something else on the other model.
PreampSettings AsLoadedOn(PreampSettings loaded, const PreampSettings& playing, int model);

} // namespace hpm
