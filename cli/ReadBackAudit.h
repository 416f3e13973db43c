// SPDX-FileCopyrightText: 2026 The Harlowe Digital Preamp Manager developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// Keeps count of what a read-back really filled in. The message routing skips a reply
// it cannot use and goes on, which suits a window that shows what it has; a backup is a
// promise that every value came from the preamp. Every settings reply of a pass is
// applied here as well, to two scratch records that start out different in every field:
// a field that the replies set ends equal in both, and one that stayed unread does not.
#include "settings/PreampSettings.h"

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace hpm {
class ProfileSettings;
struct PreampSession;
} // namespace hpm

namespace hpm::cli {

class ReadBackAudit {
public:
    ReadBackAudit();
    ~ReadBackAudit();

    // Forgets what was seen of profile p (0 factory, 1 user) before a pass reads it.
    void begin(int profile, uint8_t model);
    // A line received while profile p is being read.
    void received(int profile, const std::string& line);

    // Replies of the pass that could not be used (a value out of range, a bad number).
    int skipped(int profile) const { return passes_[size_t(profile)].skipped; }
    // The fields that the read-back fills in (with these option bits) but that no reply
    // of the pass set, by their JSON names. Where one request may be answered with any
    // one of several fields, a field of those that stayed untold is not unread.
    std::vector<std::string> unread(int profile, uint8_t options) const;
    // The fields a whole answer to the read-back may leave untold: of a request that names
    // no channel ("get codec logain"), the channels the reply did not carry. They keep the
    // value the record held.
    std::vector<std::string> untold(int profile, uint8_t options) const;
    // True when some pass of profile p was begun.
    bool begun(int profile) const { return passes_[size_t(profile)].a != nullptr; }

private:
    struct Pass {
        std::unique_ptr<PreampSession> session;
        std::unique_ptr<ProfileSettings> a, b;
        int skipped = 0;
    };
    std::array<Pass, 2> passes_;
    std::vector<std::string> missing(int profile, uint8_t options) const;
};

// The fields (JSON names) that the settings text sets when applied to a record of this
// model: those a restore sends, for instance.
std::vector<std::string> FieldsSetBy(const std::string& text, uint8_t model);

// A record in which every field differs from the same field of `rec`.
PreampSettings Perturbed(PreampSettings rec);

// A field by the words the window shows for it: "levels.output.low" is "Volume Minimum",
// "filters.face[1].freq" "Face filter 2 frequency". Unknown names are given back as they
// are.
std::string PlayerWords(std::string_view field);

// "27 fields (Volume Minimum, Bass Maximum, Face filter 2 frequency and 24 more)".
std::string FieldList(const std::vector<std::string>& fields, size_t shown = 4);

} // namespace hpm::cli
