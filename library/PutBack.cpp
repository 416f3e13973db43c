// SPDX-FileCopyrightText: 2026 The Harlowe Digital Preamp Manager developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "library/PutBack.h"

#include "library/ProfileCompare.h"
#include "library/StoreGuard.h"
#include "session/PreampSession.h"
#include "settings/ProfileSettings.h"

#include <QCoreApplication>
#include <QStringList>

namespace hpm {

namespace {

// The file's words, under one context that lupdate and Words::tr() agree on.
struct Words {
    Q_DECLARE_TR_FUNCTIONS(PutBack)
};

} // namespace

PutBack::PutBack(PreampSession& session, StoreGuard& guard, Snapshot snapshot, QObject* parent)
    : QObject(parent), session_(session), guard_(guard), snapshot_(std::move(snapshot)) {}

// An unusable snapshot is refused with its own problem; a usable one with no profile at its index
// means no preamp is connected. Either way nothing is sent.
bool PutBack::start() {
    const size_t p = size_t(snapshot_.profile);
    if (!snapshot_.usable || !session_.profiles[p]) {
        refusal_ = snapshot_.usable ? Words::tr("No preamp is connected.") : snapshot_.problem;
        return false;
    }
    QString refused;
    // The lambda writes into the local refused, so this connection is cut again before start
    // returns and that local is gone.
    const auto connection = connect(&guard_, &StoreGuard::storeRefused, this,
                                    [&refused](const QString& why) { refused = why; });
    const StoreCause cause{StoreCause::Kind::PutBack, SnapshotTimeText(snapshot_.taken)};
    ProfileSettings& target = *session_.profiles[p];
    bool sent = false;
    try {
        // The third argument is true only for a snapshot of profile 0. An exception from the load
        // becomes the refusal text, the same as a refusal from the store guard.
        sent = target.loadBytes(snapshot_.bytes.toStdString(), snapshot_.profilePath,
                                snapshot_.profile == 0, cause);
    } catch (const std::exception& e) {
        refused = QString::fromLocal8Bit(e.what());
    }
    disconnect(connection);
    if (!sent) {
        refusal_ =
            refused.isEmpty() ? Words::tr("The snapshot was not taken as a profile.") : refused;
        return false;
    }
    // What the load made of the bytes, not the raw snapshot, is what the read-back is later
    // compared with.
    sent_ = target.settings();
    step_ = Step::Storing;
    // This connection stays, but answered ignores any answer that comes once step_ has left
    // Storing.
    connect(&guard_, &StoreGuard::storeAnswered, this, [this](bool stored) { answered(stored); });
    return true;
}

void PutBack::answered(bool stored) {
    if (step_ != Step::Storing) return;
    if (!stored) return finish(false, Words::tr("Not stored in the preamp"));
    step_ = Step::Checking;
    // A factory profile is read back by the load's own switch back to the user profile;
    // the user profile is asked for here.
    if (snapshot_.profile == 1) {
        // readBackFinished acts only while step_ is Checking, so the owner's report of the
        // read-back counts only after this point.
        session_.readBackPending = true;
        session_.transmit("get profile");
    }
}

void PutBack::readBackFinished() {
    if (step_ != Step::Checking) return;
    const size_t p = size_t(snapshot_.profile);
    if (!session_.profiles[p]) return finish(false, Words::tr("Not stored in the preamp"));
    // Each difference becomes its own text, joined with semicolons: two changed values read "The
    // preamp holds otherwise: first; second".
    const std::vector<ProfileChange> changes =
        CompareProfiles(sent_, session_.profiles[p]->settings());
    if (changes.empty()) return finish(true, Words::tr("Stored in the preamp"));
    QStringList differ;
    for (const ProfileChange& c : changes)
        differ << c.text();
    finish(false,
           Words::tr("The preamp holds otherwise: %1").arg(differ.join(QStringLiteral("; "))));
}

void PutBack::connectionLost() {
    if (step_ == Step::Storing || step_ == Step::Checking)
        finish(false, Words::tr("The preamp went away before it confirmed the store"));
}

// Done is set before the signal goes out, so a handler that calls back in finds nothing left to
// do.
void PutBack::finish(bool stored, const QString& verdict) {
    step_ = Step::Done;
    emit finished(stored, verdict);
}

} // namespace hpm
