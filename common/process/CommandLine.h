// SPDX-FileCopyrightText: 2026 The Harlowe Digital Preamp Manager developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The part of a Qt command line that every program of the project answers alike: --help
// with the program's own name in its usage line, --help-all, --version, an unknown option
// and an argument nobody asked for.
#include <QCommandLineOption>
#include <QCommandLineParser>
#include <QString>
#include <QStringList>

namespace hpm {

// What the command line asks for: go on, stop with status 0 (--help or --version was
// answered) or stop with status 2 (a wrong option, told on standard error).
enum class Parsed { Run, Done, Wrong };

// Parses arguments with parser (its options, the help option and version already added)
// and answers the common part on standard output or error. Run: the rest is the caller's.
Parsed AnswerCommonOptions(QCommandLineParser& parser, const QStringList& arguments,
                           const char* program, const QCommandLineOption& version);

// "PROGRAM: PROBLEM" and the way to the help on standard error; gives Parsed::Wrong.
Parsed WrongUsage(const char* program, const QString& problem);

} // namespace hpm
