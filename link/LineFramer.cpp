// SPDX-FileCopyrightText: 2026 The Harlowe Digital Preamp Manager developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "link/LineFramer.h"

#include <algorithm>

namespace hpm {

void RemoveLineEnds(std::string& s) {
    s.erase(std::remove_if(s.begin(), s.end(), [](char c) { return c == '\r' || c == '\n'; }),
            s.end());
}

// A peer that never sends an LF must not make the buffer grow without end, so a line that
// outgrows kMaxLineLength is skipped up to its LF. It is not handed on (cut short it could
// read as a different command), but it still comes out as a line.
std::optional<LineFramer::Line> LineFramer::takeLine() {
    const auto lf = buffer_.find('\n');
    if (lf == std::string::npos) {
        if (skipping_ || buffer_.size() > kMaxLineLength) {
            buffer_.clear();
            skipping_ = true;
        }
        return std::nullopt;
    }
    Line line;
    line.tooLong = skipping_ || lf > kMaxLineLength;
    if (!line.tooLong) {
        line.text = buffer_.substr(0, lf);
        RemoveLineEnds(line.text);
    }
    buffer_.erase(0, lf + 1);
    skipping_ = false;
    return line;
}

void LineFramer::clear() {
    buffer_.clear();
    skipping_ = false;
}

} // namespace hpm
