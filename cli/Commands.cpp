// SPDX-FileCopyrightText: 2026 The Harlowe Digital Preamp Manager developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "cli/Commands.h"

#include "cli/CliError.h"
#include "cli/CliWords.h"
#include "cli/CommandTable.h"
#include "cli/ProfileFiles.h"
#include "cli/Progress.h"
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

namespace {

const Command& CommandNamed(const std::string& name) {
    for (const Command& c : kCommands)
        if (name == c.name) return c;
    throw CliError(ExitStatus::Usage, Fill(CliWords::tr("unknown command %1"), {name}));
}

// Runs a command that talks to a preamp: with --demo, on the simulated preamp it starts.
int RunWithPreamp(const Command& command, const CliOptions& o) {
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
    return command.run(o, client, progress);
}

} // namespace

int RunCommand(const CliOptions& o) {
    if (o.help) {
        Print(HelpText(o.command));
        return 0;
    }
    if (o.version) {
        Print("harlowe-preamp " HPM_VERSION "\n");
        return 0;
    }
    const Command& command = CommandNamed(o.command);
    if (command.link == Link::Always || (command.link == Link::WhenNeeded && NeedsPreamp(o)))
        return RunWithPreamp(command, o);
    Progress none(false);
    ClientOptions client;
    client.snapshots = !o.noSnapshot;
    return command.run(o, client, none);
}

} // namespace hpm::cli
