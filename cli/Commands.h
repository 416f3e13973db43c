// SPDX-FileCopyrightText: 2026 The Harlowe Digital Preamp Manager developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The commands of harlowe-preamp. Each writes its result on standard output and throws a
// CliError for anything that stops it.
#include "cli/CliOptions.h"
#include "cli/PreampClient.h"

#include <string>

namespace hpm::cli {

class Progress;

// Runs the command of o (or prints its help); returns the exit status.
int RunCommand(const CliOptions& o);

// The commands that need no preamp.
void RunExport(const CliOptions& o);
void RunImport(const CliOptions& o);

// The commands that talk to a preamp through the client options given.
void RunPorts(const CliOptions& o, const ClientOptions& client, Progress& progress);
void RunInfo(const CliOptions& o, const ClientOptions& client, Progress& progress);
void RunDump(const CliOptions& o, const ClientOptions& client, Progress& progress);
void RunBackup(const CliOptions& o, const ClientOptions& client, Progress& progress);
void RunRestore(const CliOptions& o, const ClientOptions& client, Progress& progress);
// 0 when the profiles agree, 1 when they differ, as diff and cmp do.
int RunDiff(const CliOptions& o, const ClientOptions& client, Progress& progress);
// try NAME: the library's profile of that name, sent as live changes, never stored.
void RunTry(const CliOptions& o, const ClientOptions& client, Progress& progress);
// library: its words are the operands (LibraryCommand.cpp); only "add" talks to a preamp.
void RunLibraryCommand(const CliOptions& o, const ClientOptions& client, Progress& progress);

// Writes text to standard output as it stands (bytes, no conversion).
void Print(const std::string& text);
// One line on standard error, after the program's name.
void Warn(const std::string& text);

} // namespace hpm::cli
