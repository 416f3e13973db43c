// SPDX-FileCopyrightText: 2026 The Harlowe Digital Preamp Manager developers
// SPDX-License-Identifier: GPL-3.0-or-later

// One running copy per user: a second start leaves at once, silently, with status 0.
#include "common/process/SingleInstance.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QProcessEnvironment>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <memory>

namespace hpm::test {
namespace {

TEST(SingleInstanceTest, TheSecondHolderIsRefusedUntilTheFirstEnds) {
    QTemporaryDir runtime;
    auto first = std::make_unique<SingleInstance>(runtime.path());
    ASSERT_TRUE(first->tryAcquire());
    SingleInstance second(runtime.path());
    EXPECT_FALSE(second.tryAcquire());
    first.reset();
    EXPECT_TRUE(SingleInstance(runtime.path()).tryAcquire());
}

TEST(SingleInstanceTest, AFolderThatCannotHoldTheLockDoesNotStopTheProgram) {
    QTemporaryDir runtime;
    const QString file = QDir(runtime.path()).filePath(QStringLiteral("not-a-folder"));
    QFile f(file);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.close();
    EXPECT_TRUE(SingleInstance(file).tryAcquire());
}

TEST(SingleInstanceTest, TheProgramStartedTwiceEndsAtOnceWithStatusZero) {
    const QString program = QDir(qEnvironmentVariable("HPM_BIN_DIR"))
                                .filePath(QStringLiteral("harlowe-preamp-manager"));
    ASSERT_TRUE(QFileInfo(program).isExecutable()) << program.toStdString();
    QTemporaryDir runtime; // private to this test: mode 0700, as a runtime folder must be
    QTemporaryDir home;
    SingleInstance running(runtime.path());
    ASSERT_TRUE(running.tryAcquire());

    QProcess second;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("XDG_RUNTIME_DIR"), runtime.path());
    env.insert(QStringLiteral("XDG_CONFIG_HOME"), home.path());
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    second.setProcessEnvironment(env);
    second.start(program, {});
    ASSERT_TRUE(second.waitForStarted());
    // A start that was not refused would run until killed; the bound only ends the test.
    const bool ended = second.waitForFinished(60000);
    if (!ended) second.kill(), second.waitForFinished();
    ASSERT_TRUE(ended);
    EXPECT_EQ(second.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(second.exitCode(), 0);
    EXPECT_TRUE(second.readAllStandardOutput().isEmpty());
}

// Without a display the window cannot start: one line says so, in the language asked
// for, and the status is 1 (not Qt's abort with its advice to reinstall), whether no
// display is named or the one named cannot be reached.
TEST(SingleInstanceTest, WithoutADisplayTheProgramSaysSoAndEndsWithStatusOne) {
    const QString program = QDir(qEnvironmentVariable("HPM_BIN_DIR"))
                                .filePath(QStringLiteral("harlowe-preamp-manager"));
    // A display number no X server here listens on.
    int unused = 4711;
    while (QFileInfo::exists(QStringLiteral("/tmp/.X11-unix/X%1").arg(unused)))
        ++unused;
    const struct {
        QString display;
        QStringList arguments;
        const char* said;
    } cases[] = {
        {QString(), {}, "no display to show the window on (DISPLAY is not set)"},
        {QStringLiteral(":%1").arg(unused), {}, "cannot be reached"},
        {QString(), {"--language", "de"}, "(DISPLAY ist nicht gesetzt)"},
        {QStringLiteral(":%1").arg(unused), {"--language", "de"}, "ist nicht erreichbar"},
    };
    for (const auto& [display, arguments, said] : cases) {
        SCOPED_TRACE(
            (display.isEmpty() ? "no DISPLAY " : display + QLatin1Char(' ')).toStdString() +
            arguments.join(QLatin1Char(' ')).toStdString());
        QTemporaryDir runtime;
        QTemporaryDir home;
        QProcess run;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"})
            env.remove(QLatin1String(name));
        if (!display.isEmpty()) env.insert(QStringLiteral("DISPLAY"), display);
        env.insert(QStringLiteral("XDG_RUNTIME_DIR"), runtime.path());
        env.insert(QStringLiteral("XDG_CONFIG_HOME"), home.path());
        run.setProcessEnvironment(env);
        run.start(program, arguments);
        ASSERT_TRUE(run.waitForStarted());
        const bool ended = run.waitForFinished(60000);
        if (!ended) run.kill(), run.waitForFinished();
        ASSERT_TRUE(ended);
        EXPECT_EQ(run.exitStatus(), QProcess::NormalExit);
        EXPECT_EQ(run.exitCode(), 1);
        const QString err = QString::fromLocal8Bit(run.readAllStandardError());
        EXPECT_EQ(err.count(QLatin1Char('\n')), 1) << err.toStdString();
        EXPECT_TRUE(err.contains(QString::fromUtf8(said))) << err.toStdString();
    }
}

} // namespace
} // namespace hpm::test
