// SPDX-FileCopyrightText: 2026 The Harlowe Digital Preamp Manager developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The command line of harlowe-preamp from arbitrary bytes: each line of the input is one
// argument (UTF-8, as a shell hands it over; a NUL byte ends an argument too). No preamp is needed:
// the parsing alone.
//
// Whatever the arguments, parsing either refuses them with a usage error that says what is
// wrong, or gives options a command can run with: a known command with the operands it
// takes, a time-out within its range, a known profile, format and demo model. Parsing the
// same arguments again gives the same options.
#include "FuzzCheck.h"
#include "cli/CliError.h"
#include "cli/CliOptions.h"

#include <QCoreApplication>
#include <QStringList>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <set>
#include <string>

namespace {

bool SameOptions(const hpm::cli::CliOptions& a, const hpm::cli::CliOptions& b) {
    return a.command == b.command && a.operands == b.operands && a.ports == b.ports &&
           a.demoModel == b.demoModel && a.noScan == b.noScan && a.timeoutMs == b.timeoutMs &&
           a.verbose == b.verbose && a.help == b.help && a.version == b.version &&
           a.profile == b.profile && a.format == b.format && a.factory == b.factory &&
           a.libraryOptions == b.libraryOptions;
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
    static QCoreApplication app(*argc, *argv);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    using namespace hpm::cli;
    QStringList args{QStringLiteral("harlowe-preamp")};
    // An argument is a C string: it cannot hold a NUL byte, which ends it.
    QByteArray bytes(reinterpret_cast<const char*>(data), qsizetype(size));
    bytes.replace('\0', '\n');
    if (!bytes.isEmpty())
        for (const QByteArray& piece : bytes.split('\n'))
            args << QString::fromUtf8(piece);

    CliOptions o;
    try {
        o = ParseOptions(args);
    } catch (const CliError& e) {
        FUZZ_CHECK(e.status() == ExitStatus::Usage);
        FUZZ_CHECK(std::string(e.what()).find("--help") != std::string::npos);
        return 0;
    }
    FUZZ_CHECK(SameOptions(o, ParseOptions(args)));
    if (o.help || o.version) return 0;

    static const std::set<std::string> commands = {"ports",  "info",   "dump", "backup", "restore",
                                                   "export", "import", "diff", "library"};
    FUZZ_CHECK(commands.contains(o.command));
    FUZZ_CHECK(o.timeoutMs >= 1 && o.timeoutMs <= 86400 * 1000);
    FUZZ_CHECK(o.demoModel == 0 || o.demoModel == 2 || o.demoModel == 3);
    FUZZ_CHECK(o.profile == "user" || o.profile == "factory" || o.profile == "both");
    FUZZ_CHECK(o.format == "text" || o.format == "json");
    for (const QString& port : o.ports)
        FUZZ_CHECK(!port.isEmpty());
    if (o.command != "library") {
        const qsizetype want =
            o.command == "import" || o.command == "diff"                               ? 2
            : o.command == "backup" || o.command == "restore" || o.command == "export" ? 1
                                                                                       : 0;
        FUZZ_CHECK(o.operands.size() == want);
        for (const QString& operand : o.operands)
            FUZZ_CHECK(!operand.isEmpty());
        FUZZ_CHECK(o.libraryOptions.isEmpty());
    }
    NeedsPreamp(o);
    return 0;
}
