// SPDX-FileCopyrightText: 2026 The Harlowe Digital Preamp Manager developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "session/PreampSession.h"

#include "settings/ProfileSettings.h"

#include <memory>

namespace hpm {

void PreampSession::replaceProfiles() {
    // Clear the target first: it must never outlive the profiles it was taken from.
    readBackTarget.reset();
    readBackWhole = {};
    for (auto& profile : profiles)
        profile = std::make_shared<ProfileSettings>(*this);
}

} // namespace hpm
