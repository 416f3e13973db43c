// SPDX-FileCopyrightText: 2026 The Harlowe Digital Preamp Manager developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The profile library: one folder holding profile files exactly as the program writes
// them (1053 bytes, never altered) and, beside each, a small JSON file with its name,
// notes, guitar, model and times. A profile dropped into the folder by hand is listed
// too, named after its file. A file that is not a good profile is listed with what is
// wrong with it and is never handed out as a profile.
#include "common/FileWrite.h"
#include "settings/PreampSettings.h"

#include <QByteArray>
#include <QDateTime>
#include <QJsonObject>
#include <QString>

#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

namespace hpm {

// A refused library operation; what() is a sentence for the player.
class LibraryError : public std::runtime_error {
public:
    explicit LibraryError(const QString& text)
        : std::runtime_error(text.toStdString()), text_(text) {}
    const QString& text() const { return text_; }

private:
    QString text_;
};

struct LibraryEntry {
    enum class State {
        Good,    // a profile the program wrote: it may be shown, tried and loaded
        Damaged, // cut off, a value that is not a number, or a signature that no longer fits
        Foreign,    // not a profile file of this program at all
        Unreadable, // the file is there but cannot be read (its permissions, an I/O error)
    };
    // What a file looked like when it was read: a file replaced, rewritten or touched
    // since then has another stamp.
    struct Stamp {
        qint64 device = -1, inode = -1, size = -1, modified = -1, changed = -1;
        bool operator==(const Stamp&) const = default;
    };

    QString name; // as the player gave it; any characters
    QString notes;
    QString guitar;
    int model = 0; // 2 two-way, 3 three-way, 0 unknown
    QDateTime created;
    QDateTime changed;
    State state = State::Good;
    QString problem;     // why it is damaged or foreign, for the player
    QString metaProblem; // the metadata could not be read (the profile itself may be good)
    QString profilePath;
    QString metaPath;
    PreampSettings settings; // meaningful only when state is Good
    QByteArray bytes;        // the profile file as read (a Good entry's 1053 bytes)
    Stamp profileStamp, metaStamp;
    // The file name, for rows that share a name.
    QString fileName() const;

    bool usable() const { return state == State::Good; }
};

// What the metadata file may carry besides the name.
struct LibraryDetails {
    QString notes;
    QString guitar;
};

// Where a removed entry went.
struct LibraryRemoval {
    bool trashed = false; // moved to the desktop's trash; otherwise deleted
    QString trashFolder;  // the trash's files folder when trashed
    QString whyDeleted;   // why the trash was not used, when it was not
};

class ProfileLibrary {
public:
    // A library in this folder; it is created when the first profile is stored.
    explicit ProfileLibrary(QString folder);

    // The window's application data folder's library/ (shared with the command line).
    static QString defaultFolder();
    const QString& folder() const { return folder_; }

    // Every profile in the folder, sorted by name (case-insensitive). An entry of
    // `previous` whose two files have not changed since is taken as it is, unread. Throws
    // LibraryError when the folder is there but cannot be read.
    std::vector<LibraryEntry> entries(const std::vector<LibraryEntry>& previous = {}) const;
    // The entry of that name (exact match, after normalising as a new name is), if any;
    // of several, the one stored under the name's own file.
    std::optional<LibraryEntry> find(const QString& name) const;
    // The entry whose profile file this is, read now, if it is still there.
    std::optional<LibraryEntry> entryAt(const QString& profilePath) const;
    // How a name given by a person is stored: Unicode NFC, without spaces at its ends,
    // so that names that look alike are one name.
    static QString normalName(const QString& name);
    // Throws LibraryError unless a new entry could take this name.
    void checkNewName(const QString& name) const;

    // Stores a record under a new name: signed as a user profile, or in the factory
    // ordering with asFactory. Throws LibraryError when the name is empty or taken, or
    // the folder cannot be written.
    LibraryEntry add(const QString& name, const PreampSettings& rec, const LibraryDetails& details,
                     bool asFactory = false);
    // Copies a profile file into the library, byte for byte. Refuses a file that is not a
    // good profile. Without a name, the file's base name; a name given empty is refused.
    LibraryEntry importFile(const QString& path, const std::optional<QString>& name = {},
                            const LibraryDetails& details = {});
    // Copies the entry's file, byte for byte, to path (replacing what is there only once
    // the copy is complete).
    // The target must be a regular file or nothing: a device, a pipe or a folder is
    // refused.
    void exportEntry(const QString& name, const QString& path) const;
    void exportEntry(const LibraryEntry& e, const QString& path) const;
    void rename(const QString& name, const QString& newName);
    void rename(const LibraryEntry& e, const QString& newName);
    void setDetails(const QString& name, const LibraryDetails& details);
    void setDetails(const LibraryEntry& e, const LibraryDetails& details);
    // Moves the entry's files to the desktop's trash, checking what is written there;
    // where the trash cannot take them, deletes them and says why.
    LibraryRemoval remove(const QString& name);
    LibraryRemoval remove(const LibraryEntry& e);

    // The file name (without extension) that a name is stored under: characters that a
    // file name cannot carry, or that would change the path, are written as %XX, and a
    // long name is cut and completed with a hash of the whole name.
    static QString fileStem(const QString& name);
    // The name of a file dropped into the folder by hand: its stem with %XX decoded.
    static QString nameFromStem(const QString& stem);

    // Reads and classifies one profile file (the library's rules, usable for any path).
    static LibraryEntry readProfile(const QString& path);

    static constexpr const char* kProfileSuffix = ".pmprf";
    static constexpr const char* kMetaSuffix = ".json";

private:
    LibraryEntry entryFor(const QString& profilePath) const;
    LibraryEntry require(const QString& name) const;
    void ensureFolder() const;
    void writeMeta(const QString& path, const LibraryEntry& e) const;
    LibraryEntry store(const QString& name, const std::string& bytes,
                       const LibraryDetails& details);

    QString folder_;
};

// An entry's name, notes, guitar, model and times as JSON: the notes file beside its profile
// file, and what `harlowe-preamp library list|show --format json` prints of it. The times
// are UTC to the second ("2026-12-14T00:49:13Z"); notes files written with milliseconds
// are read all the same.
QJsonObject LibraryEntryJson(const LibraryEntry& e);

// The 1053 bytes of a record signed as SaveAs signs it.
std::string SignedProfileBytes(const PreampSettings& rec, bool asFactory);

// Writes bytes to a file a person named, through a temporary file that replaces it only
// once complete; a regular file or nothing (a device, a pipe or a folder is refused).
// Throws LibraryError naming the file and the reason.
void WriteFileAtomically(const QString& path, const QByteArray& bytes);

// Writes a file of the library's own whole, or not at all; a refusal in the player's
// words (LibraryError).
void WriteLibraryFile(const QString& path, const QByteArray& bytes, WriteRule rule);

} // namespace hpm
