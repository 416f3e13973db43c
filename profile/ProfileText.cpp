// SPDX-FileCopyrightText: 2026 The Harlowe Digital Preamp Manager developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "profile/ProfileText.h"

#include "common/NumberText.h"
#include "session/ReadBack.h"
#include "settings/ProfileHost.h"
#include "settings/ProfileSettings.h"

#include <algorithm>

namespace hpm::cli {

namespace {

// The command for a channel-indexed value: "set battlow 1,3.4".
std::string Indexed(const char* head, int i, double v) {
    return std::string("set ") + head + " " + IntText(i) + "," + NumberText(v) + "\n";
}

std::string Adau1372(const PreampSettings& r) {
    std::string out;
    for (int i = 0; i < 3; ++i)
        out += Indexed("codec adclev", i, r.adcLevel[i]);
    out += "set codec adcen " + IntText(r.adcFlags & 0x0F) + "\n";
    out += "set codec micbias " + IntText(r.adcFlags >> 4) + "\n";
    out += "set codec daclev " + IntText(r.dacLevel) + "\n";
    out += "set codec pgaen " + IntText(r.pgaFlags & 0x0F) + "\n";
    out += "set codec pga10+ " + IntText(r.pgaFlags >> 4) + "\n";
    return out;
}

// The record keeps the ADC, PGA and DAC gains as twice the number of the command.
std::string Tlv320aic3254(const PreampSettings& r) {
    std::string out;
    for (int i = 0; i < 2; ++i) {
        out += Indexed("codec route", i, r.routing[i]);
        out += Indexed("codec adcgain", i, r.adcGain[i] / 2);
        out += Indexed("codec pgagain", i, r.pgaGain[i] / 2);
    }
    out += Indexed("codec dacgain", 0, r.dacGain / 2);
    for (int i = 0; i < 2; ++i)
        out += Indexed("codec logain", i, r.lineOutGain[i]);
    return out;
}

std::string Extended(const PreampSettings& r) {
    std::string out;
    for (int i = 0; i < 2; ++i)
        out += Indexed("battdead", i, r.battDead[i]);
    for (int i = 0; i < 2; ++i)
        out += Indexed("battmax", i, r.battMax[i]);
    out += "set tunerpair " + IntText(r.tunerPair) + "\n";
    out += "set tunermatch " + IntText(r.tunerMatch) + "\n";
    out += "set tunescope " + NumberText(r.tuneScope) + "\n";
    for (int n = 1; n <= 2; ++n) {
        // The preamp pads a label with blanks; the command needs none.
        std::string label = r.labels[n - 1];
        label.erase(label.find_last_not_of(' ') + 1);
        out += "set label " + IntText(n) + " " + label + "\n";
    }
    return out;
}

} // namespace

std::string ProfileSetLines(const PreampSettings& rec, uint8_t options) {
    ProfileHost host; // no link: the builders only read the record
    ProfileSettings settings(host);
    settings.replaceSettings(rec);
    std::string out = settings.allSettingsText();
    out.erase(std::remove(out.begin(), out.end(), '\r'), out.end());

    out += "set virtcent " + NumberText(rec.virtCent) + "\n";
    out += (options & kOptionAdau1372) ? Adau1372(rec) : Tlv320aic3254(rec);
    for (int i = 0; i < 2; ++i)
        out += Indexed("battlow", i, rec.battLow[i]);
    out += "set battsplit " + NumberText(rec.battSplit) + "\n";
    if (options & kOptionExtended) out += Extended(rec);
    return out;
}

} // namespace hpm::cli
