// SPDX-FileCopyrightText: 2026 The Harlowe Digital Preamp Manager developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "cli/ProfileFiles.h"

#include "cli/CliError.h"
#include "cli/CliWords.h"
#include "common/Errors.h"
#include "common/FileWrite.h"
#include "settings/ProfileFile.h"
#include "settings/ProfileSettings.h"

#include <QFile>
#include <QFileInfo>

#include <algorithm>

namespace hpm::cli {

namespace {

constexpr qint64 kJsonLimit = 1 << 20;

enum class Doing { Read, Write };

[[noreturn]] void Refuse(const QString& path, Doing doing, const QString& reason) {
    const std::string why = reason.toLocal8Bit().toStdString();
    throw CliError(ExitStatus::FileRefused,
                   Fill(doing == Doing::Read ? CliWords::tr("cannot read %1: %2")
                                             : CliWords::tr("cannot write %1: %2"),
                        {Shown(path), why}));
}

// A reason the file layer gives, in the player's language when it is one of its own.
QString Reason(const std::string& reason) {
    return QCoreApplication::translate("FileError", reason.c_str());
}

// Only regular files: a named pipe would block the read forever, a device has effects
// of its own when opened. Refused before anything is opened.
QByteArray ReadUpTo(const QString& path, qint64 limit, bool& more) {
    if (path.isEmpty()) Refuse(path, Doing::Read, CliWords::tr("no file name given"));
    std::string bytes;
    try {
        bytes = ReadRegularFile(path, static_cast<std::size_t>(limit) + 1);
    } catch (const FileError& e) {
        Refuse(path, Doing::Read, Reason(e.reason()));
    }
    more = static_cast<qint64>(bytes.size()) > limit;
    bytes.resize(std::min(bytes.size(), static_cast<std::size_t>(limit)));
    return QByteArray::fromStdString(bytes);
}

} // namespace

std::string Shown(const QString& path) {
    return OneLine(path.toLocal8Bit().toStdString());
}

std::string OneLine(const std::string& text) {
    static const char* const kHex = "0123456789abcdef";
    std::string out;
    out.reserve(text.size());
    for (const char c : text) {
        const auto u = static_cast<unsigned char>(c);
        if (c == '\n') {
            out += "\\n";
        } else if (c == '\t') {
            out += "\\t";
        } else if (u < 0x20 || u == 0x7f) {
            out += "\\x";
            out += kHex[u >> 4];
            out += kHex[u & 15];
        } else {
            out += c;
        }
    }
    return out;
}

std::string ReadProfileBytes(const QString& path, bool* longer) {
    bool more = false;
    const QByteArray bytes = ReadUpTo(path, kProfileFileSize, more);
    if (longer) *longer = more;
    return bytes.toStdString();
}

PreampSettings ReadProfileFile(const QString& path) {
    return ParseProfile(ReadProfileBytes(path));
}

QByteArray ReadJsonFile(const QString& path) {
    bool more = false;
    QByteArray bytes = ReadUpTo(path, kJsonLimit, more);
    if (more) Refuse(path, Doing::Read, CliWords::tr("larger than 1 MiB, too large for a profile"));
    return bytes;
}

void WriteProfileFile(const QString& path, const PreampSettings& rec) {
    CheckWritable(path);
    const std::string bytes = SerializeProfile(rec);
    try {
        WriteFileWhole(QFile::encodeName(path).toStdString(), bytes, WriteRule::NamedFile);
    } catch (const FileWriteError& e) {
        Refuse(path, Doing::Write, Reason(e.reason()));
    }
}

void CheckWritable(const QString& path) {
    const QFileInfo info(path);
    if (info.isDir()) Refuse(path, Doing::Write, CliWords::tr("it is a folder"));
    // A named pipe or a device would be replaced by a file, or written to as it is.
    if (info.exists() && !info.isFile())
        Refuse(path, Doing::Write, CliWords::tr("it is not a regular file"));
    const QFileInfo folder(info.absolutePath());
    if (!folder.isDir()) Refuse(path, Doing::Write, CliWords::tr("no such folder"));
    // The file is replaced by a new one made in its folder.
    if (!folder.isWritable())
        Refuse(path, Doing::Write, CliWords::tr("the folder is not writable"));
}

} // namespace hpm::cli
