// SPDX-FileCopyrightText: 2026 The Harlowe Digital Preamp Manager developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// What a profile (ProfileSettings) needs of the connection that holds it: where its command
// text goes, where a refusal is told, whom a store asks first, the connected model and the
// read-back flag a factory load raises. The connection's record (session/PreampSession.h)
// is one; a profile used only for its builders or its parser takes a bare one.
#include "settings/StoreCause.h"

#include <QString>
#include <cstdint>
#include <functional>
#include <string>

namespace hpm {

struct ProfileHost {
    uint8_t modelImage = 0; // 0 unknown, 2 two-way, 3 three-way
    bool readBackPending = false;

    // Seams to the outside world, set by the preamp connection.
    std::function<void(const std::string&)> send; // queue command text on the link
    std::function<void(const std::string& title, const std::string& text)> showMessage;
    // Asked before anything of a store into profile 0 (factory) or 1 (user) is sent:
    // empty to go on, or why the store must not be made, in one line for the player. The
    // store guard makes sure here that what the preamp holds is kept before it is lost.
    std::function<QString(int profile, const StoreCause& cause)> beforeStore;

    void transmit(const std::string& text) const {
        if (send) send(text);
    }
    QString secureStore(int profile, const StoreCause& cause) const {
        return beforeStore ? beforeStore(profile, cause) : QString();
    }
};

} // namespace hpm
