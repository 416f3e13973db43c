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

[[noreturn]] void Usage(const std::string& problem) {
    throw CliError(ExitStatus::Usage,
                   Fill(CliWords::tr("%1 (see harlowe-preamp library --help)"), {problem}));
}

std::string Text(const QString& s) {
    return s.toLocal8Bit().toStdString();
}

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
    QString t = text;
    if (t.size() > 1 && t[0].isUpper() && t[1].isLower()) t[0] = t[0].toLower();
    if (t.endsWith(QLatin1Char('.'))) t.chop(1);
    return OneLine(Text(t));
}

void PrintJson(const QJsonValue& v) {
    const QJsonDocument doc =
        v.isArray() ? QJsonDocument(v.toArray()) : QJsonDocument(v.toObject());
    Print(doc.toJson(QJsonDocument::Indented).toStdString());
}

void RunLibrary(const QStringList& args, const ClientOptions& client, Progress& progress,
                bool json) {
    QCommandLineParser parser;
    parser.setOptionsAfterPositionalArgumentsMode(QCommandLineParser::ParseAsOptions);
    const QCommandLineOption notes(QStringLiteral("notes"), {}, QStringLiteral("TEXT"));
    const QCommandLineOption guitar(QStringLiteral("guitar"), {}, QStringLiteral("TEXT"));
    const QCommandLineOption name(QStringLiteral("name"), {}, QStringLiteral("NAME"));
    const QCommandLineOption factory(QStringLiteral("factory"));
    const QCommandLineOption format(QStringLiteral("format"), {}, QStringLiteral("FORMAT"));
    parser.addOptions({notes, guitar, name, factory, format});
    // The parser's first word is taken for the program's name.
    if (!parser.parse(QStringList{QStringLiteral("library")} + args))
        Usage(Text(parser.errorText()));
    if (parser.isSet(name) && ProfileLibrary::normalName(parser.value(name)).isEmpty())
        Usage(Fill(CliWords::tr("--name needs a name")));
    if (parser.isSet(format)) {
        const QString f = parser.value(format);
        if (f != QLatin1String("json") && f != QLatin1String("text"))
            Usage(Fill(CliWords::tr("--format takes text or json")));
        json = f == QLatin1String("json");
    }
    const QStringList words = parser.positionalArguments();
    if (words.isEmpty())
        Usage(Fill(
            CliWords::tr("library needs an action: list, add, show, export, import or remove")));
    const QString action = words[0];
    const QStringList operands = words.mid(1);
    struct Shape {
        const char* action;
        qsizetype operands;
        QList<const QCommandLineOption*> options;
    };
    const Shape shapes[] = {
        {"list", 0, {&format}}, {"add", 1, {&notes, &guitar, &factory}}, {"show", 1, {&format}},
        {"export", 2, {}},      {"import", 1, {&name, &notes, &guitar}}, {"remove", 1, {}}};
    const Shape* shape = nullptr;
    for (const Shape& s : shapes)
        if (action == QLatin1String(s.action)) shape = &s;
    if (!shape) Usage(Fill(CliWords::tr("unknown library action %1"), {Text(action)}));
    if (operands.size() != shape->operands)
        Usage(
            Fill(shape->operands == 1 ? CliWords::tr("library %1 takes %2 operand, not %3")
                                      : CliWords::tr("library %1 takes %2 operands, not %3"),
                 {Text(action), std::to_string(shape->operands), std::to_string(operands.size())}));
    for (const QCommandLineOption* o : {&notes, &guitar, &name, &factory, &format})
        if (parser.isSet(*o) && !shape->options.contains(o))
            Usage(Fill(CliWords::tr("%1 is not an option of library %2"),
                       {"--" + Text(o->names().front()), Text(action)}));
    // Only a file name must not be empty: a name may be (a file dropped in as ".pmprf").
    if ((action == QLatin1String("import") && operands[0].isEmpty()) ||
        (action == QLatin1String("export") && operands[1].isEmpty()))
        Usage(Fill(CliWords::tr("library %1: a file name is empty"), {Text(action)}));

    ProfileLibrary lib(ProfileLibrary::defaultFolder());
    if (action == QLatin1String("list")) {
        const std::vector<LibraryEntry> entries = Refused([&] { return lib.entries(); });
        if (json) {
            QJsonArray all;
            for (const LibraryEntry& e : entries)
                all.append(EntryJson(e, false));
            return PrintJson(all);
        }
        for (const LibraryEntry& e : entries)
            Print(Shown(e.name) + "\t" +
                  Text(e.usable() ? ModelName(e.model) : StateName(e.state)) + "\t" +
                  Shown(e.guitar) + "\t" + Text(e.changed.toLocalTime().toString(Qt::ISODate)) +
                  (e.usable() ? "" : "\t" + Shown(e.problem)) + "\n");
    } else if (action == QLatin1String("show")) {
        const LibraryEntry e = Require(lib, operands[0]);
        if (json) return PrintJson(EntryJson(e, true));
        std::string text = "name\t" + Shown(e.name) + "\nmodel\t" + Text(ModelName(e.model)) +
                           "\nguitar\t" + Shown(e.guitar) + "\nnotes\t" + Shown(e.notes) +
                           "\nchanged\t" + Text(e.changed.toLocalTime().toString(Qt::ISODate)) +
                           "\nstate\t" + Text(StateName(e.state)) + "\n";
        if (!e.usable()) text += "problem\t" + Shown(e.problem) + "\n";
        for (const auto& [field, value] : MainValues(e.settings))
            if (e.usable()) text += Text(field) + "\t" + Text(value) + "\n";
        Print(text);
    } else if (action == QLatin1String("export")) {
        const LibraryEntry e = Require(lib, operands[0]);
        Refused([&] { lib.exportEntry(e, operands[1]); });
    } else if (action == QLatin1String("import")) {
        const LibraryEntry e = Refused([&] {
            return lib.importFile(
                operands[0], parser.isSet(name) ? std::optional(parser.value(name)) : std::nullopt,
                {parser.value(notes), parser.value(guitar)});
        });
        Print(Shown(e.name) + "\n");
    } else if (action == QLatin1String("remove")) {
        const LibraryEntry e = Require(lib, operands[0]);
        const LibraryRemoval r = Refused([&] { return lib.remove(e); });
        // Where it went, for the player who wants it back.
        Print(r.trashed ? Fill(CliWords::tr("moved to the trash: %1"), {Text(r.trashFolder)}) + "\n"
                        : Fill(CliWords::tr("deleted (the trash could not take it: %1)"),
                               {CliSentence(r.whyDeleted)}) +
                              "\n");
    } else { // add
        const bool asFactory = parser.isSet(factory);
        // A name that is taken costs no read-back.
        Refused([&] { lib.checkNewName(operands[0]); });
        // The window offers the factory profile in factory mode only (its marker file).
        const QString marker =
            QDir(QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation))
                .filePath(QStringLiteral("harlowe-preamp-manager/wyrm.flg"));
        if (asFactory && !QFileInfo::exists(marker))
            throw CliError(
                ExitStatus::FileRefused,
                Fill(CliWords::tr("the factory profile is stored in factory mode only")));
        PreampClient preamp(client, progress);
        preamp.identify();
        preamp.readBack();
        const PreampSettings& rec = preamp.session().profiles[asFactory ? 0 : 1]->settings();
        Refused([&] {
            return lib.add(operands[0], rec, {parser.value(notes), parser.value(guitar)},
                           asFactory);
        });
    }
}

int RunLibraryCommand(const CliOptions& o, const ClientOptions& client, Progress& progress) {
    QStringList words = o.libraryOptions;
    // --factory and --format are read by the program's own option parsing.
    if (o.factory) words << QStringLiteral("--factory");
    // The operands were operands already ("--" may have ended the options): a name that
    // begins with "-" stays a name.
    words << QStringLiteral("--") << o.operands;
    RunLibrary(words, client, progress, o.format == "json");
    return 0;
}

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
