// SPDX-FileCopyrightText: 2026 The Harlowe Digital Preamp Manager developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The link with its real serial port, timer and clock against the preamp simulator,
// including a preamp that hangs up and one plugged in afterwards.
#include "EventLoop.h"
#include "SimLog.h"
#include "common/Helpers.h"
#include "link/QtSerialPortSeam.h"
#include "link/SerialLink.h"
#include "sim/process/SimProcess.h"

#include <QCoreApplication>
#include <QFile>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>

using hpm::QtSerialPortSeam;
using hpm::SerialLink;
using hpm::SimProcess;
using Strings = std::vector<std::string>;

namespace {

constexpr int kWaitMs = 30000; // generous: the machine may be busy

// Lines the simulator received, from its --log file.
Strings loggedLines(const QString& path) {
    return hpm::test::SimLogLines(path);
}

class LinkWithSim : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(dir.isValid()); }

    // named: the device paths of the link's --port list.
    void makeLink(const QStringList& named) {
        auto seam = std::make_unique<QtSerialPortSeam>(named);
        portErrors = std::make_unique<QSignalSpy>(seam->findChild<QSerialPort*>(),
                                                  &QSerialPort::errorOccurred);
        link = std::make_unique<SerialLink>(std::move(seam), &hpm::DayClock);
        link->setChallenge("hpm");
        link->setAnswer("HPM-v1");
        // Only the named devices: no real adapter of this machine is touched.
        link->setMaxPorts(static_cast<uint8_t>(named.size()));
        QObject::connect(link.get(), &SerialLink::status,
                         [this](const QString& s) { statuses.push_back(s.toStdString()); });
        QObject::connect(link.get(), &SerialLink::lineReceived,
                         [this](const std::string& l) { received.push_back(l); });
        established = std::make_unique<QSignalSpy>(link.get(), &SerialLink::established);
        disconnected = std::make_unique<QSignalSpy>(link.get(), &SerialLink::disconnected);
    }

    bool startSim(SimProcess& sim, const QString& log, QStringList args) {
        args << "--log" << log;
        const bool ok = sim.start(args);
        EXPECT_TRUE(ok) << sim.errorText().toStdString();
        return ok;
    }

    bool waitFor(const std::function<bool()>& done) { return hpm::test::WaitUntil(done, kWaitMs); }

    QTemporaryDir dir;
    std::unique_ptr<SerialLink> link;
    std::unique_ptr<QSignalSpy> established;
    std::unique_ptr<QSignalSpy> disconnected;
    std::unique_ptr<QSignalSpy> portErrors; // of the QSerialPort inside the link
    Strings statuses;
    Strings received;
};

TEST_F(LinkWithSim, ConnectsPollsAndAfterAHangUpFindsThePreampPluggedInAgain) {
    SimProcess first;
    const QString firstLog = dir.filePath("first.log");
    ASSERT_TRUE(startSim(first, firstLog, {"--hangup-after", "8"}));
    // The second --port path names no device yet; the re-plugged preamp appears there.
    const QString replugged = dir.filePath("preamp");
    makeLink({first.path(), replugged});

    link->setEnabled(true);
    ASSERT_TRUE(waitFor([&] { return established->count() == 1; }));
    EXPECT_EQ(link->portNumber(), 1);

    // The preamp takes eight lines, answers the last one and hangs up.
    ASSERT_TRUE(waitFor([&] { return disconnected->count() == 2; }));
    EXPECT_FALSE(link->connected());
    // The vanished terminal was reported once and the port closed, not reported at every
    // turn of the event loop until the tick.
    int readErrors = 0;
    for (const QList<QVariant>& e : *portErrors) {
        const auto error = e.at(0).value<QSerialPort::SerialPortError>();
        readErrors += error == QSerialPort::ReadError || error == QSerialPort::ResourceError;
    }
    EXPECT_EQ(readErrors, 1);
    EXPECT_EQ(loggedLines(firstLog),
              (Strings{"hpm", "hpm", "peaks", "peaks", "peaks", "peaks", "peaks", "peaks"}));
    ASSERT_GE(received.size(), 7u);
    EXPECT_EQ(received[0], "HPM-v1");
    for (size_t i = 1; i < received.size(); ++i)
        EXPECT_NE(received[i].find("bfm"), std::string::npos) << received[i];

    SimProcess second;
    const QString secondLog = dir.filePath("second.log");
    ASSERT_TRUE(startSim(second, secondLog, {}));
    ASSERT_TRUE(QFile::link(second.path(), replugged));
    ASSERT_TRUE(waitFor([&] { return established->count() == 2; }));
    ASSERT_TRUE(waitFor([&] { return loggedLines(secondLog).size() >= 4; }));
    const Strings secondLines = loggedLines(secondLog);
    EXPECT_EQ(Strings(secondLines.begin(), secondLines.begin() + 4),
              (Strings{"hpm", "hpm", "peaks", "peaks"}));
    EXPECT_TRUE(link->connected());
    EXPECT_EQ(disconnected->count(), 2);
}

TEST_F(LinkWithSim, WrongHandshakeAnswerRejectsThePortAndTheScanGoesOn) {
    SimProcess sim;
    const QString log = dir.filePath("sim.log");
    ASSERT_TRUE(startSim(sim, log, {"--bad-handshake"}));
    makeLink({sim.path(), dir.filePath("nothing-here")});

    link->setEnabled(true);
    // Round one rejects port 1, port 2 does not open, round two challenges port 1 again.
    ASSERT_TRUE(waitFor([&] { return loggedLines(log).size() >= 2; }));
    EXPECT_EQ(loggedLines(log), Strings(loggedLines(log).size(), "hpm"));
    EXPECT_EQ(established->count(), 0);
    EXPECT_FALSE(link->connected());
    // A busy machine may let a wait tick pass before the answer is read ("....").
    Strings steps;
    for (const auto& s : statuses)
        if (s.find("....") == std::string::npos) steps.push_back(s);
    ASSERT_GE(steps.size(), 3u);
    EXPECT_EQ(Strings(steps.begin(), steps.begin() + 3),
              (Strings{"Scanning Port 1..", "Scanning Port 1...", "Scanning Port 2.."}));
    EXPECT_TRUE(received.empty());
}

TEST_F(LinkWithSim, DroppedRepliesAreResentAndTheConnectionHolds) {
    SimProcess sim;
    const QString log = dir.filePath("sim.log");
    ASSERT_TRUE(startSim(sim, log, {"--drop-every", "4", "--latency-ms", "2"}));
    makeLink({sim.path()});
    QObject::connect(link.get(), &SerialLink::established,
                     [this] { link->transmit("id\nget options\nget profile"); });

    link->setEnabled(true);
    ASSERT_TRUE(waitFor([&] { return loggedLines(log).size() >= 10; }));
    // The simulator leaves its 4th and 8th line unanswered; each is written again at the
    // next tick and answered then.
    const Strings lines = loggedLines(log);
    EXPECT_EQ(Strings(lines.begin(), lines.begin() + 10),
              (Strings{"hpm", "hpm", "id", "get options", "get options", "get profile", "peaks",
                       "peaks", "peaks", "peaks"}));
    EXPECT_TRUE(link->connected());
    EXPECT_EQ(established->count(), 1);
    EXPECT_EQ(disconnected->count(), 1) << "only the first tick's";
    ASSERT_GE(received.size(), 4u);
    EXPECT_EQ(received[1], "id:ZEPH 2 Way");
    EXPECT_EQ(received[2], "set options 0");
    EXPECT_EQ(received[3], "set profile 0");
}

} // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
