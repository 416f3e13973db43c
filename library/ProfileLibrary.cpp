// SPDX-FileCopyrightText: 2026 The Harlowe Digital Preamp Manager developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "library/ProfileLibrary.h"

#include "common/FileWrite.h"
#include "common/logging/Logging.h"
#include "settings/ProfileFile.h"

#include <QCoreApplication>
#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QJsonDocument>
#include <QJsonObject>
#include <QStandardPaths>
#include <QUrl>

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <cstring>
#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#ifdef _WIN32
// Windows' C library knows no symbolic links: a name is the file itself.
#define lstat stat
#define S_ISLNK(mode) false
#endif

namespace hpm {

namespace {

// The file's words, under one context that lupdate and Words::tr() agree on.
struct Words {
    Q_DECLARE_TR_FUNCTIONS(ProfileLibrary)
};

// A metadata file larger than this is not ours: read no further.
constexpr qint64 kMetaLimit = 64 * 1024;
// File systems take 255 bytes a name; the stem leaves room for the suffix and a hash.
constexpr int kStemLimit = 200;

QString Shown(const QString& path) {
    return QDir::toNativeSeparators(path);
}

// The bytes of a regular file, at most `limit` of them. A named pipe, a device or a folder
// is refused before it is opened, and what was opened is checked again: opening a pipe
// would wait for a writer, opening a serial device has effects of its own.
// A file that is there but cannot be read (as opposed to one that is no file at all).
class UnreadableError : public LibraryError {
public:
    using LibraryError::LibraryError;
};

QString SystemReason(int error) {
    return QString::fromLocal8Bit(std::strerror(error));
}

QByteArray ReadRegular(const QString& path, qint64 limit) {
    const QByteArray name = QFile::encodeName(path);
    struct stat st {};
    if (::stat(name.constData(), &st) == 0 && !S_ISREG(st.st_mode))
        throw LibraryError(Words::tr("%1 is not a regular file.").arg(Shown(path)));
    const int fd = OpenForReading(name.constData());
    if (fd < 0)
        throw UnreadableError(
            Words::tr("%1 cannot be read: %2.").arg(Shown(path), SystemReason(errno)));
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
        ::close(fd);
        throw LibraryError(Words::tr("%1 is not a regular file.").arg(Shown(path)));
    }
    QFile file;
    if (!file.open(fd, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle)) {
        ::close(fd);
        throw UnreadableError(
            Words::tr("%1 cannot be read: %2.").arg(Shown(path), file.errorString()));
    }
    QByteArray bytes = file.read(limit);
    if (file.error() != QFileDevice::NoError)
        throw UnreadableError(
            Words::tr("%1 cannot be read: %2.").arg(Shown(path), file.errorString()));
    return bytes;
}

LibraryEntry::Stamp StampOf(const QString& path) {
#ifdef _WIN32
    // Windows keeps no inode numbers, and the C library's times are whole seconds: the
    // file system's own times, to the millisecond, tell a change instead.
    const QFileInfo info(path);
    if (!info.exists()) return {};
    return {0, 0, info.size(),
            info.lastModified().toMSecsSinceEpoch() * 1000000,
            info.birthTime().toMSecsSinceEpoch() * 1000000};
#else
    struct stat st {};
    if (::lstat(QFile::encodeName(path).constData(), &st) != 0) return {};
    return {static_cast<qint64>(st.st_dev), static_cast<qint64>(st.st_ino),
            static_cast<qint64>(st.st_size),
            static_cast<qint64>(st.st_mtim.tv_sec) * 1000000000 + st.st_mtim.tv_nsec,
            static_cast<qint64>(st.st_ctim.tv_sec) * 1000000000 + st.st_ctim.tv_nsec};
#endif
}

std::string Local(const QString& path) {
    return QFile::encodeName(path).toStdString();
}

// A refused write in the player's words.
LibraryError WriteRefusal(const FileWriteError& e, const QString& path) {
    switch (e.kind()) {
    case FileWriteError::Kind::Folder:
        return LibraryError(Words::tr("%1 is a folder; nothing was written.").arg(Shown(path)));
    case FileWriteError::Kind::NotRegular:
        return LibraryError(
            Words::tr("%1 is not a regular file; nothing was written.").arg(Shown(path)));
    case FileWriteError::Kind::Link:
        return LibraryError(
            Words::tr("%1 is a link; the library does not write through links.").arg(Shown(path)));
    case FileWriteError::Kind::Exists:
        return LibraryError(Words::tr("The library already has a file %1.").arg(Shown(path)));
    case FileWriteError::Kind::System:
        break;
    }
    return LibraryError(
        Words::tr("%1 cannot be written: %2.")
            .arg(Shown(path), QCoreApplication::translate("FileError", e.reason().c_str())));
}

void WriteKept(const QString& path, const QByteArray& bytes, WriteRule rule) {
    try {
        WriteFileWhole(Local(path), {bytes.constData(), static_cast<size_t>(bytes.size())}, rule);
    } catch (const FileWriteError& e) {
        throw WriteRefusal(e, path);
    }
}

bool IsStemCharacter(QChar c) {
    // Letters and digits of any script, and punctuation that means nothing to a path or
    // a shell glob. '%' is the escape itself; '.' only inside (a leading dot hides a file).
    if (c.isLetterOrNumber()) return true;
    return QStringLiteral(" -_,()+'&!=@#;[]{}~").contains(c);
}

// Now, to the second as the notes file keeps it: an entry just written is the entry read
// back.
QDateTime Now() {
    const QDateTime now = QDateTime::currentDateTimeUtc();
    return now.addMSecs(-now.time().msec());
}

QString MetaPathOf(const QString& profilePath) {
    return profilePath.left(profilePath.size() -
                            static_cast<int>(std::strlen(ProfileLibrary::kProfileSuffix))) +
           QLatin1String(ProfileLibrary::kMetaSuffix);
}

// Profile files whose names are bytes that Qt cannot spell (not UTF-8: copied from a
// stick or an archive made elsewhere). QDir leaves them out of its listing.
std::vector<QByteArray> UnspelledProfileFiles(const QByteArray& folder, const char* suffix) {
    std::vector<QByteArray> out;
    DIR* d = ::opendir(folder.constData());
    if (!d) return out;
    while (const dirent* entry = ::readdir(d)) {
        const QByteArray raw(entry->d_name);
        if (raw.endsWith(suffix) && QFile::encodeName(QFile::decodeName(raw)) != raw)
            out.push_back(raw);
    }
    ::closedir(d);
    return out;
}

} // namespace

