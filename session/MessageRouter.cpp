// SPDX-FileCopyrightText: 2026 The Harlowe Digital Preamp Manager developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "session/MessageRouter.h"

#include "common/Helpers.h"
#include "common/logging/Logging.h"
#include "session/PreampSession.h"
#include "session/ReadBack.h"
#include "settings/ProfileSettings.h"

#include <cmath>
#include <exception>
#include <string_view>
#include <utility>

namespace hpm {

namespace {

QString latin1(const std::string& s) {
    return QString::fromLatin1(s.data(), static_cast<qsizetype>(s.size()));
}

std::string trimBlanks(const std::string& s) {
    const auto first = s.find_first_not_of(' ');
    if (first == std::string::npos) return {};
    return s.substr(first, s.find_last_not_of(' ') - first + 1);
}

// The byte fields of the session take whole numbers 0..255 only; anything else in an
// options or profile report is a damaged line.
bool isByte(double v) {
    return v >= 0 && v <= 255 && v == std::floor(v);
}

bool containsAny(const std::string& s, std::initializer_list<std::string_view> words) {
    for (std::string_view w : words)
        if (s.find(w) != std::string::npos) return true;
    return false;
}

// True for the reply to "get svfilt 4q", the last request of a list that reads the
// extended group. The parser finds a command anywhere in the line, so do we.
bool isLastExtendedReply(const std::string& s) {
    static constexpr std::string_view kWord = "set svfilt";
    for (auto at = s.find(kWord); at != std::string::npos; at = s.find(kWord, at + 1)) {
        std::string rest = s.substr(at + kWord.size());
        if (TakeNumber(rest) == 4 && MatchPrefix(rest, "q")) return true;
    }
    return false;
}

// A request or reply of crossovers 3 and 4 of the extended group: they have no place in a
// profile, so their replies are refused by design and lose nothing.
bool outsideProfile(const std::string& s) {
    const auto at = s.find("svfilt ");
    return at != std::string::npos && at <= 4 && s.size() > at + 7 &&
           (s[at + 7] == '3' || s[at + 7] == '4');
}

} // namespace

MessageRouter::MessageRouter(PreampSession& session, QObject* parent)
    : QObject(parent), session_(session) {}

MessageRouter::~MessageRouter() = default;

void MessageRouter::setStatus(const QString& text) {
    status_ = text;
    emit statusTextChanged(status_);
}

void MessageRouter::onStatus(const QString& text) {
    setStatus(text);
}

void MessageRouter::onEstablished() {
    session_.readBackPending = true;
    resetPasses();
    session_.transmit("id");
}

void MessageRouter::onDisconnected() {
    resetPasses();
    single_ = -1;
    returning_ = -1;
    session_.readBackWhole = {};
    progressProfile_ = -1;
    emit disconnected();
}

void MessageRouter::resetPasses() {
    openPasses_ = 0;
    holdEnd_ = false;
    listQueued_ = {};
}

void MessageRouter::onLineReceived(const std::string& line) {
    // Asked before the line is handled: what the line sets off may queue new requests.
    const bool answersPoll = keepAliveProbe_ && keepAliveProbe_();
    // The link has cut the line out of the bytes and taken its line end away.
    if (!trimBlanks(line).empty()) {
        try {
            handleLine(line);
        } catch (const std::exception& e) {
            // A value out of range or a malformed number: this line is lost, the
            // conversation (and the read-back) goes on with the next one.
            qCDebug(lcRouter).noquote() << "skipped" << latin1(line) << "-" << e.what();
            if (session_.readBackPending && !outsideProfile(line)) passSpoiled_ = true;
        }
    }
    if (answersPoll) endOverduePass();
    if (!session_.readBackPending) resetPasses();
    countProgress(line);
}

void MessageRouter::countProgress(const std::string& line) {
    if (!session_.readBackPending) {
        if (progressProfile_ >= 0) {
            progressProfile_ = -1;
            emit readBackProgress(-1, 0, 0);
        }
        return;
    }
    if (line.rfind("set profile ", 0) == 0) {
        // Each report of a profile starts (or restarts) its list.
        const int profile = line.compare(12, std::string::npos, "1") == 0 ? 1 : 0;
        if (profile != progressProfile_) {
            progressProfile_ = profile;
            progressCount_ = 0;
            progressTotal_ = int(ReadBackCommands(session_.preampOptions).size());
        }
    } else if (progressProfile_ < 0 || line.rfind("set ", 0) != 0 ||
               line.rfind("set options", 0) == 0) {
        return;
    } else if (progressCount_ < progressTotal_) {
        ++progressCount_;
    }
    emit readBackProgress(progressProfile_, progressCount_, progressTotal_);
}

void MessageRouter::handleLine(std::string s) {
    struct StatusWord {
        std::string_view word;
        StatusField field;
    };
    static constexpr StatusWord kStatusWords[] = {
        {"bfm ", StatusField::MixedPeak},
        {"out ", StatusField::OutputPeak},
        {"AudioProcessorUsageMax: ", StatusField::ProcessorPeak},
        {"AudioMemoryUsageMax: ", StatusField::MemoryPeak},
        {"Battery: ", StatusField::Battery},
    };

    for (;;) {
        if (MatchPrefix(s, "id:")) return identify(s);
        if (MatchPrefix(s, "set options ")) return optionsReport(std::move(s));
        if (MatchPrefix(s, "set profile ")) return profileReport(std::move(s));

        const StatusWord* hit = nullptr;
        for (const StatusWord& w : kStatusWords)
            if (MatchPrefix(s, w.word)) {
                hit = &w;
                break;
            }
        if (!hit) return settingsLine(s);

        emit statusNumber(hit->field, TakeNumber(s));
        if (!containsAny(s, {"out ", "bfm ", "Audio", "attery"})) return;
    }
}

void MessageRouter::identify(const std::string& s) {
    session_.preampIdText = s;
    setStatus(status_ + " " + latin1(s));
    session_.modelImage = 0;

    const std::string model = trimBlanks(s);
    if (model == "ZEPH 2 Way") {
        session_.modelImage = 2;
    } else if (model == "ZEPH 3 Way") {
        session_.modelImage = 3;
    } else {
        qCInfo(lcRouter).noquote() << "not a known preamp:" << latin1(s);
        emit unknownPreamp();
    }

    if (session_.modelImage != 0) {
        session_.replaceProfiles();
        resetPasses();
        session_.transmit("get options");
    }
    emit modelIdentified(session_.modelImage);
}

void MessageRouter::optionsReport(std::string s) {
    const double n = TakeNumber(s);
    if (!isByte(n)) {
        qCDebug(lcRouter) << "options report ignored: not a byte";
        return;
    }
    session_.preampOptions = static_cast<uint8_t>(n);
    session_.transmit("set profile 0");
    session_.transmit("get profile");
}

void MessageRouter::profileReport(std::string s) {
    const double n = TakeNumber(s);
    if (!isByte(n)) {
        qCDebug(lcRouter) << "profile report ignored: not a byte";
        return;
    }
    const auto p = static_cast<uint8_t>(n);

    if (session_.readBackPending) {
        // Only profiles 0..2 exist on this side; a report of another one during the
        // read-back would have no object to fill.
        if (p > 2) {
            qCDebug(lcRouter) << "report of profile" << p << "ignored during the read-back";
            return;
        }
        session_.activeProfile = p;
        session_.readBackTarget = session_.profiles[p];
        if (!session_.readBackTarget) return; // no preamp identified yet: nothing to fill
        if (listQueued_[p]) return;           // its list is on its way already
        listQueued_[p] = true;
        holdEnd_ = (session_.preampOptions & kOptionExtended) != 0;
        ++openPasses_;
        passUsed_ = 0;
        passSpoiled_ = false;
        if (p < 2) session_.readBackWhole[p] = false;
        ReadBackSettings(session_);
        return;
    }

    session_.activeProfile = p;
    emit profileSwitched(p);
    if (returning_ >= 0 && p == returnTo_) {
        const int read = std::exchange(returning_, -1);
        emit profileRead(read, returnedWhole_);
    }
}

void MessageRouter::settingsLine(const std::string& s) {
    // Held by value: the end of a pass clears readBackTarget.
    const std::shared_ptr<ProfileSettings> target = session_.readBackTarget;
    if (!target) return;
    // Counted before it is used: a virtual centre stored here may end the pass.
    const auto first = s.find_first_not_of(' ');
    if (session_.readBackPending && first != std::string::npos &&
        s.compare(first, 4, "set ") == 0 && !outsideProfile(s))
        ++passUsed_;
    // The extended group follows the virtual centre, so such a pass ends at the reply to
    // its last request.
    const bool last =
        session_.readBackPending && openPasses_ > 0 && holdEnd_ && isLastExtendedReply(s);

    // The parse only notes what it stored; the pass ends here, once the line is applied.
    ReceivedReport report;
    const auto endPassesOfLine = [&] {
        for (int i = 0; i < report.virtCentStored; ++i)
            onVirtCentStored();
        if (last) {
            if (openPasses_ > 0) --openPasses_;
            endPass();
        }
    };
    try {
        target->received(s, true, &report);
    } catch (const std::exception&) {
        // What the line stored before the fault counts all the same. Crossovers 3 and 4
        // have no place in the record; their replies are refused like any other
        // out-of-range value. The last one still ends the pass.
        endPassesOfLine();
        if (!last) throw;
        return;
    }
    endPassesOfLine();
}

bool MessageRouter::readProfile(int profile) {
    if (session_.readBackPending || profile < 0 || profile > 1 ||
        !session_.profiles[size_t(profile)])
        return false;
    single_ = profile;
    returnTo_ = session_.activeProfile == 0 ? 0 : 1;
    session_.readBackPending = true;
    resetPasses();
    if (profile != session_.activeProfile) session_.transmit("set profile " + std::to_string(profile));
    session_.transmit("get profile");
    return true;
}

void MessageRouter::abandonProfileRead() {
    returning_ = -1;
    if (single_ < 0) return;
    const int read = single_;
    single_ = -1;
    session_.readBackTarget.reset();
    session_.readBackPending = false;
    session_.readBackWhole[size_t(read)] = false;
    resetPasses();
    if (progressProfile_ >= 0) {
        progressProfile_ = -1;
        emit readBackProgress(-1, 0, 0);
    }
    if (read != returnTo_) {
        session_.transmit("set profile " + std::to_string(returnTo_));
        session_.transmit("get profile");
    }
}

void MessageRouter::onVirtCentStored() {
    if (!session_.readBackPending) return;
    if (holdEnd_ && openPasses_ > 0) return; // the extended group's last reply ends it
    if (openPasses_ > 0) --openPasses_;
    endPass();
}

void MessageRouter::endOverduePass() {
    // Every request has been written and answered, yet the pass is still open: its last
    // reply was garbled or refused. End it now instead of leaving the read-back waiting
    // for a reply that will never come.
    if (openPasses_ == 0 || !session_.readBackPending || !session_.readBackTarget) return;
    qCDebug(lcRouter) << "the last reply of a read-back pass was lost; the pass ends here";
    openPasses_ = 0;
    passSpoiled_ = true;
    endPass();
}

void MessageRouter::endPass() {
    if (!session_.readBackPending) return;
    const int ended = session_.activeProfile;
    if (ended < 2) {
        // Every request of the list is answered by one settings line; fewer used ones
        // mean replies were lost on the way.
        int asked = 0;
        for (const std::string& request : ReadBackCommands(session_.preampOptions))
            if (!outsideProfile(request)) ++asked;
        session_.readBackWhole[size_t(ended)] = !passSpoiled_ && passUsed_ >= asked;
    }
    if (single_ >= 0) {
        // A read of one profile ends with its own pass; the working copy is not touched.
        const int read = single_;
        single_ = -1;
        // The progress is told to end with the next line counted.
        session_.readBackTarget.reset();
        session_.readBackPending = false;
        const bool whole = read == ended && session_.readBackWhole[size_t(read)];
        if (read == returnTo_) {
            emit profileRead(read, whole);
            return;
        }
        // Told once the preamp runs its profile again, so that what follows (a store that
        // switches profiles itself) finds nothing of the read still on its way.
        returning_ = read;
        returnedWhole_ = whole;
        session_.transmit("set profile " + std::to_string(returnTo_));
        session_.transmit("get profile");
        return;
    }
    if (session_.activeProfile != 1) {
        session_.transmit("set profile 1");
        session_.transmit("get profile");
        return;
    }
    // The user profile is complete: later settings replies go nowhere, and the working
    // copy starts as the user profile.
    session_.readBackTarget.reset();
    const std::shared_ptr<ProfileSettings> user = session_.profiles[1];
    const std::shared_ptr<ProfileSettings> working = session_.profiles[2];
    if (user && working) working->received(user->allSettingsText(), true);
    session_.readBackPending = false;
    progressProfile_ = -1;
    emit readBackFinished();
}

} // namespace hpm
