// SPDX-FileCopyrightText: 2026 The Harlowe Digital Preamp Manager developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// A profile as a readable JSON object and back, keeping every byte of the profile file:
// a profile written to JSON and read again gives the same 1053 bytes.
#include "profile/JsonTree.h"
#include "settings/PreampSettings.h"

#include <QByteArray>
#include <cstdint>
#include <stdexcept>
#include <string>

namespace hpm::cli {

// What is wrong with a JSON profile, and where: field is a path such as
// "filters.face[4].q" (empty when the text is not JSON at all).
class JsonFieldError : public std::runtime_error {
public:
    JsonFieldError(std::string field, const std::string& problem)
        : std::runtime_error(field.empty() ? problem : field + ": " + problem),
          field_(std::move(field)) {}
    const std::string& field() const { return field_; }

private:
    std::string field_;
};

JsonNode ProfileJsonTree(const PreampSettings& rec);
std::string ProfileToJson(const PreampSettings& rec);

// Every field must be present with a value of its kind, and no other field; "typeName"
// may stand for "type" and "signature.state" is only read when "signature.bytes" is left
// out (the profile is then signed as that state says: "user", "factory" or "unsigned").
// A label may be shorter than 10 characters and is then padded with blanks, as the
// preamp does. Throws JsonFieldError.
PreampSettings ProfileFromJson(const QByteArray& json);

// The "typeName" of a filter type code that names no type: export writes it, and import
// takes such a code only with it.
inline constexpr const char* kUnknownTypeName = "unknown";

// The JSON text of a real: a number that reads back as exactly the same double, or for
// values a JSON number cannot carry the string "-0" (negative zero), "inf", "-inf",
// "nan" or "nan:0x" with the 16 hex digits of any other not-a-number.
std::string RealJson(double v);
// The one not-a-number written as plain "nan".
inline constexpr uint64_t kQuietNaNBits = 0x7FF8000000000000ULL;

} // namespace hpm::cli
