// SPDX-FileCopyrightText: 2026 The Harlowe Digital Preamp Manager developers
// SPDX-License-Identifier: GPL-3.0-or-later

// harlowe-preamp setlist: the library's set lists from the command line, so that a set
// can be scripted from a terminal or a foot switch's daemon.
#include "cli/CliWords.h"
#include "cli/CommandTable.h"
#include "cli/Commands.h"
#include "cli/LibraryText.h"
#include "cli/ProfileFiles.h"
#include "library/SetList.h"

#include <QJsonArray>
#include <QJsonObject>
#include <optional>

namespace hpm::cli {

namespace {

// Every command-line mistake in this file leaves through here, so each message ends with a pointer
// to the setlist help and the exit status is Usage.
[[noreturn]] void Usage(const std::string& problem) {
    throw CliError(ExitStatus::Usage,
                   Fill(CliWords::tr("%1 (see harlowe-preamp setlist --help)"), {problem}));
}

// Converts to the local 8-bit encoding, so a name the person typed can be put into a message.
std::string Text(const QString& s) {
    return s.toLocal8Bit().toStdString();
}

// A song's place as the player counts it, from 1.
int Place(const QString& word, int highest) {
    bool ok = false;
    const int n = word.toInt(&ok);
    if (!ok || n < 1 || n > highest)
        Usage(Fill(CliWords::tr("a song's place is a number from 1 to %1, not %2"),
                   {std::to_string(highest), Text(word)}));
    return n - 1;
}

// Each member is set only when its option was given, so an absent --notes can be told apart from
// an empty one.
struct OwnOptions {
    std::optional<QString> notes;
    std::optional<QString> at;
};

// Reads the words as option and value pairs. A last word with no value after it is ignored, and
// when an option is repeated, the later value wins.
OwnOptions ReadOwnOptions(const QStringList& words) {
    OwnOptions own;
    for (qsizetype i = 0; i + 1 < words.size(); i += 2) {
        if (words[i] == QLatin1String("--notes")) own.notes = words[i + 1];
        if (words[i] == QLatin1String("--at")) own.at = words[i + 1];
    }
    return own;
}

// Songs are resolved against the library in the default folder. A song whose entry did not resolve
// is still listed, with what is missing.
void Show(const SetList& list, bool json) {
    const ProfileLibrary library(ProfileLibrary::defaultFolder());
    const std::vector<ResolvedSong> songs =
        Refused([&] { return SetLists::resolve(list, library); });
    if (json) {
        QJsonArray all;
        for (size_t i = 0; i < songs.size(); ++i) {
            QJsonObject o{{QStringLiteral("place"), int(i + 1)},
                          {QStringLiteral("entry"), songs[i].song.entry},
                          {QStringLiteral("notes"), songs[i].song.notes}};
            // The "missing" key is written only for songs whose entry did not resolve, so a script
            // can test for its presence.
            if (!songs[i].entry) o.insert(QStringLiteral("missing"), songs[i].missing);
            all.append(o);
        }
        return PrintJson(
            QJsonObject{{QStringLiteral("name"), list.name}, {QStringLiteral("songs"), all}});
    }
    // The first line holds the list's name; each song then gets one tab-separated line of place
    // (counted from 1), entry and notes.
    std::string text = Shown(list.name) + "\n";
    for (size_t i = 0; i < songs.size(); ++i) {
        text += std::to_string(i + 1) + "\t" + Shown(songs[i].song.entry) + "\t" +
                Shown(songs[i].song.notes);
        if (!songs[i].entry) text += "\tmissing: " + CliSentence(songs[i].missing);
        text += "\n";
    }
    Print(text);
}

// The action's operands and options, checked before anything is read.
void CheckShape(const QString& action, const QStringList& operands, const OwnOptions& own,
                bool formatGiven) {
    // least and most bound the operand count after the action; notesAndAt allows --notes and --at,
    // and format allows --format.
    struct Shape {
        const char* action;
        qsizetype least, most;
        bool notesAndAt, format;
    };
    // "remove" takes one or two operands: the name alone removes the whole list, while a name and
    // a place remove one song.
    const Shape shapes[] = {{"list", 0, 0, false, true},    {"show", 1, 1, false, true},
                            {"create", 1, 1, false, false}, {"rename", 2, 2, false, false},
                            {"add", 2, 2, true, false},     {"move", 3, 3, false, false},
                            {"remove", 1, 2, false, false}};
    const Shape* shape = nullptr;
    for (const Shape& s : shapes)
        if (action == QLatin1String(s.action)) shape = &s;
    if (!shape) Usage(Fill(CliWords::tr("unknown setlist action %1"), {Text(action)}));
    // Picks the wording by the allowed counts: "rename a" gives "setlist rename takes 2 operands,
    // not 1", and "remove" with three operands gives "takes 1 or 2 operands, not 3".
    if (operands.size() < shape->least || operands.size() > shape->most)
        Usage(Fill(shape->most != shape->least
                       ? CliWords::tr("setlist %1 takes %2 or %3 operands, not %4")
                   : shape->most == 1 ? CliWords::tr("setlist %1 takes %2 operand, not %4")
                                      : CliWords::tr("setlist %1 takes %2 operands, not %4"),
                   {Text(action), std::to_string(shape->least), std::to_string(shape->most),
                    std::to_string(operands.size())}));
    // When both --notes and --at are given to an action that takes neither, only --notes is named.
    if (!shape->notesAndAt && (own.notes || own.at))
        Usage(Fill(CliWords::tr("%1 is not an option of setlist %2"),
                   {own.notes ? "--notes" : "--at", Text(action)}));
    if (!shape->format && formatGiven)
        Usage(Fill(CliWords::tr("%1 is not an option of setlist %2"), {"--format", Text(action)}));
}

// How many songs the set list has; one without songs has no place to name.
int SongCount(const SetLists& lists, const QString& name) {
    // An empty list is refused as a Usage error, because Place would otherwise be asked for a
    // number from 1 to 0.
    const SetList list = Refused([&] { return lists.load(name); });
    if (list.songs.empty())
        Usage(Fill(CliWords::tr("the set list \"%1\" has no songs"), {Shown(list.name)}));
    return int(list.songs.size());
}

void AddSong(SetLists& lists, const QString& name, const QString& entryName,
             const OwnOptions& own) {
    const SetList list = Refused([&] { return lists.load(name); });
    std::optional<int> at;
    // The highest place is one past the last song, so --at can name the end: with 4 songs, --at 5
    // gives index 4.
    if (own.at) at = Place(*own.at, int(list.songs.size()) + 1);
    // A profile that is not in the library is refused now, not found missing on stage.
    const ProfileLibrary library(ProfileLibrary::defaultFolder());
    // The profile is looked up before the list is changed. The song then stores entry->name, the
    // name the library gives back, rather than the word that was typed.
    const std::optional<LibraryEntry> entry = Refused([&] { return library.find(entryName); });
    if (!entry)
        throw CliError(
            ExitStatus::FileRefused,
            Fill(CliWords::tr("the library has no profile named \"%1\""), {Shown(entryName)}));
    // Without --notes the song gets empty notes. Without --at, addSong is given no place.
    Refused([&] { lists.addSong(name, {entry->name, own.notes.value_or(QString())}, at); });
}

} // namespace

// The whole command line is checked before the set lists are opened, so a malformed line changes
// nothing. Any failure leaves by an exception.
int RunSetList(const CliOptions& o, const ClientOptions&, Progress&) {
    if (o.operands.isEmpty())
        Usage(Fill(CliWords::tr("setlist needs an action: list, show, create, rename, add, move or "
                                "remove")));
    const QString action = o.operands[0];
    // operands[0] is the action; the rest are shifted down, so operands[0] in each branch below is
    // the list's name.
    const QStringList operands = o.operands.mid(1);
    const OwnOptions own = ReadOwnOptions(o.libraryOptions);
    // Any format other than "text" counts as given, so --format is refused for every action except
    // list and show.
    CheckShape(action, operands, own, o.format != "text");

    SetLists lists(ProfileLibrary::defaultFolder());
    if (action == QLatin1String("list")) {
        const QStringList names = Refused([&] { return lists.names(); });
        if (o.format == "json") {
            PrintJson(QJsonArray::fromStringList(names));
        } else {
            for (const QString& name : names)
                Print(Shown(name) + "\n");
        }
    } else if (action == QLatin1String("show")) {
        Show(Refused([&] { return lists.load(operands[0]); }), o.format == "json");
    } else if (action == QLatin1String("create")) {
        Refused([&] { lists.create(operands[0]); });
    } else if (action == QLatin1String("rename")) {
        Refused([&] { lists.rename(operands[0], operands[1]); });
    } else if (action == QLatin1String("add")) {
        AddSong(lists, operands[0], operands[1], own);
    } else if (action == QLatin1String("move")) {
        // Both places are checked against the same count and passed on as zero-based indexes.
        const int count = SongCount(lists, operands[0]);
        const int from = Place(operands[1], count);
        const int to = Place(operands[2], count);
        Refused([&] { lists.moveSong(operands[0], from, to); });
    } else { // remove
        if (operands.size() == 1) {
            Refused([&] { lists.remove(operands[0]); });
        } else {
            const int place = Place(operands[1], SongCount(lists, operands[0]));
            Refused([&] { lists.removeSong(operands[0], place); });
        }
    }
    return 0;
}

} // namespace hpm::cli
