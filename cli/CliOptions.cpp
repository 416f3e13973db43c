// SPDX-FileCopyrightText: 2026 The Harlowe Digital Preamp Manager developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "CliOptions.h"

#include "CliError.h"

#include <array>
#include <cmath>
#include <vector>

namespace hpm::cli {

namespace {

struct Command {
    const char* name;
    int operands;       // how many operands it takes
    const char* extras; // its own options, blank-separated
};

constexpr std::array<Command, 9> kCommands = {{
    {"ports", 0, ""},
    {"info", 0, ""},
    {"dump", 0, "--profile --format"},
    {"backup", 1, "--factory"},
    {"restore", 1, "--factory"},
    {"export", 1, ""},
    {"import", 2, ""},
    {"diff", 2, ""},
    {"library", -1, "--factory --format"}, // its action and operands: LibraryCommand.cpp
}};

const Command* FindCommand(const std::string& name) {
    for (const Command& c : kCommands)
        if (name == c.name) return &c;
    return nullptr;
}

[[noreturn]] void Usage(const std::string& problem) {
    throw CliError(ExitStatus::Usage, problem + " (see harlowe-preamp --help)");
}

std::string Text(const QString& s) {
    return s.toLocal8Bit().toStdString();
}

double Seconds(const QString& text) {
    bool ok = false;
    const double s = text.toDouble(&ok); // C locale: "2.5" whatever the user's settings
    if (!ok || !(s > 0) || s > 86400) Usage("--timeout needs a number of seconds above 0");
    return s;
}

// Takes the value of an option given as "--name VALUE" or "--name=VALUE".
class ArgReader {
public:
    explicit ArgReader(const QStringList& args) : args_(args) {}
    bool more() const { return i_ < args_.size(); }
    QString next() { return args_[i_++]; }
    QString value(const QString& arg, const QString& name) {
        if (arg.startsWith(name + '=')) return arg.mid(name.size() + 1);
        if (!more()) Usage(Text(name) + " needs a value");
        return next();
    }

private:
    const QStringList& args_;
    qsizetype i_ = 1; // args[0] is the program
};

bool Is(const QString& arg, const char* name) {
    return arg == QLatin1String(name) || arg.startsWith(QLatin1String(name) + '=');
}

// Options that belong to some commands only; checked once the command is known.
void CheckCommandOptions(const CliOptions& o, const std::vector<std::string>& given) {
    const Command* c = FindCommand(o.command);
    const std::string extras = std::string(" ") + c->extras + " ";
    for (const std::string& option : given)
        if (extras.find(" " + option + " ") == std::string::npos)
            Usage(option + " is not an option of " + o.command);
}

// One option; false when arg is not an option at all.
bool TakeOption(const QString& arg, ArgReader& in, CliOptions& o,
                std::vector<std::string>& commandOptions) {
    if (arg == QLatin1String("-h") || arg == QLatin1String("--help")) {
        o.help = true;
    } else if (arg == QLatin1String("-v") || arg == QLatin1String("--verbose")) {
        o.verbose = true;
    } else if (Is(arg, "--port")) {
        const QString path = in.value(arg, QStringLiteral("--port"));
        if (path.isEmpty()) Usage("--port needs a device path");
        o.ports << path;
    } else if (arg == QLatin1String("--no-scan")) {
        o.noScan = true;
    } else if (arg == QLatin1String("--demo") || arg == QLatin1String("--demo=2")) {
        o.demoModel = 2;
    } else if (arg == QLatin1String("--demo=3")) {
        o.demoModel = 3;
    } else if (Is(arg, "--timeout")) {
        o.timeoutMs = static_cast<int>(
            std::lround(Seconds(in.value(arg, QStringLiteral("--timeout"))) * 1000));
    } else if (Is(arg, "--profile")) {
        commandOptions.push_back("--profile");
        o.profile = Text(in.value(arg, QStringLiteral("--profile")));
        if (o.profile != "user" && o.profile != "factory" && o.profile != "both")
            Usage("--profile takes user, factory or both");
    } else if (Is(arg, "--format")) {
        commandOptions.push_back("--format");
        o.format = Text(in.value(arg, QStringLiteral("--format")));
        if (o.format != "text" && o.format != "json") Usage("--format takes text or json");
    } else if (arg == QLatin1String("--factory")) {
        commandOptions.push_back("--factory");
        o.factory = true;
    } else if (arg.startsWith('-') && arg != QLatin1String("-")) {
        Usage("unknown option " + Text(arg));
    } else {
        return false;
    }
    return true;
}

} // namespace

CliOptions ParseOptions(const QStringList& args) {
    CliOptions o;
    std::vector<std::string> commandOptions;
    ArgReader in(args);
    bool optionsEnd = false;
    while (in.more()) {
        const QString arg = in.next();
        // The library's own options go to it with its words.
        if (o.command == "library" && !optionsEnd &&
            (Is(arg, "--notes") || Is(arg, "--name") || Is(arg, "--guitar"))) {
            o.operands << arg;
            if (!arg.contains('=') && in.more()) o.operands << in.next();
            continue;
        }
        if (!optionsEnd && arg == QLatin1String("--")) {
            optionsEnd = true;
        } else if (optionsEnd || !TakeOption(arg, in, o, commandOptions)) {
            if (!o.command.empty()) {
                o.operands << arg;
            } else if (FindCommand(Text(arg))) {
                o.command = Text(arg);
            } else {
                if (!o.help) Usage("unknown command " + Text(arg));
            }
        }
    }
    if (o.help) return o;
    const Command* c = FindCommand(o.command);
    if (!c) Usage("a command is needed");
    CheckCommandOptions(o, commandOptions);
    if (c->operands >= 0 && o.operands.size() != c->operands)
        Usage(o.command + " takes " + std::to_string(c->operands) +
              (c->operands == 1 ? " operand" : " operands") + ", not " +
              std::to_string(o.operands.size()));
    return o;
}

bool NeedsPreamp(const CliOptions& o) {
    if (o.command == "export" || o.command == "import") return false;
    if (o.command == "library") return !o.operands.isEmpty() && o.operands[0] == "add";
    if (o.command != "diff") return true;
    for (const QString& x : o.operands)
        if (x == QLatin1String("user") || x == QLatin1String("factory")) return true;
    return false;
}

} // namespace hpm::cli
