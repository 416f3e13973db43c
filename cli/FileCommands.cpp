// SPDX-FileCopyrightText: 2026 The Harlowe Digital Preamp Manager developers
// SPDX-License-Identifier: GPL-3.0-or-later

// export and import: profile files and JSON, without a preamp.
#include "cli/CliError.h"
#include "cli/Commands.h"
#include "cli/ProfileFiles.h"
#include "profile/ProfileJson.h"
#include "settings/ProfileFields.h"
#include "settings/ProfileFile.h"

#include <QFileInfo>

namespace hpm::cli {

void RunExport(const CliOptions& o) {
    const QString path = o.operands[0];
    bool longer = false;
    const std::string bytes = ReadProfileBytes(path, &longer);
    const PreampSettings rec = ParseProfile(bytes);
    // As the window's Load: a cut file would show zeros that it never held, and random
    // bytes make no profile at all. Values that are not numbers are shown as such.
    if (bytes.size() < kProfileFileSize)
        throw CliError(ExitStatus::FileRefused,
                       "cannot export " + Shown(path) + ": it is " + std::to_string(bytes.size()) +
                           " bytes long, shorter than a profile (1053 bytes): cut off");
    if (SignatureState(rec) == "invalid")
        throw CliError(ExitStatus::FileRefused,
                       "cannot export " + Shown(path) +
                           ": its signature matches no profile (damaged, or not a profile file)");
    if (longer)
        Warn("warning: " + Shown(path) +
             " is longer than a profile file (1053 bytes): only the first 1053 bytes count");
    Print(ProfileToJson(rec));
}

void RunImport(const CliOptions& o) {
    const QString in = o.operands[0];
    const QString out = o.operands[1];
    PreampSettings rec;
    try {
        rec = ProfileFromJson(ReadJsonFile(in));
    } catch (const JsonFieldError& e) {
        throw CliError(ExitStatus::FileRefused,
                       "cannot import " + Shown(in) + ": " + std::string(e.what()));
    }
    WriteProfileFile(out, rec);
    if (!HasProfileSignature(rec))
        Warn("warning: the signature of " + Shown(out) +
             " does not match its values, so loading it will be refused (leave out "
             "\"signature.bytes\" to sign it as \"signature.state\" says)");
}

} // namespace hpm::cli
