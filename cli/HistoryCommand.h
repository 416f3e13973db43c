// SPDX-FileCopyrightText: 2026 The Harlowe Digital Preamp Manager developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// harlowe-preamp history: what every store into the preamp replaced, from the command line.
#include "cli/CliOptions.h"
#include "cli/PreampClient.h"

namespace hpm::cli {

class Progress;

// The operands are the action and its own; only "restore" talks to a preamp. Throws
// CliError: Usage, FileRefused (the history or the library refused), NoPreamp, LinkLost,
// Unconfirmed.
void RunHistoryCommand(const CliOptions& o, const ClientOptions& client, Progress& progress);

// Prints on standard output where the snapshot of each store of this client goes (or
// that there is none), as the store is let through.
void PrintWhereSnapshotsGo(PreampClient& client);

// The help of the history command.
const char* HistoryHelp();

} // namespace hpm::cli