QJsonObject LibraryEntryJson(const LibraryEntry& e) {
    QJsonObject o;
    o[QStringLiteral("name")] = e.name;
    o[QStringLiteral("notes")] = e.notes;
    o[QStringLiteral("guitar")] = e.guitar;
    o[QStringLiteral("model")] = e.model;
    o[QStringLiteral("created")] = e.created.toUTC().toString(Qt::ISODate);
    o[QStringLiteral("changed")] = e.changed.toUTC().toString(Qt::ISODate);
    return o;
}

std::string SignedProfileBytes(const PreampSettings& rec, bool asFactory) {
    PreampSettings signedRec = rec;
    signedRec.signature = ProfileSignature(rec, asFactory);
    return SerializeProfile(signedRec);
}

void WriteFileAtomically(const QString& path, const QByteArray& bytes) {
    WriteKept(path, bytes, WriteRule::NamedFile);
}

QString LibraryEntry::fileName() const {
    return QFileInfo(profilePath).fileName();
}

ProfileLibrary::ProfileLibrary(QString folder) : folder_(std::move(folder)) {}

QString ProfileLibrary::defaultFolder() {
    // The window's application data folder, named here so that the command-line
    // companion (another application name) finds the same library.
    return QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation) +
           QStringLiteral("/harlowe-preamp-manager/library");
}

