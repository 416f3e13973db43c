// SPDX-FileCopyrightText: 2026 The Harlowe Digital Preamp Manager developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// harlowe-preamp history: what every store into the preamp replaced, from the command line.
#include "cli/PreampClient.h"

namespace hpm::cli {

// Prints on standard output where the snapshot of each store of this client goes (or
// that there is none), as the store is let through.
void PrintWhereSnapshotsGo(PreampClient& client);

} // namespace hpm::cli
