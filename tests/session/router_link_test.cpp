// SPDX-FileCopyrightText: 2026 The Harlowe Digital Preamp Manager developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The read-back through the real link and message routing, against the simulator's
// preamp on an in-memory port, with a fake clock and ticks when the link has them due. A
// preamp may answer a line with more than one line; these tests put such lines where
// they hurt and check that every field still arrives.
#include "../link/FakeSerialPort.h"
#include "ReadBackOracle.h"
#include "router_fakes.h"

#include "link/SerialLink.h"
#include "session/PreampConnection.h"
#include "session/ReadBack.h"
#include "settings/ProfileSettings.h"
#include "sim/PreampSim.h"

#include <QCoreApplication>
#include <algorithm>
#include <deque>
#include <functional>
#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <vector>

using namespace hpm;
using hpm::test::differences;
using hpm::test::expectedProfile;
using hpm::test::FakeSerialPort;
using hpm::test::FakeView;

namespace {

// The program's side wired as the main window wires it, and the simulator's preamp
// answering every line written before the next one is due.
struct LinkedRig {
    double now = 1000.0;
    PreampSim sim;
    FakeSerialPort* port;
    std::unique_ptr<PreampConnection> connection;
    PreampSession& session;
    SerialLink& link;
    FakeView view;
    int& finished = view.finished;
    std::deque<std::string> replies;
    // Changes the preamp's reply lines to the line written (empty: the reply is lost).
    std::function<void(const std::string& line, std::vector<std::string>& reply)> tamper;
    // Lines written from "id" on, up to the end of the read-back; then those written
    // before the first poll after it.
    std::vector<std::string> toPlate, afterPlate;
    bool polled = false;

    LinkedRig(int model, uint8_t options)
        : sim(SimConfig{model, {}, options}), port(new FakeSerialPort),
          connection(std::make_unique<PreampConnection>(std::unique_ptr<FakeSerialPort>(port),
                                                        [this] { return now; })),
          session(connection->session()), link(connection->link()) {
        port->openable = {1};
        port->peer = [this](const std::string& data) { written(data); };
        link.setMaxPorts(1);
        view.follow(connection->router(), session);
    }

    void written(const std::string& data) {
        const std::string line = data.substr(0, data.size() - 1);
        if (finished > 0 && line == "peaks") {
            polled = true; // the end of the run: left unanswered, the labels stay as they were
            return;
        }
        if (line == "id" || !toPlate.empty()) {
            if (finished == 0)
                toPlate.push_back(line);
            else if (!polled)
                afterPlate.push_back(line);
        }
        std::vector<std::string> reply = sim.feed(line);
        if (tamper) tamper(line, reply);
        std::string chars;
        for (const std::string& r : reply)
            chars += r + "\n";
        if (!chars.empty()) replies.push_back(chars);
    }

    // Ticks when due until the link has polled after the read-back, or gives up.
    bool run() {
        for (int tick = 0; tick < 2000 && !polled; ++tick) {
            now = std::max(now, link.nextTickDue());
            link.linkTick();
            while (!replies.empty()) {
                const std::string r = replies.front();
                replies.pop_front();
                port->arrive(r);
            }
        }
        return polled;
    }