QString ProfileLibrary::fileStem(const QString& name) {
    QString stem;
    const QByteArray utf8 = name.toUtf8();
    for (qsizetype i = 0; i < name.size(); ++i) {
        const QChar c = name[i];
        if (IsStemCharacter(c) && !c.isSurrogate() && !(c == QLatin1Char(' ') && i == 0)) {
            stem += c;
        } else if (c == QLatin1Char('.') && i > 0) {
            stem += c;
        } else {
            // Escape the character's UTF-8 bytes (a surrogate pair as one character).
            QString one = c;
            if (c.isHighSurrogate() && i + 1 < name.size()) one += name[++i];
            for (char b : one.toUtf8())
                stem += QStringLiteral("%%1")
                            .arg(static_cast<uint8_t>(b), 2, 16, QLatin1Char('0'))
                            .toUpper();
        }
    }
    if (stem.toUtf8().size() > kStemLimit) {
        const QByteArray hash = QCryptographicHash::hash(utf8, QCryptographicHash::Sha256).toHex();
        QString cut;
        for (const QChar c : stem) {
            if ((cut + c).toUtf8().size() > kStemLimit - 10) break;
            cut += c;
        }
        // Never cut through an escape.
        const qsizetype pct = cut.lastIndexOf(QLatin1Char('%'));
        if (pct >= 0 && pct > cut.size() - 3) cut.truncate(pct);
        if (!cut.isEmpty() && cut.back().isHighSurrogate()) cut.chop(1);
        stem = cut + QLatin1Char('~') + QString::fromLatin1(hash.left(8));
    }
    return stem;
}

QString ProfileLibrary::nameFromStem(const QString& stem) {
    QByteArray out;
    const QByteArray in = stem.toUtf8();
    for (qsizetype i = 0; i < in.size(); ++i) {
        if (in[i] == '%' && i + 2 < in.size() && std::isxdigit(static_cast<uint8_t>(in[i + 1])) &&
            std::isxdigit(static_cast<uint8_t>(in[i + 2]))) {
            out += static_cast<char>(in.mid(i + 1, 2).toInt(nullptr, 16));
            i += 2;
            continue;
        }
        out += in[i];
    }
    return QString::fromUtf8(out);
}

LibraryEntry ProfileLibrary::readProfile(const QString& path) {
    LibraryEntry e;
    e.profilePath = path;
    QByteArray bytes;
    try {
        // One byte more than a profile shows a file that is too long.
        bytes = ReadRegular(path, static_cast<qint64>(kProfileFileSize) + 1);
    } catch (const UnreadableError& error) {
        e.state = LibraryEntry::State::Unreadable;
        e.problem = error.text();
        return e;
    } catch (const LibraryError& error) {
        e.state = LibraryEntry::State::Foreign;
        e.problem = error.text();
        return e;
    }
    const std::string raw(bytes.constData(), static_cast<size_t>(bytes.size()));
    e.settings = ParseProfile(raw);
    e.model = e.settings.model;
    if (raw.size() > kProfileFileSize) {
        e.state = LibraryEntry::State::Foreign;
        e.problem = Words::tr("Not a profile file: longer than a profile.");
    } else if (e.settings.model != 0 && e.settings.model != 2 && e.settings.model != 3) {
        e.state = LibraryEntry::State::Foreign;
        e.problem = Words::tr("Not a profile file: no preamp model %1.").arg(e.settings.model);
    } else if (raw.size() < kProfileFileSize) {
        e.state = LibraryEntry::State::Damaged;
        e.problem = Words::tr("Damaged: the file is cut off (%1 of %2 bytes).")
                        .arg(raw.size())
                        .arg(kProfileFileSize);
    } else if (!AllValuesFinite(e.settings)) {
        e.state = LibraryEntry::State::Damaged;
        e.problem = Words::tr("Damaged: it holds a value that is not a number.");
    } else if (!HasProfileSignature(e.settings)) {
        e.state = LibraryEntry::State::Damaged;
        e.problem = Words::tr("Damaged: its values no longer match its signature.");
    }
    if (e.state == LibraryEntry::State::Good) e.bytes = bytes;
    if (e.state != LibraryEntry::State::Good) {
        qCInfo(lcProfile).noquote() << "library:" << path << e.problem;
        e.model = e.state == LibraryEntry::State::Foreign ? 0 : e.model;
    }
    return e;
}

