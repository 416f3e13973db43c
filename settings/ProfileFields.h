// SPDX-FileCopyrightText: 2026 The Harlowe Digital Preamp Manager developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The fields of a profile by name: one walk over the record that the JSON writer, the
// JSON reader and the diff all take, so the three always agree on the names and on
// which byte of the file each one stands for.
#include "settings/PreampSettings.h"

#include <cstdint>
#include <span>
#include <string>
#include <string_view>

namespace hpm {

// Called in the order of the walk. A key is empty for an element of an array.
class FieldVisitor {
public:
    virtual ~FieldVisitor() = default;
    virtual void beginObject(std::string_view key) = 0;
    virtual void endObject() = 0;
    virtual void beginArray(std::string_view key) = 0;
    virtual void endArray() = 0;

    virtual void real(std::string_view key, double& v) = 0;
    virtual void byte(std::string_view key, uint8_t& v) = 0;
    // Four bits of flags, from bit `shift` on (the ADAU1372's enables and their partners).
    virtual void nibble(std::string_view key, uint8_t& flags, int shift) = 0;
    // Opaque bytes, written as hex digits.
    virtual void hex(std::string_view key, std::span<uint8_t> bytes) = 0;
    // A fixed-length text of 8-bit characters (a label).
    virtual void text(std::string_view key, std::string& s) = 0;
    // A filter's type code, shown with its name.
    virtual void filterType(std::string_view key, uint8_t& type) = 0;
    // The 32 bytes of the signature, shown with what they make of the profile.
    virtual void signature(std::string_view key, std::string& bytes) = 0;
};

// Walks every field of the record, so every byte of the profile file, in this order:
// model, signature, levels, virtualCentre, crossovers, filters, codec, battery, tuner,
// labels, spare.
void VisitProfile(PreampSettings& rec, FieldVisitor& v);

// What the signature makes of a profile: "unsigned", "factory" (loads as a factory and
// as a user profile), "user" or "invalid" (refused by every load).
std::string_view SignatureState(const PreampSettings& rec);

} // namespace hpm
