// SPDX-FileCopyrightText: 2026 The Harlowe Digital Preamp Manager developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "cli/CliOptions.h"

#include "cli/CliError.h"
#include "cli/CliWords.h"
#include "cli/CommandTable.h"

#include <QCommandLineOption>
#include <QCommandLineParser>
#include <QFileInfo>

#include <array>
#include <cmath>
#include <sys/stat.h>

namespace hpm::cli {

namespace {

// What the parsing reads of a row of kCommands, taken from the table while compiling (see
// CommandTable.h).
struct Shape {
    const char* name;
    int operands;
    const char* options;
    Link link;
};

constexpr auto kShapes = [] {
    std::array<Shape, kCommands.size()> shapes{};
    for (std::size_t i = 0; i < kCommands.size(); ++i)
        shapes[i] = {kCommands[i].name, kCommands[i].operands, kCommands[i].options,
                     kCommands[i].link};
    return shapes;
}();

// Two names of one file (the same name, a link, another path to it), looked at by what
// the file system holds: a file that does not exist yet is no other file.
bool SameFile(const QString& a, const QString& b) {
#ifdef _WIN32
    // Windows' C library has no inode numbers; its names are the same whatever the case.
    const QString ca = QFileInfo(a).canonicalFilePath(), cb = QFileInfo(b).canonicalFilePath();
    if (!ca.isEmpty() && !cb.isEmpty()) return ca.compare(cb, Qt::CaseInsensitive) == 0;
#else
    struct stat sa {
    }, sb{};
    if (::stat(QFile::encodeName(a).constData(), &sa) == 0 &&
        ::stat(QFile::encodeName(b).constData(), &sb) == 0)
        return sa.st_dev == sb.st_dev && sa.st_ino == sb.st_ino;
#endif
    return QFileInfo(a).absoluteFilePath() == QFileInfo(b).absoluteFilePath();
}

const Shape* FindCommand(const std::string& name) {
    for (const Shape& c : kShapes)
        if (name == c.name) return &c;
    return nullptr;
}

[[noreturn]] void Usage(const std::string& problem) {
    throw CliError(ExitStatus::Usage,
                   Fill(CliWords::tr("%1 (see harlowe-preamp --help)"), {problem}));
}

std::string Text(const QString& s) {
    return s.toLocal8Bit().toStdString();
}

constexpr double kMaxSeconds = 86400;

int TimeoutMs(const QString& text) {
    bool ok = false;
    const double s = text.toDouble(&ok); // C locale: "2.5" whatever the user's settings
    // A millisecond is the link's finest step; a day is more than any preamp needs.
    if (!ok || !(s >= 0.001) || s > kMaxSeconds)
        Usage(Fill(
            CliWords::tr("--timeout takes a number of seconds from 0.001 to 86400, not \"%1\""),
            {Text(text)}));
    return static_cast<int>(std::lround(s * 1000));
}

// "--demo" takes an optional model ("--demo=3"), which QCommandLineParser cannot say:
// the forms with a value are taken out before it parses. Anything after "--" is an
// operand and stays.
int TakeDemo(QStringList& args) {
    int model = 0;
    for (qsizetype i = 1; i < args.size(); ++i) {
        if (args[i] == QLatin1String("--")) break;
        if (args[i] == QLatin1String("--demo")) {
            model = 2;
            args.removeAt(i--);
        } else if (args[i].startsWith(QLatin1String("--demo="))) {
            const QString value = args[i].mid(7);
            if (value != QLatin1String("2") && value != QLatin1String("3"))
                Usage(
                    Fill(CliWords::tr("--demo takes the model 2 or 3, not \"%1\""), {Text(value)}));
            model = value.toInt();
            args.removeAt(i--);
        }
    }
    return model;
}

// Options that belong to some commands only; checked once the command is known.
void CheckCommandOptions(const CliOptions& o, const QCommandLineParser& parser) {
    const Shape* c = FindCommand(o.command);
    const std::string extras = std::string(" ") + c->options + " ";
    for (const char* option :
         {"profile", "format", "factory", "notes", "guitar", "name", "no-snapshot", "at"}) {
        if (!parser.isSet(QLatin1String(option))) continue;
        const std::string name = std::string("--") + option;
        if (extras.find(" " + name + " ") == std::string::npos)
            Usage(Fill(CliWords::tr("%1 is not an option of %2"), {name, o.command}));
    }
}

std::string Problem(const QCommandLineParser& parser) {
    if (!parser.unknownOptionNames().isEmpty()) {
        const QString name = parser.unknownOptionNames().first();
        return Fill(CliWords::tr("unknown option %1"),
                    {Text((name.size() == 1 ? "-" : "--") + name)});
    }
    // "Missing value after '--profile'." and the like: Qt's words, made ours.
    const QString text = parser.errorText();
    const qsizetype open = text.indexOf('\'');
    const qsizetype close = text.indexOf('\'', open + 1);
    if (text.startsWith(QLatin1String("Missing value")) && open >= 0 && close > open)
        return Fill(CliWords::tr("%1 needs a value"), {Text(text.mid(open + 1, close - open - 1))});
    if (text.startsWith(QLatin1String("Unexpected value")) && open >= 0 && close > open)
        return Fill(CliWords::tr("%1 takes no value"),
                    {Text(text.mid(open + 1, close - open - 1))});
    return Text(text);
}

// The options of every command, each command refusing those that are not its own
// (CheckCommandOptions).
struct OptionSet {
    QCommandLineOption help{QStringList{"h", "help"}};
    QCommandLineOption version{"version"};
    QCommandLineOption verbose{QStringList{"v", "verbose"}};
    QCommandLineOption port{"port", {}, "PATH"};
    QCommandLineOption noScan{"no-scan"};
    QCommandLineOption timeout{"timeout", {}, "S"};
    QCommandLineOption profile{"profile", {}, "P"};
    QCommandLineOption format{"format", {}, "F"};
    QCommandLineOption factory{"factory"};
    QCommandLineOption notes{"notes", {}, "TEXT"};       // library
    QCommandLineOption guitar{"guitar", {}, "TEXT"};     // library
    QCommandLineOption name{"name", {}, "NAME"};         // library
    QCommandLineOption noSnapshot{"no-snapshot"};        // restore, history restore
    QCommandLineOption at{"at", {}, "N"};                // setlist
    QCommandLineOption language{"language", {}, "CODE"}; // read by main before this

