// SPDX-FileCopyrightText: 2026 The Harlowe Digital Preamp Manager developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Saving and loading profile files (ProfileSettings::saveAs, Load, LoadFactory).
#include "common/Errors.h"
#include "common/FileWrite.h"
#include "common/logging/Logging.h"
#include "settings/ProfileFile.h"
#include "settings/ProfileSettings.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <memory>
#include <sys/stat.h>
#include <unistd.h>

namespace hpm {

namespace {

// The words a refusal shows, in English; the window and the command line translate them
// (context "ProfileOps") where they show them.
const char* const kRefusedTitle = QT_TRANSLATE_NOOP("ProfileOps", "Sorry. Cannot load that.");
const char* const kNotValid = QT_TRANSLATE_NOOP("ProfileOps", "File does not hold valid info.");
const char* const kNotFactory =
    QT_TRANSLATE_NOOP("ProfileOps", "File is not marked for Factory profile");

[[noreturn]] void ThrowFileError(const QString& path, const QFileDevice& file) {
    qCInfo(lcProfile).noquote() << path << "-" << file.errorString();
    throw FileError(path.toStdString(), file.errorString().toStdString());
}

[[noreturn]] void ThrowFileError(const QString& path, const std::string& reason) {
    qCInfo(lcProfile).noquote() << path << "-" << QString::fromStdString(reason);
    throw FileError(path.toStdString(), reason);
}

// Opens a profile for reading, which must be a regular file (or a link to one). A named
// pipe would block the open until some writer appeared, and the window with it; opening a
// serial device has effects of its own; a folder holds no profile. Such a path is refused
// before it is opened, and what was opened is checked again, so nothing swapped in
// between gets through; the open itself never waits.
std::string NotRegular(const struct stat& st) {
    return S_ISDIR(st.st_mode) ? std::strerror(EISDIR)
                               : QT_TRANSLATE_NOOP("FileError", "Not a regular file");
}

int OpenRegularFile(const QString& path) {
    const QByteArray name = QFile::encodeName(path);
    struct stat st {};
    if (::stat(name.constData(), &st) == 0 && !S_ISREG(st.st_mode))
        ThrowFileError(path, NotRegular(st));
    const int fd = OpenForReading(name.constData());
    if (fd < 0) ThrowFileError(path, std::strerror(errno));
    if (::fstat(fd, &st) != 0) {
        const int error = errno;
        ::close(fd);
        ThrowFileError(path, std::strerror(error));
    }
    if (!S_ISREG(st.st_mode)) {
        ::close(fd);
        ThrowFileError(path, NotRegular(st));
    }
    return fd;
}

} // namespace

std::string ReadRegularFile(const QString& path, std::size_t limit) {
    QFile file;
    const int fd = OpenRegularFile(path);
    if (!file.open(fd, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle)) {
        ::close(fd);
        ThrowFileError(path, file);
    }
    std::string bytes(limit, '\0');
    qint64 got = 0;
    while (got < static_cast<qint64>(bytes.size())) {
        const qint64 n = file.read(bytes.data() + got, static_cast<qint64>(bytes.size()) - got);
        if (n < 0) ThrowFileError(path, file);
        if (n == 0) break;
        got += n;
    }
    bytes.resize(static_cast<size_t>(got));
    return bytes;
}

namespace {

// At most the first 1053 bytes; a shorter file gives fewer bytes, not an error.
std::string ReadProfileBytes(const QString& path) {
    return ReadRegularFile(path, kProfileFileSize);
}

// The new content goes to a temporary file beside the target, which replaces the target
// only once it is complete: a full disk, a missing permission or a crash half-way leaves
// the profile that was there before untouched.
void WriteProfileBytes(const QString& path, const std::string& bytes) {
    try {
        // A regular file or nothing: a device or a pipe the player picked is never replaced.
        WriteFileWhole(QFile::encodeName(path).toStdString(), bytes, WriteRule::NamedFile);
    } catch (const FileWriteError& e) {
        ThrowFileError(path, e.reason());
    }
}

void Refuse(const ProfileHost& host, const QString& path, const char* why, const char* text) {
    qCInfo(lcProfile).noquote() << path << "refused:" << why;
    if (host.showMessage) host.showMessage(kRefusedTitle, text);
}

// Why the bytes of a file cannot be taken as a profile whatever its signature says, or
// null. Every file the program writes is exactly 1053 bytes, and the format has no
// shorter version: a shorter file has lost its tail, which would load as zeros. A value
// that is not a number (NaN, infinity) is written into the signature as "0", so the
// signature cannot vouch for it; the preamp would be sent 0 while the record kept it.
const char* Damage(const std::string& bytes, const PreampSettings& rec) {
    if (bytes.size() < kProfileFileSize) return "shorter than a profile (cut off)";
    if (!AllValuesFinite(rec)) return "holds a value that is not a number";
    return nullptr;
}

// Puts a loaded record in place, as the connected preamp's model takes it.
void Adopt(ProfileSettings& self, ProfileHost& host, const PreampSettings& loaded) {
    self.replaceSettings(AsLoadedOn(loaded, self.settings(), host.modelImage));
}

} // namespace

void ProfileSettings::saveAs(const QString& aFilename, bool asFactory) {
    PreampSettings signedRec = rec_;
    signedRec.signature = ProfileSignature(rec_, asFactory);
    WriteProfileBytes(aFilename, SerializeProfile(signedRec));
    // Only a profile that reached the disk changes the record.
    rec_.signature = signedRec.signature;
}

namespace {

// What a load would make of the file: the record, and why it is refused (null when not).
struct Checked {
    PreampSettings rec;
    const char* why = nullptr;  // for the log
    const char* text = nullptr; // for the player
};

Checked CheckProfileBytes(const std::string& bytes, bool asFactory) {
    Checked c{ParseProfile(bytes)};
    if (const char* damage = Damage(bytes, c.rec)) {
        c.why = damage;
        c.text = kNotValid;
    } else if (asFactory ? !HasFactorySignature(c.rec) : !HasProfileSignature(c.rec)) {
        c.why = asFactory ? "not signed as a factory profile" : "the signature does not match";
        c.text = asFactory ? kNotFactory : kNotValid;
    }
    return c;
}

} // namespace

std::string ProfileSettings::readFile(const QString& aFilename) {
    return ReadProfileBytes(aFilename);
}

std::string ProfileSettings::refusal(const std::string& bytes, bool asFactory) {
    const Checked c = CheckProfileBytes(bytes.substr(0, kProfileFileSize), asFactory);
    return c.text ? c.text : "";
}

namespace {

// Asks the host's store guard before anything is sent; false when it refused.
bool Secured(const ProfileHost& host, int profile, const QString& origin,
             const std::optional<StoreCause>& cause, StoreCause::Kind kind) {
    const QString refusal =
        host.secureStore(profile, cause ? *cause : StoreCause{kind, QFileInfo(origin).fileName()});
    if (refusal.isEmpty()) return true;
    qCInfo(lcProfile).noquote() << origin << "not stored:" << refusal;
    return false;
}

} // namespace

bool ProfileSettings::load(const QString& aFilename, const std::optional<StoreCause>& cause) {
    return loadBytes(ReadProfileBytes(aFilename), aFilename, false, cause);
}

bool ProfileSettings::loadFactory(const QString& aFilename,
                                  const std::optional<StoreCause>& cause) {
    return loadBytes(ReadProfileBytes(aFilename), aFilename, true, cause);
}

bool ProfileSettings::loadBytes(const std::string& bytes, const QString& origin, bool asFactory,
                                const std::optional<StoreCause>& cause) {
    // At most a profile's length is looked at, as a file is read.
    const Checked c = CheckProfileBytes(bytes.substr(0, kProfileFileSize), asFactory);
    if (c.text) {
        Refuse(host_, origin, c.why, c.text);
        return false;
    }
    if (!Secured(host_, asFactory ? 0 : 1, origin, cause,
                 asFactory ? StoreCause::Kind::LoadFactory : StoreCause::Kind::Load))
        return false;
    Adopt(*this, host_, c.rec);
    if (!asFactory) {
        host_.transmit(allSettingsText());
        host_.transmit("saveall");
        return true;
    }
    // The settings and "saveall" must reach the factory profile; the preamp's report of
    // the switch back to the user profile then starts a fresh read-back.
    host_.transmit("set profile 0");
    host_.readBackPending = true;
    host_.transmit(allSettingsText());
    host_.transmit("saveall");
    host_.transmit("set profile 1");
    host_.transmit("get profile");
    return true;
}

} // namespace hpm
