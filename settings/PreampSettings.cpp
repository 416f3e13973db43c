// SPDX-FileCopyrightText: 2026 The Harlowe Digital Preamp Manager developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "settings/PreampSettings.h"

namespace hpm {

// The record keeps the microphone set before the bridge+face set; the protocol numbers
// them the other way round, so every caller goes through this one mapping.
std::span<FilterRec> PreampSettings::filterSet(int g) {
    switch (g) {
    case 0:
        return bridgeFilt;
    case 1:
        return faceFilt;
    case 2:
        return brfaFilt;
    case 3:
        return micFilt;
    default:
        return finalFilt;
    }
}

std::span<const FilterRec> PreampSettings::filterSet(int g) const {
    return const_cast<PreampSettings*>(this)->filterSet(g);
}

PreampSettings AsLoadedOn(PreampSettings loaded, const PreampSettings& playing, int model) {
    if (loaded.model == model) return loaded;
    loaded.model = static_cast<uint8_t>(model);
    for (int slot : {2, 3})
        loaded.levels[slot] = playing.levels[slot];
    for (int p : {0, kFilterPositions - 1}) {
        loaded.brfaFilt[p] = playing.brfaFilt[p];
        loaded.micFilt[p] = playing.micFilt[p];
    }
    return loaded;
}

} // namespace hpm
