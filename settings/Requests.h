// SPDX-FileCopyrightText: 2026 The Harlowe Digital Preamp Manager developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The protocol's "get" requests, beside the "set" builders of ProfileSettings: the list that
// reads every setting of a profile, and the requests of one group's fields.
#include <cstdint>
#include <string>
#include <vector>

namespace hpm {

// Option bits reported by the preamp ("set options ").
constexpr uint8_t kOptionAdau1372 = 1; // set: ADAU1372 codec, clear: TLV320AIC3254
constexpr uint8_t kOptionExtended = 2; // battery limits, tuner, labels, crossovers 3 and 4

void AddLevelRequests(std::vector<std::string>& out, int slot);
// The type, frequency, Q and gain of one filter position of a filter set.
void AddFilterRequests(std::vector<std::string>& out, int set, int position);
void AddSvFilterRequests(std::vector<std::string>& out, int filter);

// Every value that a profile file restores on the preamp, in read-back order: the level
// slots, the filter sets, the state-variable filters 0 to 2.
std::vector<std::string> ProfileValueRequests();

// A mix group: for each source its level and its filters at knob positions 0 and 4.
std::vector<std::string> MixRequests(int first, int second);

// The requests for a preamp with these option bits, in the order they go out. The last
// one is "get virtcent", or "get svfilt 4q" when the extended group is read.
std::vector<std::string> ReadBackCommands(uint8_t options);

} // namespace hpm
