// SPDX-FileCopyrightText: 2026 The Harlowe Digital Preamp Manager developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// Shared by the read-back tests against the simulator: what each profile must hold
// afterwards, and a wait that runs the event loop.
#include "../sim/sim_record.h"
#include "PreampSession.h"
#include "PreampSettings.h"
#include "PreampSim.h"
#include "ReadBack.h"
#include "clsSettings.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QEventLoop>
#include <QTimer>
#include <functional>
#include <string>

namespace hpm::test {

constexpr int kWaitMs = 120000; // a limit for a stuck run, not a measure: the machine is shared

// Runs the event loop until done() holds. Unlike a wait that sleeps between looks, every
// reply is handled as soon as it arrives, so the link runs at the simulator's pace.
inline bool waitUntil(const std::function<bool()>& done, int timeoutMs = kWaitMs) {
    const QDeadlineTimer deadline(timeoutMs);
    QTimer wake; // wakes the loop now and then to look at the deadline
    wake.start(100);
    while (!done()) {
        if (deadline.hasExpired()) return false;
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    }
    return true;
}

// A fresh profile with every value the read-back asks for taken from the simulator's
// profile p; the others keep the values of a new profile.
inline PreampSettings expectedProfile(int p, int model, uint8_t options) {
    PreampSession s;
    s.ModelImage = uint8_t(model);
    const clsSettings fresh(s);
    PreampSettings want = fresh.Settings();
    const PreampSettings seed = recordFromStore(seedStore(p), uint8_t(model));
    want.levels = seed.levels;
    want.bridgeFilt = seed.bridgeFilt;
    want.faceFilt = seed.faceFilt;
    want.brfaFilt = seed.brfaFilt;
    want.micFilt = seed.micFilt;
    want.finalFilt = seed.finalFilt;
    want.svFilters = seed.svFilters;
    if (options & kOptionAdau1372) {
        want.adcFlags = seed.adcFlags;
        want.adcLevel = seed.adcLevel;
        want.dacLevel = seed.dacLevel;
        want.pgaFlags = seed.pgaFlags;
    } else {
        want.routing = seed.routing;
        want.adcGain = seed.adcGain;
        want.pgaGain = seed.pgaGain;
        want.dacGain = seed.dacGain;
        want.lineOutGain = seed.lineOutGain;
    }
    want.battLow = seed.battLow;
    want.battSplit = seed.battSplit;
    want.virtCent = seed.virtCent;
    if (options & kOptionExtended) {
        want.battDead = seed.battDead;
        want.battMax = seed.battMax;
        want.tunerPair = seed.tunerPair;
        want.tunerMatch = seed.tunerMatch;
        want.tuneScope = seed.tuneScope;
        want.labels = seed.labels;
    }
    return want;
}

// Names of the field groups in which two records differ.
inline std::string differences(const PreampSettings& a, const PreampSettings& b) {
    std::string out;
    auto check = [&](bool same, const char* name) {
        if (!same) out += std::string(out.empty() ? "" : ", ") + name;
    };
    check(a.levels == b.levels, "levels");
    check(a.bridgeFilt == b.bridgeFilt, "bridgeFilt");
    check(a.faceFilt == b.faceFilt, "faceFilt");
    check(a.brfaFilt == b.brfaFilt, "brfaFilt");
    check(a.micFilt == b.micFilt, "micFilt");
    check(a.finalFilt == b.finalFilt, "finalFilt");
    check(a.svFilters == b.svFilters, "svFilters");
    check(a.virtCent == b.virtCent, "virtCent");
    check(a.adcFlags == b.adcFlags && a.adcLevel == b.adcLevel && a.dacLevel == b.dacLevel &&
              a.pgaFlags == b.pgaFlags,
          "ADAU1372 codec");
    check(a.routing == b.routing && a.adcGain == b.adcGain && a.pgaGain == b.pgaGain &&
              a.dacGain == b.dacGain && a.lineOutGain == b.lineOutGain,
          "TLV320AIC3254 codec");
    check(a.battLow == b.battLow && a.battSplit == b.battSplit, "battery");
    check(a.battDead == b.battDead && a.battMax == b.battMax, "battery limits");
    check(a.tunerPair == b.tunerPair && a.tunerMatch == b.tunerMatch && a.tuneScope == b.tuneScope,
          "tuner");
    check(a.labels == b.labels, "labels");
    check(a == b, "(whole record)");
    return out;
}

} // namespace hpm::test
