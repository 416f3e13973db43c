// SPDX-FileCopyrightText: 2026 The Harlowe Digital Preamp Manager developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "sim/PreampSim.h"

#include "common/Helpers.h"
#include "common/NumberText.h"
#include "sim/SimGrammar.h"

namespace hpm {

namespace {

// Not a line of the protocol: high bytes and a control character, no command word.
const std::string kGarbage = "~\xb5\xfe#garbage#\x01~";

// Scales an integer down by 1000. For example, 8910 gives 8.91.
double thousandths(long long value) {
    return double(value) / 1000.0;
}

} // namespace

// Both profiles start from their seed, and the saved copy equals the live one. A "saveall" before
// any set therefore changes nothing.
PreampSim::PreampSim(SimConfig config) : config_(std::move(config)) {
    for (int p = 0; p < 2; ++p)
        live_[size_t(p)] = saved_[size_t(p)] = seedStore(p);
}

std::string PreampSim::modelText() const {
    // An engaged modelText wins even when it is empty. Otherwise model 2 gives "ZEPH 2 Way".
    if (config_.modelText) return *config_.modelText;
    return "ZEPH " + IntText(config_.model) + " Way";
}

const SimStore& PreampSim::store(int profile) const {
    // at() throws std::out_of_range for any profile other than 0 or 1.
    return live_.at(size_t(profile));
}

const SimStore& PreampSim::savedStore(int profile) const {
    return saved_.at(size_t(profile));
}

std::vector<std::string> PreampSim::feed(const std::string& line) {
    // The count goes up before handling, so the first line is number 1. Challenges and unknown
    // lines count too.
    ++linesReceived_;
    std::vector<std::string> out;
    try {
        out = handle(line);
    } catch (const std::exception&) {
        // A line the simulator cannot make sense of still gets its one reply.
        out = {"?"};
    }
    const uint64_t n = linesReceived_;
    if (config_.dropEvery > 0 && n % uint64_t(config_.dropEvery) == 0) return {};
    if (config_.garbageEvery > 0 && n % uint64_t(config_.garbageEvery) == 0)
        out.insert(out.begin(), kGarbage);
    return out;
}

std::vector<std::string> PreampSim::handle(const std::string& line) {
    if (isChallenge(line)) {
        // Also a later challenge: the program sends it again right after connecting, and
        // once more whenever it reopens the port.
        handshaken_ = true;
        // A bad answer still sets handshaken_, so the lines that follow are served.
        return {config_.badHandshake ? config_.answer + "?" : config_.answer};
    }
    // Before the first challenge, every other line is answered "?" and changes nothing.
    if (!handshaken_) return {"?"};
    if (line == "id") return {"id:" + modelText()};
    if (line == "peaks") return {statusLine()};
    if (line == "saveall") {
        if (config_.refuseSave) return {"err"};
        saved_ = live_;
        return {"ok"};
    }
    // These two are tested before the generic "get " prefix, because their values are not in the
    // store.
    if (line == "get options") return {"set options " + IntText(config_.options)};
    if (line == "get profile") return {"set profile " + IntText(active_)};
    if (line.starts_with("get ")) return answerGet(line.substr(4));
    if (line.starts_with("set profile ")) return switchProfile(line);
    if (line.starts_with("set ")) return applySet(line);
    return {"?"};
}

std::vector<std::string> PreampSim::answerGet(const std::string& request) {
    // Only the active profile's live values are read.
    const std::optional<SimReply> reply = replyToGet(request, live_[size_t(active_)],
                                                           config_.bothLineOutChannels);
    if (!reply) return {"?"};
    // Only replies that have a spoiled form are counted. With outOfRangeEvery 2, the 2nd, 4th and
    // later even-numbered such replies go out spoiled.
    if (!reply->spoiled.empty()) {
        ++spoilableReplies_;
        if (config_.outOfRangeEvery > 0 &&
            spoilableReplies_ % uint64_t(config_.outOfRangeEvery) == 0)
            return {reply->spoiled};
    }
    return {reply->good};
}

std::vector<std::string> PreampSim::switchProfile(const std::string& line) {
    std::string rest = line.substr(std::string("set profile ").size());
    const double p = TakeNumber(rest);
    // Whatever is left after the number must be blank: any byte at or above '!', high bytes
    // included, gives "err".
    for (char c : rest)
        if (static_cast<unsigned char>(c) >= '!') return {"err"};
    if (p != 0 && p != 1) return {"err"};
    // An ignored line still gets the echo, as if the switch had happened.
    if (!ignored(line)) active_ = int(p);
    return {"set profile " + IntText(int(p))};
}

std::vector<std::string> PreampSim::applySet(const std::string& line) {
    const SimSetLine read = readSetLine(line);
    switch (read.outcome) {
    case SimSetLine::Outcome::Unknown:
        return {"?"};
    case SimSetLine::Outcome::Refused:
        // A refused line still stores its values, unless it is ignored.
        if (!ignored(line))
            for (const auto& [key, value] : read.values)
                live_[size_t(active_)].at(key) = value;
        // Not an echo: the program would apply an echo during a read-back.
        return {"err"};
    case SimSetLine::Outcome::Store:
        break;
    }
    if (!ignored(line)) {
        SimStore& store = live_[size_t(active_)];
        for (const auto& [key, value] : read.values)
            store.at(key) = value;
    }
    // A stored line is echoed exactly as it was received.
    return {line};
}

bool PreampSim::ignored(const std::string& line) const {
    // This is a plain prefix test, so an empty prefix matches every "set " line.
    for (const std::string& prefix : config_.ignoreSet)
        if (line.starts_with(prefix)) return true;
    return false;
}

std::string PreampSim::statusLine() {
    // Steps that are prime to each cycle length, so every value changes from one call to
    // the next.
    const long long n = static_cast<long long>(peaksCount_++ % (23 * 19 * 17 * 5 * 9));
    // For example, n = 1 gives mixed 0.075, output 0.1, processor 14.75, memory 8 and battery 8.9.
    const double mixed = thousandths(12 + 9 * ((n * 7) % 23));
    const double output = thousandths(45 + 11 * ((n * 5) % 19));
    const double processor = thousandths(12500 + 750 * ((n * 3) % 17));
    const long long memory = 7 + n % 5;
    const double battery = thousandths(8910 - 10 * (n % 9));
    return "bfm " + NumberText(mixed) + " out " + NumberText(output) +
           " AudioProcessorUsageMax: " + NumberText(processor) +
           " AudioMemoryUsageMax: " + IntText(memory) + " Battery: " + NumberText(battery);
}

} // namespace hpm
