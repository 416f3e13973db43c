// SPDX-FileCopyrightText: 2026 The Harlowe Digital Preamp Manager developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The state shared between the preamp connection, the window and the settings model,
// owned by the preamp connection and passed by reference. Tests build one with lambdas.
#include <QObject>
#include <QString>
#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

namespace hpm {

class ProfileSettings;

// Every line the link writes and every line it receives, told to whoever connects (the
// traffic view, the check of an Apply with the preamp, the read-back's progress). The
// preamp connection emits them; watchers never send from these calls.
class LineTraffic : public QObject {
    Q_OBJECT
signals:
    void lineWritten(const std::string& line);
    void lineReceived(const std::string& line);
};

// Why the preamp is asked to store a profile, kept with the snapshot of what it held
// before: the kind of step and what it names (the editor, the file, the library entry).
struct StoreCause {
    enum class Kind { Apply, Load, LoadFactory, Keep, Restore, PutBack };
    Kind kind = Kind::Apply;
    QString detail;

    // In the player's words: "Apply in Tone Controls", "Load Profile club.pmprf".
    QString text() const;
    // The word a file keeps for the kind (never translated), and back.
    static const char* key(Kind kind);
    static bool fromKey(const QString& key, Kind& kind);
};

struct PreampSession {
    // 0 factory profile, 1 user profile, 2 working copy edited by the dialogs.
    std::array<std::shared_ptr<ProfileSettings>, 3> profiles;
    uint8_t activeProfile = 0;
    bool readBackPending = false;
    std::shared_ptr<ProfileSettings> readBackTarget; // receives the preamp's settings lines
    // Whether the last read-back of profile 0 and 1 had every reply of its list, each in
    // range: only then does its record say what the preamp holds.
    std::array<bool, 2> readBackWhole{};
    uint8_t modelImage = 0;                          // 0 unknown, 2 two-way, 3 three-way
    std::string preampIdText;
    uint8_t preampOptions = 0;
    bool micMixMode = false;
    bool factoryMode = false;

    // Seams to the outside world, set by the preamp connection.
    std::function<void(const std::string&)> send; // queue command text on the link
    std::function<void(const std::string& title, const std::string& text)> showMessage;
    LineTraffic traffic;
    // Asked before anything of a store into profile 0 (factory) or 1 (user) is sent:
    // empty to go on, or why the store must not be made, in one line for the player. The
    // store guard makes sure here that what the preamp holds is kept before it is lost.
    std::function<QString(int profile, const StoreCause& cause)> beforeStore;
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

    void transmit(const std::string& text) const {
        if (send) send(text);
    }
    QString secureStore(int profile, const StoreCause& cause) const {
        return beforeStore ? beforeStore(profile, cause) : QString();
    }

    // Three fresh profiles (model = modelImage). The read-back target is cleared with
    // them, so it never points at a profile that is no longer in use.
    void replaceProfiles();
};

} // namespace hpm
