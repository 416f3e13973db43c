// SPDX-FileCopyrightText: 2026 The Harlowe Digital Preamp Manager developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ProfileLibrary.h"

#include "Logging.h"
#include "ProfileFile.h"

#include <QCoreApplication>
#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSaveFile>
#include <QStandardPaths>

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace hpm {

namespace {

QString tr(const char* text) {
    return QCoreApplication::translate("ProfileLibrary", text);
}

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
QByteArray ReadRegular(const QString& path, qint64 limit) {
    const QByteArray name = QFile::encodeName(path);
    struct stat st {};
    if (::stat(name.constData(), &st) == 0 && !S_ISREG(st.st_mode))
        throw LibraryError(tr("%1 is not a regular file.").arg(Shown(path)));
    const int fd = ::open(name.constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
    if (fd < 0)
        throw LibraryError(tr("%1 cannot be read: %2")
                               .arg(Shown(path), QString::fromLocal8Bit(std::strerror(errno))));
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
        ::close(fd);
        throw LibraryError(tr("%1 is not a regular file.").arg(Shown(path)));
    }
    QFile file;
    if (!file.open(fd, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle)) {
        ::close(fd);
        throw LibraryError(tr("%1 cannot be read: %2").arg(Shown(path), file.errorString()));
    }
    QByteArray bytes = file.read(limit);
    if (file.error() != QFileDevice::NoError)
        throw LibraryError(tr("%1 cannot be read: %2").arg(Shown(path), file.errorString()));
    return bytes;
}

bool IsStemCharacter(QChar c) {
    // Letters and digits of any script, and punctuation that means nothing to a path or
    // a shell glob. '%' is the escape itself; '.' only inside (a leading dot hides a file).
    if (c.isLetterOrNumber()) return true;
    return QStringLiteral(" -_,()+'&!=@#;[]{}~").contains(c);
}

QJsonObject MetaJson(const LibraryEntry& e) {
    QJsonObject o;
    o[QStringLiteral("name")] = e.name;
    o[QStringLiteral("notes")] = e.notes;
    o[QStringLiteral("guitar")] = e.guitar;
    o[QStringLiteral("model")] = e.model;
    o[QStringLiteral("created")] = e.created.toUTC().toString(Qt::ISODateWithMs);
    o[QStringLiteral("changed")] = e.changed.toUTC().toString(Qt::ISODateWithMs);
    return o;
}

QString MetaPathOf(const QString& profilePath) {
    return profilePath.left(profilePath.size() -
                            static_cast<int>(std::strlen(ProfileLibrary::kProfileSuffix))) +
           QLatin1String(ProfileLibrary::kMetaSuffix);
}

} // namespace

std::string SignedProfileBytes(const PreampSettings& rec, bool asFactory) {
    PreampSettings signedRec = rec;
    signedRec.signature = ProfileSignature(rec, asFactory);
    return SerializeProfile(signedRec);
}

void WriteFileAtomically(const QString& path, const QByteArray& bytes) {
    QSaveFile file(path);
    // Unbuffered, so that a write that stops part-way (disk full) shows here instead of
    // committing a truncated file over the old one.
    if (!file.open(QIODevice::WriteOnly | QIODevice::Unbuffered))
        throw LibraryError(tr("%1 cannot be written: %2").arg(Shown(path), file.errorString()));
    qint64 done = 0;
    while (done < bytes.size()) {
        const qint64 n = file.write(bytes.constData() + done, bytes.size() - done);
        if (n <= 0) {
            const QString reason = file.errorString();
            file.cancelWriting();
            throw LibraryError(tr("%1 cannot be written: %2").arg(Shown(path), reason));
        }
        done += n;
    }
    if (!file.commit())
        throw LibraryError(tr("%1 cannot be written: %2").arg(Shown(path), file.errorString()));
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
        e.problem = tr("Not a profile file: longer than a profile.");
    } else if (e.settings.model != 0 && e.settings.model != 2 && e.settings.model != 3) {
        e.state = LibraryEntry::State::Foreign;
        e.problem = tr("Not a profile file: no preamp model %1.").arg(e.settings.model);
    } else if (raw.size() < kProfileFileSize) {
        e.state = LibraryEntry::State::Damaged;
        e.problem = tr("Damaged: the file is cut off (%1 of %2 bytes).")
                        .arg(raw.size())
                        .arg(kProfileFileSize);
    } else if (!AllValuesFinite(e.settings)) {
        e.state = LibraryEntry::State::Damaged;
        e.problem = tr("Damaged: it holds a value that is not a number.");
    } else if (!HasProfileSignature(e.settings)) {
        e.state = LibraryEntry::State::Damaged;
        e.problem = tr("Damaged: its values no longer match its signature.");
    }
    if (e.state != LibraryEntry::State::Good) {
        qCInfo(lcProfile).noquote() << "library:" << path << e.problem;
        e.model = e.state == LibraryEntry::State::Foreign ? 0 : e.model;
    }
    return e;
}

