// SPDX-FileCopyrightText: 2026 The Harlowe Digital Preamp Manager developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "settings/ProfileSettings.h"

#include "common/Scramble.h"

namespace hpm {

ProfileSettings::ProfileSettings(ProfileHost& host) : host_(host) {
    // A new profile reads back as unsigned until a signed file is loaded into it.
    rec_.signature = UnsignedProfileMarker();
    rec_.model = host.modelImage;
}

// The bindings only refer to the dialog's controls: nothing to release but the
// references themselves, and nothing is sent or saved.
ProfileSettings::~ProfileSettings() = default;

} // namespace hpm
