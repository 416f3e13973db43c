// SPDX-FileCopyrightText: 2026 The Harlowe Digital Preamp Manager developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The simulator's terminal serving, in-process: the test holds the "serial port" side.
#include "common/NumberText.h"
#include "sim/PreampSim.h"
#include "sim/PtyServer.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <fcntl.h>
#include <fstream>
#include <sstream>
#include <termios.h>
#include <unistd.h>

using namespace hpm;

namespace {

class PtyServerTest : public ::testing::Test {
protected:
    void TearDown() override {
        if (fd_ >= 0) ::close(fd_);
    }

    void start(SimConfig config = {}, PtyOptions options = {}) {
        sim_ = std::make_unique<PreampSim>(std::move(config));
        server_ = std::make_unique<PtyServer>(*sim_, std::move(options));
        std::string error;
        ASSERT_TRUE(server_->open(error)) << error;
        openPort();
    }

    void openPort() {
        if (fd_ >= 0) ::close(fd_);
        rx_.clear();
        fd_ = ::open(server_->path().c_str(), O_RDWR | O_NOCTTY | O_NONBLOCK | O_CLOEXEC);
        ASSERT_GE(fd_, 0) << server_->path();
    }

    void send(const std::string& bytes) {
        ASSERT_EQ(::write(fd_, bytes.data(), bytes.size()), ssize_t(bytes.size()));
    }

    // Lets the server run until the simulator has taken n lines in all.
    void serveUntilReceived(uint64_t n) {
        for (int i = 0; i < 1000 && sim_->linesReceived() < n; ++i)
            server_->serveOnce(10);
        ASSERT_EQ(sim_->linesReceived(), n);
    }

    // Serves and reads until `count` line ends have come back; returns the bytes as read.
    std::string readLines(size_t count) {
        for (int i = 0; i < 2000 && size_t(std::count(rx_.begin(), rx_.end(), '\n')) < count; ++i) {
            server_->serveOnce(5);
            char buf[4096];
            const ssize_t n = ::read(fd_, buf, sizeof buf);
            if (n > 0) rx_.append(buf, size_t(n));
        }
        std::string out;
        for (size_t i = 0; i < count; ++i) {
            const size_t lf = rx_.find('\n');
            if (lf == std::string::npos) break;
            out += rx_.substr(0, lf + 1);
            rx_.erase(0, lf + 1);
        }
        return out;
    }

    std::unique_ptr<PreampSim> sim_;
    std::unique_ptr<PtyServer> server_;
    int fd_ = -1;
    std::string rx_;
};

} // namespace

TEST_F(PtyServerTest, RawTerminalAnswersLineByLine) {
    start();
    // Raw from the start: nothing the sides write is echoed or rewritten.
    termios t{};
    ASSERT_EQ(::tcgetattr(fd_, &t), 0);
    EXPECT_EQ(t.c_lflag & (ECHO | ICANON | ISIG), 0u);
    EXPECT_EQ(t.c_oflag & OPOST, 0u);
    EXPECT_EQ(t.c_iflag & (ICRNL | INLCR | IGNCR), 0u);

    send("hpm\r\n");
    EXPECT_EQ(readLines(1), "HPM-v1\n");
    // Two lines in one write, one split across writes.
    send("id\nget opt");
    send("ions\n");
    EXPECT_EQ(readLines(2), "id:ZEPH 2 Way\nset options 0\n");
}

TEST_F(PtyServerTest, DelayedRepliesKeepTheirOrder) {
    start({}, PtyOptions{20, 5, {}});
    send("hpm\nid\nget profile\nget level 0l\n");
    EXPECT_EQ(readLines(4), "HPM-v1\nid:ZEPH 2 Way\nset profile 0\nset level 0l-20.5\n");
}

TEST_F(PtyServerTest, ReopenedPortDoesNotSeeTheLastOpenersReplies) {
    start();
    send("hpm\nid\nget options\n");
    serveUntilReceived(3);
    // The port closes with three replies unread; the next opener starts with a challenge.
    openPort();
    send("hpm\n");
    EXPECT_EQ(readLines(1), "HPM-v1\n");
    send("get profile\n");
    EXPECT_EQ(readLines(1), "set profile 0\n");
}

TEST_F(PtyServerTest, LogHoldsEveryReceivedLine) {
    const std::string log = ::testing::TempDir() + "sim_pty_log_" + IntText(::getpid());
    ::unlink(log.c_str());
    start({}, PtyOptions{0, 0, log});
    send("hpm\nset level 3h-2.5\r\n");
    EXPECT_EQ(readLines(2), "HPM-v1\nset level 3h-2.5\n");
    send("peaks\n");
    readLines(1);
    std::ifstream in(log, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    EXPECT_EQ(text.str(), "hpm\nset level 3h-2.5\npeaks\n");
    ::unlink(log.c_str());
}

TEST_F(PtyServerTest, HangupAfterNLinesClosesTheTerminal) {
    SimConfig config;
    config.hangupAfter = 2;
    start(config);
    send("hpm\n");
    EXPECT_EQ(readLines(1), "HPM-v1\n");
    send("id\n");
    // The last answered line still arrives, then the device is gone.
    EXPECT_EQ(readLines(1), "id:ZEPH 2 Way\n");
    bool alive = true;
    for (int i = 0; i < 500 && alive; ++i)
        alive = server_->serveOnce(10);
    EXPECT_FALSE(alive);
    EXPECT_TRUE(server_->hungUp());
    char c;
    const ssize_t n = ::read(fd_, &c, 1);
    EXPECT_TRUE(n == 0 || (n < 0 && errno == EIO)) << n << " " << errno;
}
