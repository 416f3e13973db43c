// SPDX-FileCopyrightText: 2026 The Harlowe Digital Preamp Manager developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// Which song of a set list a MIDI Program Change picks: on the chosen channel (or any),
// program `firstProgram` picks the first song, the next program the second, and so on.
// With the defaults, Program Change 0 picks song 1, as foot controllers count from 0.
namespace hpm {

struct ProgramMap {
    int channel = 0;      // 1 to 16; 0 hears every channel
    int firstProgram = 0; // 0 to 127

    // The song's index (0-based) for a Program Change, or -1 when it is for another
    // channel or names no song of `songCount`.
    int songFor(int messageChannel, int program, int songCount) const {
        if (channel != 0 && messageChannel != channel) return -1;
        const int index = program - firstProgram;
        return index >= 0 && index < songCount ? index : -1;
    }
};

} // namespace hpm
