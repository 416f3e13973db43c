// SPDX-FileCopyrightText: 2026 The Harlowe Digital Preamp Manager developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "common/process/CommandLine.h"

#include <QCoreApplication>
#include <cstdio>

namespace hpm {

namespace {

// Qt's help, with the program's name in its usage line, not the path it was started by.
QString HelpText(const QCommandLineParser& parser, const char* program) {
    QString text = parser.helpText();
    const qsizetype end = text.indexOf(QLatin1Char('\n'));
    const QString usage = text.left(end);
    // Everything from the first " [" of Qt's usage line is kept behind program, so "Usage:
    // /usr/bin/hpm [options]" becomes "Usage: hpm [options]", and the rest of the help after the
    // first newline follows unchanged.
    const qsizetype options = usage.indexOf(QLatin1String(" ["));
    return QStringLiteral("Usage: ") + QLatin1String(program) +
           (options < 0 ? QString() : usage.mid(options)) + text.mid(end);
}

} // namespace

Parsed WrongUsage(const char* program, const QString& problem) {
    // The problem text is converted to the local 8-bit encoding before it goes to the terminal.
    std::fprintf(stderr, "%s: %s\nTry '%s --help'.\n", program, problem.toLocal8Bit().constData(),
                 program);
    return Parsed::Wrong;
}

Parsed AnswerCommonOptions(QCommandLineParser& parser, const QStringList& arguments,
                           const char* program, const QCommandLineOption& version) {
    // Unlike process, parse neither prints nor exits on an unknown option, so the message and the
    // Wrong status come from here.
    if (!parser.parse(arguments)) return WrongUsage(program, parser.errorText());
    if (parser.isSet(QStringLiteral("help-all"))) parser.process(arguments); // prints, exits
    // --help is checked before --version, so with both given only the help is printed.
    if (parser.isSet(QStringLiteral("help"))) {
        std::fputs(HelpText(parser, program).toLocal8Bit().constData(), stdout);
        return Parsed::Done;
    }
    if (parser.isSet(version)) {
        std::printf("%s %s\n", program, HPM_VERSION);
        return Parsed::Done;
    }
    // Only the first unexpected argument is named in the message.
    if (!parser.positionalArguments().isEmpty())
        return WrongUsage(program, QCoreApplication::translate("main", "unexpected argument '%1'")
                                       .arg(parser.positionalArguments().constFirst()));
    return Parsed::Run;
}

} // namespace hpm
