// SPDX-FileCopyrightText: 2026 The Harlowe Digital Preamp Manager developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "common/process/Translations.h"

#include <QCoreApplication>
#include <QDir>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

namespace hpm {

namespace {

// The program's translations are built into it (see translations/CMakeLists.txt).
const QString kOwnFolder = QStringLiteral(":/i18n");
const QString kOwnPrefix = QStringLiteral("harlowe-preamp_");

// "de_DE.UTF-8@euro" → "de_DE"; "pt-BR" → "pt_BR".
QString Normalized(QString code) {
    code = code.section(QLatin1Char('.'), 0, 0).section(QLatin1Char('@'), 0, 0);
    code.replace(QLatin1Char('-'), QLatin1Char('_'));
    return code.trimmed();
}

// An empty code, "C" and "POSIX" count as English, so no translator is loaded for them.
bool IsEnglish(const QString& code) {
    return code.isEmpty() || code == QLatin1String("C") || code == QLatin1String("POSIX") ||
           code == QLatin1String("en") || code.startsWith(QLatin1String("en_"));
}

// The longest shipped name that code starts with: "de_AT" → "de".
QString Shipped(const QString& code) {
    const QStringList shipped = ShippedLanguages();
    QString best;
    // The match must end at "_", so a shipped "pt" serves "pt_BR" but not "ptx"; when both "pt"
    // and "pt_BR" are shipped, "pt_BR" is longer and wins.
    for (const QString& s : shipped)
        if ((code == s || code.startsWith(s + QLatin1Char('_'))) && s.size() > best.size())
            best = s;
    return best;
}

} // namespace

QString ChosenLanguage(const QStringList& arguments) {
    // Index 0, the program's path, is skipped; "--" ends the search among the options, and a
    // "--language" with no value after it is passed over.
    for (qsizetype i = 1; i < arguments.size(); ++i) {
        const QString& a = arguments[i];
        if (a == QLatin1String("--")) break;
        if (a == QLatin1String("--language") && i + 1 < arguments.size())
            return Normalized(arguments[i + 1]);
        if (a.startsWith(QLatin1String("--language=")))
            return Normalized(a.mid(int(sizeof "--language=") - 1));
    }
    const QString list = qEnvironmentVariable("LANGUAGE");
    // Only the first entry counts: "fr:de" asks for "fr" even when only "de" is shipped.
    if (!list.isEmpty()) return Normalized(list.section(QLatin1Char(':'), 0, 0));
    const QStringList ui = QLocale::system().uiLanguages();
    // Without a UI language list the locale's name is used, such as "de_DE".
    return Normalized(ui.isEmpty() ? QLocale::system().name() : ui.constFirst());
}

QStringList ShippedLanguages() {
    QStringList codes;
    const QStringList files =
        QDir(kOwnFolder).entryList({kOwnPrefix + QStringLiteral("*.qm")}, QDir::Files);
    for (const QString& f : files)
        codes << f.mid(kOwnPrefix.size()).chopped(3);
    return codes;
}

QString InstallTranslations(const QString& language) {
    const QString code = Normalized(language);
    if (IsEnglish(code)) return {};
    const QString shipped = Shipped(code);
    if (shipped.isEmpty()) return {};
    auto* app = QCoreApplication::instance();
    // Both translators are children of the application and live as long as it does; one that fails
    // to load is deleted at once.
    auto* own = new QTranslator(app);
    if (!own->load(kOwnPrefix + shipped, kOwnFolder)) {
        delete own;
        return {};
    }
    QCoreApplication::installTranslator(own);
    // Qt's own words (the standard buttons' "Cancel", the file dialog); missing ones
    // simply stay English.
    auto* qt = new QTranslator(app);
    if (qt->load(QStringLiteral("qtbase_") + shipped,
                 QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QCoreApplication::installTranslator(qt);
    else
        delete qt;
    // The shipped code is returned whether Qt's own translation was found or not.
    return shipped;
}

QString TranslateBeforeApplication(int argc, char** argv, const char* context, const char* text) {
    QStringList arguments;
    for (int i = 0; i < argc; ++i)
        arguments << QString::fromLocal8Bit(argv[i]);
    const QString code = Normalized(ChosenLanguage(arguments));
    const QString shipped = IsEnglish(code) ? QString() : Shipped(code);
    // This translator serves this one lookup only: it is never installed and goes when the
    // function returns.
    QTranslator own;
    if (!shipped.isEmpty() && own.load(kOwnPrefix + shipped, kOwnFolder)) {
        const QString translated = own.translate(context, text);
        // An empty translation, as for an unfinished entry, falls back to the source text, read as
        // UTF-8.
        if (!translated.isEmpty()) return translated;
    }
    return QString::fromUtf8(text);
}

} // namespace hpm
