// SPDX-FileCopyrightText: 2026 The Harlowe Digital Preamp Manager developers
// SPDX-License-Identifier: GPL-3.0-or-later

// harlowe-preamp library list|add|show|export|import|remove.
#include "LibraryCommand.h"

#include "CliError.h"
#include "Commands.h"
#include "ProfileCompare.h"
#include "ProfileLibrary.h"
#include "clsSettings.h"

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
    throw CliError(ExitStatus::Usage, problem + " (see harlowe-preamp library --help)");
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
    }
    return {};
}

QJsonObject EntryJson(const LibraryEntry& e, bool withValues) {
    QJsonObject o;
    o[QStringLiteral("name")] = e.name;
    o[QStringLiteral("model")] = e.model;
    o[QStringLiteral("guitar")] = e.guitar;
    o[QStringLiteral("notes")] = e.notes;
    o[QStringLiteral("created")] = e.created.toUTC().toString(Qt::ISODate);
    o[QStringLiteral("changed")] = e.changed.toUTC().toString(Qt::ISODate);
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

void PrintJson(const QJsonValue& v) {
    const QJsonDocument doc =
        v.isArray() ? QJsonDocument(v.toArray()) : QJsonDocument(v.toObject());
    Print(doc.toJson(QJsonDocument::Indented).toStdString());
}

LibraryEntry Require(const ProfileLibrary& lib, const QString& name) {
    std::optional<LibraryEntry> e = lib.find(name);
    if (!e)
        throw CliError(ExitStatus::FileRefused,
                       "the library has no profile named \"" + Text(name) + "\"");
    return std::move(*e);
}

template <typename F> auto Refused(F&& f) {
    try {
        return f();
    } catch (const LibraryError& e) {
        throw CliError(ExitStatus::FileRefused, Text(e.text()));
    }
}

} // namespace

const char* LibraryHelp() {
    return R"(usage: harlowe-preamp library ACTION [options]
The profile library of harlowe-preamp-manager (the window's "Profile Library").

  list                       the library's profiles: name, model, guitar, changed, state
  add NAME [--notes TEXT] [--guitar TEXT] [--factory]
                             stores the preamp's user profile (or, in factory mode, its
                             factory profile) under NAME
  show NAME                  an entry's details and main values
  export NAME FILE           copies the entry's profile file, byte for byte, to FILE
  import FILE [--name NAME]  copies a profile file into the library (named after the file)
  remove NAME                moves the entry to the trash (or deletes it)

  --format json              list and show in JSON
Exit status: 0 done, 1 wrong command line, 2 no preamp (add), 3 refused by the library.
)";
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
    if (parser.isSet(format)) {
        const QString f = parser.value(format);
        if (f != QLatin1String("json") && f != QLatin1String("text"))
            Usage("--format takes text or json");
        json = f == QLatin1String("json");
    }
    const QStringList words = parser.positionalArguments();
    if (words.isEmpty())
        Usage("library needs an action: list, add, show, export, import or remove");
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
    if (!shape) Usage("unknown library action " + Text(action));
    if (operands.size() != shape->operands)
        Usage("library " + Text(action) + " takes " + std::to_string(shape->operands) +
              (shape->operands == 1 ? " operand" : " operands") + ", not " +
              std::to_string(operands.size()));
    for (const QCommandLineOption* o : {&notes, &guitar, &name, &factory, &format})
        if (parser.isSet(*o) && !shape->options.contains(o))
            Usage("--" + Text(o->names().front()) + " is not an option of library " + Text(action));

    ProfileLibrary lib(ProfileLibrary::defaultFolder());
    if (action == QLatin1String("list")) {
        const std::vector<LibraryEntry> entries = lib.entries();
        if (json) {
            QJsonArray all;
            for (const LibraryEntry& e : entries)
                all.append(EntryJson(e, false));
            return PrintJson(all);
        }
        for (const LibraryEntry& e : entries)
            Print(Text(e.name) + "\t" + Text(e.usable() ? ModelName(e.model) : StateName(e.state)) +
                  "\t" + Text(e.guitar) + "\t" +
                  Text(e.changed.toLocalTime().toString(Qt::ISODate)) +
                  (e.usable() ? "" : "\t" + Text(e.problem)) + "\n");
    } else if (action == QLatin1String("show")) {
        const LibraryEntry e = Require(lib, operands[0]);
        if (json) return PrintJson(EntryJson(e, true));
        std::string text = "name\t" + Text(e.name) + "\nmodel\t" + Text(ModelName(e.model)) +
                           "\nguitar\t" + Text(e.guitar) + "\nnotes\t" + Text(e.notes) +
                           "\nchanged\t" + Text(e.changed.toLocalTime().toString(Qt::ISODate)) +
                           "\nstate\t" + Text(StateName(e.state)) + "\n";
        if (!e.usable()) text += "problem\t" + Text(e.problem) + "\n";
        for (const auto& [field, value] : MainValues(e.settings))
            if (e.usable()) text += Text(field) + "\t" + Text(value) + "\n";
        Print(text);
    } else if (action == QLatin1String("export")) {
        Require(lib, operands[0]);
        Refused([&] { lib.exportEntry(operands[0], operands[1]); });
    } else if (action == QLatin1String("import")) {
        const LibraryEntry e = Refused([&] {
            return lib.importFile(operands[0], parser.value(name),
                                  {parser.value(notes), parser.value(guitar)});
        });
        Print(Text(e.name) + "\n");
    } else if (action == QLatin1String("remove")) {
        Require(lib, operands[0]);
        Refused([&] { return lib.remove(operands[0]); });
    } else { // add
        const bool asFactory = parser.isSet(factory);
        // A name that is taken costs no read-back.
        if (lib.find(operands[0]))
            throw CliError(ExitStatus::FileRefused,
                           "the library already has a profile named \"" + Text(operands[0]) + "\"");
        // The window offers the factory profile in factory mode only (its marker file).
        const QString marker =
            QDir(QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation))
                .filePath(QStringLiteral("harlowe-preamp-manager/wyrm.flg"));
        if (asFactory && !QFileInfo::exists(marker))
            throw CliError(ExitStatus::FileRefused,
                           "the factory profile is stored in factory mode only");
        PreampClient preamp(client, progress);
        preamp.identify();
        preamp.readBack();
        const PreampSettings& rec = preamp.session().Profiles[asFactory ? 0 : 1]->Settings();
        Refused([&] {
            return lib.add(operands[0], rec, {parser.value(notes), parser.value(guitar)},
                           asFactory);
        });
    }
}

std::optional<PreampSettings> LibraryProfile(const QString& name) {
    const std::optional<LibraryEntry> e =
        ProfileLibrary(ProfileLibrary::defaultFolder()).find(name);
    if (!e) return std::nullopt;
    if (!e->usable())
        throw CliError(ExitStatus::FileRefused,
                       "the library's \"" + Text(name) + "\" is refused: " + Text(e->problem));
    return e->settings;
}

} // namespace hpm::cli
