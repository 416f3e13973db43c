// SPDX-FileCopyrightText: 2026 The Harlowe Digital Preamp Manager developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// One running copy of the program per user: a lock file in the user's runtime folder.
// The lock is released when the holder ends, even by a crash (a lock whose process is
// gone is taken over).
#include <QLockFile>
#include <QString>

namespace hpm {

class SingleInstance {
public:
    // dir: the folder of the lock file; the user's runtime folder by default.
    explicit SingleInstance(const QString& dir = defaultDir());
    SingleInstance(const SingleInstance&) = delete;
    SingleInstance& operator=(const SingleInstance&) = delete;

    // False only when another running instance holds the lock. When the lock cannot be
    // made at all (no writable folder), the program runs: refusing to start on such a
    // machine would leave the user without a tool and without a word why.
    bool tryAcquire();

    static QString defaultDir();
    static constexpr const char* kFileName = "harlowe-preamp-manager.lock";

private:
    QString dir_;
    QLockFile lock_;
};

} // namespace hpm
