// SPDX-FileCopyrightText: 2026 The Harlowe Digital Preamp Manager developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "library/StoreGuard.h"

#include "common/logging/Logging.h"
#include "library/ProfileLibrary.h"
#include "session/PreampSession.h"
#include "settings/ProfileFile.h"
#include "settings/ProfileSettings.h"

#include <QCoreApplication>

#include <algorithm>

namespace hpm {

namespace {

// The file's words, under one context that lupdate and Words::tr() agree on.
struct Words {
    Q_DECLARE_TR_FUNCTIONS(StoreGuard)
};

QString ProfileWord(int profile) {
    return profile == 0 ? Words::tr("factory") : Words::tr("user");
}

// The preamp's answer to "saveall" that says it did not store.
bool Refused(const std::string& answer) {
    return answer == "?" || answer.rfind("err", 0) == 0 || answer.rfind("fail", 0) == 0;
}

} // namespace

StoreGuard::StoreGuard(PreampSession& session, const QString& libraryFolder, QObject* parent)
    : QObject(parent), session_(session), history_(libraryFolder) {
    session_.beforeStore = [this](int profile, const StoreCause& cause) {
        return secure(profile, cause);
    };
    session_.learnHeld = [this](int profile, const std::function<void()>& beforeReading) {
        return learn(profile, beforeReading);
    };
    connect(&session_.traffic, &LineTraffic::line, this,
            [this](LineDirection direction, const std::string& line) {
                if (direction == LineDirection::Sent)
                    lineWritten(line);
                else
                    lineReceived(line);
            });
}

StoreGuard::~StoreGuard() {
    session_.beforeStore = nullptr;
    session_.learnHeld = nullptr;
}

QString StoreGuard::learn(int profile, const std::function<void()>& beforeReading) {
    const size_t p = size_t(profile);
    if (!snapshots_ || known_[p] || !readFirst_ || reading_ || !session_.readProfileNow)
        return {};
    // A store into the profile still waiting for its answer says what it will hold.
    if (std::any_of(pending_.begin(), pending_.end(),
                    [profile](const Pending& q) { return q.profile == profile; }))
        return {};
    if (beforeReading) beforeReading();
    std::optional<PreampSettings> held;
    const QString refusal = readBack(profile, held);
    if (!refusal.isEmpty()) {
        qCInfo(lcProfile).noquote() << "store refused:" << refusal;
        emit storeRefused(refusal);
    }
    return refusal;
}

bool StoreGuard::knows(int profile) const {
    return known_[size_t(profile)].has_value();
}

void StoreGuard::profilesReadBack() {
    for (size_t p = 0; p < 2; ++p)
        if (session_.profiles[p] && session_.readBackWhole[p])
            known_[p] = session_.profiles[p]->settings();
        else
            known_[p].reset();
}

void StoreGuard::connectionLost() {
    known_ = {};
    awaiting_ = false;
    // A store whose "saveall" may have reached the preamp keeps its note for the next start.
    const auto asked =
        std::find_if(pending_.begin(), pending_.end(), [](const Pending& p) { return p.written; });
    if (asked != pending_.end() && !asked->before.profilePath.isEmpty())
        emit storeInterrupted(asked->before);
    else if (asked == pending_.end() &&
             std::any_of(pending_.begin(), pending_.end(),
                         [](const Pending& p) { return !p.before.profilePath.isEmpty(); }))
        history_.clearStoreNote(); // none of them reached the preamp
    pending_.clear();
}

QString StoreGuard::readBack(int profile, std::optional<PreampSettings>& held) {
    // The preamp answers one profile's list in a few tenths of a second at USB pace.
    const size_t p = size_t(profile);
    reading_ = true;
    const QString why = session_.readProfileNow(profile);
    reading_ = false;
    if (why.isEmpty() && session_.profiles[p] && session_.readBackWhole[p]) {
        known_[p] = session_.profiles[p]->settings();
        held = known_[p];
        return {};
    }
    return Words::tr("Not stored: what the preamp holds in its %1 profile could not be read "
                     "back first: %2.")
        .arg(ProfileWord(profile),
             why.isEmpty() ? Words::tr("its answers were cut short or out of range") : why);
}

QString StoreGuard::secure(int profile, const StoreCause& cause) {
    const size_t p = size_t(profile);
    if (!snapshots_) {
        last_ = {};
        pending_.push_back({profile, {}, false});
        return {};
    }
    // While an earlier store into the profile waits for its answer, the preamp will hold
    // what that one sent, which the session's profile holds.
    const bool queued = std::any_of(pending_.begin(), pending_.end(),
                                    [profile](const Pending& q) { return q.profile == profile; });
    std::optional<PreampSettings> held = known_[p];
    if (queued && session_.profiles[p]) held = session_.profiles[p]->settings();
    QString refusal;
    if (!held && readFirst_ && !reading_ && session_.readProfileNow)
        refusal = readBack(profile, held);
    if (!refusal.isEmpty()) {
        // the read-back has said why
    } else if (!held) {
        refusal =
            Words::tr("Not stored: what the preamp holds in its %1 profile is not known, because "
                      "its profiles have not been read back whole since it was connected.")
                .arg(ProfileWord(profile));
    } else if (!AllValuesFinite(*held)) {
        refusal = Words::tr("Not stored: what the preamp holds in its %1 profile cannot be kept, "
                            "because it holds a value that is not a number.")
                      .arg(ProfileWord(profile));
    } else {
        try {
            const int model = held->model != 0 ? held->model : session_.modelImage;
            last_ = history_.record(SignedProfileBytes(*held, profile == 0), model, profile, cause);
            history_.noteStoreAsked(last_, cause);
        } catch (const LibraryError& e) {
            refusal = Words::tr("Not stored: what the preamp held could not be kept first. %1")
                          .arg(e.text());
        } catch (const std::exception& e) {
            refusal = Words::tr("Not stored: what the preamp held could not be kept first. %1")
                          .arg(QString::fromLocal8Bit(e.what()));
        }
    }
    if (!refusal.isEmpty()) {
        qCInfo(lcProfile).noquote() << "store refused:" << refusal;
        last_ = {};
        emit storeRefused(refusal);
        return refusal;
    }
    pending_.push_back({profile, last_, false});
    emit snapshotTaken(last_, cause);
    return {};
}

void StoreGuard::lineWritten(const std::string& line) {
    if (line != "saveall" || awaiting_) return; // a repeat of a late line is the same store
    const auto next =
        std::find_if(pending_.begin(), pending_.end(), [](const Pending& p) { return !p.written; });
    if (next == pending_.end()) {
        qCWarning(lcProfile) << "a store went out that the store guard was not asked about";
        return;
    }
    next->written = true;
    awaiting_ = true;
}

void StoreGuard::lineReceived(const std::string& line) {
    if (!awaiting_) return;
    // The link writes one line at a time: the first line after "saveall" answers it.
    awaiting_ = false;
    if (pending_.empty() || !pending_.front().written) return;
    const Pending done = pending_.front();
    pending_.pop_front();
    const bool stored = !Refused(line);
    const size_t p = size_t(done.profile);
    if (stored && session_.profiles[p]) known_[p] = session_.profiles[p]->settings();
    if (pending_.empty() && snapshots_) history_.clearStoreNote();
    emit storeAnswered(stored, done.before);
}

} // namespace hpm
