// SPDX-FileCopyrightText: 2026 The Harlowe Digital Preamp Manager developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// A set list on stage: the songs in order, the one playing now, and the steps between
// them (next, previous, first, a song by its number). Each step makes the preamp play the
// chosen song through a StageSwitcher, as live changes that leave what it stores alone. A
// preamp that goes away and comes back (a kicked cable, a power cycle) plays its stored
// profile again: once it has been read back, the song of the moment is sent again.
#include "library/SetList.h"
#include "library/StageSwitcher.h"

#include <QObject>
#include <QString>

#include <vector>

namespace hpm {

struct PreampSession;

class SetListStage : public QObject {
    Q_OBJECT
public:
    // Where the song of the moment stands with the preamp.
    enum class State {
        Away,    // no preamp: the cable is out, or it is switched off
        Waiting, // a preamp answers and is being read
        Sending, // the song's changes are on their way
        Taken,   // the preamp has answered every change: it plays the song
        Missing, // the song has no usable profile: the preamp plays what it played before
    };
    Q_ENUM(State)

    SetListStage(PreampSession& session, SetList list, std::vector<ResolvedSong> songs,
                 QObject* parent = nullptr);

    const SetList& list() const { return list_; }
    int count() const { return int(songs_.size()); }
    // The song of the moment (0-based); -1 for a set list without songs.
    int current() const { return current_; }
    const ResolvedSong& song(int index) const { return songs_.at(size_t(index)); }
    State state() const;
    // Anything has been sent since the stage began: the preamp may play something other
    // than what it stores.
    bool switched() const { return switched_; }

    // The steps. False (and nothing changes) where there is no such song.
    bool go(int index);
    bool next() { return go(current_ + 1); }
    bool previous() { return go(current_ - 1); }
    bool first() { return go(0); }

    // The preamp has been read back (at the start, or after it came back; one that was
    // off plays its stored user profile again): the song of the moment is sent from what
    // the read-back found it playing.
    void preampReady();
    // The preamp is gone: nothing more reaches it until it is ready again.
    void connectionLost();
    // A preamp answers again and is being read.
    void preampFound();
    // The stage ends here: the preamp is sent back to its stored user profile, all at once
    // (the link paces the lines), and nothing more is switched. Returns whether anything
    // was sent back.
    bool playStored();

    StageSwitcher& switcher() { return switcher_; }

signals:
    void songChanged(int index);
    void stateChanged(SetListStage::State state);

private:
    void play();
    void tell();

    PreampSession& session_;
    SetList list_;
    std::vector<ResolvedSong> songs_;
    StageSwitcher switcher_;
    int current_ = -1;
    bool ready_ = false;
    bool found_ = false;
    bool switched_ = false;
    bool ended_ = false; // playStored: nothing is sent any more
    State told_ = State::Away;
};

} // namespace hpm
