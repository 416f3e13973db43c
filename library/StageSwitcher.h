// SPDX-FileCopyrightText: 2026 The Harlowe Digital Preamp Manager developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// Switching the songs of a set list on stage. The preamp is sent only the fields in which
// the chosen song differs from what it plays, as live changes, never "saveall": what it
// stores stays as it was. The lines go one at a time, each after the preamp has answered
// the one before, so a new choice made while a switch is still on its way replaces the
// rest of it: what is still to be sent is worked out afresh against the newest song, and
// no field of a song already left behind is sent.
#include "settings/PreampSettings.h"

#include <QObject>

#include <deque>
#include <string>

namespace hpm {

struct PreampSession;

class StageSwitcher : public QObject {
    Q_OBJECT
public:
    explicit StageSwitcher(PreampSession& session, QObject* parent = nullptr);

    // What the preamp plays now, as a read-back found it (after a power cycle: its stored
    // user profile). Whatever was on its way is forgotten.
    void setPlaying(const PreampSettings& playing);
    // Makes the preamp play `song` (already taken as loading it on this preamp would take
    // it). Returns the number of lines this choice has still to send.
    int choose(const PreampSettings& song);

    // Every line of the last choice has been answered by the preamp.
    bool taken() const { return pending_.empty() && inFlight_.empty(); }
    // What the preamp plays once the line on its way is taken.
    const PreampSettings& playing() const { return playing_; }
    // Lines sent since setPlaying, in order.
    const std::vector<std::string>& sent() const { return sent_; }

    // The link's traffic, connected by the owner: a line written to the preamp and a line
    // received from it.
    void lineWritten(const std::string& line);
    void lineReceived(const std::string& line);
    // The connection is gone: nothing is on its way any more.
    void connectionLost();

signals:
    // The preamp has answered every line of the last choice.
    void switchTaken();

private:
    void sendNext();

    PreampSession& session_;
    PreampSettings playing_;
    PreampSettings wanted_;
    std::deque<std::string> pending_;
    std::string inFlight_;  // sent, not yet written by the link
    bool awaiting_ = false; // written, not yet answered
    std::vector<std::string> sent_;
};

} // namespace hpm
