// SPDX-FileCopyrightText: 2026 The Harlowe Digital Preamp Manager developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "SimLinkTest.h"

#include "EventLoop.h"
#include "SimLog.h"
#include "common/Helpers.h"
#include "common/NumberText.h"
#include "link/QtSerialPortSeam.h"
#include "settings/ProfileSettings.h"

#include <exception>

namespace hpm::test {

void SimLinkTest::startSimAndLink(int model) {
    ASSERT_TRUE(dir.isValid());
    log = dir.filePath("wire.log");
    // The simulator writes each line it receives to wire.log in the temporary folder, which
    // logged() reads back.
    ASSERT_TRUE(sim.start({"--model", QString::number(model), "--log", log}))
        << sim.errorText().toStdString();

    link = std::make_unique<SerialLink>(std::make_unique<QtSerialPortSeam>(QStringList{sim.path()}),
                                        &DayClock);
    link->setChallenge("hpm");
    link->setAnswer("HPM-v1");
    link->setMaxPorts(1); // only the simulator: no device of this machine is touched
    QObject::connect(link.get(), &SerialLink::established, [this] { ++established; });
    QObject::connect(link.get(), &SerialLink::disconnected, [this] { ++disconnected; });
    QObject::connect(link.get(), &SerialLink::lineWritten, [this](const std::string& line) {
        emit session.traffic.line(LineDirection::Sent, line);
    });
    QObject::connect(link.get(), &SerialLink::lineReceived, [this](const std::string& line) {
        emit session.traffic.line(LineDirection::Received, line);
        // Only marker echoes are kept, so roundTrip can wait for its own.
        if (line.rfind("set tunescope ", 0) == 0) echoed.insert(line);
        if (reading) {
            // A reply the reader rejects becomes a test failure instead of an exception leaving
            // the Qt slot.
            try {
                reading->received(line, true);
            } catch (const std::exception& e) {
                ADD_FAILURE() << "bad reply " << line << ": " << e.what();
            }
        }
    });
    session.modelImage = uint8_t(model);
    // Session output goes straight out over the link. A message box counts as a failure because
    // nothing under test should show one.
    session.send = [this](const std::string& text) { link->transmit(text); };
    session.showMessage = [](const std::string& title, const std::string& text) {
        ADD_FAILURE() << "message box " << title << ": " << text;
    };
    // Fresh profiles are made after the model is set and before the link is enabled.
    session.replaceProfiles();

    link->setEnabled(true);
    // Enabling the link starts the handshake, and the wait ends once established has fired.
    ASSERT_TRUE(WaitUntil([this] { return established > 0; }));
}

void SimLinkTest::roundTrip(const std::string& text) {
    // Each marker carries a new number ("set tunescope 1", then 2, and so on), so an earlier echo
    // cannot end a later wait.
    const std::string marker = "set tunescope " + IntText(++markers);
    if (!text.empty()) link->transmit(text);
    link->transmit(marker);
    // The wait has the default limit, kWaitMs.
    ASSERT_TRUE(WaitUntil([&] { return echoed.count(marker) > 0; }));
}

std::vector<std::string> SimLinkTest::logged() const {
    return SimLogLines(log);
}

} // namespace hpm::test
