// SPDX-FileCopyrightText: 2026 The Harlowe Digital Preamp Manager developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// A test against the simulator program over a real pseudo-terminal: the simulator runs
// with its log in a temporary folder, a link with the program's handshake talks to it
// (and to no other device of the machine), and a session sends through that link.
#include "link/SerialLink.h"
#include "session/PreampSession.h"
#include "sim/process/SimProcess.h"

#include <QString>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <memory>
#include <set>
#include <string>
#include <vector>

namespace hpm {
class ProfileSettings;
}

namespace hpm::test {

class SimLinkTest : public ::testing::Test {
protected:
    // Starts the simulator as a preamp of the model given (2 or 3 way), the link, and the
    // session of that preamp with fresh profiles; returns once the handshake is done.
    // Called from SetUp; a failure is fatal to the test.
    void startSimAndLink(int model = 2);

    // Sends text (may be empty) followed by a marker line of its own and waits for the
    // marker's echo: the preamp answers in order, so everything before it has been
    // handled. The marker sets the tuner scope, which nothing under test restores.
    void roundTrip(const std::string& text);
    // Waits until everything queued so far has been answered.
    void drain() { roundTrip(""); }
    // The lines the simulator has received so far.
    std::vector<std::string> logged() const;

    QTemporaryDir dir;
    QString log;
    SimProcess sim;
    std::unique_ptr<SerialLink> link;
    PreampSession session;
    // Takes every line the preamp sends while set; a bad one fails the test.
    ProfileSettings* reading = nullptr;
    int established = 0;
    int disconnected = 0;
    int markers = 0;
    std::set<std::string> echoed;
};

} // namespace hpm::test
