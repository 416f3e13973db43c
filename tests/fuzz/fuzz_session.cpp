// SPDX-FileCopyrightText: 2026 The Harlowe Digital Preamp Manager developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Whole conversations: the input is a script of events run against one preamp connection
// (the real link, routing and read-back) on an in-memory port whose peer is the simulated
// preamp, with a clock the script moves. The first byte chooses the preamp (model, option
// bits, how it answers the bare line-out request); then each byte is an event, some
// followed by their own bytes:
//   connect, run (the preamp answers for a while), a reply line with a mutated value, a
//   stray status line, a garbage line, silence until the keep-alive and its time-outs,
//   the port going away and coming back, a read-back asked again, an edit sent, Apply, a
//   profile loaded, a profile tried, switched, kept or sent back, disconnect.
// After every event: no "saveall" is written but after a user action that stores; while
// the device is gone nothing is written; a read-back reports no more fields than its list
// and, when nothing disturbed it, ends with every field as the preamp holds it.
#include "FakeSerialPort.h"
#include "ReadBackOracle.h"

#include "FuzzCheck.h"
#include "library/ProfileTrial.h"
#include "link/SerialLink.h"
#include "session/PreampConnection.h"
#include "settings/ProfileFile.h"
#include "settings/ProfileSettings.h"
#include "settings/Requests.h"
#include "sim/PreampSim.h"
#include "sim/SimGrammar.h"

#include <QCoreApplication>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <deque>
#include <memory>
#include <string>
#include <vector>

namespace {

using namespace hpm;

class Script {
public:
    Script(const uint8_t* data, size_t size) : data_(data), size_(size) {}
    bool done() const { return pos_ >= size_; }
    uint8_t byte() { return pos_ < size_ ? data_[pos_++] : 0; }
    // Up to `most` bytes, as many as the next byte says.
    std::string text(size_t most) {
        const size_t n = std::min<size_t>(byte() % (most + 1), size_ - std::min(pos_, size_));
        std::string s(reinterpret_cast<const char*>(data_) + pos_, n);
        pos_ += n;
        return s;
    }

private:
    const uint8_t* data_;
    size_t size_;
    size_t pos_ = 0;
};

// The fake port, counting writes tried while no device is there.
class Port : public test::FakeSerialPort {
public:
    int triedWhileGone = 0;
    bool gone = false;
    bool write(const std::string& data) override {
        if (gone) ++triedWhileGone;
        return FakeSerialPort::write(data);
    }
};

struct Rig {
    PreampSim sim;
    uint8_t options;
    double now = 1000.0;
    Port* port = new Port;
    PreampConnection connection;
    PreampSession& session = connection.session();
    SerialLink& link = connection.link();
    std::deque<std::string> replies;
    std::unique_ptr<ProfileTrial> trial;

    int storesAsked = 0; // user actions that may end with "saveall"
    int storesWritten = 0;
    std::string lastWritten;
    // Nothing but connecting and letting the preamp answer since the script began: the
    // read-back must then give exactly what the simulator holds.
    bool undisturbed = true;
    int finished = 0;

    Rig(const SimConfig& config)
        : sim(config), options(config.options),
          connection(std::unique_ptr<SerialPortSeam>(port), [this] { return now; }) {
        port->openable = {1};
        link.setMaxPorts(1);
        port->peer = [this](const std::string& data) { written(data); };
        QObject::connect(&connection.router(), &MessageRouter::readBackProgress,
                         [](int, int count, int total) { FUZZ_CHECK(count <= total); });
        QObject::connect(&connection.router(), &MessageRouter::readBackFinished,
                         [this] { readBackDone(); });
    }

    void written(const std::string& data) {
        std::string line = data;
        while (!line.empty() && (line.back() == '\n' || line.back() == '\r'))
            line.pop_back();
        // A line written again after a time-out is the same request, not a second one.
        if (line == "saveall" && lastWritten != "saveall") ++storesWritten;
        lastWritten = line;
        FUZZ_CHECK(storesWritten <= storesAsked);
        std::string chars;
        for (const std::string& r : sim.feed(line))
            chars += r + "\n";
        if (!chars.empty()) replies.push_back(chars);
    }

    void readBackDone() {
        ++finished;
        if (!undisturbed || finished > 1) return;
        const test::LineOutReply reply = sim.config().bothLineOutChannels
                                             ? test::LineOutReply::BothChannels
                                             : test::LineOutReply::FirstChannel;
        for (int p = 0; p <= 1; ++p) {
            const auto& profile = session.profiles[size_t(p)];
            FUZZ_CHECK(profile != nullptr);
            const std::string diff = test::differences(
                profile->settings(), test::expectedProfile(p, sim.config().model, options, reply));
            if (!diff.empty()) std::fprintf(stderr, "profile %d differs: %s\n", p, diff.c_str());
            FUZZ_CHECK(diff.empty());
        }
    }

    void arrive(const std::string& chars) {
        undisturbed = false;
        if (!port->gone) port->arrive(chars);
    }

