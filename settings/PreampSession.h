// SPDX-FileCopyrightText: 2026 The Harlowe Digital Preamp Manager developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The state shared between the main window, the link handlers and the settings model,
// owned by the main window and passed by reference. Tests build one with lambdas.
#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace hpm {

class clsSettings;

// Sees every line the link writes and every line it receives (the traffic view, the check
// of an Apply with the preamp). Watchers never send from these calls.
class LineWatcher {
public:
    virtual ~LineWatcher() = default;
    virtual void lineWritten(const std::string& line) = 0;
    virtual void lineReceived(const std::string& line) = 0;
};

struct PreampSession {
    // 0 factory profile, 1 user profile, 2 working copy edited by the dialogs.
    std::array<std::shared_ptr<clsSettings>, 3> Profiles;
    uint8_t ActiveProfile = 0;
    bool ReadbackPending = false;
    std::shared_ptr<clsSettings> ReadbackTarget; // receives the preamp's settings lines
    uint8_t ModelImage = 0;                      // 0 unknown, 2 two-way, 3 three-way
    std::string PreampIdText;
    uint8_t PreampOptions = 0;
    bool MicMixMode = false;
    bool FactoryMode = false;

    // Seams to the outside world.
    std::function<void(const std::string&)> send; // queue command text on the link
    std::function<void()> readbackFinished;       // show and enable the model's plate
    std::function<void(const std::string& title, const std::string& text)> showMessage;

    void Transmit(const std::string& text) const {
        if (send) send(text);
    }

    // The link's traffic, told to every watcher. A watcher may come or go while it is told.
    void addWatcher(LineWatcher* w);
    void removeWatcher(LineWatcher* w);
    bool hasWatchers() const { return !watchers_.empty(); }
    void tellWritten(const std::string& line) const;
    void tellReceived(const std::string& line) const;

    // Three fresh profiles (model = ModelImage). The read-back target is cleared with
    // them, so it never points at a profile that is no longer in use.
    void ReplaceProfiles();

private:
    std::vector<LineWatcher*> watchers_;
};

} // namespace hpm
