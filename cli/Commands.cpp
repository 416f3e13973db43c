// SPDX-FileCopyrightText: 2026 The Harlowe Digital Preamp Manager developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "cli/Commands.h"

#include "cli/CliError.h"
#include "cli/CliWords.h"
#include "cli/HistoryCommand.h"
#include "cli/ProfileFiles.h"
#include "cli/Progress.h"
#include "cli/SetListCommand.h"
#include "sim/process/SimProcess.h"

#include <cstdio>
#include <unistd.h>

namespace hpm::cli {

void Print(const std::string& text) {
    std::fwrite(text.data(), 1, text.size(), stdout);
}

void Warn(const std::string& text) {
    std::fprintf(stderr, "harlowe-preamp: %s\n", OneLine(text).c_str());
}

int RunCommand(const CliOptions& o) {
    if (o.help) {
        Print(HelpText(o.command));
        return 0;
    }
    if (o.version) {
        Print("harlowe-preamp " HPM_VERSION "\n");
        return 0;
    }
    if (o.command == "export") {
        RunExport(o);
    } else if (o.command == "import") {
        RunImport(o);
    } else if (o.command == "setlist") {
        RunSetList(o);
    } else if (o.command == "diff" && !NeedsPreamp(o)) {
        Progress none(false);
        return RunDiff(o, {}, none);
    } else if (o.command == "history" && !NeedsPreamp(o)) {
        Progress none(false);
        ClientOptions client;
        client.snapshots = !o.noSnapshot;
        RunHistoryCommand(o, client, none);
    } else {
        // Declared before the client, so the simulated preamp outlives the link to it.
        SimProcess sim;
        ClientOptions client{o.ports, !o.noScan, o.timeoutMs, o.verbose, !o.noSnapshot, {}};
        if (o.demoModel != 0) {
            if (!sim.start({QStringLiteral("--model"), QString::number(o.demoModel)}))
                throw CliError(ExitStatus::NoPreamp,
                               Fill(CliWords::tr("the simulated preamp did not start: %1"),
                                    {sim.errorText().toLocal8Bit().toStdString()}));
            client.ports.prepend(sim.path());
        }
        Progress progress(::isatty(STDERR_FILENO) == 1 && !o.verbose);
        if (o.command == "diff") return RunDiff(o, client, progress);
        using Run = void (*)(const CliOptions&, const ClientOptions&, Progress&);
        const Run run = o.command == "ports"     ? &RunPorts
                        : o.command == "info"    ? &RunInfo
                        : o.command == "dump"    ? &RunDump
                        : o.command == "backup"  ? &RunBackup
                        : o.command == "try"     ? &RunTry
                        : o.command == "library" ? &RunLibraryCommand
                        : o.command == "history" ? &RunHistoryCommand
                                                 : &RunRestore;
        run(o, client, progress);
    }
    return 0;
}

} // namespace hpm::cli
