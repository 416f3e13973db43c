// SPDX-FileCopyrightText: 2026 The Harlowe Digital Preamp Manager developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The library's history: before the preamp stores a profile, what it held in that profile
// is written here as an ordinary profile file (the bytes a backup of it would have) with
// a small JSON file beside it: when, which model, the user or the factory profile, and
// what replaced it. It lives in the library folder's "history" folder, so the library's
// own list never shows it; naming a snapshot makes it an ordinary library entry.
#include "common/FileWrite.h"
#include "settings/PreampSettings.h"
#include "settings/StoreCause.h"

#include <QByteArray>
#include <QDateTime>
#include <QString>
#include <QStringList>

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace hpm {

class ProfileLibrary;
struct LibraryEntry;

struct Snapshot {
    QString profilePath;
    QString metaPath;
    QDateTime taken; // UTC
    int model = 0;   // 2 or 3; 0 unknown
    int profile = 1; // 0 factory, 1 user
    StoreCause cause;
    bool usable = false; // a good profile file
    QString problem;     // why it is not, for the player
    PreampSettings settings;
    QByteArray bytes;

    // "user" or "factory", as files and the command line write it.
    const char* profileKey() const { return profile == 0 ? "factory" : "user"; }
};

// A store that was asked for and never answered: the program ended, or the preamp went
// away, between the snapshot and the preamp's answer.
struct InterruptedStore {
    QString snapshotPath; // what the preamp held before; may have been pruned since
    int profile = 1;
    StoreCause cause;
    QDateTime when;
};

class StoreHistory {
public:
    // The history of the library in this folder.
    explicit StoreHistory(const QString& libraryFolder);

    // The newest snapshots kept, and how far back; what is within either stays.
    static constexpr int kKeepCount = 200;
    static constexpr int kKeepDays = 90;

    const QString& folder() const { return folder_; }

    // Every snapshot, newest first. A folder not made yet is an empty history; one that
    // cannot be read throws LibraryError.
    std::vector<Snapshot> snapshots() const;

    // Keeps `bytes` (a signed profile file) as what the preamp held in `profile` before
    // `cause` replaced it, written whole before this returns. When the newest snapshot of
    // that profile holds the same bytes, nothing is written and that one is returned.
    // Older snapshots beyond what is kept are removed. Throws LibraryError (nothing
    // written) when the folder cannot take it: read-only, full, a link in the way.
    // Flush::Cached leaves the profile file in the system's cache: the caller flushes it
    // (flusher()) before anything relies on it surviving a power cut.
    Snapshot record(const std::string& bytes, int model, int profile, const StoreCause& cause,
                    const QDateTime& when = QDateTime::currentDateTimeUtc(),
                    Flush flush = Flush::ToDisk);

    // Pushes a snapshot's profile file, and its name in the folder, to the disk; throws
    // LibraryError when the system cannot. Safe on any thread: a store runs it on one of
    // its own while its settings lines go out. Tests put another in place to see a store
    // wait for it, or fail.
    using FlushFunction = std::function<void(const QString& profilePath)>;
    FlushFunction flusher() const;
    void setFlusher(FlushFunction flush) { flush_ = std::move(flush); }

    // Removes snapshots beyond the newest kKeepCount and older than kKeepDays before `now`;
    // `keep` is never removed.
    void prune(const QDateTime& now, const QString& keep = {});

    // Makes the snapshot an ordinary entry of the library under `name` (its bytes as they
    // are, its notes saying what it was) and takes it out of the history.
    LibraryEntry name(const Snapshot& snapshot, const QString& name, ProfileLibrary& library);

    // The note of a store on its way; written before "saveall" goes out and removed when
    // the preamp answers. Throws LibraryError when it cannot be written.
    void noteStoreAsked(const Snapshot& before, const StoreCause& cause);
    void clearStoreNote();
    // The note left by a store that was never answered, taken away (told once).
    std::optional<InterruptedStore> takeInterrupted();
    QString notePath() const;

private:
    // prune over the snapshot files' names, newest first.
    void pruneNames(const QStringList& names, const QDateTime& now, const QString& keep);

    QString folder_;
    FlushFunction flush_;
};

// When a snapshot was taken, in the player's words and time zone.
QString SnapshotTimeText(const QDateTime& taken);

} // namespace hpm
