// SPDX-FileCopyrightText: 2026 The Harlowe Digital Preamp Manager developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The line channel: cuts the bytes that arrive from the preamp into lines, once, for the
// whole program. A line ends at its LF; its CRs and LF are taken away.
#include <cstddef>
#include <optional>
#include <string>

namespace hpm {

class LineFramer {
public:
    // Longest line (characters before its LF, CRs included) that is handed on; a longer
    // one is dropped whole but still comes out (as tooLong), since it answers a request.
    static constexpr std::size_t kMaxLineLength = 32766;

    struct Line {
        bool tooLong = false;
        std::string text; // empty when tooLong
    };

    void append(const std::string& bytes) { buffer_ += bytes; }
    // The next whole line, taken out of the buffer before the caller sees it: a handler
    // that lets events run may append more while the caller still holds this line.
    std::optional<Line> takeLine();
    // Forgets a line begun (the connection it belonged to is gone).
    void clear();
    // Characters held for a line whose LF has not arrived yet.
    std::size_t buffered() const { return buffer_.size(); }

private:
    std::string buffer_;
    // True while the characters of an over-long line are being skipped up to its LF.
    bool skipping_ = false;
};

// Takes every CR and LF out of s.
void RemoveLineEnds(std::string& s);

} // namespace hpm
