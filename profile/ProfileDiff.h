// SPDX-FileCopyrightText: 2026 The Harlowe Digital Preamp Manager developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The fields in which two profiles differ, by the names of their JSON form.
#include "settings/PreampSettings.h"

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace hpm::cli {

struct FieldDifference {
    std::string field; // "levels.output.low", "filters.face[4].type"
    std::string a;     // the value in each profile, as JSON text ("-12", "\"Stage     \"")
    std::string b;
};

// Every field that differs, in the order of the profile's fields, among those that
// `compared` accepts (all of them when it is empty). A filter type is shown with its name.
std::vector<FieldDifference>
DiffProfiles(const PreampSettings& a, const PreampSettings& b,
             const std::function<bool(std::string_view)>& compared = {});

// True for the fields that a read-back with these option bits fills in, and for the
// model: what can be compared with a profile read from the preamp. The signature and
// the spare bytes never come from the preamp.
bool ReadBackField(std::string_view field, uint8_t options);

} // namespace hpm::cli
