// SPDX-FileCopyrightText: 2026 The Harlowe Digital Preamp Manager developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The link with its real serial port, timer and clock against a peer on a pseudo-terminal
// that this test plays itself, so that every line the link writes can be checked.
#include "EventLoop.h"
#include "PtyPeer.h"
#include "common/Helpers.h"
#include "link/QtSerialPortSeam.h"
#include "link/SerialLink.h"

#include <QCoreApplication>
#include <QSignalSpy>
#include <QSocketNotifier>
#include <QTest>
#include <gtest/gtest.h>

using hpm::QtSerialPortSeam;
using hpm::SerialLink;
using hpm::test::PtyPeer;
using Strings = std::vector<std::string>;

namespace {

constexpr int kWaitMs = 20000; // generous: the machine may be busy

// A preamp stand-in: answers the challenge and the keep-alive, records every line.
class AnsweringPeer {
public:
    AnsweringPeer() : notifier_(peer_.fd(), QSocketNotifier::Read) {
        QObject::connect(&notifier_, &QSocketNotifier::activated, [this] { onReadable(); });
    }
    PtyPeer& pty() { return peer_; }
    const Strings& lines() const { return lines_; }
    void hangUp() {
        notifier_.setEnabled(false);
        peer_.hangUp();
    }

private:
    void onReadable() {
        partial_ += peer_.readAvailable();
        // The link has closed the device: stop listening, or the hang-up would keep the
        // notifier firing.
        if (peer_.otherSideClosed()) notifier_.setEnabled(false);
        for (auto lf = partial_.find('\n'); lf != std::string::npos; lf = partial_.find('\n')) {
            const std::string line = partial_.substr(0, lf);
            partial_.erase(0, lf + 1);
            lines_.push_back(line);
            if (line == "hpm")
                peer_.write("HPM-v1\r\n");
            else if (line == "peaks")
                peer_.write("bfm 0.5 out 0.25 Battery: 9.1\r\n");
            else
                peer_.write("?\r\n");
        }
    }

    PtyPeer peer_;
    QSocketNotifier notifier_;
    std::string partial_;
    Strings lines_;
};

TEST(LinkOverPty, HandshakeChallengeResendKeepAliveThenHangUp) {
    AnsweringPeer peer;
    SerialLink link(std::make_unique<QtSerialPortSeam>(QStringList{peer.pty().path()}),
                    &hpm::DayClock);
    link.setChallenge("hpm");
    link.setAnswer("HPM-v1");
    link.setMaxPorts(1); // only the named device: no real adapter of this machine is touched
    Strings statuses;
    Strings received;
    QObject::connect(&link, &SerialLink::status,
                     [&](const QString& s) { statuses.push_back(s.toStdString()); });
    QObject::connect(&link, &SerialLink::lineReceived,
                     [&](const std::string& l) { received.push_back(l); });
    QSignalSpy established(&link, &SerialLink::established);
    QSignalSpy disconnected(&link, &SerialLink::disconnected);

    link.setEnabled(true);
    ASSERT_TRUE(established.wait(kWaitMs));
    EXPECT_EQ(disconnected.count(), 1) << "the first tick finds no connection";
    // A busy machine may let a wait tick pass before the answer is read ("....").
    ASSERT_GE(statuses.size(), 3u);
    EXPECT_EQ(statuses[0], "Scanning Port 1..");
    EXPECT_EQ(statuses[1], "Scanning Port 1...");
    for (size_t i = 2; i + 1 < statuses.size(); ++i)
        EXPECT_EQ(statuses[i].rfind("Scanning Port 1....", 0), 0u) << statuses[i];
    EXPECT_EQ(statuses.back(), "Connected: ");
    EXPECT_EQ(link.interval(), 250);

    ASSERT_TRUE(hpm::test::WaitUntil([&] { return peer.lines().size() >= 6; }, kWaitMs));
    const Strings first(peer.lines().begin(), peer.lines().begin() + 6);
    EXPECT_EQ(first, (Strings{"hpm", "hpm", "peaks", "peaks", "peaks", "peaks"}));
    ASSERT_GE(received.size(), 2u);
    EXPECT_EQ(received[0], "HPM-v1") << "the second answer arrives as an ordinary line";
    EXPECT_EQ(received[1], "bfm 0.5 out 0.25 Battery: 9.1") << "CR dropped";
    EXPECT_TRUE(link.connected());

    // The device vanishes: the next tick reports it and scanning starts again.
    peer.hangUp();
    ASSERT_TRUE(disconnected.wait(kWaitMs));
    EXPECT_FALSE(link.connected());
    statuses.clear();
    ASSERT_TRUE(hpm::test::WaitUntil([&] { return statuses.size() >= 2; }, kWaitMs));
    EXPECT_EQ(statuses[0], "Scanning Port 1..");
    EXPECT_EQ(established.count(), 1);
}

} // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
