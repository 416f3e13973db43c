// SPDX-FileCopyrightText: 2026 The Harlowe Digital Preamp Manager developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "profile/JsonTree.h"

#include <algorithm>
#include <cstdio>

namespace hpm::cli {

namespace {

bool IsFlat(const JsonNode& n) {
    return std::all_of(n.children.begin(), n.children.end(),
                       [](const JsonNode& c) { return c.kind == JsonNode::Kind::Scalar; });
}

// Appends n at the given depth, with its key first when it has one. A container that is not flat
// puts each child on its own line, indented two spaces per level below it. So a member {"c": [1,
// 2]} at depth 1 writes its array on one line, because every element is a scalar.
void Write(const JsonNode& n, int depth, std::string& out) {
    if (!n.key.empty()) out += JsonString(n.key) + ": ";
    if (n.kind == JsonNode::Kind::Scalar) {
        out += n.text;
        return;
    }
    const bool object = n.kind == JsonNode::Kind::Object;
    out += object ? '{' : '[';
    // IsFlat is also true for an empty container, so {} and [] come out on one line.
    const bool flat = IsFlat(n);
    const std::string indent(static_cast<size_t>(depth + 1) * 2, ' ');
    for (size_t i = 0; i < n.children.size(); ++i) {
        if (i > 0) out += flat ? ", " : ",";
        if (!flat) out += "\n" + indent;
        Write(n.children[i], depth + 1, out);
    }
    // This puts the closing bracket on a line of its own at the container's own indent, but only
    // when its children were written one per line.
    if (!flat && !n.children.empty())
        out += "\n" + std::string(static_cast<size_t>(depth) * 2, ' ');
    out += object ? '}' : ']';
}

// Builds each scalar's path: "." plus the key for an object member (no dot at the root, whose path
// is empty), "[i]" for an array element. An empty container adds nothing to out.
void Flatten(const JsonNode& n, const std::string& path,
             std::vector<std::pair<std::string, std::string>>& out) {
    if (n.kind == JsonNode::Kind::Scalar) {
        out.emplace_back(path, n.text);
        return;
    }
    const bool object = n.kind == JsonNode::Kind::Object;
    for (size_t i = 0; i < n.children.size(); ++i) {
        const JsonNode& c = n.children[i];
        std::string p = path;
        if (object)
            p += (p.empty() ? "" : ".") + c.key;
        else
            p += "[" + std::to_string(i) + "]";
        Flatten(c, p, out);
    }
}

} // namespace

std::string WriteJson(const JsonNode& root) {
    std::string out;
    Write(root, 0, out);
    out += '\n';
    return out;
}

std::string JsonString(const std::string& latin1) {
    std::string out = "\"";
    for (const unsigned char c : latin1) {
        if (c == '"' || c == '\\') {
            out += '\\';
            out += static_cast<char>(c);
        } else if (c < 0x20 || (c >= 0x7F && c < 0xA0)) {
            char esc[8];
            std::snprintf(esc, sizeof esc, "\\u%04x", c);
            out += esc;
        } else if (c < 0x80) {
            out += static_cast<char>(c);
        } else {
            // Latin-1 code point to UTF-8: two bytes.
            out += static_cast<char>(0xC0 | (c >> 6));
            out += static_cast<char>(0x80 | (c & 0x3F));
        }
    }
    return out + "\"";
}

std::vector<std::pair<std::string, std::string>> FlattenJson(const JsonNode& root) {
    std::vector<std::pair<std::string, std::string>> out;
    Flatten(root, {}, out);
    return out;
}

} // namespace hpm::cli
