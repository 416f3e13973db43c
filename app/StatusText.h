// SPDX-FileCopyrightText: 2026 The Harlowe Digital Preamp Manager developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The preamp's status fields in the information frame's words: a peak as its level in dB,
// usage in percent, the battery in volts.
#include "session/MessageRouter.h"

#include <QString>
#include <optional>

namespace hpm {

// The label's text for a field's number, or nothing when the number has no such reading (a
// negative peak has no level): the label then keeps its last one.
std::optional<QString> StatusFieldText(StatusField field, double value);

} // namespace hpm
