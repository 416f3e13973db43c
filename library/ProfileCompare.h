// SPDX-FileCopyrightText: 2026 The Harlowe Digital Preamp Manager developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// Two profiles side by side in the editors' words, and the commands that turn the one the
// preamp plays into the other: only the levels, crossover values and filters that differ.
#include "settings/PreampSettings.h"

#include <QString>

#include <string>
#include <utility>
#include <vector>

namespace hpm {

struct ProfileChange {
    std::string key; // the field's name in the profile's JSON form, "levels.output.low"
    QString field;   // as the editors name it, "Volume Minimum"
    QString from;    // "-52.5dB"
    QString to;      // "-40dB"
    // "Volume Minimum -52.5dB → -40dB"
    QString text() const;
};

// Every sounding field (levels, the volume centre, the crossovers and the filters) in
// which `to` differs from `from`, in the order of the profile's fields.
std::vector<ProfileChange> CompareProfiles(const PreampSettings& from, const PreampSettings& to);

// The main sounding values of a profile in the editors' words: the levels, the volume
// centre and the crossovers (the filters are shown by the curves).
std::vector<std::pair<QString, QString>> MainValues(const PreampSettings& rec);

// The "set" lines (CR LF) that bring a preamp playing `playing` to `wanted`: one line for
// each level pair, crossover frequency or Q, filter and the volume centre that differ.
// Empty when they sound the same.
std::string ChangeCommands(const PreampSettings& playing, const PreampSettings& wanted);

// True when a profile of this model is for a preamp of the other one (both known).
inline bool OtherModel(int profileModel, int preampModel) {
    return profileModel != 0 && preampModel != 0 && profileModel != preampModel;
}

// "two-way", "three-way" or "unknown model".
QString ModelName(int model);

} // namespace hpm
