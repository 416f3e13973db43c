// SPDX-FileCopyrightText: 2026 The Harlowe Digital Preamp Manager developers
// SPDX-License-Identifier: GPL-3.0-or-later

// harlowe-preamp library list|add|show|export|import|remove.
#include "cli/LibraryCommand.h"

#include "cli/CliError.h"
#include "cli/CliWords.h"
#include "cli/CommandTable.h"
#include "cli/Commands.h"
#include "cli/LibraryText.h"
#include "cli/ProfileFiles.h"
#include "library/ProfileCompare.h"
#include "library/ProfileLibrary.h"
#include "settings/ProfileSettings.h"

#include <QCommandLineParser>
#include <QDir>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QStandardPaths>

namespace hpm::cli {

namespace {

// Every wrong library command line ends here with ExitStatus::Usage and a pointer to the library
// help.
[[noreturn]] void Usage(const std::string& problem) {
    throw CliError(ExitStatus::Usage,
                   Fill(CliWords::tr("%1 (see harlowe-preamp library --help)"), {problem}));
}

std::string Text(const QString& s) {
    return s.toLocal8Bit().toStdString();
}

// Each of the four states has its word. The empty string after the switch is returned only for a
// value outside them.
QString StateName(LibraryEntry::State s) {
    switch (s) {
    case LibraryEntry::State::Good:
        return QStringLiteral("good");
    case LibraryEntry::State::Damaged:
        return QStringLiteral("damaged");
    case LibraryEntry::State::Foreign:
        return QStringLiteral("foreign");
    case LibraryEntry::State::Unreadable:
        return QStringLiteral("unreadable");
    }
    return {};
}

// The library's own JSON of the entry, and what the command line tells besides.
QJsonObject EntryJson(const LibraryEntry& e, bool withValues) {
    // The library's own JSON is extended with state, file path, and a problem only when there is
    // one. Values are added only when asked for and the entry is usable, so "library list --format
    // json" stays short.
    QJsonObject o = LibraryEntryJson(e);
    o[QStringLiteral("state")] = StateName(e.state);
    if (!e.problem.isEmpty()) o[QStringLiteral("problem")] = e.problem;
    o[QStringLiteral("file")] = e.profilePath;
    if (withValues && e.usable()) {
        QJsonObject values;
        for (const auto& [field, value] : MainValues(e.settings))
            values[field] = value;
        o[QStringLiteral("values")] = values;
    }
    return o;
}

// Errors reading the library already leave as FileRefused through Refused. A name that simply
// isn't there is refused in its own words.
LibraryEntry Require(const ProfileLibrary& lib, const QString& name) {
    std::optional<LibraryEntry> e = Refused([&] { return lib.find(name); });
    if (!e)
        throw CliError(
            ExitStatus::FileRefused,
            Fill(CliWords::tr("the library has no profile named \"%1\""), {Shown(name)}));
    return std::move(*e);
}

} // namespace

// The library's sentence in the command line's style: lower case, no closing stop.
std::string CliSentence(const QString& text) {
    // Gives the library's messages the command line's form: for example "Not a profile file."
    // becomes "not a profile file".
    QString t = text;
    if (t.size() > 1 && t[0].isUpper() && t[1].isLower()) t[0] = t[0].toLower();
    if (t.endsWith(QLatin1Char('.'))) t.chop(1);
    return OneLine(Text(t));
}

// Only arrays and objects are expected. Any other JSON value would print as an empty object, since
// toObject gives an empty object for it.
void PrintJson(const QJsonValue& v) {
    const QJsonDocument doc =
        v.isArray() ? QJsonDocument(v.toArray()) : QJsonDocument(v.toObject());
    Print(doc.toJson(QJsonDocument::Indented).toStdString());
}

namespace {

// The options of the library's actions, each action refusing those that are not its own.
struct LibraryOptionSet {
    // Options given a value name take a value, like "--notes TEXT". factory has none, so it is a
    // plain flag.
    QCommandLineOption notes{QStringLiteral("notes"), {}, QStringLiteral("TEXT")};
    QCommandLineOption guitar{QStringLiteral("guitar"), {}, QStringLiteral("TEXT")};
    QCommandLineOption name{QStringLiteral("name"), {}, QStringLiteral("NAME")};
    QCommandLineOption factory{QStringLiteral("factory")};
    QCommandLineOption format{QStringLiteral("format"), {}, QStringLiteral("FORMAT")};
};

// One library action as given, checked.
struct LibraryCall {
    QString action;
    QStringList operands;
    bool json = false;
    // Absent when --name was not given, so import can tell "no name asked for" from any given
    // name.
    std::optional<QString> name; // --name
    LibraryDetails details;      // --notes, --guitar
    bool factory = false;
};

// The action's operands and options: how many, and which are its own.
void CheckShape(const LibraryOptionSet& set, const QCommandLineParser& parser,
                const LibraryCall& call) {
    // Lists each action, its exact number of operands and the options it accepts. For example,
    // export takes 2 operands (NAME FILE) and no options.
    struct Shape {
        const char* action;
        qsizetype operands;
        QList<const QCommandLineOption*> options;
    };
    const Shape shapes[] = {{"list", 0, {&set.format}},
                            {"add", 1, {&set.notes, &set.guitar, &set.factory}},
                            {"show", 1, {&set.format}},
                            {"export", 2, {}},
                            {"import", 1, {&set.name, &set.notes, &set.guitar}},
                            {"remove", 1, {}}};
    const Shape* shape = nullptr;
    // shape stays null for an action not in the table.
    for (const Shape& s : shapes)
        if (call.action == QLatin1String(s.action)) shape = &s;
    const std::string action = Text(call.action);
    if (!shape) Usage(Fill(CliWords::tr("unknown library action %1"), {action}));
    if (call.operands.size() != shape->operands)
        Usage(
            Fill(shape->operands == 1 ? CliWords::tr("library %1 takes %2 operand, not %3")
                                      : CliWords::tr("library %1 takes %2 operands, not %3"),
                 {action, std::to_string(shape->operands), std::to_string(call.operands.size())}));
    // Every option is checked against the action's own list. For example, "library list --notes x"
    // fails with "--notes is not an option of library list".
    for (const QCommandLineOption* o :
         {&set.notes, &set.guitar, &set.name, &set.factory, &set.format})
        if (parser.isSet(*o) && !shape->options.contains(o))
            Usage(Fill(CliWords::tr("%1 is not an option of library %2"),
                       {"--" + Text(o->names().front()), action}));
    // Only a file name must not be empty: a name may be (a file dropped in as ".pmprf").
    if ((call.action == QLatin1String("import") && call.operands[0].isEmpty()) ||
        (call.action == QLatin1String("export") && call.operands[1].isEmpty()))
        Usage(Fill(CliWords::tr("library %1: a file name is empty"), {action}));
}

// The words after "library": its action, operands and own options.
LibraryCall ReadCall(const QStringList& args, bool json) {
    // ParseAsOptions reads options that come after operands too, as in "library add NAME --notes
    // x". Words after "--" stay positional.
    QCommandLineParser parser;
    parser.setOptionsAfterPositionalArgumentsMode(QCommandLineParser::ParseAsOptions);
    const LibraryOptionSet set;
    parser.addOptions({set.notes, set.guitar, set.name, set.factory, set.format});
    // The parser's first word is taken for the program's name.
    if (!parser.parse(QStringList{QStringLiteral("library")} + args))
        Usage(Text(parser.errorText()));
    // Only a --name whose normal form is empty is refused here. Whether the name is free is left
    // to the library.
    if (parser.isSet(set.name) && ProfileLibrary::normalName(parser.value(set.name)).isEmpty())
        Usage(Fill(CliWords::tr("--name needs a name")));
    // The json given by the caller stands unless --format appears among the library's own words;
    // "text" turns it off.
    if (parser.isSet(set.format)) {
        const QString f = parser.value(set.format);
        if (f != QLatin1String("json") && f != QLatin1String("text"))
            Usage(Fill(CliWords::tr("--format takes text or json")));
        json = f == QLatin1String("json");
    }
    // The first positional word is the action, and the rest are its operands.
    const QStringList words = parser.positionalArguments();
    if (words.isEmpty())
        Usage(Fill(
            CliWords::tr("library needs an action: list, add, show, export, import or remove")));
    LibraryCall call;
    call.action = words[0];
    call.operands = words.mid(1);
    call.json = json;
    // The shape is checked before any option value is copied, so an option foreign to the action
    // never reaches it.
    CheckShape(set, parser, call);
    if (parser.isSet(set.name)) call.name = parser.value(set.name);
    // An option not given reads as an empty string, so the details then hold empty notes and
    // guitar.
    call.details = {parser.value(set.notes), parser.value(set.guitar)};
    call.factory = parser.isSet(set.factory);
    return call;
}

// library list: one line an entry (tab-separated), or a JSON array.
void PrintEntries(const std::vector<LibraryEntry>& entries, bool json) {
    // The JSON list carries no values; "library show" gives them.
    if (json) {
        QJsonArray all;
        for (const LibraryEntry& e : entries)
            all.append(EntryJson(e, false));
        return PrintJson(all);
    }
    // Each line has name, model, guitar and change time in local time, separated by tabs. An
    // unusable entry shows its state in place of the model, plus its problem as a fifth column.
    for (const LibraryEntry& e : entries)
        Print(Shown(e.name) + "\t" + Text(e.usable() ? ModelName(e.model) : StateName(e.state)) +
              "\t" + Shown(e.guitar) + "\t" + Text(e.changed.toLocalTime().toString(Qt::ISODate)) +
              (e.usable() ? "" : "\t" + Shown(e.problem)) + "\n");
}

// library show: a field a line, then the main values.
void PrintEntry(const LibraryEntry& e, bool json) {
    if (json) return PrintJson(EntryJson(e, true));
    std::string text = "name\t" + Shown(e.name) + "\nmodel\t" + Text(ModelName(e.model)) +
                       "\nguitar\t" + Shown(e.guitar) + "\nnotes\t" + Shown(e.notes) +
                       "\nchanged\t" + Text(e.changed.toLocalTime().toString(Qt::ISODate)) +
                       "\nstate\t" + Text(StateName(e.state)) + "\n";
    // An unusable entry shows its problem and no values.
    if (!e.usable()) text += "problem\t" + Shown(e.problem) + "\n";
    for (const auto& [field, value] : MainValues(e.settings))
        if (e.usable()) text += Text(field) + "\t" + Text(value) + "\n";
    Print(text);
}

// library remove: where the entry went, for the player who wants it back.
void RemoveEntry(ProfileLibrary& lib, const QString& name) {
    // Require runs first, so a missing name is reported as such. The removal then says either
    // where in the trash the file went, or why it was deleted outright.
    const LibraryEntry e = Require(lib, name);
    const LibraryRemoval r = Refused([&] { return lib.remove(e); });
    Print(r.trashed ? Fill(CliWords::tr("moved to the trash: %1"), {Text(r.trashFolder)}) + "\n"
                    : Fill(CliWords::tr("deleted (the trash could not take it: %1)"),
                           {CliSentence(r.whyDeleted)}) +
                          "\n");
}

// library add: the preamp's profile, read back, under a new name.
void AddEntry(ProfileLibrary& lib, const LibraryCall& call, const ClientOptions& client,
              Progress& progress) {
    // A name that is taken costs no read-back.
    Refused([&] { lib.checkNewName(call.operands[0]); });
    // The window offers the factory profile in factory mode only (its marker file).
    const QString marker =
        QDir(QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation))
            .filePath(QStringLiteral("harlowe-preamp-manager/wyrm.flg"));
    // The marker file is checked before any link is opened, so a refused --factory costs no
    // read-back.
    if (call.factory && !QFileInfo::exists(marker))
        throw CliError(ExitStatus::FileRefused,
                       Fill(CliWords::tr("the factory profile is stored in factory mode only")));
    // identify finds the preamp and readBack fills the session's profiles. Only then does the
    // chosen profile hold what the preamp holds.
    PreampClient preamp(client, progress);
    preamp.identify();
    preamp.readBack();
    // Index 0 is the factory profile and 1 the user profile, chosen by --factory.
    const PreampSettings& rec = preamp.session().profiles[call.factory ? 0 : 1]->settings();
    Refused([&] { return lib.add(call.operands[0], rec, call.details, call.factory); });
}

} // namespace

