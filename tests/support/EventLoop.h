// SPDX-FileCopyrightText: 2026 The Harlowe Digital Preamp Manager developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The one wait of the tests.
#include <functional>

namespace hpm::test {

// A limit for a stuck run, not a measure: the machine is shared, and a passing run never
// comes near it.
constexpr int kWaitMs = 120000;

// Runs the event loop until done() holds; false when limitMs passed first. Each event is
// handled as it arrives and nothing sleeps, so a link runs at its peer's pace; deferred
// deletions are carried out on the way, as the main loop would. done() is asked again
// after every event and at least every 50 ms, so a condition that no event announces (a
// file another process writes) is seen too.
bool WaitUntil(const std::function<bool()>& done, int limitMs = kWaitMs);

} // namespace hpm::test
