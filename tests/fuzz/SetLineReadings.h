// SPDX-FileCopyrightText: 2026 The Harlowe Digital Preamp Manager developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// One "set " line read twice: by the program's parser into a profile record and by the
// simulated preamp's own grammar into its store. Both start from the same values (the
// simulator's user profile); the line must be taken or refused by both, and every value
// the program keeps must end the same on both sides.
#include <string>

namespace hpm::fuzz {

// The line both readers see for a fuzzer's bytes: "set " and the bytes up to the first
// line feed (a carriage return before it dropped, as the link drops it), cut before a
// second "set " so that the line holds one command, as every line the program writes does.
std::string SetLineFromBytes(const std::string& bytes);

// Empty when both readings agree; otherwise what differs, with the line and both readings.
std::string CompareSetLine(const std::string& line);

} // namespace hpm::fuzz