LibraryEntry ProfileLibrary::entryFor(const QString& profilePath) const {
    LibraryEntry e = readProfile(profilePath);
    const QFileInfo info(profilePath);
    const QString stem = info.fileName().chopped(static_cast<int>(std::strlen(kProfileSuffix)));
    e.metaPath = MetaPathOf(profilePath);
    e.name = nameFromStem(stem);
    e.created = info.birthTime().isValid() ? info.birthTime() : info.lastModified();
    e.changed = info.lastModified();
    if (!QFileInfo::exists(e.metaPath)) return e;
    try {
        const QByteArray text = ReadRegular(e.metaPath, kMetaLimit);
        QJsonParseError error{};
        const QJsonDocument doc = QJsonDocument::fromJson(text, &error);
        if (!doc.isObject()) {
            e.metaProblem = tr("Its notes file is damaged: %1").arg(error.errorString());
            return e;
        }
        const QJsonObject o = doc.object();
        if (const QString name = o.value(QStringLiteral("name")).toString(); !name.isEmpty())
            e.name = name;
        e.notes = o.value(QStringLiteral("notes")).toString();
        e.guitar = o.value(QStringLiteral("guitar")).toString();
        // The profile's own byte tells its model; the metadata only fills in for a file
        // that cannot be read.
        if (!e.usable() && e.state != LibraryEntry::State::Foreign)
            e.model = o.value(QStringLiteral("model")).toInt(e.model);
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

std::vector<LibraryEntry> ProfileLibrary::entries() const {
    std::vector<LibraryEntry> out;
    const QDir dir(folder_);
    const QStringList files = dir.entryList({QStringLiteral("*") + QLatin1String(kProfileSuffix)},
                                            QDir::Files | QDir::System | QDir::Hidden | QDir::Dirs |
                                                QDir::NoDotAndDotDot);
    for (const QString& file : files)
        out.push_back(entryFor(dir.filePath(file)));
    std::stable_sort(out.begin(), out.end(), [](const LibraryEntry& a, const LibraryEntry& b) {
        const int c = QString::compare(a.name, b.name, Qt::CaseInsensitive);
        return c != 0 ? c < 0 : a.name < b.name;
    });
    return out;
}

std::optional<LibraryEntry> ProfileLibrary::find(const QString& name) const {
    // The file named after the name first; then any entry whose metadata gives that name
    // (a file dropped in by hand and renamed, or a name cut short).
    const QString direct = QDir(folder_).filePath(fileStem(name) + QLatin1String(kProfileSuffix));
    if (QFileInfo::exists(direct) || QFileInfo(direct).isSymLink()) {
        LibraryEntry e = entryFor(direct);
        if (e.name == name) return e;
    }
    for (LibraryEntry& e : entries())
        if (e.name == name) return std::move(e);
    return std::nullopt;
}

LibraryEntry ProfileLibrary::require(const QString& name) const {
    std::optional<LibraryEntry> e = find(name);
    if (!e) throw LibraryError(tr("The library has no profile named \"%1\".").arg(name));
    return std::move(*e);
}

void ProfileLibrary::checkNewName(const QString& name) const {
    if (name.trimmed().isEmpty()) throw LibraryError(tr("A profile needs a name."));
    if (find(name))
        throw LibraryError(tr("The library already has a profile named \"%1\".").arg(name));
    const QString path = QDir(folder_).filePath(fileStem(name) + QLatin1String(kProfileSuffix));
    if (QFileInfo::exists(path) || QFileInfo(path).isSymLink())
        throw LibraryError(tr("The library already has a file %1.").arg(Shown(path)));
}

void ProfileLibrary::ensureFolder() const {
    if (!QDir().mkpath(folder_))
        throw LibraryError(tr("The library folder %1 cannot be created.").arg(Shown(folder_)));
}

void ProfileLibrary::writeMeta(const QString& path, const LibraryEntry& e) const {
    WriteFileAtomically(path, QJsonDocument(MetaJson(e)).toJson(QJsonDocument::Indented));
}

LibraryEntry ProfileLibrary::store(const QString& name, const std::string& bytes,
                                   const LibraryDetails& details) {
    checkNewName(name);
    ensureFolder();
    const QString stem = fileStem(name);
    LibraryEntry e;
    e.name = name;
    e.notes = details.notes;
    e.guitar = details.guitar;
    e.settings = ParseProfile(bytes);
    e.model = e.settings.model;
    e.created = e.changed = QDateTime::currentDateTimeUtc();
    e.profilePath = QDir(folder_).filePath(stem + QLatin1String(kProfileSuffix));
    e.metaPath = MetaPathOf(e.profilePath);
    // The metadata first: a profile never shows without its name, and a crash between
    // the two leaves only a metadata file, which lists nothing.
    writeMeta(e.metaPath, e);
    try {
        WriteFileAtomically(e.profilePath,
                            QByteArray(bytes.data(), static_cast<qsizetype>(bytes.size())));
    } catch (...) {
        QFile::remove(e.metaPath);
        throw;
    }
    return e;
}

LibraryEntry ProfileLibrary::add(const QString& name, const PreampSettings& rec,
                                 const LibraryDetails& details, bool asFactory) {
    if (!AllValuesFinite(rec))
        throw LibraryError(tr("The profile holds a value that is not a number; it is not stored."));
    return store(name, SignedProfileBytes(rec, asFactory), details);
}

LibraryEntry ProfileLibrary::importFile(const QString& path, const QString& name,
                                        const LibraryDetails& details) {
    const LibraryEntry read = readProfile(path);
    if (!read.usable())
        throw LibraryError(tr("%1 is not imported. %2").arg(Shown(path), read.problem));
    const QString given = name.isEmpty() ? QFileInfo(path).completeBaseName() : name;
    const QByteArray bytes = ReadRegular(path, static_cast<qint64>(kProfileFileSize));
    // Read once more for the copy: what is stored is the file's own bytes, checked again.
    const std::string raw(bytes.constData(), static_cast<size_t>(bytes.size()));
    if (raw.size() != kProfileFileSize || !HasProfileSignature(ParseProfile(raw)))
        throw LibraryError(tr("%1 changed while it was imported.").arg(Shown(path)));
    return store(given, raw, details);
}

void ProfileLibrary::exportEntry(const QString& name, const QString& path) const {
    const LibraryEntry e = require(name);
    WriteFileAtomically(path,
                        ReadRegular(e.profilePath, static_cast<qint64>(kProfileFileSize) + 1));
}

void ProfileLibrary::rename(const QString& name, const QString& newName) {
    LibraryEntry e = require(name);
    if (newName == name) return;
    checkNewName(newName);
    const QString stem = fileStem(newName);
    const QString newProfile = QDir(folder_).filePath(stem + QLatin1String(kProfileSuffix));
    const QString newMeta = MetaPathOf(newProfile);
    const QString oldMeta = e.metaPath;
    e.name = newName;
    e.changed = QDateTime::currentDateTimeUtc();
    // The new metadata first, then the profile moves in one step (a rename within one
    // folder): at every moment one of the two names is whole.
    writeMeta(newMeta, e);
    if (!QFile::rename(e.profilePath, newProfile)) {
        QFile::remove(newMeta);
        throw LibraryError(tr("\"%1\" cannot be renamed.").arg(name));
    }
    QFile::remove(oldMeta);
}

void ProfileLibrary::setDetails(const QString& name, const LibraryDetails& details) {
    LibraryEntry e = require(name);
    e.notes = details.notes;
    e.guitar = details.guitar;
    e.changed = QDateTime::currentDateTimeUtc();
    writeMeta(e.metaPath, e);
}

bool ProfileLibrary::remove(const QString& name) {
    const LibraryEntry e = require(name);
    bool trashed = QFile::moveToTrash(e.profilePath);
    if (!trashed && !QFile::remove(e.profilePath))
        throw LibraryError(tr("\"%1\" cannot be deleted.").arg(name));
    if (QFileInfo::exists(e.metaPath) && !QFile::moveToTrash(e.metaPath)) QFile::remove(e.metaPath);
    return trashed;
}

} // namespace hpm
