// SPDX-FileCopyrightText: 2026 The Harlowe Digital Preamp Manager developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// What the library's commands share: the library's refusals in the command line's style,
// and JSON printed as the other commands print it.
#include "cli/CliError.h"
#include "library/ProfileLibrary.h"

#include <QJsonValue>
#include <QString>
#include <string>

namespace hpm::cli {

// The library's sentence in the command line's style: lower case, no closing stop.
std::string CliSentence(const QString& text);

void PrintJson(const QJsonValue& value);

// Runs f; a LibraryError it throws leaves as CliError(FileRefused) in the command line's words.
template <typename F> auto Refused(F&& f) {
    try {
        return f();
    } catch (const LibraryError& e) {
        throw CliError(ExitStatus::FileRefused, CliSentence(e.text()));
    }
}

} // namespace hpm::cli