LibraryEntry ProfileLibrary::entryFor(const QString& profilePath) const {
    const LibraryEntry::Stamp stamp = StampOf(profilePath);
    LibraryEntry e = readProfile(profilePath);
    e.profileStamp = stamp;
    const QFileInfo info(profilePath);
    const QString stem = info.fileName().chopped(static_cast<int>(std::strlen(kProfileSuffix)));
    e.metaPath = MetaPathOf(profilePath);
    e.metaStamp = StampOf(e.metaPath);
    e.name = nameFromStem(stem);
    e.created = info.birthTime().isValid() ? info.birthTime() : info.lastModified();
    e.changed = info.lastModified();
    if (!QFileInfo::exists(e.metaPath)) return e;
    try {
        const QByteArray text = ReadRegular(e.metaPath, kMetaLimit);
        QJsonParseError error{};
        const QJsonDocument doc = QJsonDocument::fromJson(text, &error);
        if (!doc.isObject()) {
            e.metaProblem = Words::tr("Its notes file is damaged: %1").arg(error.errorString());
            return e;
        }
        const QJsonObject o = doc.object();
        if (const QString name = o.value(QStringLiteral("name")).toString(); !name.isEmpty())
            e.name = name;
        e.notes = o.value(QStringLiteral("notes")).toString();
        e.guitar = o.value(QStringLiteral("guitar")).toString();
        // The profile's own byte tells its model; the metadata only fills in for a file
        // that cannot be read.
        if (e.state == LibraryEntry::State::Damaged)
            e.model = o.value(QStringLiteral("model")).toInt(e.model);
        // To the second, or to the millisecond as older files have it.
        const auto time = [&](const char* key, const QDateTime& fallback) {
            const QDateTime t =
                QDateTime::fromString(o.value(QLatin1String(key)).toString(), Qt::ISODateWithMs);
            return t.isValid() ? t : fallback;
        };
        e.created = time("created", e.created);
        e.changed = time("changed", e.changed);
    } catch (const LibraryError& error) {
        e.metaProblem = error.text();
    }
    return e;
}

std::vector<LibraryEntry> ProfileLibrary::entries(const std::vector<LibraryEntry>& previous) const {
    std::vector<LibraryEntry> out;
    // A folder that is not there yet is an empty library; one that is there but cannot be
    // listed is not, and says so.
    const QByteArray local = QFile::encodeName(folder_);
    if (DIR* d = ::opendir(local.constData())) {
        ::closedir(d);
    } else if (errno != ENOENT) {
        throw LibraryError(Words::tr("The library folder %1 cannot be read: %2.")
                               .arg(Shown(folder_), SystemReason(errno)));
    } else {
        return out;
    }
    QHash<QString, const LibraryEntry*> known;
    for (const LibraryEntry& e : previous)
        known.insert(e.profilePath, &e);
    const QDir dir(folder_);
    const QStringList files = dir.entryList({QStringLiteral("*") + QLatin1String(kProfileSuffix)},
                                            QDir::Files | QDir::System | QDir::Hidden | QDir::Dirs |
                                                QDir::NoDotAndDotDot);
    for (const QString& file : files) {
        // Joined by hand: QDir::filePath takes a name that starts with ':' for a path of
        // Qt's resources and returns it without the folder.
        const QString path = dir.path() + QLatin1Char('/') + file;
        // Unchanged files are not read again: a folder of thousands stays quick to follow.
        if (const LibraryEntry* old = known.value(path)) {
            if (old->profileStamp.inode >= 0 && old->profileStamp == StampOf(path) &&
                old->metaStamp == StampOf(old->metaPath)) {
                out.push_back(*old);
                continue;
            }
        }
        out.push_back(entryFor(path));
    }
    // Such a file cannot be opened by its name here, but the player must learn it is there
    // rather than find it missing.
    for (const QByteArray& raw : UnspelledProfileFiles(local, kProfileSuffix)) {
        const QString file = QFile::decodeName(raw);
        if (files.contains(file)) continue;
        LibraryEntry e;
        e.profilePath = dir.path() + QLatin1Char('/') + file;
        e.name = nameFromStem(file.chopped(static_cast<qsizetype>(std::strlen(kProfileSuffix))));
        e.state = LibraryEntry::State::Unreadable;
        e.problem = Words::tr("Its file name is not UTF-8 text: rename the file to use it.");
        out.push_back(std::move(e));
    }
    std::stable_sort(out.begin(), out.end(), [](const LibraryEntry& a, const LibraryEntry& b) {
        const int c = QString::compare(a.name, b.name, Qt::CaseInsensitive);
        if (c != 0) return c < 0;
        return a.name != b.name ? a.name < b.name : a.profilePath < b.profilePath;
    });
    return out;
}

