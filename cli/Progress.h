// SPDX-FileCopyrightText: 2026 The Harlowe Digital Preamp Manager developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// A progress bar on standard error, redrawn in place; only shown on a terminal, so that
// logs and pipes get no control characters.
#include <string>

namespace hpm::cli {

class Progress {
public:
    // enabled: draw at all (the program passes "standard error is a terminal").
    explicit Progress(bool enabled);
    ~Progress();
    Progress(const Progress&) = delete;
    Progress& operator=(const Progress&) = delete;

    // Starts a bar for `total` steps (replacing one still shown).
    void begin(const std::string& label, int total);
    // done of total steps; more than total shows as nearly full until end().
    void update(int done);
    // Wipes the bar, leaving the line empty for what follows.
    void end();

    bool enabled() const { return enabled_; }

private:
    void draw(int permille);

    bool enabled_;
    bool shown_ = false;
    std::string label_;
    int total_ = 1;
    int lastDrawn_ = -1;
};

} // namespace hpm::cli
