// SPDX-FileCopyrightText: 2026 The Harlowe Digital Preamp Manager developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// harlowe-preamp setlist: the library's set lists from the command line, so that a set
// can be scripted from a terminal or a foot switch's daemon.
#include "cli/CliOptions.h"

namespace hpm::cli {

// Throws CliError: Usage for a wrong command line, FileRefused for a refused change.
void RunSetList(const CliOptions& options);

// The help of the setlist command.
const char* SetListHelp();

} // namespace hpm::cli
