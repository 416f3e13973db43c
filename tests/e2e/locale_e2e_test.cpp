// SPDX-FileCopyrightText: 2026 The Harlowe Digital Preamp Manager developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The user's locale never reaches the preamp or a file. Qt puts each program into the
// locale of LANG/LC_ALL at start, where the decimal mark may be a comma; the window and
// the command line are run under German, French, Japanese and C against the simulator
// program over a pseudo-terminal, and what they send and write is compared with C's.
// The window runs in a child process of this test per locale (this same program, its
// disabled worker case), because a process's locale is chosen once, at start.
#include "EventLoop.h"
#include "ScopedLocale.h"

#include "app/MainWindow.h"
#include "app/ProfileCommands.h"
#include "dialogs/DecibelSlider.h"
#include "dialogs/QFactorDialog.h"
#include "link/QtSerialPortSeam.h"
#include "link/SerialLink.h"
#include "session/PreampConnection.h"
#include "sim/process/SimProcess.h"

#include <QApplication>
#include <QDialog>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLocale>
#include <QProcess>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>
#include <clocale>
#include <gtest/gtest.h>
#include <string>
#include <vector>

using namespace hpm;
using hpm::test::WaitUntil;

namespace {

constexpr int kRunMs = 240000; // a limit for a stuck run, not a measure: the machine is shared

const char* const kLocales[] = {"C", "de_DE.UTF-8", "fr_FR.UTF-8", "ja_JP.UTF-8"};

// The locales glibc does not have, separated by blanks; empty when all are there.
std::string MissingLocales() {
    std::string missing;
    for (const char* name : kLocales) {
        const test::ScopedLocale probe(name);
        if (!probe.active()) missing += std::string(missing.empty() ? "" : " ") + name;
    }
    return missing;
}

QByteArray ReadAll(const QString& path) {
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// Where two files part, for a failure that says more than two dumps of bytes.
qsizetype FirstDifference(const QByteArray& a, const QByteArray& b) {
    qsizetype i = 0;
    while (i < a.size() && i < b.size() && a[i] == b[i])
        ++i;
    return i;
}

// The lines as the program meant them: the link polls with "peaks" when idle and writes
// a line again when its reply is late (a busy machine).
QByteArray Meant(const QByteArray& wire) {
    QByteArrayList kept;
    for (const QByteArray& line : wire.split('\n'))
        if (line != "peaks" && (kept.isEmpty() || kept.back() != line)) kept << line;
    return kept.join('\n');
}

// The environment of a program run under a locale: every category from LC_ALL, and no
// LANGUAGE that would keep the messages English while the numbers are not.
QProcessEnvironment UnderLocale(const char* locale, const QString& home) {
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert("LC_ALL", locale);
    env.insert("LANG", locale);
    env.remove("LANGUAGE");
    env.insert("XDG_CONFIG_HOME", home + "/config");
    env.insert("XDG_DATA_HOME", home + "/data");
    return env;
}

struct Outcome {
    int status = -1;
    QByteArray out;
    QByteArray err;
};

Outcome RunProgram(const QString& program, const QStringList& args, const QProcessEnvironment& env) {
    QProcess p;
    p.setProcessEnvironment(env);
    p.start(program, args);
    EXPECT_TRUE(p.waitForFinished(kRunMs)) << program.toStdString();
    return {p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1, p.readAllStandardOutput(),
            p.readAllStandardError()};
}

} // namespace

// The worker, run by the test below in a child process under one locale, with
// HPM_LOCALE_OUT naming the folder for what it leaves: the simulator's log (wire.log)
// and the user profile saved from the window (user.pmprf). It reads the preamp back,
// edits a level and a Q (typed in the locale's own decimal mark), applies each and saves
// the profile.
TEST(LocaleE2E, DISABLED_WindowRun) {
    const QString out = qEnvironmentVariable("HPM_LOCALE_OUT");
    ASSERT_FALSE(out.isEmpty()) << "run by LocaleE2E.TheWindowSendsAndWritesAsUnderC";
    // Qt has put the process into the locale it was started under.
    const std::string wanted = qEnvironmentVariable("LC_ALL").toStdString();
    ASSERT_EQ(std::setlocale(LC_ALL, nullptr), wanted == "C" ? std::string("C") : wanted);

    SimProcess sim;
    ASSERT_TRUE(sim.start({"--model", "2", "--log", out + "/wire.log"}))
        << sim.errorText().toStdString();
    PreampConnection connection(std::make_unique<QtSerialPortSeam>(QStringList{sim.path()}));
    MainWindow form(connection, out + "/config");
    form.link().setMaxPorts(1); // only the simulator: no device of this machine is touched
    form.startUp();
    auto* plate = form.findChild<QWidget*>("plateView");
    ASSERT_TRUE(WaitUntil([&] {
        return !form.session().readBackPending && plate->isEnabled() && plate->isVisible();
    })) << "the read-back did not finish";

    const auto open = [&](const char* name) {
        auto* hitBox = form.findChild<QWidget*>(QString::fromLatin1(name));
        EXPECT_TRUE(hitBox) << name;
        if (hitBox) QTest::mouseClick(hitBox, Qt::LeftButton, Qt::NoModifier, hitBox->rect().center());
        EXPECT_TRUE(WaitUntil([&] { return form.currentDialog() && form.currentDialog()->isVisible(); }));
        return form.currentDialog();
    };

    // The volume editor: a level with decimals, applied and confirmed by the preamp.
    QDialog* volume = open("hitBoxVolume");
    ASSERT_TRUE(volume);
    volume->findChild<DecibelSlider*>("sldOutputLevel_0")->setValue(-52.5);
    volume->findChild<QPushButton*>("applyButton")->click();
    auto* verdict = volume->findChild<QLabel*>("applyStatus");
    ASSERT_TRUE(WaitUntil([&] { return verdict->text() == "Stored in the preamp"; }))
        << verdict->text().toStdString();
    form.closeOpenDialog();
    ASSERT_TRUE(WaitUntil([&] { return form.currentDialog() == nullptr; }));

    // The curve editor: a Q typed in the locale's decimal mark, applied (the editor then
    // closes and the window reads the preamp back).
    QDialog* curve = open("hitBoxMixOrCurve");
    ASSERT_TRUE(curve);
    auto* bandwidth = curve->findChild<QToolButton*>("sldFirstQ_4_bw");
    ASSERT_TRUE(bandwidth);
    bandwidth->click();
    QFactorDialog* q = curve->findChild<QFactorDialog*>();
    ASSERT_TRUE(q);
    ASSERT_TRUE(QTest::qWaitForWindowActive(q));
    q->qBox()->setFocus(Qt::MouseFocusReason);
    q->qBox()->selectAll();
    QTest::keyClicks(q->qBox(), "1" + QLocale().decimalPoint() + "75");
    QTest::mouseClick(q->okButton(), Qt::LeftButton);
    ASSERT_EQ(curve->findChild<DecibelSlider*>("sldFirstQ_4")->value(), 1.75);
    curve->findChild<QPushButton*>("applyButton")->click();
    ASSERT_TRUE(WaitUntil([&] {
        return form.currentDialog() == nullptr && !form.session().readBackPending &&
               plate->isEnabled();
    }));

    ProfileCommands commands(form.session(), &form);
    commands.setFileDialog([&](QWidget*, int, bool& cancelled, uint32_t, const QString&,
                               const QString&, int16_t) {
        cancelled = false;
        return out + "/user.pmprf";
    });
    commands.setMessageBox([](const QString& title, const QString& text) {
        ADD_FAILURE() << title.toStdString() << ": " << text.toStdString();
    });
    commands.saveProfile();
    ASSERT_TRUE(QFile::exists(out + "/user.pmprf"));
    // Everything sent has reached the simulator's log before it stops.
    form.link().transmit("set tunescope 7");
    ASSERT_TRUE(WaitUntil([&] { return ReadAll(out + "/wire.log").contains("\nset tunescope 7\n"); }));
}

TEST(LocaleE2E, TheWindowSendsAndWritesAsUnderC) {
    const std::string missing = MissingLocales();
    if (!missing.empty())
        GTEST_SKIP() << "locales not installed: " << missing << " (scripts/install-deps.sh)";
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    QByteArray wireC, fileC;
    for (const char* locale : kLocales) {
        const QString out = dir.filePath(QString::fromLatin1(locale));
        ASSERT_TRUE(QDir().mkpath(out + "/config"));
        QProcessEnvironment env = UnderLocale(locale, out);
        env.insert("HPM_LOCALE_OUT", out);
        const Outcome run = RunProgram(QCoreApplication::applicationFilePath(),
                                   {"--gtest_also_run_disabled_tests",
                                    "--gtest_filter=LocaleE2E.DISABLED_WindowRun"},
                                   env);
        ASSERT_EQ(run.status, 0) << locale << ":\n" << run.out.toStdString() << run.err.toStdString();
        const QByteArray wire = Meant(ReadAll(out + "/wire.log"));
        const QByteArray file = ReadAll(out + "/user.pmprf");
        if (wireC.isEmpty()) {
            wireC = wire;
            fileC = file;
            // The run did what it is for: a Q with decimals went to the preamp, and was stored.
            EXPECT_TRUE(wire.contains("set level 4l-52.5")) << wire.toStdString();
            EXPECT_TRUE(wire.contains("set filter 2,4q1.75")) << wire.toStdString();
            EXPECT_TRUE(wire.contains("saveall")) << wire.toStdString();
            continue;
        }
        EXPECT_EQ(wire.toStdString(), wireC.toStdString()) << locale;
        EXPECT_TRUE(file == fileC) << locale << ": the profile file differs from C's at byte "
                                   << FirstDifference(file, fileC);
    }
}

// The command line: a dump as JSON and as text, and a backup file, read from the same
// simulated preamp, are the same bytes under every locale.
TEST(LocaleE2E, TheCommandLinesDumpAndBackupAreAsUnderC) {
    const std::string missing = MissingLocales();
    if (!missing.empty())
        GTEST_SKIP() << "locales not installed: " << missing << " (scripts/install-deps.sh)";
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    SimProcess sim;
    ASSERT_TRUE(sim.start({"--model", "3", "--log", dir.filePath("wire.log")}))
        << sim.errorText().toStdString();
    const QString program = SimProcess::programDir() + "/harlowe-preamp";
    const QStringList port = {"--port", sim.path(), "--no-scan"};
    Outcome jsonC, textC;
    QByteArray backupC;
    for (const char* locale : kLocales) {
        const QString home = dir.filePath(QString::fromLatin1(locale));
        ASSERT_TRUE(QDir().mkpath(home + "/config/harlowe-preamp-manager"));
        const QProcessEnvironment env = UnderLocale(locale, home);
        const Outcome json =
            RunProgram(program, QStringList{"dump", "--profile", "both", "--format", "json"} + port, env);
        const Outcome text = RunProgram(program, QStringList{"dump", "--profile", "both"} + port, env);
        const QString backupPath = home + "/backup.pmprf";
        const Outcome backup = RunProgram(program, QStringList{"backup", backupPath} + port, env);
        for (const Outcome* r : {&json, &text, &backup})
            ASSERT_EQ(r->status, 0) << locale << ": " << r->err.toStdString();
        if (jsonC.status < 0) {
            jsonC = json;
            textC = text;
            backupC = ReadAll(backupPath);
            ASSERT_FALSE(backupC.isEmpty());
            // Real numbers with decimals are among what is compared.
            EXPECT_TRUE(json.out.contains(".")) << json.out.toStdString();
            continue;
        }
        EXPECT_EQ(json.out.toStdString(), jsonC.out.toStdString()) << locale;
        EXPECT_EQ(text.out.toStdString(), textC.out.toStdString()) << locale;
        const QByteArray backupFile = ReadAll(backupPath);
        EXPECT_TRUE(backupFile == backupC) << locale << ": the backup differs from C's at byte "
                                           << FirstDifference(backupFile, backupC);
    }
}
