// SPDX-FileCopyrightText: 2026 The Harlowe Digital Preamp Manager developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The simulator program itself, started the way the demo mode and end-to-end tests do.
#include "sim/process/SimProcess.h"

#include <QCoreApplication>
#include <gtest/gtest.h>

#include <cerrno>
#include <fcntl.h>
#include <poll.h>
#include <termios.h>
#include <unistd.h>

using namespace hpm;

namespace {

// argc and argv are static because the application keeps referring to them while it lives, and the
// application is a function-local static, so the first test builds it and every later test reuses
// that one instance.
void ensureApp() {
    static int argc = 1;
    static char name[] = "sim_process_test";
    static char* argv[] = {name, nullptr};
    static QCoreApplication app(argc, argv);
}

// Opens the simulator's terminal without making it the controlling terminal and switches it to raw
// mode, so no echo or line editing changes the bytes exchanged; a failed open returns the negative
// descriptor untouched.
int openRaw(const QString& path) {
    const int fd = ::open(path.toLocal8Bit().constData(), O_RDWR | O_NOCTTY | O_CLOEXEC);
    if (fd >= 0) {
        termios t{};
        ::tcgetattr(fd, &t);
        ::cfmakeraw(&t);
        ::tcsetattr(fd, TCSANOW, &t);
    }
    return fd;
}

// Writes a line and reads one line back; the poll limit only stops a hung test.
std::string exchange(int fd, const std::string& line) {
    const std::string out = line + "\n";
    if (::write(fd, out.data(), out.size()) != ssize_t(out.size())) return "<write failed>";
    std::string in;
    // A reply may arrive over several reads and is joined here; anything after the first newline
    // is dropped by the substr below.
    while (in.find('\n') == std::string::npos) {
        pollfd p{fd, POLLIN, 0};
        // Each wait is limited to 20 s. A timeout or a poll error returns a placeholder that fails
        // the caller's comparison and names the cause.
        if (::poll(&p, 1, 20000) <= 0) return "<no reply>";
        char buf[256];
        const ssize_t n = ::read(fd, buf, sizeof buf);
        // End of file or a read error (the other side gone) ends the wait with "<closed>".
        if (n <= 0) return "<closed>";
        in.append(buf, size_t(n));
    }
    return in.substr(0, in.find('\n'));
}

} // namespace

// Starts the 3-way model with option bits 3 and checks the handshake, identity and options
// answers. It then expects stop() to end the process and clear the terminal path.
TEST(SimProcess, ServesOverItsTerminalUntilStopped) {
    ensureApp();
    SimProcess sim;
    ASSERT_TRUE(sim.start({"--model", "3", "--options", "3"})) << sim.errorText().toStdString();
    EXPECT_TRUE(sim.running());
    EXPECT_GT(sim.pid(), 0);
    const int fd = openRaw(sim.path());
    ASSERT_GE(fd, 0) << sim.path().toStdString();
    // "hpm" and "HPM-v1" are the challenge and answer that SimLinkTest also gives the link.
    EXPECT_EQ(exchange(fd, "hpm"), "HPM-v1");
    EXPECT_EQ(exchange(fd, "id"), "id:ZEPH 3 Way");
    // A get is answered with the set line that would restore the value, so the --options argument
    // comes back as "set options 3".
    EXPECT_EQ(exchange(fd, "get options"), "set options 3");
    ::close(fd);
    sim.stop();
    EXPECT_FALSE(sim.running());
    EXPECT_TRUE(sim.path().isEmpty());
}

// The option a test uses to show an edit the preamp did not keep.
TEST(SimProcess, IgnoredSetLinesAreAnsweredButNotKept) {
    ensureApp();
    SimProcess sim;
    // The option is given once as a separate value and once in the "=" form. Each matches set
    // lines that start with its text, as "set level 4l-40" and "set svfilt 1f321" show below.
    ASSERT_TRUE(sim.start({"--ignore-set", "set level 4l", "--ignore-set=set svfilt"}))
        << sim.errorText().toStdString();
    const int fd = openRaw(sim.path());
    ASSERT_GE(fd, 0) << sim.path().toStdString();
    EXPECT_EQ(exchange(fd, "hpm"), "HPM-v1");
    // The value before the edit, which the ignored set must leave in place.
    const std::string before = exchange(fd, "get level 4l");
    EXPECT_TRUE(before.starts_with("set level 4l")) << before;
    EXPECT_EQ(exchange(fd, "set level 4l-40"), "set level 4l-40");
    EXPECT_EQ(exchange(fd, "get level 4l"), before);
    EXPECT_EQ(exchange(fd, "set svfilt 1f321"), "set svfilt 1f321");
    // Only inequality is checked, because the stored svfilt value is not known here; it just must
    // not be the ignored edit.
    EXPECT_NE(exchange(fd, "get svfilt 1f"), "set svfilt 1f321");
    // A key that neither option names still takes effect, so only the lines given are ignored.
    EXPECT_EQ(exchange(fd, "set level 4h-40"), "set level 4h-40");
    EXPECT_EQ(exchange(fd, "get level 4h"), "set level 4h-40");
    ::close(fd);
}

TEST(SimProcess, RefusedSaveIsAnsweredErr) {
    ensureApp();
    SimProcess sim;
    ASSERT_TRUE(sim.start({"--refuse-save"})) << sim.errorText().toStdString();
    const int fd = openRaw(sim.path());
    ASSERT_GE(fd, 0) << sim.path().toStdString();
    EXPECT_EQ(exchange(fd, "hpm"), "HPM-v1");
    // With --refuse-save the save command gets "err" as its answer.
    EXPECT_EQ(exchange(fd, "saveall"), "err");
    ::close(fd);
}

TEST(SimProcess, HangupFaultEndsTheProgram) {
    ensureApp();
    SimProcess sim;
    // With --hangup-after 1 the simulator answers one exchange and then exits on its own.
    ASSERT_TRUE(sim.start({"--hangup-after", "1"})) << sim.errorText().toStdString();
    const int fd = openRaw(sim.path());
    ASSERT_GE(fd, 0);
    EXPECT_EQ(exchange(fd, "hpm"), "HPM-v1");
    EXPECT_TRUE(sim.waitForExit(20000));
    char c;
    const ssize_t n = ::read(fd, &c, 1);
    // Once the simulator has gone, a read on the terminal reports end of file or fails with EIO;
    // either counts as the hangup.
    EXPECT_TRUE(n == 0 || (n < 0 && errno == EIO)) << n;
    ::close(fd);
}

TEST(SimProcess, RefusedArgumentsFailTheStart) {
    ensureApp();
    SimProcess sim;
    // Model 9 and an empty --ignore-set value are both refused. Each refusal leaves a message in
    // errorText and no process running.
    EXPECT_FALSE(sim.start({"--model", "9"}));
    EXPECT_FALSE(sim.errorText().isEmpty());
    EXPECT_FALSE(sim.start({"--ignore-set", ""}));
    EXPECT_FALSE(sim.errorText().isEmpty());
    EXPECT_FALSE(sim.running());
}
