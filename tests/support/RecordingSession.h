// SPDX-FileCopyrightText: 2026 The Harlowe Digital Preamp Manager developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// A session whose seams record instead of talking to a preamp or a screen.
#include "session/PreampSession.h"

#include <cstdint>
#include <string>
#include <vector>

namespace hpm::test {

// The lines as the link writes text: CRs dropped, one line per LF, a last line without LF
// still a line.
std::vector<std::string> SplitLines(const std::string& text);

struct ShownMessage {
    std::string title;
    std::string text;
};

struct RecordingSession {
    PreampSession session;
    std::vector<std::string> sent;   // each text the settings model sent, as it was given
    std::vector<bool> pendingAtSend; // readBackPending as each text was queued
    std::vector<ShownMessage> messages;

    // The session's model stays unknown (0).
    RecordingSession();
    explicit RecordingSession(uint8_t model);
    RecordingSession(const RecordingSession&) = delete;
    RecordingSession& operator=(const RecordingSession&) = delete;

    // Everything sent, line by line as the link would write it.
    std::vector<std::string> lines() const;
    void clear();
};

} // namespace hpm::test
