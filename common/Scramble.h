// SPDX-FileCopyrightText: 2026 The Harlowe Digital Preamp Manager developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The text scrambler behind profile signatures. Its constants are part of the profile
// file format: changing any of them makes every saved profile unreadable.
#include <functional>
#include <string>
#include <string_view>

namespace hpm {

// 32 letters and blanks.
extern const std::string_view SignaturePhrase;

// 80 characters, built anew on each call.
std::string DefaultScrambleKey();

// Scrambles 8-bit text; applying it twice with the same key gives the text back.
// An empty key means DefaultScrambleKey(). `pumpEvents`, when given, runs after every
// 256th character so that a user interface stays responsive on long texts.
std::string Scramble(std::string_view text, std::string_view key = {},
                     const std::function<void()>& pumpEvents = {});

// Scramble(SignaturePhrase) with the default key: the signature of an unsigned profile.
std::string UnsignedProfileMarker();

} // namespace hpm
