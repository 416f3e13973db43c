// SPDX-FileCopyrightText: 2026 The Harlowe Digital Preamp Manager developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Ctrl+C, a logout's hang-up or a kill while the window holds a preamp's port: the port
// is closed, so its lock file goes, and the program ends by that signal as a shell
// expects. A lock left behind would keep every other user off the device.
#include "EventLoop.h"
#include "PtyPeer.h"
#include "link/QtSerialPortSeam.h"

#include <QDir>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTest>
#include <csignal>
#include <cstring>
#include <gtest/gtest.h>
#include <spawn.h>
#include <sys/wait.h>

extern char** environ;

namespace hpm::test {
namespace {

class StopSignal : public ::testing::TestWithParam<int> {};

TEST_P(StopSignal, ClosesThePortAndEndsTheWindowByThatSignal) {
    const int signal = GetParam();
    PtyPeer pty;
    const UniquelyNamed device(pty.path());
    ASSERT_TRUE(FindPortLock(device.path()).file.isEmpty());

    QTemporaryDir runtime;
    QTemporaryDir home;
    const QByteArray program =
        QFile::encodeName(QDir(qEnvironmentVariable("HPM_BIN_DIR"))
                              .filePath(QStringLiteral("harlowe-preamp-manager")));
    const QByteArray port = QFile::encodeName(device.path());
    const QByteArray runtimeDir = "XDG_RUNTIME_DIR=" + QFile::encodeName(runtime.path());
    const QByteArray configDir = "XDG_CONFIG_HOME=" + QFile::encodeName(home.path());
    std::vector<char*> env;
    for (char** e = environ; *e; ++e)
        if (std::strncmp(*e, "XDG_RUNTIME_DIR=", 16) != 0 &&
            std::strncmp(*e, "XDG_CONFIG_HOME=", 16) != 0)
            env.push_back(*e);
    env.push_back(const_cast<char*>(runtimeDir.constData()));
    env.push_back(const_cast<char*>(configDir.constData()));
    env.push_back(nullptr);
    const char* argv[] = {program.constData(), "--port", port.constData(), nullptr};
    pid_t pid = 0;
    ASSERT_EQ(::posix_spawn(&pid, program.constData(), nullptr, nullptr,
                            const_cast<char* const*>(argv), env.data()),
              0);

    // The window opens the device and writes its challenge; the lock file is there.
    std::string heard;
    const bool opened = WaitUntil(
        [&] {
            heard += pty.readAvailable();
            return !heard.empty();
        },
        60000);
    EXPECT_TRUE(opened) << "the window never wrote to the device";
    const QString lock = FindPortLock(device.path()).file;
    EXPECT_FALSE(lock.isEmpty()) << "no lock file while the window held the device";

    ASSERT_EQ(::kill(pid, signal), 0);
    int status = 0;
    // The bound only ends the test should the program not stop.
    const bool ended = WaitUntil([&] { return ::waitpid(pid, &status, WNOHANG) == pid; }, 60000);
    if (!ended) {
        ::kill(pid, SIGKILL);
        ::waitpid(pid, &status, 0);
    }
    ASSERT_TRUE(ended);
    EXPECT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == signal)
        << "status " << status << ", not ended by signal " << signal;
    EXPECT_TRUE(FindPortLock(device.path()).file.isEmpty())
        << "left locked: " << lock.toStdString();
    pty.readAvailable();
    EXPECT_TRUE(pty.otherSideClosed());
}

INSTANTIATE_TEST_SUITE_P(Signals, StopSignal, ::testing::Values(SIGTERM, SIGHUP, SIGINT),
                         [](const ::testing::TestParamInfo<int>& info) {
                             return std::string(info.param == SIGTERM  ? "Terminate"
                                                : info.param == SIGHUP ? "HangUp"
                                                                       : "Interrupt");
                         });

} // namespace
} // namespace hpm::test
