// SPDX-FileCopyrightText: 2026 The Harlowe Digital Preamp Manager developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// Set lists: for a gig, the library's profiles in the order of the songs, each with the
// player's notes. An entry may come more than once. Each set list is a small JSON file in
// the library's setlists/ folder, written whole or not at all; a song whose entry was
// removed or is damaged stays in the list and shows as missing, never skipped.
#include "library/ProfileLibrary.h"

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <optional>
#include <vector>

namespace hpm {

struct SetListSong {
    QString entry; // the library entry's name
    QString notes;
    bool operator==(const SetListSong&) const = default;
};

struct SetList {
    QString name;
    std::vector<SetListSong> songs;
    bool operator==(const SetList&) const = default;
};

// A song as it stands in the library now.
struct ResolvedSong {
    SetListSong song;
    std::optional<LibraryEntry> entry; // a usable entry of that name
    QString missing;                   // why not, for the player, when there is none
};

class SetLists {
public:
    // The set lists of the library in this folder.
    explicit SetLists(QString libraryFolder);

    // Every set list's name, sorted (case-insensitive). Throws LibraryError when the
    // folder is there but cannot be read.
    QStringList names() const;
    // Throws LibraryError when there is no such set list or its file is damaged.
    SetList load(const QString& name) const;
    // Creates an empty set list; throws LibraryError when the name is empty or taken.
    void create(const QString& name);
    // Writes the set list whole under its name, replacing the one there.
    void save(const SetList& list);
    void rename(const QString& name, const QString& newName);
    void remove(const QString& name);

    // Adds a song at position `at` (0-based; at the end without one).
    void addSong(const QString& name, const SetListSong& song, std::optional<int> at = {});
    // Moves the song at `from` to `to` (0-based).
    void moveSong(const QString& name, int from, int to);
    void removeSong(const QString& name, int index);

    // Each song with the library's entry it names, or why it cannot be played.
    static std::vector<ResolvedSong> resolve(const SetList& list, const ProfileLibrary& library);

    // The file's bytes and their reading, apart from the folder (for the tests and the
    // fuzzer). parse throws LibraryError for anything that is not a set list.
    static QByteArray serialize(const SetList& list);
    static SetList parse(const QByteArray& bytes);

    QString folder() const { return folder_; }
    QString pathOf(const QString& name) const;

private:
    QString folder_;
};

} // namespace hpm
