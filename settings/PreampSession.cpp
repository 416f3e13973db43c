// SPDX-FileCopyrightText: 2026 The Harlowe Digital Preamp Manager developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "PreampSession.h"

#include <algorithm>

#include "clsSettings.h"

namespace hpm {

void PreampSession::ReplaceProfiles() {
    // Clear the target first: it must never outlive the profiles it was taken from.
    ReadbackTarget.reset();
    for (auto& profile : Profiles)
        profile = std::make_shared<clsSettings>(*this);
}

void PreampSession::addWatcher(LineWatcher* w) {
    if (w && std::find(watchers_.begin(), watchers_.end(), w) == watchers_.end())
        watchers_.push_back(w);
}

void PreampSession::removeWatcher(LineWatcher* w) {
    watchers_.erase(std::remove(watchers_.begin(), watchers_.end(), w), watchers_.end());
}

void PreampSession::tellWritten(const std::string& line) const {
    const std::vector<LineWatcher*> now = watchers_;
    for (LineWatcher* w : now)
        if (std::find(watchers_.begin(), watchers_.end(), w) != watchers_.end())
            w->lineWritten(line);
}

void PreampSession::tellReceived(const std::string& line) const {
    const std::vector<LineWatcher*> now = watchers_;
    for (LineWatcher* w : now)
        if (std::find(watchers_.begin(), watchers_.end(), w) != watchers_.end())
            w->lineReceived(line);
}

} // namespace hpm
