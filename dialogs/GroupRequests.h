// SPDX-FileCopyrightText: 2026 The Harlowe Digital Preamp Manager developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The "get" requests of a group's fields, in the read-back's own words.
#include <string>
#include <vector>

namespace hpm {

inline void AddLevelRequests(std::vector<std::string>& out, int slot) {
    const std::string n = std::to_string(slot);
    out.push_back("get level " + n + "l");
    out.push_back("get level " + n + "h");
}

inline void AddFilterRequests(std::vector<std::string>& out, int set, int position) {
    for (char letter : {'t', 'f', 'q', 'd'})
        out.push_back("get filter " + std::to_string(set) + "," + std::to_string(position) +
                      letter);
}

inline void AddSvFilterRequests(std::vector<std::string>& out, int filter) {
    out.push_back("get svfilt " + std::to_string(filter) + "f");
    out.push_back("get svfilt " + std::to_string(filter) + "q");
}

// A mix group: for each source its level and its filters at knob positions 0 and 4.
inline std::vector<std::string> MixRequests(int first, int second) {
    std::vector<std::string> out;
    for (int n : {first, second}) {
        AddLevelRequests(out, n);
        AddFilterRequests(out, n, 0);
        AddFilterRequests(out, n, 4);
    }
    return out;
}

} // namespace hpm
