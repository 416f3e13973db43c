// SPDX-FileCopyrightText: 2026 The Harlowe Digital Preamp Manager developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "common/Scramble.h"

namespace hpm {

// These values are part of the profile file format (every saved signature depends on
// them). Never change them.
const std::string_view SignaturePhrase = "Harlowe preamp profile signature";

namespace {
constexpr int kKeyGroups = 20;
constexpr unsigned kRisingStart = 0x31;  // first character of each group, rising
constexpr unsigned kFallingStart = 0xE9; // third character of each group, falling
constexpr unsigned kStep = 7;
constexpr char kFixedA = 'H';
constexpr char kFixedB = '\x5A';
constexpr size_t kWalkStart = 23; // 1-based position in the key before the first advance
} // namespace

std::string DefaultScrambleKey() {
    std::string key;
    key.reserve(kKeyGroups * 4);
    for (unsigned g = 0; g < kKeyGroups; ++g) {
        key += static_cast<char>(kRisingStart + kStep * g);
        key += kFixedA;
        key += static_cast<char>(kFallingStart - kStep * g);
        key += kFixedB;
    }
    return key;
}

std::string Scramble(std::string_view text, std::string_view key,
                     const std::function<void()>& pumpEvents) {
    std::string defaultKey;
    if (key.empty()) {
        defaultKey = DefaultScrambleKey();
        key = defaultKey;
    }
    const size_t n = key.size();
    size_t a = kWalkStart > n ? 1 : kWalkStart; // 1-based
    auto advance = [&] {
        a = a + 1;
        if (a > n) a = 1;
        return static_cast<unsigned char>(key[a - 1]);
    };
    std::string out;
    out.reserve(text.size());
    for (size_t i = 0; i < text.size(); ++i) {
        unsigned x = static_cast<unsigned char>(text[i]);
        x ^= advance();
        x ^= advance();
        x ^= advance();
        out += static_cast<char>(x);
        advance();
        if ((i + 1) % 256 == 255 && pumpEvents) pumpEvents();
    }
    return out;
}

std::string UnsignedProfileMarker() { return Scramble(SignaturePhrase); }

} // namespace hpm
