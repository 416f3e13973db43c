// SPDX-FileCopyrightText: 2026 The Harlowe Digital Preamp Manager developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The one place every store goes through. Installed on a session, it is asked before any
// step that ends in "saveall" sends anything: it makes sure it knows what the preamp
// stores now in the profile about to be overwritten (the last complete read-back, or
// what a store the preamp confirmed since made of it), writes that into the library's
// history and notes the store as on its way; only then may the step send. When it does
// not know, it may read that profile back first (setReadFirst). What it cannot keep, it
// refuses, in one line. The preamp's answer to "saveall" clears the note; a
// store never answered leaves it for the next start.
//
// The snapshot's flush to the disk runs on a thread of the guard's own while the store's
// settings lines go out: they only change what the preamp plays. The session's lines pass
// through the guard, which holds back each "saveall" (and whatever follows it) until the
// flush of its snapshot has finished. When that flush fails, the "saveall" is never sent
// and the store is refused after all.
#include "library/StoreHistory.h"

#include <QObject>
#include <QString>

#include <array>
#include <deque>
#include <functional>
#include <memory>
#include <optional>
#include <string>

class QThreadPool;

namespace hpm {

struct PreampSession;

class StoreGuard : public QObject {
    Q_OBJECT
public:
    // Guards the session's stores with the history of the library in libraryFolder.
    StoreGuard(PreampSession& session, const QString& libraryFolder, QObject* parent = nullptr);
    ~StoreGuard() override;

    // Off: stores go ahead without a snapshot (the command line's --no-snapshot).
    void setSnapshots(bool on) { snapshots_ = on; }
    bool snapshots() const { return snapshots_; }

    StoreHistory& history() { return history_; }

    // On: a store whose "before" is not known reads that profile back first, through the
    // session's readProfileNow, and is refused only when that read is not whole (the
    // window). Off: such a store is refused (the command line reads back by itself).
    void setReadFirst(bool on) { readFirst_ = on; }

    // The profiles have been read back: those whose read-back was whole (the session's
    // readBackWhole) are what the preamp stores now; the others are not known.
    void profilesReadBack();
    // What the preamp stores in profile p is not known (its read-back was not whole).
    void forget(int profile) { known_[size_t(profile)].reset(); }
    // The link to the preamp is gone: what it stores may change without us (another
    // program, the player's hands), and a store still unanswered is left noted.
    void connectionLost();

    // The snapshot of the last store that was let through (empty path when none, or when
    // it went without one).
    const Snapshot& lastSnapshot() const { return last_; }
    // Whether what the preamp stores in profile p (0 factory, 1 user) is known.
    bool knows(int profile) const;

signals:
    // A store may go ahead; what it replaces is kept in `before`.
    void snapshotTaken(const hpm::Snapshot& before, const hpm::StoreCause& cause);
    // A store was refused, for this reason (one line): before anything was sent, or, when
    // its snapshot could not be flushed to the disk, after its settings lines and before
    // its "saveall" (storeAnswered follows, not stored).
    void storeRefused(const QString& reason);
    // A store is over: `stored` true when the preamp answered "ok"; false for another
    // answer, or when it was refused before its "saveall". `before` is its snapshot.
    void storeAnswered(bool stored, const hpm::Snapshot& before);
    // The link went away while a store waited for its answer.
    void storeInterrupted(const hpm::Snapshot& before);

private:
    QString secure(int profile, const StoreCause& cause);
    QString learn(int profile, const std::function<void()>& beforeReading);
    // Reads profile p back through the session; on success `held` is what it stores.
    QString readBack(int profile, std::optional<PreampSettings>& held);
    void lineWritten(const std::string& line);
    void lineReceived(const std::string& line);

    // The session's send while the guard lives: every line goes through `outgoing`.
    struct HeldSend {
        StoreGuard* guard;
        void operator()(const std::string& text) const { guard->outgoing(text); }
    };
    // Puts HeldSend in place of the session's send, unless it is there already.
    void holdSends();
    void outgoing(const std::string& text);
    // Hands the held lines on, up to a "saveall" whose snapshot is not on the disk yet.
    void release();
    void startFlush(quint64 id, const QString& profilePath);
    void flushed(quint64 id, const QString& failure);

    struct Pending {
        int profile = 1;
        Snapshot before;
        bool written = false;   // its "saveall" has gone out
        quint64 id = 0;         // of its snapshot's flush
        bool flushed = true;    // its snapshot is on the disk (or it has none)
        bool sent = false;      // its "saveall" has been handed to the link
        bool withdrawn = false; // refused after its settings lines: its "saveall" is dropped
    };

    PreampSession& session_;
    StoreHistory history_;
    bool snapshots_ = true;
    bool readFirst_ = false;
    bool reading_ = false; // a read of the profile to be replaced runs
    std::array<std::optional<PreampSettings>, 2> known_;
    std::deque<Pending> pending_;
    bool awaiting_ = false; // a "saveall" went out and its answer has not come
    Snapshot last_;
    std::function<void(const std::string&)> send_; // the session's own send
    std::string held_; // whole lines, from a "saveall" whose snapshot is still being flushed
    quint64 flushes_ = 0;
    std::unique_ptr<QThreadPool> flushing_;
};

} // namespace hpm
