// SPDX-FileCopyrightText: 2026 The Harlowe Digital Preamp Manager developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// Put Back: stores a snapshot of the history into the preamp's profile it came from,
// with the steps of Load Profile (Load Factory Profile for a factory snapshot), so the
// store guard keeps what the preamp holds first and putting back can be undone too. Once
// the preamp has answered, the profile is read back and compared with the snapshot.
#include "library/StoreHistory.h"

#include <QObject>
#include <QString>

namespace hpm {

struct PreampSession;
class StoreGuard;

class PutBack : public QObject {
    Q_OBJECT
public:
    PutBack(PreampSession& session, StoreGuard& guard, Snapshot snapshot,
            QObject* parent = nullptr);

    // Sends the snapshot. False when nothing was sent: the snapshot is not a good profile
    // or the store guard refused (refusal() says why).
    bool start();
    const QString& refusal() const { return refusal_; }
    const Snapshot& snapshot() const { return snapshot_; }

    // The preamp connection's read-back has finished; its owner tells it here.
    void readBackFinished();
    // The link went away before the check was done.
    void connectionLost();

signals:
    // "Stored in the preamp", or what the preamp holds otherwise, or why it did not store.
    void finished(bool stored, const QString& verdict);

private:
    void answered(bool stored);
    void finish(bool stored, const QString& verdict);

    PreampSession& session_;
    StoreGuard& guard_;
    Snapshot snapshot_;
    PreampSettings sent_;
    QString refusal_;
    enum class Step { Idle, Storing, Checking, Done } step_ = Step::Idle;
};

} // namespace hpm
