// SPDX-FileCopyrightText: 2026 The Harlowe Digital Preamp Manager developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The record of one conversation with a preamp: its three profiles, what it reported of
// itself, the read-back's flags and the traffic. Owned by the preamp connection and passed
// by reference to the window, the command line and the library; tests build one with
// lambdas. What a profile itself needs of it is its base, ProfileHost (settings/).
#include "settings/ProfileHost.h"

#include <QObject>
#include <QString>
#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

namespace hpm {

class ProfileSettings;

// Which way a line went over the link.
enum class LineDirection { Sent, Received };

// Every line the link writes and every line it receives, told to whoever connects (the
// traffic view, the check of an Apply with the preamp, the store guard, the stage). A
// received line is told once the routing has handled it. The preamp connection emits it;
// watchers never send from this call.
class LineTraffic : public QObject {
    Q_OBJECT
public:
    // Hands each line to `sent` or `received` by its direction, while `context` lives.
    template <typename Sent, typename Received>
    QMetaObject::Connection follow(const QObject* context, Sent sent, Received received) {
        return connect(this, &LineTraffic::line, context,
                       [sent, received](LineDirection direction, const std::string& text) {
                           if (direction == LineDirection::Sent)
                               sent(text);
                           else
                               received(text);
                       });
    }

signals:
    void line(hpm::LineDirection direction, const std::string& text);
};

// The profiles' host (the send seam, the message seam, the store guard's question, the
// model and the read-back flag) is the base; the rest is the connection's own.
struct PreampSession : ProfileHost {
    // 0 factory profile, 1 user profile, 2 working copy edited by the dialogs.
    std::array<std::shared_ptr<ProfileSettings>, 3> profiles;
    uint8_t activeProfile = 0;
    std::shared_ptr<ProfileSettings> readBackTarget; // receives the preamp's settings lines
    // Whether the last read-back of profile 0 and 1 had every reply of its list, each in
    // range: only then does its record say what the preamp holds.
    std::array<bool, 2> readBackWhole{};
    std::string preampIdText;
    uint8_t preampOptions = 0;
    bool micMixMode = false;
    bool factoryMode = false;

    // Every line in and out, told by the preamp connection.
    LineTraffic traffic;
    // Reads profile 0 or 1 back alone, waiting for the preamp (its owner's event loop
    // runs meanwhile, without the player's input), and leaves the working copy as it is:
    // empty when the profile's record now holds every value in range, or why not, in a
    // few words. Set by the preamp connection.
    std::function<QString(int profile)> readProfileNow;
    // Makes sure, ahead of a store into profile 0 or 1, that what the preamp holds there is
    // known, reading it back if need be (`beforeReading` runs first, to put back what the
    // preamp should play while it is read): empty when known, otherwise why the store
    // cannot be made. Set by the store guard; a step that plays something over the stored
    // profile (a trial) asks before its store.
    std::function<QString(int profile, const std::function<void()>& beforeReading)> learnHeld;

    // Three fresh profiles (model = modelImage). The read-back target is cleared with
    // them, so it never points at a profile that is no longer in use.
    void replaceProfiles();
};

} // namespace hpm
