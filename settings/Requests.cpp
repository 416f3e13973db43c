// SPDX-FileCopyrightText: 2026 The Harlowe Digital Preamp Manager developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "settings/Requests.h"

#include "common/NumberText.h"

namespace hpm {

namespace {

// Adds 11 requests: the ADC and PGA levels of channels 0 to 2, alternating per channel, then five
// queries that take no channel.
void addAdau1372(std::vector<std::string>& out) {
    for (int k = 0; k <= 2; ++k) {
        out.push_back("get codec adclev " + IntText(k));
        out.push_back("get codec pgalev " + IntText(k));
    }
    for (const char* c : {"get codec adcen", "get codec pgaen", "get codec daclev",
                          "get codec micbias", "get codec pga10+"})
        out.emplace_back(c);
}

void addTlv320aic3254(std::vector<std::string>& out) {
    // Each prefix ends in a space, so the channel number joins it directly, as in "get codec route
    // 0".
    static const char* const perChannel[] = {"get codec route ",
                                             "get codec adcgain ",
                                             "get codec pgagain ",
                                             "get codec agc enable ",
                                             "get codec agc target ",
                                             "get codec agc gainhyst ",
                                             "get codec agc hysteresis ",
                                             "get codec agc noisethresh ",
                                             "get codec agc maxgain ",
                                             "get codec agc attacksetting ",
                                             "get codec agc attackscale ",
                                             "get codec agc decaysetting ",
                                             "get codec agc decayscale ",
                                             "get codec agc noisedebounce ",
                                             "get codec agc signaldebounce "};
    // All fifteen of channel 0's requests come before channel 1's, giving 30; the eight requests
    // below bring the total to 38.
    for (int k = 0; k <= 1; ++k)
        for (const char* c : perChannel)
            out.push_back(c + IntText(k));
    for (const char* c :
         {"get codec dacgain", "get codec logain", "get codec drc enable",
          "get codec drc thresholdcontrol", "get codec drc hysteresiscontrol", "get codec drc hold",
          "get codec drc attackrate", "get codec drc decayrate"})
        out.emplace_back(c);
}

} // namespace

// Appends the low request, then the high one, for one slot: slot 3 gives "get level 3l" and then
// "get level 3h".
void AddLevelRequests(std::vector<std::string>& out, int slot) {
    const std::string n = IntText(slot);
    out.push_back("get level " + n + "l");
    out.push_back("get level " + n + "h");
}

// The set and position are joined by a comma, and each letter adds one request: set 2, position 4
// gives "get filter 2,4t" through "get filter 2,4d".
void AddFilterRequests(std::vector<std::string>& out, int set, int position) {
    const std::string head = "get filter " + IntText(set) + "," + IntText(position);
    for (const char* letter : {"t", "f", "q", "d"})
        out.push_back(head + letter);
}

// Two requests for one svfilt index, f before q: filter 3 gives "get svfilt 3f" and then "get
// svfilt 3q".
void AddSvFilterRequests(std::vector<std::string>& out, int filter) {
    const std::string n = IntText(filter);
    out.push_back("get svfilt " + n + "f");
    out.push_back("get svfilt " + n + "q");
}

// Ten requests per slot: its level pair, then positions 0 and 4 of the filter set with the same
// number. The ten for first come before the ten for second, and equal arguments repeat them.
std::vector<std::string> MixRequests(int first, int second) {
    std::vector<std::string> out;
    for (int n : {first, second}) {
        AddLevelRequests(out, n);
        AddFilterRequests(out, n, 0);
        AddFilterRequests(out, n, 4);
    }
    return out;
}

std::vector<std::string> ProfileValueRequests() {
    std::vector<std::string> out;
    // 16 level, 96 filter and 6 svfilt requests make 118. The reserve fits the longest read-back:
    // 118 + 38 TLV codec + 4 + 13 extended = 173.
    out.reserve(173);
    for (int i = 0; i <= 7; ++i)
        AddLevelRequests(out, i);
    // Filter sets 0..3 have five positions, the final set four; the position varies fastest.
    for (int i = 0; i <= 4; ++i) {
        // Only set 4 has four positions, so there are 4×5×4 + 4×4 = 96 filter requests.
        const int positions = i < 4 ? 5 : 4;
        for (int k = 0; k < positions; ++k)
            AddFilterRequests(out, i, k);
    }
    for (int k = 0; k <= 2; ++k)
        AddSvFilterRequests(out, k);
    return out;
}

// Exactly one codec list follows the profile values: the ADAU1372 one when its bit is set,
// otherwise the TLV320AIC3254 one. The four requests after it are added whatever the options are.
std::vector<std::string> ReadBackCommands(uint8_t options) {
    std::vector<std::string> out = ProfileValueRequests();
    if (options & kOptionAdau1372)
        addAdau1372(out);
    else
        addTlv320aic3254(out);
    for (const char* c : {"get battlow 0", "get battlow 1", "get battsplit", "get virtcent"})
        out.emplace_back(c);
    // The extended bit adds 13 requests: the nine named ones, then svfilt 3 and 4, which follow 0
    // to 2 only in this case.
    if (options & kOptionExtended) {
        for (const char* c :
             {"get battdead 0", "get battdead 1", "get battmax 0", "get battmax 1", "get tunerpair",
              "get tunermatch", "get tunescope", "get label 1", "get label 2"})
            out.emplace_back(c);
        for (int k = 3; k <= 4; ++k)
            AddSvFilterRequests(out, k);
    }
    return out;
}

} // namespace hpm
