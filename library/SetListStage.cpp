// SPDX-FileCopyrightText: 2026 The Harlowe Digital Preamp Manager developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "library/SetListStage.h"

#include "library/ProfileCompare.h"
#include "session/PreampSession.h"
#include "settings/ProfileSettings.h"

namespace hpm {

SetListStage::SetListStage(PreampSession& session, SetList list, std::vector<ResolvedSong> songs,
                           QObject* parent)
    : QObject(parent), session_(session), list_(std::move(list)), songs_(std::move(songs)),
      switcher_(session) {
    if (!songs_.empty()) current_ = 0;
    connect(&switcher_, &StageSwitcher::switchTaken, this, &SetListStage::tell);
    // Every line the link writes and receives: the switcher sends the next change only
    // once the preamp has answered the one before.
    connect(&session_.traffic, &LineTraffic::line, &switcher_,
            [this](LineDirection direction, const std::string& line) {
                if (direction == LineDirection::Sent) return switcher_.lineWritten(line);
                switcher_.lineReceived(line);
                tell();
            });
    told_ = state();
}

SetListStage::State SetListStage::state() const {
    if (!ready_) return found_ ? State::Waiting : State::Away;
    if (current_ < 0 || !songs_[size_t(current_)].entry) return State::Missing;
    return switcher_.taken() ? State::Taken : State::Sending;
}

bool SetListStage::go(int index) {
    if (index < 0 || index >= count()) return false;
    current_ = index;
    // The first change goes out before anybody shows the song: the view is drawn while
    // the preamp answers.
    play();
    emit songChanged(index);
    tell();
    return true;
}

void SetListStage::play() {
    if (!ready_ || ended_ || current_ < 0) return;
    const ResolvedSong& song = songs_[size_t(current_)];
    if (!song.entry) return; // the preamp goes on with what it plays
    const std::shared_ptr<ProfileSettings> user = session_.profiles[1];
    const PreampSettings base = user ? user->settings() : switcher_.playing();
    if (switcher_.choose(AsLoadedOn(song.entry->settings, base, session_.modelImage)) > 0)
        switched_ = true;
}

void SetListStage::preampReady() {
    const std::shared_ptr<ProfileSettings> user = session_.profiles[1];
    if (!user || ended_) return;
    ready_ = true;
    found_ = true;
    // Switches are made from the user profile: a preamp that runs its factory profile is
    // switched to it first, as the window's own button does.
    if (session_.activeProfile != 1) {
        session_.transmit("set profile 1");
        session_.transmit("get profile");
    }
    switcher_.setPlaying(user->settings());
    play();
    tell();
}

void SetListStage::connectionLost() {
    ready_ = false;
    found_ = false;
    switcher_.connectionLost();
    tell();
}

void SetListStage::preampFound() {
    found_ = true;
    tell();
}

bool SetListStage::playStored() {
    ended_ = true;
    const std::shared_ptr<ProfileSettings> user = session_.profiles[1];
    if (!ready_ || !user || !switched_) return false;
    // From what the preamp plays once the line on its way is taken; what a song had still
    // to send is dropped.
    const std::string back = ChangeCommands(switcher_.playing(), user->settings());
    switcher_.setPlaying(user->settings());
    switched_ = false;
    if (back.empty()) return false;
    session_.transmit(back);
    return true;
}

void SetListStage::tell() {
    const State now = state();
    if (now == told_) return;
    told_ = now;
    emit stateChanged(now);
}

} // namespace hpm