std::optional<LibraryEntry> ProfileLibrary::find(const QString& given) const {
    // The file named after the name first; then any entry whose metadata gives that name
    // (a file dropped in by hand and renamed, or a name cut short). A name is looked for
    // as given and as it would be stored.
    for (const QString& name : {given, normalName(given)}) {
        const QString direct =
            QDir(folder_).filePath(fileStem(name) + QLatin1String(kProfileSuffix));
        struct stat st {};
        if (::lstat(QFile::encodeName(direct).constData(), &st) == 0) {
            LibraryEntry e = entryFor(direct);
            if (e.name == name) return e;
        }
    }
    const QString normal = normalName(given);
    for (LibraryEntry& e : entries())
        if (e.name == given || e.name == normal) return std::move(e);
    return std::nullopt;
}

std::optional<LibraryEntry> ProfileLibrary::entryAt(const QString& profilePath) const {
    struct stat st {};
    if (::lstat(QFile::encodeName(profilePath).constData(), &st) != 0) return std::nullopt;
    return entryFor(profilePath);
}

QString ProfileLibrary::normalName(const QString& name) {
    return name.normalized(QString::NormalizationForm_C).trimmed();
}

LibraryEntry ProfileLibrary::require(const QString& name) const {
    std::optional<LibraryEntry> e = find(name);
    if (!e) throw LibraryError(Words::tr("The library has no profile named \"%1\".").arg(name));
    return std::move(*e);
}

void ProfileLibrary::checkNewName(const QString& given) const {
    const QString name = normalName(given);
    if (name.isEmpty()) throw LibraryError(Words::tr("A profile needs a name."));
    if (find(name))
        throw LibraryError(Words::tr("The library already has a profile named \"%1\".").arg(name));
    const QString path = QDir(folder_).filePath(fileStem(name) + QLatin1String(kProfileSuffix));
    struct stat st {};
    if (::lstat(QFile::encodeName(path).constData(), &st) == 0)
        throw LibraryError(Words::tr("The library already has a file %1.").arg(Shown(path)));
    // A notes file left without its profile is replaced, but never one that is a link.
    const QString meta = MetaPathOf(path);
    if (::lstat(QFile::encodeName(meta).constData(), &st) == 0 && S_ISLNK(st.st_mode))
        throw LibraryError(
            Words::tr("%1 is a link; the library does not write through links.").arg(Shown(meta)));
}

void ProfileLibrary::ensureFolder() const {
    if (!QDir().mkpath(folder_))
        throw LibraryError(
            Words::tr("The library folder %1 cannot be created.").arg(Shown(folder_)));
}

void ProfileLibrary::writeMeta(const QString& path, const LibraryEntry& e) const {
    WriteKept(path, QJsonDocument(LibraryEntryJson(e)).toJson(QJsonDocument::Indented),
              WriteRule::KeptReplace);
}

