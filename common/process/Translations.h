// SPDX-FileCopyrightText: 2026 The Harlowe Digital Preamp Manager developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The language a program speaks: its own texts and Qt's (the standard buttons, the file
// dialog), chosen once at start for the window and the command line alike.
#include <QString>
#include <QStringList>

namespace hpm {

// The language asked for: "--language CODE" (or "--language=CODE") among the arguments,
// else the first of the LANGUAGE variable's list ("de:en"), else the system's locale. An
// empty result: English, the program's own words.
QString ChosenLanguage(const QStringList& arguments);

// The languages the program carries a translation for ("de", "fr", ...).
QStringList ShippedLanguages();

// Installs the translators for language on the running application: the program's texts
// from its resources and Qt's own from Qt's translations folder. language may be a full
// locale name ("de_DE.UTF-8", "pt-BR"): the longest shipped match wins. Returns the
// language taken, or an empty string when the program stays in English.
QString InstallTranslations(const QString& language);

// A text of the program in the language the arguments and the environment choose, for
// the few words told before there is an application to install translators on (no
// display to start the window on). text is the source text of context's message.
QString TranslateBeforeApplication(int argc, char** argv, const char* context, const char* text);

} // namespace hpm
