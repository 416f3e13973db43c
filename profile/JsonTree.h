// SPDX-FileCopyrightText: 2026 The Harlowe Digital Preamp Manager developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// A small ordered JSON tree for output: members stay in the order they were added (a
// profile reads in the order of its fields), and scalars carry their finished JSON text.
#include <string>
#include <utility>
#include <vector>

namespace hpm::cli {

struct JsonNode {
    enum class Kind { Object, Array, Scalar };
    Kind kind = Kind::Object;
    std::string key;  // member name; empty for an array element and the root
    std::string text; // a scalar's JSON text: 12, -0.5, "Stage", true
    std::vector<JsonNode> children;

    static JsonNode scalar(std::string key, std::string text) {
        return {Kind::Scalar, std::move(key), std::move(text), {}};
    }
};

// Indented JSON with a final line feed; an object or array that holds only scalars stays
// on one line.
std::string WriteJson(const JsonNode& root);

// JSON text of a string of 8-bit characters (each byte is the character of that code:
// Latin-1), in UTF-8, with control characters escaped.
std::string JsonString(const std::string& latin1);

// Every scalar with its path, such as "levels.bridge.low" or "filters.face[4].q", in
// order.
std::vector<std::pair<std::string, std::string>> FlattenJson(const JsonNode& root);

} // namespace hpm::cli
