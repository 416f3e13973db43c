// SPDX-FileCopyrightText: 2026 The Harlowe Digital Preamp Manager developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// Profile and JSON files as the command-line companion reads and writes them. Every
// failure is a CliError with status FileRefused that names the file and the reason.
#include "settings/PreampSettings.h"

#include <QByteArray>
#include <QString>
#include <string>

namespace hpm::cli {

// The first 1053 bytes of a profile file, as the program's Load reads them: a shorter
// file gives fewer bytes (the rest of the record reads as zero); *longer tells whether
// the file goes on. Only a regular file is read.
std::string ReadProfileBytes(const QString& path, bool* longer = nullptr);
PreampSettings ReadProfileFile(const QString& path);

// A JSON file as it stands (at most 1 MiB: no profile comes near that).
QByteArray ReadJsonFile(const QString& path);

// Writes the 1053 bytes of the record to path through a temporary file that replaces the
// target only once complete, so a failure leaves what was there before.
void WriteProfileFile(const QString& path, const PreampSettings& rec);

// Fails (FileRefused) unless a file could be created or replaced at path: checked before
// the preamp is touched, so a typing error costs no read-back.
void CheckWritable(const QString& path);

// The path as the user wrote it, for messages, with its control characters escaped.
std::string Shown(const QString& path);
// The text with its control characters (a line break, an escape that would change the
// terminal's colours) written as \n, \t or \xHH, so that a message stays one line.
std::string OneLine(const std::string& text);

} // namespace hpm::cli
