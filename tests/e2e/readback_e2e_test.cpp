// SPDX-FileCopyrightText: 2026 The Harlowe Digital Preamp Manager developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The whole start of a connection against the simulator on a pseudo-terminal: the real
// link (QSerialPort, timer, clock), the message routing and the settings model fill the
// three profiles from what the preamp holds.
#include "../session/router_fakes.h"
#include "EventLoop.h"
#include "ReadBackOracle.h"
#include "SimLog.h"

#include "common/Helpers.h"
#include "link/QtSerialPortSeam.h"
#include "link/SerialLink.h"
#include "session/PreampConnection.h"
#include "session/ReadBack.h"
#include "settings/ProfileSettings.h"
#include "sim/PreampSim.h"
#include "sim/process/SimProcess.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QFile>
#include <QTemporaryDir>
#include <QTimer>
#include <algorithm>
#include <functional>
#include <gtest/gtest.h>

using namespace hpm;
using hpm::test::differences;
using hpm::test::expectedProfile;
using hpm::test::FakeView;
using hpm::test::WaitUntil;

namespace {

// The program's side of one connection, wired like the main window wires it.
struct Program {
    PreampConnection connection;
    PreampSession& session = connection.session();
    FakeView view;
    int& finished = view.finished;

    explicit Program(const QString& device)
        : connection(std::make_unique<QtSerialPortSeam>(QStringList{device})) {
        // Only the simulator: no device of this machine is touched.
        connection.link().setMaxPorts(1);
        view.follow(connection.router(), session);
        connection.setEnabled(true);
    }

    bool plateReady() const {
        return finished > 0 && view.pictureVisible && view.pictureEnabled &&
               view.image == session.modelImage;
    }
};

struct Run {
    int model;
    int options;
    QStringList faults;
    bool exactValues; // every value arrives (no reply is refused or lost for good)
    test::LineOutReply lineOut = test::LineOutReply::FirstChannel;
};

std::string describe(const Run& r) {
    return "model " + std::to_string(r.model) + ", options " + std::to_string(r.options) + " " +
           r.faults.join(' ').toStdString() +
           (r.lineOut == test::LineOutReply::BothChannels ? " --logain-both" : "");
}

void readBackAgainstSimulator(const Run& run) {
    SCOPED_TRACE(describe(run));
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString log = dir.filePath("wire.log");
    SimProcess sim;
    QStringList arguments{"--model", QString::number(run.model), "--options",
                          QString::number(run.options), "--log", log};
    if (run.lineOut == test::LineOutReply::BothChannels) arguments << "--logain-both";
    ASSERT_TRUE(sim.start(arguments + run.faults))
        << sim.errorText().toStdString();

    Program prog(sim.path());
    ASSERT_TRUE(WaitUntil([&] { return prog.plateReady(); })) << "the read-back did not finish";
    const PreampSession& s = prog.session;
    EXPECT_EQ(s.modelImage, run.model);
    EXPECT_EQ(s.preampOptions, run.options);
    EXPECT_FALSE(s.readBackPending);
    EXPECT_FALSE(s.readBackTarget);
    EXPECT_EQ(s.activeProfile, 1);
    EXPECT_EQ(prog.view.status.toStdString(),
              "Connected:  ZEPH " + std::to_string(run.model) + " Way");
    ASSERT_TRUE(s.profiles[0] && s.profiles[1] && s.profiles[2]);

    if (run.exactValues) {
        for (int p = 0; p <= 1; ++p)
            EXPECT_EQ(differences(s.profiles[p]->settings(),
                                  expectedProfile(p, run.model, uint8_t(run.options), run.lineOut)),
                      "")
                << "profile " << p;
    }
    // The working copy starts as the user profile.
    EXPECT_EQ(s.profiles[2]->allSettingsText(), s.profiles[1]->allSettingsText());

    // Once the link is free it polls the status, and its fields follow the replies.
    using F = StatusField;
    ASSERT_TRUE(WaitUntil([&] { return prog.view.last(F::Battery).has_value(); }));
    const auto within = [&](F field, double low, double high) {
        const std::optional<double> v = prog.view.last(field);
        EXPECT_TRUE(v && *v >= low && *v < high)
            << int(field) << ": " << (v ? std::to_string(*v) : std::string("none"));
    };
    within(F::Battery, 8.8, 9.0);
    within(F::MemoryPeak, 7, 12);
    within(F::MixedPeak, 1e-9, 1); // a level below 0 dB
    within(F::ProcessorPeak, 10, 20);

    if (run.faults.isEmpty()) {
        // On the wire: the handshake, identification, options, the switch to the factory
        // profile and then the list, in its order. A line written again at once (the
        // challenge, any line after a time-out) is the link's resend, not a request.
        auto wire = test::SimLogLines(log);
        wire.erase(std::unique(wire.begin(), wire.end()), wire.end());
        std::vector<std::string> want = {"hpm", "id", "get options", "set profile 0",
                                         "get profile"};
        const auto list = ReadBackCommands(uint8_t(run.options));
        want.insert(want.end(), list.begin(), list.end());
        ASSERT_GE(wire.size(), want.size());
        for (size_t i = 0; i < want.size(); ++i)
            ASSERT_EQ(wire[i], want[i]) << "line " << i << " on the wire";

        // The simulator reports each profile twice (it echoes "set profile N", then
        // answers "get profile"); each list goes out once all the same, and nothing of
        // the read-back is still queued when the link first polls.
        const auto poll = std::find(wire.begin(), wire.end(), "peaks");
        ASSERT_NE(poll, wire.end());
        const std::vector<std::string> beforePoll(wire.begin(), poll);
        for (const std::string& request : list)
            ASSERT_EQ(std::count(beforePoll.begin(), beforePoll.end(), request), 2) << request;
        EXPECT_EQ(beforePoll.size(), 1 + 6 + 2 * list.size()) << "the challenge, then the fewest";
    }
}

// A preamp may answer the request for both line-out channels with one "set" line or with
// both; either way every value it sends is taken.
TEST(ReadBackE2E, BothModelsAndOptionSets) {
    for (int model : {2, 3})
        for (int options : {0, 1, 3})
            for (auto lineOut : {test::LineOutReply::FirstChannel, test::LineOutReply::BothChannels})
                if (lineOut == test::LineOutReply::FirstChannel || !(options & kOptionAdau1372))
                    readBackAgainstSimulator({model, options, {}, true, lineOut});
}

TEST(ReadBackE2E, GarbledLinesStillGiveEveryValue) {
    readBackAgainstSimulator({2, 2, {"--garbage-every", "13"}, true});
}

// At USB pace a run of requests outlasts the link's tick. A reply lost inside such a run
// must still be asked for again (and only the lost one), so no value may be missing.
TEST(ReadBackE2E, LostRepliesStillGiveEveryValue) {
    readBackAgainstSimulator({3, 3, {"--drop-every", "200", "--latency-ms", "2"}, true});
}

TEST(ReadBackE2E, RefusedRepliesDoNotStopTheReadBack) {
    readBackAgainstSimulator({3, 3, {"--out-of-range-every", "5"}, false});
    readBackAgainstSimulator({2, 0, {"--out-of-range-every", "3", "--drop-every", "97"}, false});
}

} // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