    explicit OptionSet(QCommandLineParser& parser) {
        parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
        parser.addOptions({help, version, verbose, port, noScan, timeout, profile, format, factory,
                           notes, guitar, name, noSnapshot, at, language});
    }
};

// With --help nothing else counts: neither an unknown option nor a missing value.
bool AsksForHelp(const QStringList& args) {
    for (qsizetype i = 1; i < args.size() && args[i] != QLatin1String("--"); ++i)
        if (args[i] == QLatin1String("--help") || args[i] == QLatin1String("-h")) return true;
    return false;
}

// The command named first, if it is one.
std::string KnownCommand(const QStringList& positional) {
    if (positional.isEmpty() || !FindCommand(Text(positional[0]))) return {};
    return Text(positional[0]);
}

// The options that hold for any command, checked as they are read.
void ReadOptions(const QCommandLineParser& parser, const OptionSet& set, CliOptions& o) {
    o.verbose = parser.isSet(set.verbose);
    o.noScan = parser.isSet(set.noScan);
    for (const QString& path : parser.values(set.port)) {
        if (path.isEmpty()) Usage(Fill(CliWords::tr("--port needs a device path")));
        o.ports << path;
    }
    if (parser.isSet(set.timeout)) o.timeoutMs = TimeoutMs(parser.values(set.timeout).constLast());
    if (parser.isSet(set.profile)) {
        o.profile = Text(parser.values(set.profile).constLast());
        if (o.profile != "user" && o.profile != "factory" && o.profile != "both")
            Usage(Fill(CliWords::tr("--profile takes user, factory or both")));
    }
    if (parser.isSet(set.format)) {
        o.format = Text(parser.values(set.format).constLast());
        if (o.format != "text" && o.format != "json")
            Usage(Fill(CliWords::tr("--format takes text or json")));
    }
    o.factory = parser.isSet(set.factory);
    o.noSnapshot = parser.isSet(set.noSnapshot);
    for (const QCommandLineOption* own : {&set.notes, &set.guitar, &set.name, &set.at})
        if (parser.isSet(*own))
            o.libraryOptions << "--" + own->names().constFirst() << parser.values(*own).constLast();
}

// The command and its operands, and the options that are not its own.
void CheckCommand(const QStringList& positional, const QCommandLineParser& parser, CliOptions& o) {
    if (positional.isEmpty()) Usage(Fill(CliWords::tr("a command is needed")));
    if (o.command.empty()) Usage(Fill(CliWords::tr("unknown command %1"), {Text(positional[0])}));
    o.operands = positional.mid(1);
    const Shape* c = FindCommand(o.command);
    CheckCommandOptions(o, parser);
    if (c->operands >= 0 && o.operands.size() != c->operands)
        Usage(Fill(c->operands == 1
                       ? CliWords::tr("%1 takes %n operand, not %2", nullptr, c->operands)
                       : CliWords::tr("%1 takes %n operands, not %2", nullptr, c->operands),
                   {o.command, std::to_string(o.operands.size())}));
    // A command of actions checks its own: a library name may be empty, a file name may not.
    if (c->operands >= 0)
        for (const QString& operand : o.operands)
            if (operand.isEmpty())
                Usage(Fill(CliWords::tr("%1: a file name is empty"), {o.command}));
    if (o.command == "import" && SameFile(o.operands[0], o.operands[1]))
        Usage(Fill(CliWords::tr("import would write over its own input %1: give another OUT"),
                   {Text(o.operands[0])}));
}

} // namespace

CliOptions ParseOptions(const QStringList& arguments) {
    CliOptions o;
    QStringList args = arguments;
    QCommandLineParser parser;
    const OptionSet set(parser);
    o.help = AsksForHelp(args);
    if (o.help) {
        parser.parse(args);
        o.command = KnownCommand(parser.positionalArguments());
        return o;
    }
    o.demoModel = TakeDemo(args);
    if (!parser.parse(args)) Usage(Problem(parser));
    o.version = parser.isSet(set.version);
    if (o.version) return o;
    const QStringList positional = parser.positionalArguments();
    o.command = KnownCommand(positional);
    ReadOptions(parser, set, o);
    CheckCommand(positional, parser, o);
    return o;
}

bool NeedsPreamp(const CliOptions& o) {
    // Of a command with Link::WhenNeeded (and the library), the action or the operands tell.
    const QString action = o.operands.value(0);
    if (o.command == "library") return action == QLatin1String("add");
    if (o.command == "history") return action == QLatin1String("restore");
    if (o.command == "diff") {
        for (const QString& x : o.operands)
            if (x == QLatin1String("user") || x == QLatin1String("factory")) return true;
        return false;
    }
    const Shape* c = FindCommand(o.command);
    return !c || c->link != Link::None;
}

} // namespace hpm::cli
