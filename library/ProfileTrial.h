// SPDX-FileCopyrightText: 2026 The Harlowe Digital Preamp Manager developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// Trying a library profile on the preamp before storing it. The preamp is sent only the
// fields in which the tried profile differs from what it plays, as live changes, never
// "saveall": its stored user profile stays as it was until the player keeps the tried
// one. A/B switches between the two, each switch again sending only what differs.
#include "settings/PreampSettings.h"

#include <QByteArray>
#include <QObject>
#include <QString>

#include <string>

namespace hpm {

struct PreampSession;

class ProfileTrial : public QObject {
    Q_OBJECT
public:
    enum class Playing { Stored, Tried };
    enum class Outcome { Kept, Back, Lost, Closed, Refused };
    Q_ENUM(Playing)
    Q_ENUM(Outcome)

    // The stored side is the session's user profile as it stands now; the tried side is
    // the profile file's bytes as read when the trial began, taken as loading them would
    // take them (a profile of the other model keeps the preamp's bridge+face and
    // microphone group). Keep stores those bytes: whatever happens to the file meanwhile,
    // what is stored is what was heard.
    ProfileTrial(PreampSession& session, QString name, QByteArray profileBytes,
                 QObject* parent = nullptr);

    // Starts playing the tried profile. False (and nothing sent) without a user profile
    // on a connected preamp.
    bool start();
    // A/B: plays the other side. Returns the number of lines sent.
    int toggle();
    // Sends the stored values again and ends the trial.
    void back();
    // Stores the tried profile as the user profile with the steps of Load Profile (the
    // file's checks on the tried bytes, then every value and "saveall"). False when they
    // are refused; the trial then goes on.
    bool keep();
    // The connection is gone: nothing more can be sent, nothing was stored.
    void connectionLost();
    // The window that ran the trial closes: the stored values are sent again when the
    // preamp is still there.
    void close();

    bool active() const { return active_; }
    Playing playing() const { return playing_; }
    const QString& name() const { return name_; }
    const PreampSettings& stored() const { return stored_; }
    const PreampSettings& tried() const { return tried_; }
    // The lines the last start, switch or back sent.
    const std::string& lastSent() const { return lastSent_; }

    // What the player is told when the trial ends this way.
    QString outcomeText(Outcome outcome) const;

signals:
    void switched(ProfileTrial::Playing playing);
    void ended(ProfileTrial::Outcome outcome, const QString& message);

private:
    int play(Playing side);
    void finish(Outcome outcome);

    PreampSession& session_;
    QString name_;
    QByteArray bytes_;
    PreampSettings stored_;
    PreampSettings tried_;
    Playing playing_ = Playing::Stored;
    bool active_ = false;
    std::string lastSent_;
};

} // namespace hpm
