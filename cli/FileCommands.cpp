// SPDX-FileCopyrightText: 2026 The Harlowe Digital Preamp Manager developers
// SPDX-License-Identifier: GPL-3.0-or-later

// export and import: profile files and JSON, without a preamp.
#include "cli/CliError.h"
#include "cli/CliWords.h"
#include "cli/CommandTable.h"
#include "cli/Commands.h"
#include "cli/ProfileFiles.h"
#include "profile/ProfileJson.h"
#include "settings/ProfileFields.h"
#include "settings/ProfileFile.h"

#include <QFileInfo>

namespace hpm::cli {

int RunExport(const CliOptions& o, const ClientOptions&, Progress&) {
    const QString path = o.operands[0];
    bool longer = false;
    const std::string bytes = ReadProfileBytes(path, &longer);
    const PreampSettings rec = ParseProfile(bytes);
    // As the window's Load: a cut file would show zeros that it never held, and random
    // bytes make no profile at all. Values that are not numbers are shown as such.
    if (bytes.size() < kProfileFileSize)
        throw CliError(ExitStatus::FileRefused,
                       Fill(CliWords::tr("cannot export %1: it is %2 bytes long, shorter than a "
                                         "profile (1053 bytes): cut off"),
                            {Shown(path), std::to_string(bytes.size())}));
    if (SignatureState(rec) == "invalid")
        throw CliError(ExitStatus::FileRefused,
                       Fill(CliWords::tr("cannot export %1: its signature matches no profile "
                                         "(damaged, or not a profile file)"),
                            {Shown(path)}));
    if (longer)
        Warn(Fill(CliWords::tr("warning: %1 is longer than a profile file (1053 bytes): only the "
                               "first 1053 bytes count"),
                  {Shown(path)}));
    Print(ProfileToJson(rec));
    return 0;
}

int RunImport(const CliOptions& o, const ClientOptions&, Progress&) {
    const QString in = o.operands[0];
    const QString out = o.operands[1];
    PreampSettings rec;
    try {
        rec = ProfileFromJson(ReadJsonFile(in));
    } catch (const JsonFieldError& e) {
        throw CliError(ExitStatus::FileRefused,
                       Fill(CliWords::tr("cannot import %1: %2"), {Shown(in), e.what()}));
    }
    WriteProfileFile(out, rec);
    if (!HasProfileSignature(rec))
        Warn(Fill(CliWords::tr("warning: the signature of %1 does not match its values, so "
                               "loading it will be refused (leave out \"signature.bytes\" to "
                               "sign it as \"signature.state\" says)"),
                  {Shown(out)}));
    return 0;
}

} // namespace hpm::cli