    const PreampSettings& profile(int p) const { return session.profiles[p]->settings(); }
};

size_t fewestRoundTrips(uint8_t options) {
    // "id", "get options", "set profile 0", "get profile", the list, "set profile 1",
    // "get profile", the list.
    return 6 + 2 * ReadBackCommands(options).size();
}

// The simulator answers "set profile N" with that same line and "get profile" with it
// again. Each profile's list goes out once all the same, and nothing of the read-back
// is left queued once the plate is enabled: an edit made then goes out at once.
TEST(ReadBackThroughTheLink, EachListGoesOutOnceAndNothingWaitsAtThePlate) {
    for (uint8_t options : {0, 1, 3}) {
        SCOPED_TRACE(int(options));
        LinkedRig rig(3, options);
        ASSERT_TRUE(rig.run());
        EXPECT_EQ(rig.finished, 1);
        EXPECT_EQ(rig.toPlate.size(), fewestRoundTrips(options));
        EXPECT_TRUE(rig.afterPlate.empty()) << rig.afterPlate.size() << " lines still queued";
        const auto list = ReadBackCommands(options);
        for (const std::string& request : {list.front(), list.back()})
            EXPECT_EQ(std::count(rig.toPlate.begin(), rig.toPlate.end(), request), 2) << request;
        for (int p = 0; p <= 1; ++p)
            EXPECT_EQ(differences(rig.profile(p), expectedProfile(p, 3, options)), "")
                << "profile " << p;
    }
}

// One stray status line during a pass: the link takes it for the reply to the request
// in flight, the real reply follows. It shows on the labels; the pass goes on to its end.
TEST(ReadBackThroughTheLink, StatusLineInsideAPassLeavesEveryFieldRead) {
    struct Case {
        int profile;
        std::string after; // the request whose reply the status line follows
    };
    for (uint8_t options : {0, 3}) {
        const auto list = ReadBackCommands(options);
        const Case cases[] = {
            {1, "get level 3h"}, {0, "get level 3h"}, {1, list[list.size() - 2]},
            {1, list.back()},    {0, list.back()},    {1, "get virtcent"},
        };
        for (const Case& c : cases) {
            SCOPED_TRACE(testing::Message() << "options " << int(options) << ", profile "
                                            << c.profile << ", after " << c.after);
            LinkedRig rig(2, options);
            int strays = 0;
            rig.tamper = [&](const std::string& line, std::vector<std::string>& reply) {
                if (line == c.after && rig.sim.activeProfile() == c.profile && strays++ == 0)
                    reply.push_back("bfm 0.0123 out 0.25 AudioProcessorUsageMax: 12");
            };
            ASSERT_TRUE(rig.run());
            EXPECT_EQ(rig.finished, 1);
            for (int p = 0; p <= 1; ++p)
                EXPECT_EQ(differences(rig.profile(p), expectedProfile(p, 2, options)), "")
                    << "profile " << p;
            EXPECT_EQ(rig.session.profiles[2]->allSettingsText(),
                      rig.session.profiles[1]->allSettingsText())
                << "the working copy";
            EXPECT_EQ(strays, 1);
            EXPECT_EQ(rig.toPlate.size(), fewestRoundTrips(options));
            EXPECT_TRUE(rig.afterPlate.empty());
            EXPECT_EQ(rig.view.last(StatusField::ProcessorPeak), 12.0);
        }
    }
}

// The last reply of a pass garbled: nothing more will come for it, and the pass ends at
// the answer to the poll that the link writes once every request has been answered.
TEST(ReadBackThroughTheLink, PassWhoseLastReplyIsGarbledEndsAtThePoll) {
    for (uint8_t options : {0, 3}) {
        for (int profile : {0, 1}) {
            SCOPED_TRACE(testing::Message()
                         << "options " << int(options) << ", profile " << profile);
            LinkedRig rig(2, options);
            const std::string last = ReadBackCommands(options).back();
            rig.tamper = [&](const std::string& line, std::vector<std::string>& reply) {
                if (line == last && rig.sim.activeProfile() == profile) reply = {"s#t v!rtcent"};
            };
            ASSERT_TRUE(rig.run());
            EXPECT_EQ(rig.finished, 1);
            // Everything but the garbled value arrived; no list was read twice.
            PreampSettings want = expectedProfile(profile, 2, options);
            const PreampSettings& got = rig.profile(profile);
            if (options == 0) want.virtCent = got.virtCent;
            EXPECT_EQ(differences(got, want), "");
            EXPECT_EQ(rig.toPlate.size(), fewestRoundTrips(options) + 1)
                << "only the poll that found the pass open";
            EXPECT_EQ(rig.toPlate.back() == "peaks", profile == 1);
        }
    }
}

} // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
