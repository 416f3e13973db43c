// SPDX-FileCopyrightText: 2026 The Harlowe Digital Preamp Manager developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "profile/ProfileJson.h"

#include "settings/ProfileFields.h"

#include <bit>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <vector>

namespace hpm::cli {

namespace {

std::string HexText(std::span<const uint8_t> bytes) {
    static constexpr char kDigits[] = "0123456789abcdef";
    std::string out;
    for (const uint8_t b : bytes) {
        out += kDigits[b >> 4];
        out += kDigits[b & 0x0F];
    }
    return out;
}

std::string Quoted(std::string_view s) {
    return JsonString(std::string(s));
}

// Builds the output tree of a record.
class TreeBuilder final : public FieldVisitor {
public:
    explicit TreeBuilder(const PreampSettings& rec) : rec_(rec) {}

    JsonNode result() { return std::move(root_); }

    void beginObject(std::string_view key) override { open(JsonNode::Kind::Object, key); }
    void endObject() override { close(); }
    void beginArray(std::string_view key) override { open(JsonNode::Kind::Array, key); }
    void endArray() override { close(); }
    void real(std::string_view key, double& v) override { add(key, RealJson(v)); }
    void byte(std::string_view key, uint8_t& v) override { add(key, std::to_string(v)); }
    void nibble(std::string_view key, uint8_t& flags, int shift) override {
        add(key, std::to_string((flags >> shift) & 0x0F));
    }
    void hex(std::string_view key, std::span<uint8_t> bytes) override {
        add(key, Quoted(HexText(bytes)));
    }
    void text(std::string_view key, std::string& s) override { add(key, JsonString(s)); }
    void filterType(std::string_view key, uint8_t& type) override {
        add(key, std::to_string(type));
        // A code of no type the preamp knows is said to be one, so that import can tell
        // it from a typing error.
        const std::string_view name = FilterTypeName(type);
        add("typeName", Quoted(name.empty() ? kUnknownTypeName : name));
    }
    void signature(std::string_view key, std::string& bytes) override {
        open(JsonNode::Kind::Object, key);
        add("state", Quoted(SignatureState(rec_)));
        const auto* data = reinterpret_cast<const uint8_t*>(bytes.data());
        add("bytes", Quoted(HexText({data, bytes.size()})));
        close();
    }

private:
    void open(JsonNode::Kind kind, std::string_view key) {
        JsonNode node{kind, std::string(key), {}, {}};
        if (stack_.empty()) {
            root_ = std::move(node);
            stack_.push_back(&root_);
        } else {
            stack_.back()->children.push_back(std::move(node));
            stack_.push_back(&stack_.back()->children.back());
        }
    }
    void close() { stack_.pop_back(); }
    void add(std::string_view key, std::string text) {
        stack_.back()->children.push_back(JsonNode::scalar(std::string(key), std::move(text)));
    }

    const PreampSettings& rec_;
    JsonNode root_;
    // Pointers stay valid: a node's children only grow while it is the innermost one.
    std::vector<JsonNode*> stack_;
};

} // namespace

std::string RealJson(double v) {
    if (std::isnan(v)) {
        const auto bits = std::bit_cast<uint64_t>(v);
        if (bits == kQuietNaNBits) return "\"nan\"";
        char buf[32];
        std::snprintf(buf, sizeof buf, "\"nan:0x%016llx\"", static_cast<unsigned long long>(bits));
        return buf;
    }
    if (std::isinf(v)) return v > 0 ? "\"inf\"" : "\"-inf\"";
    // Qt's JSON keeps every whole number as an integer, which has no negative zero.
    if (v == 0 && std::signbit(v)) return "\"-0\"";
    char buf[32];
    const auto res = std::to_chars(buf, buf + sizeof buf, v);
    return std::string(buf, res.ptr);
}

JsonNode ProfileJsonTree(const PreampSettings& rec) {
    PreampSettings copy = rec; // the walk takes its fields by reference
    TreeBuilder builder(rec);
    VisitProfile(copy, builder);
    return builder.result();
}

std::string ProfileToJson(const PreampSettings& rec) {
    return WriteJson(ProfileJsonTree(rec));
}

} // namespace hpm::cli
