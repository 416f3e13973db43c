// SPDX-FileCopyrightText: 2026 The Harlowe Digital Preamp Manager developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "PreampSession.h"

#include "ProfileSettings.h"

namespace hpm {

void PreampSession::replaceProfiles() {
    // Clear the target first: it must never outlive the profiles it was taken from.
    readBackTarget.reset();
    for (auto& profile : profiles)
        profile = std::make_shared<ProfileSettings>(*this);
}

} // namespace hpm
