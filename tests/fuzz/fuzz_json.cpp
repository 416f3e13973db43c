// SPDX-FileCopyrightText: 2026 The Harlowe Digital Preamp Manager developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Arbitrary bytes as a JSON profile, read as the command line's import reads it.
//
// Whatever the bytes, the reader either refuses them with a JsonFieldError or gives a
// record; a record written back as JSON and read again gives the
// same 1053 bytes, as export and import promise.
#include "FuzzCheck.h"
#include "profile/ProfileJson.h"
#include "settings/ProfileFile.h"

#include <QByteArray>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>

namespace {} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const QByteArray json(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    hpm::PreampSettings rec;
    try {
        rec = hpm::cli::ProfileFromJson(json);
    } catch (const hpm::cli::JsonFieldError&) {
        return 0; // refused, with the field named: anything else thrown ends the run
    }
    const std::string bytes = hpm::SerializeProfile(rec);
    const std::string again = hpm::cli::ProfileToJson(rec);
    const hpm::PreampSettings back =
        hpm::cli::ProfileFromJson(QByteArray::fromStdString(again)); // must not throw
    FUZZ_CHECK(hpm::SerializeProfile(back) == bytes);
    return 0;
}
