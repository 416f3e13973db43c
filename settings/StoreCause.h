// SPDX-FileCopyrightText: 2026 The Harlowe Digital Preamp Manager developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// Why a store is made, in the player's words and in the word a file keeps.
#include <QString>

namespace hpm {

// Why the preamp is asked to store a profile, kept with the snapshot of what it held
// before: the kind of step and what it names (the editor, the file, the library entry).
struct StoreCause {
    enum class Kind { Apply, Load, LoadFactory, Keep, Restore, PutBack };
    Kind kind = Kind::Apply;
    QString detail;

    // In the player's words: "Apply in Tone Controls", "Load Profile club.pmprf".
    QString text() const;
    // The word a file keeps for the kind (never translated), and back.
    static const char* key(Kind kind);
    static bool fromKey(const QString& key, Kind& kind);
};

} // namespace hpm
