// SPDX-FileCopyrightText: 2026 The Harlowe Digital Preamp Manager developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// Running a command of harlowe-preamp (the commands themselves: CommandTable.h), and its
// output.
#include "cli/CliOptions.h"
#include "cli/PreampClient.h"

#include <string>

namespace hpm::cli {

// Runs the command of o (or prints its help); returns the exit status.
int RunCommand(const CliOptions& o);

// Writes text to standard output as it stands (bytes, no conversion).
void Print(const std::string& text);
// One line on standard error, after the program's name.
void Warn(const std::string& text);

} // namespace hpm::cli
