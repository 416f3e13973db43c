// SPDX-FileCopyrightText: 2026 The Harlowe Digital Preamp Manager developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ProfileFiles.h"

#include "CliError.h"
#include "ProfileFile.h"

#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

namespace hpm::cli {

namespace {

constexpr qint64 kJsonLimit = 1 << 20;

[[noreturn]] void Refuse(const QString& path, const std::string& what, const QString& reason) {
    throw CliError(ExitStatus::FileRefused, "cannot " + what + " " + Shown(path) + ": " +
                                                reason.toLocal8Bit().toStdString());
}

QByteArray ReadUpTo(const QString& path, qint64 limit, bool& more) {
    QFile file(path);
    if (QFileInfo(path).isDir()) Refuse(path, "read", QStringLiteral("it is a folder"));
    if (!file.open(QIODevice::ReadOnly)) Refuse(path, "read", file.errorString());
    QByteArray bytes = file.read(limit + 1);
    if (bytes.isEmpty() && file.error() != QFileDevice::NoError)
        Refuse(path, "read", file.errorString());
    more = bytes.size() > limit;
    bytes.truncate(limit);
    return bytes;
}

} // namespace

std::string Shown(const QString& path) {
    return path.toLocal8Bit().toStdString();
}

std::string ReadProfileBytes(const QString& path) {
    bool more = false;
    const QByteArray bytes = ReadUpTo(path, kProfileFileSize, more);
    return bytes.toStdString();
}

PreampSettings ReadProfileFile(const QString& path) {
    return ParseProfile(ReadProfileBytes(path));
}

QByteArray ReadJsonFile(const QString& path) {
    bool more = false;
    QByteArray bytes = ReadUpTo(path, kJsonLimit, more);
    if (more) Refuse(path, "read", QStringLiteral("larger than 1 MiB, too large for a profile"));
    return bytes;
}

void WriteProfileFile(const QString& path, const PreampSettings& rec) {
    const std::string bytes = SerializeProfile(rec);
    QSaveFile file(path);
    // Unbuffered, so that a short write (disk full) shows here and is never committed.
    if (!file.open(QIODevice::WriteOnly | QIODevice::Unbuffered))
        Refuse(path, "write", file.errorString());
    const auto size = static_cast<qint64>(bytes.size());
    if (file.write(bytes.data(), size) != size) {
        const QString reason = file.errorString();
        file.cancelWriting();
        Refuse(path, "write", reason);
    }
    if (!file.commit()) Refuse(path, "write", file.errorString());
}

void CheckWritable(const QString& path) {
    const QFileInfo info(path);
    if (info.isDir()) Refuse(path, "write", QStringLiteral("it is a folder"));
    const QFileInfo folder(info.absolutePath());
    if (!folder.isDir()) Refuse(path, "write", QStringLiteral("no such folder"));
    // The file is replaced by a new one made in its folder.
    if (!folder.isWritable()) Refuse(path, "write", QStringLiteral("the folder is not writable"));
}

} // namespace hpm::cli