LibraryEntry ProfileLibrary::store(const QString& given, const std::string& bytes,
                                   const LibraryDetails& details) {
    const QString name = normalName(given);
    checkNewName(name);
    ensureFolder();
    const QString stem = fileStem(name);
    LibraryEntry e;
    e.name = name;
    e.notes = details.notes;
    e.guitar = details.guitar;
    e.settings = ParseProfile(bytes);
    e.bytes = QByteArray(bytes.data(), static_cast<qsizetype>(bytes.size()));
    e.model = e.settings.model;
    e.created = e.changed = Now();
    e.profilePath = QDir(folder_).filePath(stem + QLatin1String(kProfileSuffix));
    e.metaPath = MetaPathOf(e.profilePath);
    // The profile file is the entry: it is created only where no file of that name is,
    // in one step, so of two adds of one name at once exactly one gets it. Its notes
    // follow; the other add never touches them.
    try {
        WriteFileWhole(Local(e.profilePath), {bytes.data(), bytes.size()}, WriteRule::KeptCreate);
    } catch (const FileWriteError& error) {
        if (error.kind() == FileWriteError::Kind::Exists)
            throw LibraryError(
                Words::tr("The library already has a profile named \"%1\".").arg(name));
        throw WriteRefusal(error, e.profilePath);
    }
    try {
        writeMeta(e.metaPath, e);
    } catch (...) {
        QFile::remove(e.profilePath);
        throw;
    }
    e.profileStamp = StampOf(e.profilePath);
    e.metaStamp = StampOf(e.metaPath);
    return e;
}

LibraryEntry ProfileLibrary::add(const QString& name, const PreampSettings& rec,
                                 const LibraryDetails& details, bool asFactory) {
    if (!AllValuesFinite(rec))
        throw LibraryError(
            Words::tr("The profile holds a value that is not a number; it is not stored."));
    return store(name, SignedProfileBytes(rec, asFactory), details);
}

LibraryEntry ProfileLibrary::importFile(const QString& path, const std::optional<QString>& name,
                                        const LibraryDetails& details) {
    // One read: what is checked is what is stored, even if the file changes meanwhile.
    const LibraryEntry read = readProfile(path);
    if (!read.usable())
        throw LibraryError(Words::tr("%1 is not imported. %2").arg(Shown(path), read.problem));
    const QString given = name ? *name : QFileInfo(path).completeBaseName();
    return store(given, std::string(read.bytes.constData(), static_cast<size_t>(read.bytes.size())),
                 details);
}

void ProfileLibrary::exportEntry(const QString& name, const QString& path) const {
    exportEntry(require(name), path);
}

void ProfileLibrary::exportEntry(const LibraryEntry& e, const QString& path) const {
    WriteFileAtomically(path,
                        ReadRegular(e.profilePath, static_cast<qint64>(kProfileFileSize) + 1));
}

void ProfileLibrary::rename(const QString& name, const QString& newName) {
    rename(require(name), newName);
}

void ProfileLibrary::rename(const LibraryEntry& entry, const QString& given) {
    const QString newName = normalName(given);
    if (newName == entry.name) return;
    LibraryEntry e = entry;
    checkNewName(newName);
    const QString stem = fileStem(newName);
    const QString newProfile = QDir(folder_).filePath(stem + QLatin1String(kProfileSuffix));
    const QString newMeta = MetaPathOf(newProfile);
    const QString oldMeta = e.metaPath;
    e.name = newName;
    e.changed = Now();
    // The new metadata first, then the profile moves in one step (a rename within one
    // folder) to a name that must still be free: at every moment one of the two names is
    // whole, and an entry made meanwhile under the new name is never replaced.
    writeMeta(newMeta, e);
    try {
        RenameToFreeName(Local(e.profilePath), Local(newProfile));
    } catch (const FileWriteError& error) {
        QFile::remove(newMeta);
        if (error.kind() == FileWriteError::Kind::Exists)
            throw LibraryError(
                Words::tr("The library already has a profile named \"%1\".").arg(newName));
        throw LibraryError(
            Words::tr("\"%1\" cannot be renamed: %2.")
                .arg(entry.name, QCoreApplication::translate("FileError", error.reason().c_str())));
    }
    QFile::remove(oldMeta);
}

void ProfileLibrary::setDetails(const QString& name, const LibraryDetails& details) {
    setDetails(require(name), details);
}

void ProfileLibrary::setDetails(const LibraryEntry& entry, const LibraryDetails& details) {
    LibraryEntry e = entry;
    e.notes = details.notes;
    e.guitar = details.guitar;
    e.changed = Now();
    writeMeta(e.metaPath, e);
}

