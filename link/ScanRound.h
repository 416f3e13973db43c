// SPDX-FileCopyrightText: 2026 The Harlowe Digital Preamp Manager developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The port list that one round of the scan steps through. Asking the system for its ports
// costs far more than a scan step, and a round steps through every number up to its
// highest, most of them past the end of the list. So the list is asked for afresh for
// every number it may hold and at the start of every round (the numbers stop rising), but
// once a round has run past its end, its higher numbers are known to name nothing. A
// device plugged in meanwhile is found in the next round.
#include <QStringList>

namespace hpm {

class ScanRound {
public:
    // The list that port numbers 1..n address now, from fetch(); null when this round has
    // run past its end already.
    template <typename Fetch> const QStringList* listFor(int portNumber, Fetch&& fetch) {
        if (portNumber <= lastNumber_) pastEnd_ = false;
        lastNumber_ = portNumber;
        if (pastEnd_) return nullptr;
        list_ = fetch();
        if (portNumber > list_.size()) pastEnd_ = true;
        return &list_;
    }

private:
    QStringList list_;
    int lastNumber_ = 0;
    bool pastEnd_ = false;
};

} // namespace hpm
