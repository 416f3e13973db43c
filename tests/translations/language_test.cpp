// SPDX-FileCopyrightText: 2026 The Harlowe Digital Preamp Manager developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The language a program speaks: chosen by --language, LANGUAGE or the locale, the
// program's own translations and Qt's installed, and both programs answering in it.
#include "common/process/Translations.h"

#include <QCoreApplication>
#include <QProcess>
#include <QTranslator>
#include <gtest/gtest.h>

namespace {

using hpm::ChosenLanguage;
using hpm::InstallTranslations;

// Puts LANGUAGE back as it was when the scope ends.
class ScopedLanguageVariable {
public:
    explicit ScopedLanguageVariable(const char* value)
        : had_(qEnvironmentVariableIsSet("LANGUAGE")), before_(qgetenv("LANGUAGE")) {
        if (value)
            qputenv("LANGUAGE", value);
        else
            qunsetenv("LANGUAGE");
    }
    ~ScopedLanguageVariable() {
        if (had_)
            qputenv("LANGUAGE", before_);
        else
            qunsetenv("LANGUAGE");
    }

private:
    bool had_;
    QByteArray before_;
};

// Takes every translator away again, so that each test starts in English.
void RemoveTranslators() {
    for (QTranslator* t : QCoreApplication::instance()->findChildren<QTranslator*>()) {
        QCoreApplication::removeTranslator(t);
        delete t;
    }
}

TEST(LanguageTest, OptionBeatsVariableWhichBeatsLocale) {
    struct Case {
        QStringList args;
        const char* variable;
        QString chosen;
    } const cases[] = {
        {{"prog", "--language", "de"}, "ja", "de"},
        {{"prog", "--language=ja_JP.UTF-8"}, nullptr, "ja_JP"},
        {{"prog", "info", "--language", "pt-BR"}, nullptr, "pt_BR"},
        {{"prog"}, "de:en", "de"},
        {{"prog"}, "fr_FR@euro", "fr_FR"},
        // After "--" a word is an operand (a file may be called --language).
        {{"prog", "--", "--language", "de"}, "ja", "ja"},
    };
    for (const Case& c : cases) {
        ScopedLanguageVariable variable(c.variable);
        EXPECT_EQ(ChosenLanguage(c.args), c.chosen) << c.args.join(' ').toStdString();
    }
}

TEST(LanguageTest, ShippedLanguagesSpeakAndOthersStayEnglish) {
    for (const char* code : {"de", "es", "fr", "ja"})
        EXPECT_TRUE(hpm::ShippedLanguages().contains(code)) << code;
    struct Case {
        const char* asked;
        const char* taken;
        const char* loadProfile; // the socket menu's first item
    } const cases[] = {
        {"de_AT", "de", "Profil laden"},      {"ja_JP.UTF-8", "ja", "プロファイルを読み込む"},
        {"fr_CA", "fr", "Charger un profil"}, {"es", "es", "Cargar perfil"},
        {"en_GB", "", "Load Profile"},        {"C", "", "Load Profile"},
        {"xx", "", "Load Profile"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(InstallTranslations(QString::fromUtf8(c.asked)), QString::fromUtf8(c.taken))
            << c.asked;
        EXPECT_EQ(QCoreApplication::translate("hpm::SocketMenu", "Load Profile"),
                  QString::fromUtf8(c.loadProfile))
            << c.asked;
        RemoveTranslators();
    }
}

TEST(LanguageTest, QtsOwnWordsFollow) {
    ASSERT_EQ(InstallTranslations("de"), "de");
    // The standard buttons' words come from Qt's qtbase_de.qm (qt6-translations-l10n).
    EXPECT_EQ(QCoreApplication::translate("QPlatformTheme", "Cancel"), "Abbrechen");
    RemoveTranslators();
}

struct ProgramRun {
    int status;
    QString out;
    QString err;
};

ProgramRun RunProgram(const QString& name, const QStringList& args, const char* language) {
    QProcess p;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert("LANGUAGE", QString::fromUtf8(language));
    env.insert("LC_ALL", "C.UTF-8"); // the terminal's bytes are UTF-8 whatever the machine's
    p.setProcessEnvironment(env);
    p.start(qEnvironmentVariable("HPM_BIN_DIR") + "/" + name, args);
    if (!p.waitForFinished(60000)) return {-1, {}, {}};
    return {p.exitCode(), QString::fromUtf8(p.readAllStandardOutput()),
            QString::fromUtf8(p.readAllStandardError())};
}

// Both programs read --language and LANGUAGE before anything else speaks: the help and the
// errors come in that language, while command and option names stay as they are.
TEST(LanguageTest, ProgramsAnswerInTheLanguageAsked) {
    const ProgramRun unknown =
        RunProgram("harlowe-preamp", {"--language", "de", "frobnicate"}, "en");
    EXPECT_EQ(unknown.status, 1);
    EXPECT_EQ(unknown.err.trimmed(),
              "harlowe-preamp: unbekannter Befehl frobnicate (siehe harlowe-preamp --help)");

    const ProgramRun none = RunProgram("harlowe-preamp", {}, "ja");
    EXPECT_EQ(none.err.trimmed(),
              "harlowe-preamp: コマンドが必要です (harlowe-preamp --help を参照)");

    const ProgramRun english =
        RunProgram("harlowe-preamp", {"--language", "en", "frobnicate"}, "de");
    EXPECT_EQ(english.err.trimmed(),
              "harlowe-preamp: unknown command frobnicate (see harlowe-preamp --help)");

    const ProgramRun help = RunProgram("harlowe-preamp", {"--help"}, "de");
    EXPECT_TRUE(help.out.startsWith("Aufruf: harlowe-preamp [Optionen] BEFEHL"))
        << help.out.toStdString();
    EXPECT_TRUE(help.out.contains("  restore FILE [--factory] [--no-snapshot]\n"));

    const ProgramRun window =
        RunProgram("harlowe-preamp-manager", {"--language", "de", "--help"}, "en");
    EXPECT_EQ(window.status, 0);
    EXPECT_TRUE(window.out.contains("Die Version zeigen.")) << window.out.toStdString();
    EXPECT_TRUE(window.out.contains("--port <PATH>"));
}

} // namespace
