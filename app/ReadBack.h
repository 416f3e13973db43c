// SPDX-FileCopyrightText: 2026 The Harlowe Digital Preamp Manager developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The list of requests that reads every setting of the profile the preamp runs.
#include <cstdint>
#include <string>
#include <vector>

namespace hpm {

struct PreampSession;

// Option bits reported by the preamp ("set options ").
constexpr uint8_t kOptionAdau1372 = 1; // set: ADAU1372 codec, clear: TLV320AIC3254
constexpr uint8_t kOptionExtended = 2; // battery limits, tuner, labels, crossovers 3 and 4

// The requests for a preamp with these option bits, in the order they go out. The last
// one is "get virtcent", or "get svfilt 4q" when the extended group is read.
std::vector<std::string> ReadBackCommands(uint8_t options);

// Queues the whole list on the link in one call, before any reply is handled, so the
// link sends the requests back to back.
void ReadBackSettings(PreampSession& session);

} // namespace hpm
