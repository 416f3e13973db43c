// SPDX-FileCopyrightText: 2026 The Harlowe Digital Preamp Manager developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "library/ProfileTrial.h"

#include "common/logging/Logging.h"
#include "library/ProfileCompare.h"
#include "session/PreampSession.h"
#include "settings/ProfileFile.h"
#include "settings/ProfileSettings.h"

#include <algorithm>
#include <exception>

namespace hpm {

ProfileTrial::ProfileTrial(PreampSession& session, QString name, QByteArray profileBytes,
                           QObject* parent)
    : QObject(parent), session_(session), name_(std::move(name)), bytes_(std::move(profileBytes)) {
    if (session_.profiles[1]) stored_ = session_.profiles[1]->settings();
    const PreampSettings tried =
        ParseProfile(std::string(bytes_.constData(), static_cast<size_t>(bytes_.size())));
    tried_ = AsLoadedOn(tried, stored_, session_.modelImage);
}

bool ProfileTrial::start() {
    if (active_ || !session_.profiles[1] || !session_.send) return false;
    active_ = true;
    play(Playing::Tried);
    return true;
}

int ProfileTrial::play(Playing side) {
    const PreampSettings& from = playing_ == Playing::Tried ? tried_ : stored_;
    const PreampSettings& to = side == Playing::Tried ? tried_ : stored_;
    lastSent_ = ChangeCommands(from, to);
    if (!lastSent_.empty()) session_.transmit(lastSent_);
    playing_ = side;
    emit switched(side);
    return static_cast<int>(std::count(lastSent_.begin(), lastSent_.end(), '\n'));
}

int ProfileTrial::toggle() {
    if (!active_) return 0;
    return play(playing_ == Playing::Tried ? Playing::Stored : Playing::Tried);
}

void ProfileTrial::back() {
    if (!active_) return;
    play(Playing::Stored);
    finish(Outcome::Back);
}

bool ProfileTrial::keep() {
    if (!active_ || !session_.profiles[1]) return false;
    // Load Profile's own steps, so the file is checked exactly as a loaded file is; a
    // refusal is shown through the session's message seam and changes nothing.
    ProfileSettings& user = *session_.profiles[1];
    // When what the preamp stores must be read back first, the stored values play during
    // that read: the tried ones would otherwise be kept as what the store replaced.
    if (session_.learnHeld && !session_.learnHeld(1, [this] {
            if (playing_ == Playing::Tried) play(Playing::Stored);
        }).isEmpty())
        return false;
    // The preamp plays what is stored, so a value that the load does not send (the volume
    // centre) is the tried one too.
    if (playing_ != Playing::Tried) play(Playing::Tried);
    const PreampSettings before = user.settings();
    try {
        if (!user.loadBytes(std::string(bytes_.constData(), static_cast<size_t>(bytes_.size())),
                            name_, false, StoreCause{StoreCause::Kind::Keep, name_}))
            return false;
    } catch (const std::exception& e) {
        qCWarning(lcProfile).noquote() << "keep" << name_ << e.what();
        return false;
    }
    if (user.settings() == before && !(before == tried_)) return false;
    finish(Outcome::Kept);
    return true;
}

void ProfileTrial::connectionLost() {
    if (active_) finish(Outcome::Lost);
}

void ProfileTrial::close() {
    if (!active_) return;
    play(Playing::Stored);
    finish(Outcome::Closed);
}

QString ProfileTrial::outcomeText(Outcome outcome) const {
    switch (outcome) {
    case Outcome::Kept:
        return tr("\"%1\" is now the preamp's user profile.").arg(name_);
    case Outcome::Back:
        return tr("Back to the stored user profile; \"%1\" was not stored.").arg(name_);
    case Outcome::Lost:
        return tr("The preamp was disconnected while trying \"%1\". Nothing was stored: the "
                  "preamp's user profile is as it was, and it plays it again when it is "
                  "switched on.")
            .arg(name_);
    case Outcome::Closed:
        return tr("Trying \"%1\" ended: the stored user profile plays again and was not changed.")
            .arg(name_);
    case Outcome::Refused:
        return tr("\"%1\" was not stored.").arg(name_);
    }
    return {};
}

void ProfileTrial::finish(Outcome outcome) {
    active_ = false;
    emit ended(outcome, outcomeText(outcome));
}

} // namespace hpm
