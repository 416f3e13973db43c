// SPDX-FileCopyrightText: 2026 The Harlowe Digital Preamp Manager developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// What the program sets for its whole process at start, before any window exists.

namespace hpm {

// A write past the file-size limit (`ulimit -f`) raises SIGXFSZ, whose default action
// ends the process on the spot, before the save can report anything. Ignored, the write
// fails with "File too large" and the save's error box tells the user; the old file stays.
void PrepareProcess();

} // namespace hpm
