// SPDX-FileCopyrightText: 2026 The Harlowe Digital Preamp Manager developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// Ctrl+C, a hang-up or a kill while the program talks to a preamp: the signal is only
// noted, and the wait that notices it ends the work as any failure does, so the port is
// closed (its lock file in /run/lock removed) and the progress bar wiped. main then dies
// of the same signal, as a shell expects.

namespace hpm::cli {

// Notes SIGINT, SIGTERM and SIGHUP from now on; ignores SIGPIPE, so that output to a
// closed pipe fails as a write and is reported. On Windows: Ctrl+C and Ctrl+Break (as
// SIGINT), and the console's closing, a logoff or a shutdown (as SIGTERM).
void CatchStopSignals();
// The signal noted, or 0.
int StopSignal();
// Ends the process by the signal noted, with its default action.
[[noreturn]] void DieOf(int signal);

} // namespace hpm::cli
