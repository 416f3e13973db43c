// SPDX-FileCopyrightText: 2026 The Harlowe Digital Preamp Manager developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ReadBackOracle.h"

#include "../sim/sim_record.h"
#include "session/PreampSession.h"
#include "settings/ProfileSettings.h"
#include "settings/Requests.h"
#include "sim/SimStore.h"

namespace hpm::test {

// Starts from a new profile of rec's model and copies over only the field groups that a read-back
// with these option bits fills in; every other field keeps the new profile's value.
PreampSettings readBackPart(const PreampSettings& rec, uint8_t options, LineOutReply reply) {
    PreampSession s;
    s.modelImage = rec.model;
    // A session that knows only the model gives what a new profile holds.
    PreampSettings want = ProfileSettings(s).settings();
    want.levels = rec.levels;
    want.bridgeFilt = rec.bridgeFilt;
    want.faceFilt = rec.faceFilt;
    want.brfaFilt = rec.brfaFilt;
    want.micFilt = rec.micFilt;
    want.finalFilt = rec.finalFilt;
    want.svFilters = rec.svFilters;
    // The two codec groups exclude each other. With kOptionAdau1372 only the ADAU1372 fields come
    // from rec; otherwise only the TLV320AIC3254 fields do, matching the group names in
    // differences().
    if (options & kOptionAdau1372) {
        want.adcFlags = rec.adcFlags;
        want.adcLevel = rec.adcLevel;
        want.dacLevel = rec.dacLevel;
        want.pgaFlags = rec.pgaFlags;
    } else {
        want.routing = rec.routing;
        want.adcGain = rec.adcGain;
        want.pgaGain = rec.pgaGain;
        want.dacGain = rec.dacGain;
        want.lineOutGain[0] = rec.lineOutGain[0];
        // With a one-line reply only channel 0 of the line-out gain is read back; channel 1 keeps
        // the new profile's value.
        if (reply == LineOutReply::BothChannels) want.lineOutGain[1] = rec.lineOutGain[1];
    }
    want.battLow = rec.battLow;
    want.battSplit = rec.battSplit;
    want.virtCent = rec.virtCent;
    // Battery limits, tuner values and labels need kOptionExtended, while battLow, battSplit and
    // virtCent are always taken.
    if (options & kOptionExtended) {
        want.battDead = rec.battDead;
        want.battMax = rec.battMax;
        want.tunerPair = rec.tunerPair;
        want.tunerMatch = rec.tunerMatch;
        want.tuneScope = rec.tuneScope;
        want.labels = rec.labels;
    }
    return want;
}

PreampSettings expectedProfile(int p, int model, uint8_t options, LineOutReply reply) {
    // The store seeded for profile p becomes a record through the test's own field table, and that
    // record is then cut down to what the read-back covers.
    return readBackPart(recordFromStore(seedStore(p), uint8_t(model)), options, reply);
}

std::string differences(const PreampSettings& a, const PreampSettings& b) {
    std::string out;
    // Names are joined with ", "; for example, levels and tuner differing gives "levels, tuner,
    // (whole record)".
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
    // The whole-record comparison also catches fields outside the groups above; when only such a
    // field differs, the result is just "(whole record)".
    check(a == b, "(whole record)");
    return out;
}

} // namespace hpm::test
