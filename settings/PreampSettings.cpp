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

} // namespace hpm
