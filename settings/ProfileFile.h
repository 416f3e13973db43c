// SPDX-FileCopyrightText: 2026 The Harlowe Digital Preamp Manager developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The profile file format: one settings record as exactly 1053 bytes, field after field,
// little-endian, no header. These functions only turn records into bytes and back; the
// file access lives with ProfileSettings (saveAs, load, loadFactory).
#include "settings/PreampSettings.h"

#include <cstddef>
#include <string>
#include <string_view>

namespace hpm {

constexpr std::size_t kProfileFileSize = 1053;
constexpr std::size_t kSignatureOffset = 144;

// The 1053 bytes of a record. A signature or label that is not of its exact length is
// cut or padded with zero bytes, so the result is always 1053 bytes.
std::string SerializeProfile(const PreampSettings& rec);

// A record from the first 1053 bytes of `bytes`; missing bytes read as zero and bytes
// past 1053 are ignored. Never fails: any bytes make some record.
PreampSettings ParseProfile(std::string_view bytes);

// The 32-character signature of a record: the levels and the filters of positions 0 to 3
// of the bridge, face and microphone sets written as number text (in the factory or the
// user ordering), followed by SignaturePhrase, cut to 32 characters and scrambled.
std::string ProfileSignature(const PreampSettings& rec, bool factoryOrdering);

// Load accepts an unsigned profile and profiles signed in either ordering.
bool HasProfileSignature(const PreampSettings& rec);
// LoadFactory accepts only the factory ordering.
bool HasFactorySignature(const PreampSettings& rec);

// False when a real field of the record is NaN or infinite. Such a value is written as
// "0" in the signature's values text, so a signature cannot tell it from 0.
bool AllValuesFinite(const PreampSettings& rec);

} // namespace hpm
