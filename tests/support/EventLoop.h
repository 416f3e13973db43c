// SPDX-FileCopyrightText: 2026 The Harlowe Digital Preamp Manager developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// Runs the event loop until a condition holds or a generous limit passes; deferred
// deletions are carried out on the way, as the main loop would.
#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QEvent>

namespace hpm::test {

template <typename Pred> bool PumpUntil(Pred done, int limitMs = 10000) {
    QDeadlineTimer deadline(limitMs);
    while (!done()) {
        if (deadline.hasExpired()) return false;
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    return true;
}

} // namespace hpm::test
