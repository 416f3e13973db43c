// SPDX-FileCopyrightText: 2026 The Harlowe Digital Preamp Manager developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "library/SetList.h"

#include "common/FileWrite.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <algorithm>

namespace hpm {

namespace {

// Every set list file is the file stem of its name plus this suffix; names() cuts the same suffix
// off to get the stem back.
constexpr char kSuffix[] = ".setlist.json";
// parse refuses a file whose format is not exactly this text or whose version is not exactly this
// number, so a file of any other version is never read.
constexpr char kFormat[] = "harlowe-preamp-setlist";
constexpr int kVersion = 1;

// The file's words, under one context that lupdate and Words::tr() agree on.
struct Words {
    Q_DECLARE_TR_FUNCTIONS(SetLists)
};

// Wraps a name in typographic double quotes for the player's messages.
QString Shown(const QString& name) {
    return QStringLiteral("\u201c%1\u201d").arg(name);
}

// Valid indexes run from 0 to size minus one. The message counts from 1, so index 3 of a
// three-song list reads "has no song 4; it has 3."
void CheckIndex(const SetList& list, int index) {
    if (index < 0 || index >= int(list.songs.size()))
        throw LibraryError(Words::tr("The set list %1 has no song %2; it has %3.")
                               .arg(Shown(list.name))
                               .arg(index + 1)
                               .arg(list.songs.size()));
}

} // namespace

SetLists::SetLists(QString libraryFolder)
    : folder_(QDir(libraryFolder).filePath(QStringLiteral("setlists"))) {}

// Names that normalize to the same stem share one file, which is why rename and load compare paths
// rather than names.
QString SetLists::pathOf(const QString& name) const {
    return QDir(folder_).filePath(ProfileLibrary::fileStem(ProfileLibrary::normalName(name)) +
                                  QLatin1String(kSuffix));
}

QStringList SetLists::names() const {
    const QDir dir(folder_);
    // A library with no setlists folder has no set lists; that is an empty list, not an error.
    if (!dir.exists()) return {};
    if (!QFileInfo(folder_).isReadable())
        throw LibraryError(Words::tr("The set lists' folder %1 cannot be read.").arg(folder_));
    QStringList names;
    for (const QString& file :
         dir.entryList({QStringLiteral("*") + QLatin1String(kSuffix)}, QDir::Files)) {
        // The name inside the file, as the player gave it; a damaged file by its file name.
        try {
            // Loading by the stem's name goes through pathOf again. When the name stored inside
            // the file points to another path, load replaces it with that name.
            names << load(ProfileLibrary::nameFromStem(file.chopped(int(strlen(kSuffix))))).name;
        } catch (const LibraryError&) {
            names << ProfileLibrary::nameFromStem(file.chopped(int(strlen(kSuffix))));
        }
    }
    std::sort(names.begin(), names.end(), [](const QString& a, const QString& b) {
        return QString::compare(a, b, Qt::CaseInsensitive) < 0;
    });
    return names;
}

SetList SetLists::load(const QString& name) const {
    const QString path = pathOf(name);
    QFile file(path);
    if (!file.exists()) throw LibraryError(Words::tr("There is no set list %1.").arg(Shown(name)));
    if (!file.open(QIODevice::ReadOnly))
        throw LibraryError(
            Words::tr("The set list %1 cannot be read: %2.").arg(Shown(name), file.errorString()));
    // A set list is a few kilobytes; a file far bigger is not one.
    // Read no more than the file holds: a buffer of the most a set list may take, made
    // for every file, made the list of names slow.
    constexpr qint64 kMostBytes = 1 << 20;
    // One byte past the limit is asked for so that a too-big file shows. A 2 MiB file yields 1 MiB
    // plus one byte and is refused; a file of exactly 1 MiB is read whole and accepted.
    const QByteArray bytes = file.read(std::min(file.size(), kMostBytes) + 1);
    if (bytes.size() > kMostBytes)
        throw LibraryError(
            Words::tr("The set list %1 is damaged: it is too big.").arg(Shown(name)));
    SetList list;
    try {
        list = parse(bytes);
    } catch (const LibraryError& e) {
        // parse's messages are lower-case endings that complete this sentence.
        throw LibraryError(Words::tr("The set list %1 is damaged: %2").arg(Shown(name), e.text()));
    }
    // A file copied or renamed outside the program still holds the name it was made
    // under; it goes by the name that finds it, so that it opens by the name listed and
    // its changes are written back to it.
    if (pathOf(list.name) != path) list.name = ProfileLibrary::normalName(name);
    return list;
}

// An empty note is left out of the file, and parse reads a missing note as empty, so serialize
// then parse gives back an equal SetList.
QByteArray SetLists::serialize(const SetList& list) {
    QJsonArray songs;
    for (const SetListSong& song : list.songs) {
        QJsonObject o{{QStringLiteral("entry"), song.entry}};
        if (!song.notes.isEmpty()) o.insert(QStringLiteral("notes"), song.notes);
        songs.append(o);
    }
    const QJsonObject top{{QStringLiteral("format"), QLatin1String(kFormat)},
                          {QStringLiteral("version"), kVersion},
                          {QStringLiteral("name"), list.name},
                          {QStringLiteral("songs"), songs}};
    return QJsonDocument(top).toJson(QJsonDocument::Indented);
}

SetList SetLists::parse(const QByteArray& bytes) {
    QJsonParseError error{};
    const QJsonDocument doc = QJsonDocument::fromJson(bytes, &error);
    if (error.error != QJsonParseError::NoError || !doc.isObject())
        throw LibraryError(Words::tr("it is not a set list file."));
    const QJsonObject top = doc.object();
    if (top.value(QStringLiteral("format")).toString() != QLatin1String(kFormat))
        throw LibraryError(Words::tr("it is not a set list file."));
    // A missing or non-integer version reads as -1 and is refused like any other version.
    if (top.value(QStringLiteral("version")).toInt(-1) != kVersion)
        throw LibraryError(Words::tr("it was written by another version of the program."));
    const QJsonValue name = top.value(QStringLiteral("name"));
    const QJsonValue songs = top.value(QStringLiteral("songs"));
    // The name must be a string that still has text once normalized, but the list keeps it as
    // written; save normalizes it on the next write.
    if (!name.isString() || ProfileLibrary::normalName(name.toString()).isEmpty() ||
        !songs.isArray())
        throw LibraryError(Words::tr("its name or its songs are missing."));
    SetList list{name.toString(), {}};
    for (const QJsonValue& v : songs.toArray()) {
        // A value that is not an object gives an empty object here, so the isObject check below
        // still catches it. The song number reported is the failing song's, counted from 1.
        const QJsonObject o = v.toObject();
        const QJsonValue entry = o.value(QStringLiteral("entry"));
        const QJsonValue notes = o.value(QStringLiteral("notes"));
        if (!v.isObject() || !entry.isString() || !(notes.isUndefined() || notes.isString()))
            throw LibraryError(
                Words::tr("song %1 is not a library entry's name.").arg(list.songs.size() + 1));
        list.songs.push_back({entry.toString(), notes.toString()});
    }
    return list;
}

void SetLists::save(const SetList& list) {
    const QString name = ProfileLibrary::normalName(list.name);
    // A name that normalizes to empty is refused before the folder is made or anything is written.
    if (name.isEmpty()) throw LibraryError(Words::tr("A set list needs a name."));
    if (!QDir().mkpath(folder_))
        throw LibraryError(Words::tr("The folder %1 cannot be made.").arg(folder_));
    SetList named = list;
    named.name = name;
    WriteLibraryFile(pathOf(name), serialize(named), WriteRule::KeptReplace);
}

void SetLists::create(const QString& name) {
    const QString normal = ProfileLibrary::normalName(name);
    if (normal.isEmpty()) throw LibraryError(Words::tr("A set list needs a name."));
    if (!QDir().mkpath(folder_))
        throw LibraryError(Words::tr("The folder %1 cannot be made.").arg(folder_));
    if (QFileInfo::exists(pathOf(normal)))
        throw LibraryError(Words::tr("There is a set list %1 already.").arg(Shown(normal)));
    // Of two made at once under one name, one is made and the other is told.
    WriteLibraryFile(pathOf(normal), serialize({normal, {}}), WriteRule::KeptCreate);
}

void SetLists::rename(const QString& name, const QString& newName) {
    SetList list = load(name);
    const QString normal = ProfileLibrary::normalName(newName);
    if (normal.isEmpty()) throw LibraryError(Words::tr("A set list needs a name."));
    // A new name whose path is the old one's is no clash: the file is rewritten in place under the
    // new name, and nothing is removed.
    if (pathOf(normal) != pathOf(name) && QFileInfo::exists(pathOf(normal)))
        throw LibraryError(Words::tr("There is a set list %1 already.").arg(Shown(normal)));
    list.name = normal;
    // The new file is whole before the old one goes: a failure leaves the old name.
    WriteLibraryFile(pathOf(normal), serialize(list),
                     pathOf(normal) == pathOf(name) ? WriteRule::KeptReplace
                                                    : WriteRule::KeptCreate);
    if (pathOf(normal) != pathOf(name)) QFile::remove(pathOf(name));
}

void SetLists::remove(const QString& name) {
    // A damaged file cannot be removed here either, since load throws for it.
    load(name); // only a set list that is there, and is one
    if (!QFile::remove(pathOf(name)))
        throw LibraryError(Words::tr("The set list %1 cannot be removed.").arg(Shown(name)));
}

void SetLists::addSong(const QString& name, const SetListSong& song, std::optional<int> at) {
    SetList list = load(name);
    // Positions run from 0 to size inclusive: with three songs, 3 appends and 4 is refused as
    // "places 1 to 4".
    const int position = at.value_or(int(list.songs.size()));
    if (position < 0 || position > int(list.songs.size()))
        throw LibraryError(Words::tr("A song can go at places 1 to %1 of the set list %2.")
                               .arg(list.songs.size() + 1)
                               .arg(Shown(list.name)));
    // The entry's name is normalized as it goes in; the notes are kept as typed.
    list.songs.insert(list.songs.begin() + position,
                      {ProfileLibrary::normalName(song.entry), song.notes});
    save(list);
}

void SetLists::moveSong(const QString& name, int from, int to) {
    SetList list = load(name);
    CheckIndex(list, from);
    CheckIndex(list, to);
    // The song is copied before erase, and to then indexes the shortened list. Moving 0 to 2 in A,
    // B, C gives B, C, A, so the song ends at index to.
    const SetListSong song = list.songs[size_t(from)];
    list.songs.erase(list.songs.begin() + from);
    list.songs.insert(list.songs.begin() + to, song);
    save(list);
}

void SetLists::removeSong(const QString& name, int index) {
    SetList list = load(name);
    CheckIndex(list, index);
    list.songs.erase(list.songs.begin() + index);
    save(list);
}

std::vector<ResolvedSong> SetLists::resolve(const SetList& list, const ProfileLibrary& library) {
    std::vector<ResolvedSong> resolved;
    for (const SetListSong& song : list.songs) {
        ResolvedSong r{song, std::nullopt, {}};
        // Every song, duplicates included, gets its own lookup, and the result keeps the list's
        // order and length.
        const std::optional<LibraryEntry> entry = library.find(song.entry);
        // An unusable entry shows its own problem, or "damaged" when it gives none; only a usable
        // entry is kept in entry.
        if (!entry)
            r.missing = Words::tr("not in the library");
        else if (!entry->usable())
            r.missing = entry->problem.isEmpty() ? Words::tr("damaged") : entry->problem;
        else
            r.entry = entry;
        resolved.push_back(std::move(r));
    }
    return resolved;
}

} // namespace hpm
