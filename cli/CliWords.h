// SPDX-FileCopyrightText: 2026 The Harlowe Digital Preamp Manager developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The command line's words for people, in the player's language: CliWords::tr("...") (the
// context "CliWords" for the translators) and Fill, which puts the pieces in. Command and
// option names, JSON and the profile text stay English.
#include <QCoreApplication>
#include <QString>

#include <initializer_list>
#include <string>

namespace hpm::cli {

struct CliWords {
    Q_DECLARE_TR_FUNCTIONS(CliWords)
};

// The translated text, as the terminal takes it, with %1 .. %9 replaced by pieces in
// order. The pieces are put in as bytes (a file name is shown as the system gave it),
// never through a conversion that could change them.
std::string Fill(const QString& text, std::initializer_list<std::string> pieces = {});

} // namespace hpm::cli
