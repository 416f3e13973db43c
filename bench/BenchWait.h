// SPDX-FileCopyrightText: 2026 The Harlowe Digital Preamp Manager developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// Waiting in a bench as the program's own event loop waits.
#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QEventLoop>
#include <QTimer>

namespace hpm::bench {

// Runs the event loop until done() or `ms` have passed, sleeping between events.
// processEvents with a time limit never sleeps (Qt drops WaitForMoreEvents there): a bench
// that waited that way would spin and take a core from the simulator that has to answer
// it, which neither the program nor a bare client does.
template <typename F> bool WaitFor(F done, int ms) {
    QDeadlineTimer deadline(ms);
    QTimer wake; // wakes the wait now and then to look at the deadline
    wake.start(10);
    while (!done() && !deadline.hasExpired())
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    return done();
}

} // namespace hpm::bench