// Parses the words, then dispatches on the action. The final else is "add", because CheckShape has
// already refused any unknown action.
void RunLibrary(const QStringList& args, const ClientOptions& client, Progress& progress,
                bool json) {
    const LibraryCall call = ReadCall(args, json);
    const QStringList& operands = call.operands;
    ProfileLibrary lib(ProfileLibrary::defaultFolder());
    if (call.action == QLatin1String("list")) {
        PrintEntries(Refused([&] { return lib.entries(); }), call.json);
    } else if (call.action == QLatin1String("show")) {
        PrintEntry(Require(lib, operands[0]), call.json);
    } else if (call.action == QLatin1String("export")) {
        const LibraryEntry e = Require(lib, operands[0]);
        Refused([&] { lib.exportEntry(e, operands[1]); });
    } else if (call.action == QLatin1String("import")) {
        const LibraryEntry e =
            Refused([&] { return lib.importFile(operands[0], call.name, call.details); });
        Print(Shown(e.name) + "\n");
    } else if (call.action == QLatin1String("remove")) {
        RemoveEntry(lib, operands[0]);
    } else {
        AddEntry(lib, call, client, progress);
    }
}

int RunLibraryCommand(const CliOptions& o, const ClientOptions& client, Progress& progress) {
    // Library options given after "library", passed on as they stand for ReadCall to parse.
    QStringList words = o.libraryOptions;
    // --factory and --format are read by the program's own option parsing.
    if (o.factory) words << QStringLiteral("--factory");
    // The operands were operands already ("--" may have ended the options): a name that
    // begins with "-" stays a name.
    words << QStringLiteral("--") << o.operands;
    // Nothing is printed for a successful export; errors leave by exception, so the exit status
    // here is always 0.
    RunLibrary(words, client, progress, o.format == "json");
    return 0;
}

// Gives no profile only when no entry has that name. An entry that exists but is damaged, foreign
// or unreadable is refused with its problem.
std::optional<PreampSettings> LibraryProfile(const QString& name) {
    const std::optional<LibraryEntry> e =
        Refused([&] { return ProfileLibrary(ProfileLibrary::defaultFolder()).find(name); });
    if (!e) return std::nullopt;
    if (!e->usable())
        throw CliError(ExitStatus::FileRefused,
                       Fill(CliWords::tr("the library's \"%1\" is refused: %2"),
                            {Shown(name), CliSentence(e->problem)}));
    return e->settings;
}

} // namespace hpm::cli
