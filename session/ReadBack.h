// SPDX-FileCopyrightText: 2026 The Harlowe Digital Preamp Manager developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// Asks the preamp for every setting of the profile it runs.
#include "settings/Requests.h"

namespace hpm {

struct PreampSession;

// Queues the whole list on the link in one call, before any reply is handled, so the
// link sends the requests back to back.
void ReadBackSettings(PreampSession& session);

} // namespace hpm