namespace {

// The desktop's trash (the freedesktop.org layout): its info file is written whole and
// checked before the file moves, so the trash never holds a file it cannot describe.
QString TrashFolder() {
    return QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation) +
           QStringLiteral("/Trash");
}

// Moves one file into the trash; throws LibraryError (nothing moved) when it cannot.
void MoveToTrash(const QString& path, const QString& trash) {
    const QString files = trash + QStringLiteral("/files");
    const QString info = trash + QStringLiteral("/info");
    if (!QDir().mkpath(files) || !QDir().mkpath(info))
        throw LibraryError(Words::tr("the trash folder %1 cannot be made").arg(Shown(trash)));
    struct stat in {
    }, there{};
    if (::lstat(QFile::encodeName(path).constData(), &in) != 0 ||
        ::stat(QFile::encodeName(files).constData(), &there) != 0 || in.st_dev != there.st_dev)
        throw LibraryError(Words::tr("the trash is on another disk"));
    const QString absolute = QFileInfo(path).absoluteFilePath();
    const QByteArray text =
        "[Trash Info]\nPath=" + QUrl::toPercentEncoding(absolute, "/") + "\nDeletionDate=" +
        QDateTime::currentDateTime().toString(QStringLiteral("yyyy-MM-ddThh:mm:ss")).toLatin1() +
        "\n";
    const QString base = QFileInfo(path).fileName();
    for (int n = 1; n < 1000; ++n) {
        const QString name = n == 1 ? base : QStringLiteral("%1.%2").arg(base).arg(n);
        const QString infoPath = info + QLatin1Char('/') + name + QStringLiteral(".trashinfo");
        try {
            WriteFileWhole(Local(infoPath), {text.constData(), static_cast<size_t>(text.size())},
                           WriteRule::KeptCreate);
        } catch (const FileWriteError& error) {
            if (error.kind() == FileWriteError::Kind::Exists) continue;
            throw LibraryError(Words::tr("%1 cannot be written: %2")
                                   .arg(Shown(infoPath), QCoreApplication::translate(
                                                             "FileError", error.reason().c_str())));
        }
        try {
            RenameToFreeName(Local(path), Local(files + QLatin1Char('/') + name));
            return;
        } catch (const FileWriteError& error) {
            QFile::remove(infoPath);
            if (error.kind() == FileWriteError::Kind::Exists) continue;
            throw LibraryError(QCoreApplication::translate("FileError", error.reason().c_str()));
        }
    }
    throw LibraryError(Words::tr("the trash has no free name for %1").arg(base));
}

} // namespace

LibraryRemoval ProfileLibrary::remove(const QString& name) {
    return remove(require(name));
}

LibraryRemoval ProfileLibrary::remove(const LibraryEntry& e) {
    LibraryRemoval out;
    const QString trash = TrashFolder();
    QStringList paths{e.profilePath};
    struct stat st {};
    if (::lstat(QFile::encodeName(e.metaPath).constData(), &st) == 0) paths << e.metaPath;
    if (::lstat(QFile::encodeName(e.profilePath).constData(), &st) != 0)
        throw LibraryError(Words::tr("The library has no profile named \"%1\".").arg(e.name));
    out.trashed = true;
    for (const QString& path : paths) {
        if (out.trashed) {
            try {
                MoveToTrash(path, trash);
                continue;
            } catch (const LibraryError& error) {
                out.trashed = false;
                out.whyDeleted = error.text();
                qCWarning(lcProfile).noquote() << "library: trash:" << error.text();
                if (path != e.profilePath) {
                    // The profile is in the trash already; its notes file is deleted.
                    QFile::remove(path);
                    out.trashed = true;
                    continue;
                }
            }
        }
        if (!QFile::remove(path))
            throw LibraryError(Words::tr("\"%1\" cannot be deleted.").arg(e.name));
    }
    if (out.trashed) out.trashFolder = trash + QStringLiteral("/files");
    return out;
}

void WriteLibraryFile(const QString& path, const QByteArray& bytes, WriteRule rule) {
    WriteKept(path, bytes, rule);
}

} // namespace hpm
