// SPDX-FileCopyrightText: 2026 The Harlowe Digital Preamp Manager developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "library/StoreHistory.h"

#include "common/Errors.h"
#include "common/FileWrite.h"
#include "common/logging/Logging.h"
#include "library/ProfileLibrary.h"
#include "settings/ProfileFile.h"
#include "settings/ProfileSettings.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLocale>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <dirent.h>
#include <fcntl.h>
#include <functional>
#ifdef _WIN32
#include <io.h>
#else
#include <unistd.h>
#endif

namespace hpm {

namespace {

// The file's words, under one context that lupdate and Words::tr() agree on.
struct Words {
    Q_DECLARE_TR_FUNCTIONS(StoreHistory)
};

constexpr qint64 kMetaLimit = 64 * 1024;
const char* const kNoteName = "store-in-progress.json";

std::string Local(const QString& path) {
    return QFile::encodeName(path).toStdString();
}

// A refused write in one line for the player: the store waits on it.
LibraryError Refusal(const FileWriteError& e, const QString& path) {
    const QString shown = QDir::toNativeSeparators(path);
    switch (e.kind()) {
    case FileWriteError::Kind::Link:
        return LibraryError(
            Words::tr("%1 is a link; the history does not write through links.").arg(shown));
    case FileWriteError::Kind::Folder:
    case FileWriteError::Kind::NotRegular:
        return LibraryError(Words::tr("%1 is in the way of the history.").arg(shown));
    case FileWriteError::Kind::Exists:
    case FileWriteError::Kind::System:
        break;
    }
    return LibraryError(
        Words::tr("%1 cannot be written: %2.")
            .arg(shown, QCoreApplication::translate("FileError", e.reason().c_str())));
}

void Write(const QString& path, const QByteArray& bytes, WriteRule rule,
           Flush flush = Flush::ToDisk) {
    try {
        WriteFileWhole(Local(path), {bytes.constData(), static_cast<size_t>(bytes.size())}, rule,
                       flush);
    } catch (const FileWriteError& e) {
        if (e.kind() == FileWriteError::Kind::Exists) throw;
        throw Refusal(e, path);
    }
}

QJsonObject CauseJson(const StoreCause& cause) {
    QJsonObject o;
    o[QStringLiteral("replacedBy")] = QLatin1String(StoreCause::key(cause.kind));
    o[QStringLiteral("detail")] = cause.detail;
    return o;
}

StoreCause CauseFrom(const QJsonObject& o) {
    StoreCause cause;
    StoreCause::fromKey(o.value(QStringLiteral("replacedBy")).toString(), cause.kind);
    cause.detail = o.value(QStringLiteral("detail")).toString();
    return cause;
}

QJsonObject ReadJson(const QString& path) {
    try {
        const std::string text = ReadRegularFile(path, kMetaLimit);
        const QJsonDocument doc =
            QJsonDocument::fromJson(QByteArray(text.data(), static_cast<qsizetype>(text.size())));
        return doc.object();
    } catch (const FileError&) {
        return {};
    }
}

// A file of the history folder by its name. Joined by hand: QDir::filePath takes a name
// that starts with ':' for a path of Qt's resources and returns it without the folder.
QString InFolder(const QString& folder, const QString& name) {
    return folder + QLatin1Char('/') + name;
}

QString MetaPathOf(const QString& profilePath) {
    return profilePath.chopped(static_cast<int>(std::strlen(ProfileLibrary::kProfileSuffix))) +
           QLatin1String(ProfileLibrary::kMetaSuffix);
}

Snapshot Read(const QString& profilePath) {
    Snapshot s;
    s.profilePath = profilePath;
    s.metaPath = MetaPathOf(profilePath);
    const LibraryEntry e = ProfileLibrary::readProfile(profilePath);
    s.usable = e.usable();
    s.problem = e.problem;
    s.settings = e.settings;
    s.bytes = e.bytes;
    s.model = e.model;
    const QJsonObject o = ReadJson(s.metaPath);
    s.taken = QDateTime::fromString(o.value(QStringLiteral("taken")).toString(), Qt::ISODateWithMs);
    if (!s.taken.isValid()) s.taken = QFileInfo(profilePath).lastModified().toUTC();
    s.profile = o.value(QStringLiteral("profile")).toString() == QLatin1String("factory") ? 0 : 1;
    s.cause = CauseFrom(o);
    return s;
}

void RemoveSnapshot(const Snapshot& s) {
    QFile::remove(s.profilePath);
    QFile::remove(s.metaPath);
}

const QString kStemTime = QStringLiteral("yyyyMMdd-HHmmss-zzz");

// The snapshots' profile files by name, newest first: a name begins with the time it was
// taken, so the names alone give the order without a file being read.
QStringList NamesNewestFirst(const QString& folder) {
    QStringList names = QDir(folder).entryList(
        {QStringLiteral("*") + QLatin1String(ProfileLibrary::kProfileSuffix)},
        QDir::Files | QDir::System | QDir::Hidden, QDir::Unsorted);
    // Plain code-point order: the names are digits first, and no locale has a say.
    std::sort(names.begin(), names.end(), std::greater<QString>());
    return names;
}

// When a snapshot of that name was taken; invalid for a file named otherwise.
QDateTime TakenByName(const QString& name) {
    QDateTime t = QDateTime::fromString(name.left(kStemTime.size()), kStemTime);
    t.setTimeSpec(Qt::UTC);
    return t;
}

// Whether a snapshot file name is of this profile ("…-user.pmprf", "…-user-2.pmprf").
bool OfProfile(const QString& name, const char* key) {
    const QString stem =
        name.chopped(static_cast<int>(std::strlen(ProfileLibrary::kProfileSuffix)));
    const QString tag = QLatin1Char('-') + QLatin1String(key);
    if (stem.endsWith(tag)) return true;
    const qsizetype at = stem.lastIndexOf(tag + QLatin1Char('-'));
    return at >= 0 && at == stem.lastIndexOf(QLatin1Char('-')) - tag.size();
}

// What Flush::ToDisk does for a file written Flush::Cached, and the folder's entry of it,
// which a power cut could otherwise lose with the file.
void FlushToDisk(const QString& profilePath) {
    const auto fail = [](const QString& path, int error) {
        throw Refusal(
            FileWriteError(FileWriteError::Kind::System, Local(path), std::strerror(error)), path);
    };
#ifndef _WIN32
    const auto sync = [&](const QString& path, int flags) {
        const int fd = ::open(QFile::encodeName(path).constData(), flags | O_RDONLY | O_CLOEXEC);
        if (fd < 0) return errno;
        const int error = ::fsync(fd) == 0 ? 0 : errno;
        ::close(fd);
        return error;
    };
    if (const int error = sync(profilePath, O_NOFOLLOW)) fail(profilePath, error);
    // Some file systems cannot flush a folder (EINVAL); their names need no flush of it.
    const QString folder = QFileInfo(profilePath).absolutePath();
    if (const int error = sync(folder, O_DIRECTORY); error && error != EINVAL) fail(folder, error);
#else
    QFile file(profilePath);
    if (!file.open(QIODevice::ReadWrite)) fail(profilePath, EACCES);
    if (::_commit(file.handle()) != 0) fail(profilePath, errno);
#endif
}

} // namespace

QString SnapshotTimeText(const QDateTime& taken) {
    return QLocale().toString(taken.toLocalTime(), QLocale::ShortFormat);
}

StoreHistory::StoreHistory(const QString& libraryFolder)
    : folder_(QDir(libraryFolder).filePath(QStringLiteral("history"))) {}

std::vector<Snapshot> StoreHistory::snapshots() const {
    std::vector<Snapshot> out;
    if (DIR* d = ::opendir(QFile::encodeName(folder_).constData())) {
        ::closedir(d);
    } else if (errno == ENOENT) {
        return out;
    } else {
        throw LibraryError(Words::tr("The history folder %1 cannot be read: %2.")
                               .arg(QDir::toNativeSeparators(folder_),
                                    QString::fromLocal8Bit(std::strerror(errno))));
    }
    const QDir dir(folder_);
    for (const QString& file :
         dir.entryList({QStringLiteral("*") + QLatin1String(ProfileLibrary::kProfileSuffix)},
                       QDir::Files | QDir::System | QDir::Hidden))
        out.push_back(Read(InFolder(folder_, file)));
    // Newest first; the file names (the time they were taken) settle a tie.
    std::sort(out.begin(), out.end(), [](const Snapshot& a, const Snapshot& b) {
        if (a.taken != b.taken) return a.taken > b.taken;
        return a.profilePath > b.profilePath;
    });
    return out;
}

Snapshot StoreHistory::record(const std::string& bytes, int model, int profile,
                              const StoreCause& cause, const QDateTime& when, Flush flush) {
    // Only the newest snapshot of the profile is read, to see whether it is the same.
    const char* key = profile == 0 ? "factory" : "user";
    QStringList names = NamesNewestFirst(folder_);
    for (const QString& name : names) {
        if (!OfProfile(name, key)) continue;
        const Snapshot newest = Read(InFolder(folder_, name));
        if (newest.usable &&
            newest.bytes == QByteArray(bytes.data(), static_cast<qsizetype>(bytes.size())))
            return newest;
        break;
    }

    if (!QDir().mkpath(folder_))
        throw LibraryError(Words::tr("The history folder %1 cannot be made.")
                               .arg(QDir::toNativeSeparators(folder_)));
    Snapshot s;
    s.taken = when.toUTC();
    s.model = model;
    s.profile = profile;
    s.cause = cause;
    s.bytes = QByteArray(bytes.data(), static_cast<qsizetype>(bytes.size()));
    s.settings = ParseProfile(bytes);
    s.usable = true;
    // Named by the time, so that a listing of the folder reads in order; the profile file
    // is created only where no file is, in one step.
    const QString stem =
        s.taken.toString(kStemTime) + QLatin1Char('-') + QLatin1String(s.profileKey());
    for (int n = 1;; ++n) {
        const QString name = n == 1 ? stem : stem + QStringLiteral("-%1").arg(n);
        s.profilePath =
            QDir(folder_).filePath(name + QLatin1String(ProfileLibrary::kProfileSuffix));
        try {
            Write(s.profilePath, s.bytes, WriteRule::KeptCreate, flush);
            break;
        } catch (const FileWriteError&) {
            if (n > 100) throw LibraryError(Words::tr("The history has no free file name."));
        }
    }
    s.metaPath = MetaPathOf(s.profilePath);
    QJsonObject o = CauseJson(cause);
    o[QStringLiteral("taken")] = s.taken.toString(Qt::ISODateWithMs);
    o[QStringLiteral("model")] = model;
    o[QStringLiteral("profile")] = QLatin1String(s.profileKey());
    // The profile file is flushed to the disk; its notes only need to outlive the program
    // (a snapshot without them is still listed, by its file's time), and a store waits.
    try {
        Write(s.metaPath, QJsonDocument(o).toJson(QJsonDocument::Indented), WriteRule::KeptReplace,
              Flush::Cached);
    } catch (...) {
        QFile::remove(s.profilePath);
        throw;
    }
    names.prepend(QFileInfo(s.profilePath).fileName());
    pruneNames(names, s.taken, s.profilePath);
    return s;
}

StoreHistory::FlushFunction StoreHistory::flusher() const {
    return flush_ ? flush_ : FlushToDisk;
}

void StoreHistory::prune(const QDateTime& now, const QString& keep) {
    pruneNames(NamesNewestFirst(folder_), now, keep);
}

void StoreHistory::pruneNames(const QStringList& names, const QDateTime& now, const QString& keep) {
    if (names.size() <= kKeepCount) return;
    const QDateTime limit = now.addDays(-kKeepDays);
    const QString pending = ReadJson(notePath()).value(QStringLiteral("snapshot")).toString();
    const QString kept = QFileInfo(keep).fileName();
    for (qsizetype i = kKeepCount; i < names.size(); ++i) {
        const QString& name = names[i];
        const QDateTime taken = TakenByName(name);
        // A file named otherwise was not put here by the history: it stays.
        if (!taken.isValid() || taken >= limit || name == kept) continue;
        // What an unanswered store replaced stays until the player has been told.
        if (name == pending) continue;
        const QString path = InFolder(folder_, name);
        QFile::remove(path);
        QFile::remove(MetaPathOf(path));
    }
}

LibraryEntry StoreHistory::name(const Snapshot& snapshot, const QString& name,
                                ProfileLibrary& library) {
    LibraryDetails details;
    details.notes = Words::tr("What the preamp held in its %1 profile before %2 (%3).")
                        .arg(snapshot.profile == 0 ? Words::tr("factory") : Words::tr("user"),
                             snapshot.cause.text(), SnapshotTimeText(snapshot.taken));
    LibraryEntry e = library.importFile(snapshot.profilePath, name, details);
    RemoveSnapshot(snapshot);
    return e;
}

QString StoreHistory::notePath() const {
    return QDir(folder_).filePath(QLatin1String(kNoteName));
}

void StoreHistory::noteStoreAsked(const Snapshot& before, const StoreCause& cause) {
    QJsonObject o = CauseJson(cause);
    o[QStringLiteral("snapshot")] = QFileInfo(before.profilePath).fileName();
    o[QStringLiteral("profile")] = QLatin1String(before.profileKey());
    o[QStringLiteral("asked")] = QDateTime::currentDateTimeUtc().toString(Qt::ISODateWithMs);
    if (!QDir().mkpath(folder_))
        throw LibraryError(Words::tr("The history folder %1 cannot be made.")
                               .arg(QDir::toNativeSeparators(folder_)));
    // It tells of a program killed or a cable pulled, which a cached write outlives.
    Write(notePath(), QJsonDocument(o).toJson(QJsonDocument::Indented), WriteRule::KeptReplace,
          Flush::Cached);
}

void StoreHistory::clearStoreNote() {
    QFile::remove(notePath());
}

std::optional<InterruptedStore> StoreHistory::takeInterrupted() {
    if (!QFileInfo::exists(notePath())) return std::nullopt;
    const QJsonObject o = ReadJson(notePath());
    clearStoreNote();
    InterruptedStore note;
    note.snapshotPath = InFolder(folder_, o.value(QStringLiteral("snapshot")).toString());
    note.profile =
        o.value(QStringLiteral("profile")).toString() == QLatin1String("factory") ? 0 : 1;
    note.cause = CauseFrom(o);
    note.when =
        QDateTime::fromString(o.value(QStringLiteral("asked")).toString(), Qt::ISODateWithMs);
    return note;
}

} // namespace hpm
