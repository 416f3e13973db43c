// SPDX-FileCopyrightText: 2026 The Harlowe Digital Preamp Manager developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "profile/ProfileDiff.h"

#include "profile/JsonTree.h"
#include "profile/ProfileJson.h"
#include "session/ReadBack.h"
#include "settings/ProfileFields.h"

#include <charconv>

namespace hpm::cli {

namespace {

// True when tail is empty, and false when s is shorter than tail.
bool EndsWith(std::string_view s, std::string_view tail) {
    return s.size() >= tail.size() && s.substr(s.size() - tail.size()) == tail;
}

// The type code followed by its name: "4 (Parametric EQ)".
std::string TypeText(const std::string& code) {
    int value = -1;
    // If code is not a number, value stays -1. The name is then empty and the code is returned
    // unchanged; the same happens for numbers outside 0 to 255.
    std::from_chars(code.data(), code.data() + code.size(), value);
    const std::string_view name =
        value >= 0 && value <= 255 ? FilterTypeName(static_cast<uint8_t>(value)) : "";
    return name.empty() ? code : code + " (" + std::string(name) + ")";
}

} // namespace

// Both settings are flattened through the same tree, and fields are paired by position; the
// field's name is taken from a's list. Pairing stops at the shorter list. An empty compared
// function means every field is compared.
std::vector<FieldDifference> DiffProfiles(const PreampSettings& a, const PreampSettings& b,
                                          const std::function<bool(std::string_view)>& compared) {
    auto fields = [](const PreampSettings& rec) {
        auto all = FlattenJson(ProfileJsonTree(rec));
        // The name only repeats the type code, and is missing for codes without one.
        std::erase_if(all, [](const auto& f) { return EndsWith(f.first, ".typeName"); });
        return all;
    };
    const auto fa = fields(a);
    const auto fb = fields(b);
    std::vector<FieldDifference> out;
    for (size_t i = 0; i < fa.size() && i < fb.size(); ++i) {
        const auto& [field, va] = fa[i];
        const std::string& vb = fb[i].second;
        if (va == vb || (compared && !compared(field))) continue;
        // Type codes are shown with their names on both sides, such as "4 (Parametric EQ)".
        if (EndsWith(field, ".type"))
            out.push_back({field, TypeText(va), TypeText(vb)});
        else
            out.push_back({field, va, vb});
    }
    return out;
}

bool ReadBackField(std::string_view field, uint8_t options) {
    // A prefix counts only as a whole path segment. So "levels" matches "levels" and
    // "levels.bridge.low", but not "levelsX", and "filters" matches "filters[2]".
    auto under = [&](std::string_view prefix) {
        return field.starts_with(prefix) &&
               (field.size() == prefix.size() || field[prefix.size()] == '.' ||
                field[prefix.size()] == '[');
    };
    if (under("model") || under("levels") || under("virtualCentre") || under("crossovers") ||
        under("filters") || under("battery.low") || under("battery.split"))
        return true;
    // Only one codec section is read back, and the kOptionAdau1372 bit chooses which one. The
    // kOptionExtended bit adds the dead and max battery levels, the tuner and the labels.
    if (under((options & kOptionAdau1372) ? "codec.adau1372" : "codec.tlv320aic3254")) return true;
    if (options & kOptionExtended)
        return under("battery.dead") || under("battery.max") || under("tuner") || under("labels");
    return false;
}

} // namespace hpm::cli