    // The preamp answers what was written, tick by tick, as the link has them due.
    void run(int ticks) {
        for (int t = 0; t < ticks; ++t) {
            while (!replies.empty()) {
                const std::string r = replies.front();
                replies.pop_front();
                if (!port->gone) port->arrive(r);
            }
            now = std::max(now, link.nextTickDue());
            link.linkTick();
        }
    }

    // The preamp says nothing: what it would have answered is lost.
    void silence(int ticks) {
        if (!replies.empty()) undisturbed = false;
        replies.clear();
        for (int t = 0; t < ticks; ++t) {
            now = std::max(now + 0.05, link.nextTickDue());
            link.linkTick();
            if (!replies.empty()) undisturbed = false;
            replies.clear();
        }
    }

    // A reply the preamp might send, its value replaced by the script's bytes.
    std::string mutatedReply(Script& script) {
        const std::vector<std::string> list = ReadBackCommands(options);
        const std::string& request = list[script.byte() % list.size()];
        const auto reply = replyToGet(request.substr(4), sim.store(sim.activeProfile()));
        std::string line = reply ? reply->good : "set " + request.substr(4);
        const size_t cut = line.find_last_of(" ,lhtfqd");
        line.resize(cut == std::string::npos ? line.size() : cut + 1);
        return line + script.text(16);
    }

    std::string profileBytes(Script& script) {
        const auto& source = session.profiles[script.byte() % 3];
        PreampSettings rec = source ? source->settings() : PreampSettings{};
        if (script.byte() & 1) rec.model = rec.model == 3 ? 2 : 3;
        std::string bytes = SerializeProfile(rec);
        const std::string sig = ProfileSignature(rec, false);
        bytes.replace(kSignatureOffset, sig.size(), sig);
        // Now and then a byte spoiled, which the file's checks must catch or carry.
        const uint8_t spoil = script.byte();
        if (spoil & 0x80) bytes[(spoil * 13u + script.byte()) % bytes.size()] ^= char(spoil);
        return bytes;
    }

    void step(Script& script) {
        const uint8_t op = script.byte();
        if (op % 16 > 1) undisturbed = false;
        switch (op % 16) {
        case 0:
            connection.setEnabled(true);
            break;
        case 1:
            run(1 + script.byte() % 64);
            break;
        case 2:
            arrive(mutatedReply(script) + "\n");
            break;
        case 3:
            arrive("bfm " + script.text(8) + " out " + script.text(8) +
                   " Battery: " + script.text(8) + "\n");
            break;
        case 4:
            arrive(script.text(40) + "\n");
            break;
        case 5:
            silence(1 + script.byte() % 32);
            break;
        case 6:
            port->gone = true;
            port->openable.clear();
            port->lose();
            replies.clear();
            if (trial) trial->connectionLost();
            break;
        case 7:
            port->gone = false;
            port->openable = {1};
            break;
        case 8:
            // Read back again: the player drops the connection and makes it anew.
            connection.setEnabled(false);
            connection.setEnabled(true);
            break;
        case 9:
            if (const auto& working = session.profiles[2])
                working->received("set level " + std::to_string(script.byte() % 9) +
                                      (script.byte() & 1 ? "l" : "h") + script.text(8) + "\n",
                                  false);
            break;
        case 10:
            // Apply in the volume editor: the group to the user profile, then stored.
            if (session.profiles[1] && session.profiles[2]) {
                ++storesAsked;
                session.profiles[1]->received(session.profiles[2]->volumeControlsText(), false);
                session.transmit("saveall");
            }
            break;
        case 11:
            if (const auto& user = session.profiles[1]) {
                ++storesAsked;
                user->loadBytes(profileBytes(script), QStringLiteral("fuzz"), false);
            }
            break;
        case 12: {
            const std::string bytes = profileBytes(script);
            trial = std::make_unique<ProfileTrial>(session, QStringLiteral("tried"),
                                                   QByteArray::fromStdString(bytes));
            trial->start();
            break;
        }
        case 13:
            if (trial && trial->active()) {
                ++storesAsked;
                trial->keep();
            }
            break;
        case 14:
            if (trial && trial->active())
                (script.byte() & 1) ? trial->back() : void(trial->toggle());
            break;
        case 15:
            connection.setEnabled(false);
            break;
        }
        FUZZ_CHECK(port->triedWhileGone == 0);
        FUZZ_CHECK(storesWritten <= storesAsked);
    }
};

} // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
    static QCoreApplication app(*argc, *argv);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    Script script(data, size);
    const uint8_t setup = script.byte();
    SimConfig config;
    config.model = setup & 1 ? 3 : 2;
    config.options = uint8_t((setup >> 1) & 3);
    config.bothLineOutChannels = setup & 8;
    Rig rig(config);
    for (int events = 0; !script.done() && events < 64; ++events)
        rig.step(script);
    // The preamp answers to the end: whatever the script did, the conversation settles.
    rig.run(32);
    FUZZ_CHECK(rig.port->triedWhileGone == 0);
    return 0;
}
