// SPDX-FileCopyrightText: 2026 The Harlowe Digital Preamp Manager developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The command line of harlowe-preamp: options anywhere, one command, its operands.
#include <QString>
#include <QStringList>
#include <string>

namespace hpm::cli {

struct CliOptions {
    std::string command;  // "ports", "info", ...; empty when none was given
    QStringList operands; // files, or "user" / "factory" for diff
    QStringList ports;    // --port, in order
    int demoModel = 0;    // --demo: 2 or 3; 0 without
    bool noScan = false;  // --no-scan: only the named devices, no USB serial port
    int timeoutMs = 10000;
    bool verbose = false;
    bool help = false;
    bool version = false;         // --version: print the program's version and stop
    std::string profile = "user"; // dump: user, factory or both
    std::string format = "text";  // dump: text or json
    bool factory = false;         // backup, restore, library add
    bool noSnapshot = false;      // restore, history restore: keep nothing first
    QStringList libraryOptions;   // library: "--notes", "TEXT", "--guitar", ... as given
};

// Throws CliError(Usage) naming what is wrong. With --help or --version, nothing else is
// checked.
CliOptions ParseOptions(const QStringList& args);

// The help of the program, or of one command (the program's for an unknown one).
std::string HelpText(const std::string& command = {});

// The commands that talk to a preamp (diff only when an operand names one).
bool NeedsPreamp(const CliOptions& o);

} // namespace hpm::cli
