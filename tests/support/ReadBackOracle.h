// SPDX-FileCopyrightText: 2026 The Harlowe Digital Preamp Manager developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// What a read-back from the simulator must leave in each profile, worked out from the
// simulator's own store through the test's field table (sim_record.h), not through the
// program's parser.
#include "settings/PreampSettings.h"

#include <cstdint>
#include <string>

namespace hpm::test {

// How a preamp answers "get codec logain", which names no channel: with one "set" line of
// the first channel (as the simulator does unless told --logain-both), or with both.
enum class LineOutReply { FirstChannel, BothChannels };

// What a read-back with these option bits leaves in a new profile of rec's model: the
// values it asks for taken from rec, the rest as a new profile has them. Written out
// field by field, apart from the program's read-back list.
PreampSettings readBackPart(const PreampSettings& rec, uint8_t options,
                            LineOutReply reply = LineOutReply::BothChannels);

// A fresh profile with every value the read-back asks for taken from the simulator's
// profile p (as it starts, for the model and option bits given); the others keep the
// values of a new profile.
PreampSettings expectedProfile(int p, int model, uint8_t options,
                               LineOutReply reply = LineOutReply::FirstChannel);

// Names of the field groups in which two records differ; empty when they are the same.
std::string differences(const PreampSettings& a, const PreampSettings& b);

} // namespace hpm::test
