// SPDX-FileCopyrightText: 2026 The Harlowe Digital Preamp Manager developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// A profile as the "set" command lines that carry it: the text the preamp sends back
// during a read-back, one command a line (LF), readable and fit for a diff.
#include "settings/PreampSettings.h"

#include <cstdint>
#include <string>

namespace hpm::cli {

// The settings that a read-back with these option bits fills in: the 38 lines of the
// whole profile as the program restores it (levels, crossovers, every filter), the
// virtual centre, the codec the options name, the battery levels and, with the extended
// group, the battery limits, the tuner and the two labels. Applied to a settings object
// with Received, the text gives back every one of those values (to 15 digits).
std::string ProfileSetLines(const PreampSettings& rec, uint8_t options);

} // namespace hpm::cli
