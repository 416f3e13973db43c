// SPDX-FileCopyrightText: 2026 The Harlowe Digital Preamp Manager developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "RecordingSession.h"

namespace hpm::test {

// For example, "a\r\nb" gives {"a","b"} and "a\n\nb\n" gives {"a","","b"}. A trailing LF adds no
// empty line, and empty text gives none.
std::vector<std::string> SplitLines(const std::string& text) {
    std::vector<std::string> out;
    std::string cur;
    for (char c : text) {
        if (c == '\r') continue;
        if (c == '\n') {
            out.push_back(cur);
            cur.clear();
        } else {
            cur += c;
        }
    }
    if (!cur.empty()) out.push_back(cur);
    return out;
}

RecordingSession::RecordingSession() {
    // Each send also records readBackPending at that moment, so sent and pendingAtSend stay the
    // same length and line up index by index.
    session.send = [this](const std::string& t) {
        sent.push_back(t);
        pendingAtSend.push_back(session.readBackPending);
    };
    session.showMessage = [this](const std::string& title, const std::string& text) {
        messages.push_back({title, text});
    };
}

// Delegating installs the same recording seams; only the model differs.
RecordingSession::RecordingSession(uint8_t model) : RecordingSession() {
    session.modelImage = model;
}

// A text holding several lines is split, so the result can be longer than sent.
std::vector<std::string> RecordingSession::lines() const {
    std::vector<std::string> out;
    for (const std::string& t : sent) {
        const std::vector<std::string> some = SplitLines(t);
        out.insert(out.end(), some.begin(), some.end());
    }
    return out;
}

// Only the records are emptied; the seams stay installed.
void RecordingSession::clear() {
    sent.clear();
    pendingAtSend.clear();
    messages.clear();
}

} // namespace hpm::test
