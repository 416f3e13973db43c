// SPDX-FileCopyrightText: 2026 The Harlowe Digital Preamp Manager developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "library/StageSwitcher.h"

#include "library/ProfileCompare.h"
#include "session/PreampSession.h"
#include "settings/ProfileSettings.h"

#include <sstream>

namespace hpm {

namespace {

// The record as the preamp holds it once it has taken `line`. A session of its own, with
// no link and no routing, so that reading the line sends nothing and tells nobody.
PreampSettings Applied(const PreampSettings& rec, const std::string& line, uint8_t model) {
    PreampSession quiet;
    quiet.modelImage = model;
    ProfileSettings settings(quiet);
    settings.replaceSettings(rec);
    settings.received(line, true);
    return settings.settings();
}

std::deque<std::string> Lines(const std::string& text) {
    std::deque<std::string> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);) {
        if (!line.empty() && line.back() == '\r') line.pop_back();
        if (!line.empty()) lines.push_back(line);
    }
    return lines;
}

} // namespace

StageSwitcher::StageSwitcher(PreampSession& session, QObject* parent)
    : QObject(parent), session_(session) {}

void StageSwitcher::setPlaying(const PreampSettings& playing) {
    playing_ = playing;
    wanted_ = playing;
    pending_.clear();
    inFlight_.clear();
    awaiting_ = false;
    sent_.clear();
}

int StageSwitcher::choose(const PreampSettings& song) {
    wanted_ = song;
    // From what the preamp will play once the line on its way is taken: the rest of an
    // earlier choice is not sent.
    pending_ = Lines(ChangeCommands(playing_, wanted_));
    const int count = int(pending_.size());
    if (inFlight_.empty()) {
        if (pending_.empty())
            emit switchTaken();
        else
            sendNext();
    }
    return count;
}

void StageSwitcher::sendNext() {
    if (!inFlight_.empty() || pending_.empty()) return;
    inFlight_ = pending_.front();
    pending_.pop_front();
    awaiting_ = false;
    sent_.push_back(inFlight_);
    // The line leaves first; what the preamp will play is worked out while it answers
    // (its reply can only be read once this returns).
    session_.transmit(inFlight_);
    playing_ = Applied(playing_, inFlight_, session_.modelImage);
}

void StageSwitcher::lineWritten(const std::string& line) {
    if (!inFlight_.empty() && line == inFlight_) awaiting_ = true;
}

void StageSwitcher::lineReceived(const std::string&) {
    // The link writes a line only once the one before it is answered, so the first line
    // that arrives after ours is its answer.
    if (!awaiting_) return;
    awaiting_ = false;
    inFlight_.clear();
    if (pending_.empty())
        emit switchTaken();
    else
        sendNext();
}

void StageSwitcher::connectionLost() {
    pending_.clear();
    inFlight_.clear();
    awaiting_ = false;
}

} // namespace hpm
