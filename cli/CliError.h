// SPDX-FileCopyrightText: 2026 The Harlowe Digital Preamp Manager developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// How the command-line companion ends: its exit status and the one line it prints.
#include <stdexcept>
#include <string>

namespace hpm::cli {

enum class ExitStatus : int {
    Done = 0,
    Usage = 1,         // a wrong command line
    NoPreamp = 2,      // no preamp answered in time
    FileRefused = 3,   // a file that cannot be read, written or taken
    LinkLost = 4,      // the preamp went away in the middle of the work
    Unconfirmed = 5,   // the preamp's answers left values unread, or it did not keep a restore
    Interrupted = 130, // a stop signal (Ctrl+C): main dies of that signal once all is closed
};

// Ends the command: main prints "harlowe-preamp: " and the message on standard error and
// exits with the status.
class CliError : public std::runtime_error {
public:
    CliError(ExitStatus status, const std::string& message)
        : std::runtime_error(message), status_(status) {}
    ExitStatus status() const { return status_; }

private:
    ExitStatus status_;
};

} // namespace hpm::cli
