// SPDX-FileCopyrightText: 2026 The Harlowe Digital Preamp Manager developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The preamp's side of the serial protocol, without any I/O: one received line in,
// the reply lines out. The simulator program serves it on a pseudo-terminal; tests
// drive it directly. Its values live in its own store and are read and written with its
// own grammar (SimGrammar), never with the program's settings model.
#include "sim/SimStore.h"

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace hpm {

struct SimConfig {
    int model = 2;                        // 2 two-way, 3 three-way
    std::optional<std::string> modelText; // replaces "ZEPH <model> Way" (may be empty)
    uint8_t options = 0;                  // bit 1: ADAU1372 codec; bit 2: extended read-back group
    std::string challenge = "hpm";
    std::string answer = "HPM-v1";
    bool badHandshake = false; // answer the challenge with something other than `answer`
    // Faults, 0 = off. Counting starts at 1 with the first received line.
    int dropEvery = 0;       // no reply to every Nth received line (the line still acts)
    int garbageEvery = 0;    // a garbage line before the reply to every Nth received line
    int outOfRangeEvery = 0; // every Nth settings reply that can carry one has a bad index/number
    int hangupAfter = 0;     // hangupDue() once N lines have been received
    // "set " lines beginning with one of these are answered as usual but not applied, as by
    // a preamp that drops a command.
    std::vector<std::string> ignoreSet;
    // "saveall" is answered "err" and nothing is saved, as by a preamp whose store failed.
    bool refuseSave = false;
    // A bare "get codec logain" names no channel. The protocol answers a request with one
    // "set" line, which carries one channel (the first); a preamp may also send both
    // channels' commands in that line.
    bool bothLineOutChannels = false;
};

class PreampSim {
public:
    explicit PreampSim(SimConfig config = {});

    // Handles one received line (no line end) and returns the lines to send back
    // (no line ends); empty when the reply is dropped on purpose.
    std::vector<std::string> feed(const std::string& line);

    bool isChallenge(const std::string& line) const { return line == config_.challenge; }
    bool hangupDue() const {
        return config_.hangupAfter > 0 && linesReceived_ >= uint64_t(config_.hangupAfter);
    }
    uint64_t linesReceived() const { return linesReceived_; }
    const SimConfig& config() const { return config_; }
    std::string modelText() const;

    int activeProfile() const { return active_; }
    // Profile 0 factory, 1 user: the live values and those of the last "saveall".
    const SimStore& store(int profile) const;
    const SimStore& savedStore(int profile) const;

private:
    std::vector<std::string> handle(const std::string& line);
    std::vector<std::string> answerGet(const std::string& request);
    std::vector<std::string> switchProfile(const std::string& line);
    std::vector<std::string> applySet(const std::string& line);
    bool ignored(const std::string& line) const;
    std::string statusLine();

    SimConfig config_;
    std::array<SimStore, 2> live_;
    std::array<SimStore, 2> saved_;
    int active_ = 0;
    bool handshaken_ = false;
    uint64_t linesReceived_ = 0;
    uint64_t spoilableReplies_ = 0;
    uint64_t peaksCount_ = 0;
};

} // namespace hpm
