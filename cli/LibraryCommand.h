// SPDX-FileCopyrightText: 2026 The Harlowe Digital Preamp Manager developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// harlowe-preamp library: the window's profile library from the command line.
#include "cli/PreampClient.h"
#include "settings/PreampSettings.h"

#include <QString>
#include <QStringList>

#include <optional>

namespace hpm::cli {

class Progress;

// args: the words after "library" (its action, operands and own options). Only "add"
// talks to a preamp, through the client options given. Throws CliError: Usage for a wrong
// command line, FileRefused for a library operation that is refused, NoPreamp or LinkLost.
void RunLibrary(const QStringList& args, const ClientOptions& client, Progress& progress,
                bool json);

// The profile of a library entry of that name, for diff; nothing when the library has no
// such entry. Throws CliError(FileRefused) for an entry that is damaged or foreign.
std::optional<PreampSettings> LibraryProfile(const QString& name);

} // namespace hpm::cli
