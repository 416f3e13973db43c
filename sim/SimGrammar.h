// SPDX-FileCopyrightText: 2026 The Harlowe Digital Preamp Manager developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The simulator's own reading of the "set " and "get " lines: a table of words, the
// numbers that address a value, its letters and the kind of number it holds. It is written
// from the protocol alone and shares nothing with the program's settings model, so the two
// ends of an end-to-end test cannot agree on the same mistake.
#include "sim/SimStore.h"

#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace hpm {

// What a "set " line does to a profile's store.
struct SimSetLine {
    enum class Outcome {
        Store,   // a command of the protocol: store `values` (possibly none)
        Unknown, // no word of the protocol follows "set "
        Refused, // an index or a value is out of its range, or a number run is too long
    };
    Outcome outcome = Outcome::Unknown;
    // By key, in the line's order. A refused line stores what it stored before the fault:
    // nothing, but the low end of a level line whose high end cannot be read.
    std::vector<std::pair<std::string, SimValue>> values;
};

// Reads one whole "set " line (with its "set ").
SimSetLine readSetLine(const std::string& line);

// The answer to a "get " request: the "set " line carrying the value and, when the
// request has one, a variant whose index or number the program must refuse.
struct SimReply {
    std::string good;
    std::string spoiled; // empty when the value has no such variant
};

// The answer to the text after "get "; nothing when it names no value of the store. A bare
// "codec logain" is answered with the first channel, or with both in one line when
// bothChannels is set.
std::optional<SimReply> replyToGet(const std::string& request, const SimStore& store,
                                   bool bothChannels = false);

// Calls visit for every key a profile holds; `text` is true for the labels.
void forEachSimKey(const std::function<void(const std::string& key, bool text)>& visit);

} // namespace hpm
