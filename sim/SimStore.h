// SPDX-FileCopyrightText: 2026 The Harlowe Digital Preamp Manager developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The simulated preamp's values: one plain store per profile, each value under the name
// the protocol gives it ("level 0l", "filter 2,3q", "codec adcgain 1", "label 1"), holding
// the number as the protocol writes it (a gain is the gain, not the program's doubled one).
#include <map>
#include <string>
#include <variant>

namespace hpm {

// A number, or the text of a label (always ten characters).
using SimValue = std::variant<double, std::string>;
using SimStore = std::map<std::string, SimValue>;

// The values a fresh simulator starts with in profile 0 (factory) or 1 (user). The two
// differ in every value, so a value read from the wrong profile shows.
SimStore seedStore(int profile);

} // namespace hpm
