// SPDX-FileCopyrightText: 2026 The Harlowe Digital Preamp Manager developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "library/StoreGuard.h"

#include "common/logging/Logging.h"
#include "library/ProfileLibrary.h"
#include "session/PreampSession.h"
#include "settings/ProfileFile.h"
#include "settings/ProfileSettings.h"

#include <QCoreApplication>
#include <QFutureWatcher>
#include <QPromise>
#include <QThreadPool>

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
    : QObject(parent), session_(session), history_(libraryFolder),
      flushing_(std::make_unique<QThreadPool>()) {
    // One flush at a time, in the order of the stores.
    flushing_->setMaxThreadCount(1);
    holdSends();
    session_.beforeStore = [this](int profile, const StoreCause& cause) {
        return secure(profile, cause);
    };
    session_.learnHeld = [this](int profile, const std::function<void()>& beforeReading) {
        return learn(profile, beforeReading);
    };
    session_.traffic.follow(
        this, [this](const std::string& line) { lineWritten(line); },
        [this](const std::string& line) { lineReceived(line); });
}

StoreGuard::~StoreGuard() {
    session_.beforeStore = nullptr;
    session_.learnHeld = nullptr;
    // Held lines are dropped: a "saveall" whose snapshot may not be on the disk never goes.
    if (const HeldSend* held = session_.send.target<HeldSend>(); held && held->guard == this)
        session_.send = std::move(send_);
}

void StoreGuard::holdSends() {
    if (const HeldSend* held = session_.send.target<HeldSend>(); held && held->guard == this)
        return;
    send_ = std::move(session_.send);
    session_.send = HeldSend{this};
}

void StoreGuard::outgoing(const std::string& text) {
    held_ += text;
    if (held_.empty() || held_.back() != '\n') held_ += '\n';
    release();
}

void StoreGuard::release() {
    size_t at = 0; // held_ up to here goes out
    while (at < held_.size()) {
        const size_t end = held_.find('\n', at);
        std::string_view line(held_.data() + at, end - at);
        if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
        if (line == "saveall") {
            const auto store = std::find_if(pending_.begin(), pending_.end(),
                                            [](const Pending& p) { return !p.sent; });
            if (store != pending_.end() && store->withdrawn) {
                // Refused: the lines before it went out; this one never does.
                if (at > 0 && send_) send_(held_.substr(0, at));
                held_.erase(0, end + 1);
                at = 0;
                pending_.erase(store);
                if (pending_.empty() && snapshots_) history_.clearStoreNote();
                continue;
            }
            if (store != pending_.end() && !store->flushed) break;
            if (store != pending_.end()) store->sent = true;
        }
        at = end + 1;
    }
    if (at == 0) return;
    const std::string out = held_.substr(0, at);
    held_.erase(0, at);
    if (send_) send_(out);
}

void StoreGuard::startFlush(quint64 id, const QString& profilePath) {
    auto promise = std::make_shared<QPromise<QString>>();
    auto* watcher = new QFutureWatcher<QString>(this);
    connect(watcher, &QFutureWatcherBase::finished, this, [this, watcher, id] {
        watcher->deleteLater();
        flushed(id, watcher->future().result());
    });
    watcher->setFuture(promise->future());
    promise->start();
    flushing_->start([promise, flush = history_.flusher(), profilePath] {
        QString failure;
        try {
            flush(profilePath);
        } catch (const LibraryError& e) {
            failure = e.text();
        } catch (const std::exception& e) {
            failure = QString::fromLocal8Bit(e.what());
        }
        promise->addResult(failure);
        promise->finish();
    });
}

void StoreGuard::flushed(quint64 id, const QString& failure) {
    const auto store = std::find_if(pending_.begin(), pending_.end(),
                                    [id](const Pending& p) { return p.id == id; });
    if (store == pending_.end()) return; // the link went away meanwhile
    store->flushed = true;
    if (!failure.isEmpty() && !store->sent) {
        // The settings lines have gone out; "saveall" does not. A later store into the
        // same profile kept what this one would have stored, which the preamp never did.
        QString reason =
            Words::tr("Not stored: what the preamp held could not be kept first. %1").arg(failure);
        reason += QLatin1Char(' ') +
                  (store->profile == 0
                       ? Words::tr("The preamp's stored factory profile is as it was.")
                       : Words::tr("The preamp plays the settings sent, but its stored user "
                                   "profile is as it was."));
        qCInfo(lcProfile).noquote() << "store refused:" << reason;
        std::vector<Snapshot> refused;
        for (auto p = store; p != pending_.end(); ++p)
            if (p->profile == store->profile && !p->sent && !p->withdrawn) {
                p->withdrawn = true;
                refused.push_back(p->before);
                if (last_.profilePath == p->before.profilePath) last_ = {};
            }
        // What follows the dropped "saveall" goes on before anyone is told (a message box
        // would hold it for as long as it is open).
        release();
        for (const Snapshot& before : refused) {
            emit storeRefused(reason);
            emit storeAnswered(false, before);
        }
        return;
    }
    release();
}

QString StoreGuard::learn(int profile, const std::function<void()>& beforeReading) {
    const size_t p = size_t(profile);
    if (!snapshots_ || known_[p] || !readFirst_ || reading_ || !session_.readProfileNow) return {};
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
    held_.clear(); // the link has dropped what it had not written too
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
    holdSends();
    if (!snapshots_) {
        last_ = {};
        pending_.push_back({profile, {}, false});
        return {};
    }
    // While an earlier store into the profile waits for its answer, the preamp will hold
    // what that one sent, which the session's profile holds.
    const bool queued = std::any_of(pending_.begin(), pending_.end(), [profile](const Pending& q) {
        return q.profile == profile && !q.withdrawn;
    });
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
            // Flushed to the disk below, while the settings lines go out.
            last_ = history_.record(SignedProfileBytes(*held, profile == 0), model, profile, cause,
                                    QDateTime::currentDateTimeUtc(), Flush::Cached);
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
    pending_.push_back({profile, last_, false, ++flushes_, false});
    startFlush(flushes_, last_.profilePath);
    emit snapshotTaken(last_, cause);
    return {};
}

void StoreGuard::lineWritten(const std::string& line) {
    if (line != "saveall" || awaiting_) return; // a repeat of a late line is the same store
    const auto next = std::find_if(pending_.begin(), pending_.end(),
                                   [](const Pending& p) { return !p.written && !p.withdrawn; });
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
