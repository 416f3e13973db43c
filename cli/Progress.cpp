// SPDX-FileCopyrightText: 2026 The Harlowe Digital Preamp Manager developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "cli/Progress.h"

#include <algorithm>
#include <cstdio>

namespace hpm::cli {

namespace {
constexpr int kBarWidth = 30;
}

Progress::Progress(bool enabled) : enabled_(enabled) {}

Progress::~Progress() {
    end();
}

void Progress::begin(const std::string& label, int total) {
    end();
    label_ = label;
    total_ = std::max(1, total);
    lastDrawn_ = -1;
    update(0);
}

void Progress::update(int done) {
    if (!enabled_ || label_.empty()) return;
    // A step count only estimates the work: the bar stays short of full until it is done.
    const int permille = std::clamp(done * 1000 / total_, 0, 990);
    if (permille / 10 != lastDrawn_ / 10 || lastDrawn_ < 0) draw(permille);
}

void Progress::draw(int permille) {
    const int filled = permille * kBarWidth / 1000;
    std::fprintf(stderr, "\r%s [%s%s] %3d%%", label_.c_str(), std::string(filled, '#').c_str(),
                 std::string(kBarWidth - filled, '.').c_str(), permille / 10);
    std::fflush(stderr);
    lastDrawn_ = permille;
    shown_ = true;
}

void Progress::end() {
    if (shown_) {
        const std::string blank(label_.size() + kBarWidth + 8, ' ');
        std::fprintf(stderr, "\r%s\r", blank.c_str());
        std::fflush(stderr);
    }
    shown_ = false;
    label_.clear();
}

} // namespace hpm::cli
