// SPDX-FileCopyrightText: 2026 The Harlowe Digital Preamp Manager developers
// SPDX-License-Identifier: GPL-3.0-or-later

// export and import: profile files and JSON, without a preamp.
#include "CliError.h"
#include "Commands.h"
#include "ProfileFile.h"
#include "ProfileFiles.h"
#include "ProfileJson.h"

#include <QFileInfo>

namespace hpm::cli {

void RunExport(const CliOptions& o) {
    const QString path = o.operands[0];
    const std::string bytes = ReadProfileBytes(path);
    const qint64 size = QFileInfo(path).size();
    if (size != static_cast<qint64>(kProfileFileSize))
        Warn("warning: " + Shown(path) + " is " + std::to_string(size) +
             " bytes long, a profile file 1053: " +
             (size < static_cast<qint64>(kProfileFileSize) ? "the missing bytes read as zero"
                                                           : "only the first 1053 bytes count"));
    Print(ProfileToJson(ParseProfile(bytes)));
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
