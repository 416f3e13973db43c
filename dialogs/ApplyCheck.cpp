// SPDX-FileCopyrightText: 2026 The Harlowe Digital Preamp Manager developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "dialogs/ApplyCheck.h"

#include "common/logging/Logging.h"
#include "settings/ProfileSettings.h"

#include <QCoreApplication>
#include <QStringList>
#include <optional>
#include <sstream>

namespace hpm {

// Checks an Apply by sending a "get" request for each field of the applied group, following the
// session's traffic, and gathering the preamp's "set" answers. The constructor lists the request
// keys at state 0. start() sends the requests and listens at once or after the previous check;
// lineWritten and lineReceived move each key on, and conclude runs when every key is answered or
// refused, or when the deadline fires. conclude reads the answers into a scratch ProfileSettings,
// writes its group back through groupOf_ and compares that with the applied text. give() is the
// only place finished is emitted, once, after stopping the timer and the listening.
const char* const ApplyCheck::kStored =
    QT_TRANSLATE_NOOP("hpm::ApplyCheck", "Stored in the preamp");
const char* const ApplyCheck::kNotStored =
    QT_TRANSLATE_NOOP("hpm::ApplyCheck", "Not stored in the preamp");

namespace {

// Carriage returns and empty lines are dropped, so CRLF text or blank lines do not shift the
// line-by-line pairing in GroupDifferences.
std::vector<std::string> SplitLines(const std::string& text) {
    std::vector<std::string> out;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);) {
        if (!line.empty() && line.back() == '\r') line.pop_back();
        if (!line.empty()) out.push_back(line);
    }
    return out;
}

// Empty fields between commas are kept ("1,,2" gives three parts), while a trailing comma adds
// none.
std::vector<std::string> SplitNumbers(const std::string& text) {
    std::vector<std::string> out;
    std::istringstream in(text);
    for (std::string n; std::getline(in, n, ',');)
        out.push_back(n);
    return out;
}

// The fields of one group line, named as the requests name them, with their number texts.
std::vector<std::pair<std::string, std::string>> Fields(const std::string& line) {
    std::vector<std::pair<std::string, std::string>> out;
    // Returns what follows the prefix when the line starts with it; rfind at position 0 is a
    // starts-with test.
    auto after = [&](const char* prefix) -> std::optional<std::string> {
        const std::string p = prefix;
        if (line.rfind(p, 0) != 0) return std::nullopt;
        return line.substr(p.size());
    };
    if (auto rest = after("set level ")) {
        const auto n = SplitNumbers(*rest);
        // "set level 4,-52.5,-40" gives ("level 4l", "-52.5") and ("level 4h", "-40"). Any other
        // count falls through to the whole-line comparison below.
        if (n.size() == 3) {
            out.push_back({"level " + n[0] + "l", n[1]});
            out.push_back({"level " + n[0] + "h", n[2]});
            return out;
        }
    } else if (auto rest = after("set filter ")) {
        const auto n = SplitNumbers(*rest);
        if (n.size() == 6) {
            const std::string at = "filter " + n[0] + "," + n[1];
            const char letters[] = {'t', 'f', 'q', 'd'};
            for (int i = 0; i < 4; ++i)
                out.push_back({at + letters[i], n[size_t(2 + i)]});
            return out;
        }
    } else if (auto rest = after("set svfilt ")) {
        // "1f320": the crossover, the letter and the number.
        if (rest->size() > 2) {
            out.push_back({"svfilt " + rest->substr(0, 2), rest->substr(2)});
            return out;
        }
    } else if (auto rest = after("set virtcent ")) {
        out.push_back({"virtcent", *rest});
        return out;
    }
    out.push_back({line, line}); // a line of another shape compares whole
    return out;
}

} // namespace

QString GroupDifferences(const std::string& applied, const std::string& answered,
                         const FieldWords& words) {
    const auto want = SplitLines(applied);
    const auto have = SplitLines(answered);
    QStringList out;
    for (size_t i = 0; i < want.size(); ++i) {
        const auto wantFields = Fields(want[i]);
        // A missing answered line has no fields, so each of its wanted fields reports "?".
        const auto haveFields = i < have.size() ? Fields(have[i]) : decltype(wantFields){};
        for (size_t k = 0; k < wantFields.size(); ++k) {
            const std::string got = k < haveFields.size() ? haveFields[k].second : "?";
            // The comparison is of texts, so "-40" and "-40.0" count as different.
            if (got == wantFields[k].second) continue;
            const std::string& key = wantFields[k].first;
            // With neither function set, the plain key form is used; otherwise each unset part
            // keeps the raw key or number.
            if (!words.name && !words.value) {
                out << QCoreApplication::translate("hpm::ApplyCheck", "%1: applied %2, preamp %3")
                           .arg(QString::fromLatin1(key), QString::fromLatin1(wantFields[k].second),
                                QString::fromLatin1(got));
                continue;
            }
            auto value = [&](const std::string& number) {
                return words.value ? words.value(key, number) : QString::fromLatin1(number);
            };
            out << QCoreApplication::translate("hpm::ApplyCheck",
                                               "%1: applied %2, the preamp holds %3")
                       .arg(words.name ? words.name(key) : QString::fromLatin1(key),
                            value(wantFields[k].second), value(got));
        }
    }
    return out.join(QStringLiteral("; "));
}

bool ApplyCheck::isRefusal(const std::string& answer) {
    // Trimmed and lower-cased, so " ERROR 5" counts as a refusal.
    QString a = QString::fromLatin1(answer).trimmed().toLower();
    return a == QLatin1String("?") || a.startsWith(QLatin1String("err")) ||
           a.startsWith(QLatin1String("fail")) || a.contains(QLatin1String("refused")) ||
           a.contains(QLatin1String("denied"));
}

QString ApplyCheck::nameOf(const std::string& key) const {
    return words_.name ? words_.name(key) : QString::fromLatin1(key);
}

ApplyCheck::ApplyCheck(PreampSession& session, std::string applied,
                       std::vector<std::string> requests, GroupOf groupOf, int timeoutMs,
                       QObject* parent, FieldWords words, bool checkSave)
    : QObject(parent), session_(session), applied_(std::move(applied)),
      groupOf_(std::move(groupOf)), words_(std::move(words)), save_(checkSave ? 1 : 0) {
    for (const std::string& request : requests) {
        // The key drops the "get " prefix; a request text without it is used whole.
        const std::string key = request.rfind("get ", 0) == 0 ? request.substr(4) : request;
        keys_.push_back(key);
        state_[key] = 0;
    }
    deadline_.setSingleShot(true);
    deadline_.setInterval(timeoutMs);
    // An expired deadline concludes with whatever has arrived by then.
    connect(&deadline_, &QTimer::timeout, this, &ApplyCheck::conclude);
}

ApplyCheck::~ApplyCheck() = default;

void ApplyCheck::start(ApplyCheck* previous) {
    // The destroyed connection covers a previous check deleted before it wrote everything;
    // listen's guard makes a second call do nothing.
    if (previous && !previous->allWritten_ && !previous->done_) {
        connect(previous, &ApplyCheck::allWritten, this, &ApplyCheck::listen);
        connect(previous, &QObject::destroyed, this, &ApplyCheck::listen);
    } else {
        listen();
    }
    std::string text;
    for (const std::string& key : keys_)
        text += "get " + key + "\n";
    session_.transmit(text);
    deadline_.start();
}

void ApplyCheck::listen() {
    // Guards against being called by both of the previous check's signals.
    if (listening_ || done_) return;
    listening_ = true;
    session_.traffic.follow(
        this, [this](const std::string& line) { lineWritten(line); },
        [this](const std::string& line) { lineReceived(line); });
}

void ApplyCheck::lineWritten(const std::string& line) {
    lastWritten_ = line;
    // "saveall" counts only when the save is awaited, so a later save line changes nothing.
    if (line == "saveall" && save_ == 1) save_ = 2;
    if (line.rfind("get ", 0) != 0) return;
    auto it = state_.find(line.substr(4));
    // Only the first write of a queued key counts; keys of other checks are ignored.
    if (it == state_.end() || it->second != 0) return;
    it->second = 1;
    for (const auto& [key, state] : state_)
        if (state == 0) return;
    allWritten_ = true;
    emit allWritten();
}

void ApplyCheck::lineReceived(const std::string& line) {
    if (done_) return;
    // lastWritten_ stays "saveall" until the next write, but save_ leaves 2 here, so only the
    // first line is taken.
    if (save_ == 2 && lastWritten_ == "saveall") {
        // The first line after the save is its answer.
        // The verdict waits for the requests' answers all the same, so that none of them
        // is left for a later check to take.
        saveAnswer_ = line;
        save_ = isRefusal(line) ? 4 : 3;
    } else if (line.rfind("set ", 0) == 0) {
        const std::string rest = line.substr(4);
        for (auto& [key, state] : state_) {
            // A "set" line answers a written key that it starts with, when the key is followed by
            // a space, '-', '.' or a digit: key "virtcent" takes "set virtcent 3".
            if (state != 1 || rest.rfind(key, 0) != 0 || rest.size() == key.size()) continue;
            const char next = rest[key.size()];
            if (next != ' ' && next != '-' && next != '.' && !(next >= '0' && next <= '9'))
                continue;
            state = 2;
            answers_ += line + "\n";
            // One line answers at most one request.
            break;
        }
    } else if (lastWritten_.rfind("get ", 0) == 0) {
        // An answer that is no settings line for the request in flight: refused.
        auto it = state_.find(lastWritten_.substr(4));
        // A one-word reply refuses the request last written, but only while that request is
        // written and still unanswered.
        if (it != state_.end() && it->second == 1 && line.find(' ') == std::string::npos)
            it->second = 3;
    }
    // States 2 and 3 both end the wait; conclude then lists refused keys as unanswered.
    for (const auto& [key, state] : state_)
        if (state < 2) return;
    conclude();
}

void ApplyCheck::conclude() {
    if (done_) return;
    const QString notStored = tr(kNotStored) + QStringLiteral(": ");
    // A refused save wins over every field, and a save still at 1 or 2 has had no answer.
    if (save_ == 4) {
        give(notStored + tr("the preamp refused to save (it answered \u201c%1\u201d)")
                             .arg(QString::fromLatin1(saveAnswer_)),
             false);
        return;
    }
    if (save_ == 1 || save_ == 2) {
        give(notStored + tr("the preamp did not answer the save"), false);
        return;
    }
    QStringList unanswered;
    for (const std::string& key : keys_)
        if (state_[key] != 2) unanswered << nameOf(key);
    if (!unanswered.isEmpty()) {
        give(tr("Not confirmed by the preamp (no answer for %1)")
                 .arg(unanswered.join(QStringLiteral(", "))),
             false);
        return;
    }
    // The answers read into a record of the check's own and written out as the group
    // again: both sides in the protocol's number format, field by field.
    PreampSession scratchSession;
    scratchSession.modelImage = session_.modelImage;
    ProfileSettings scratch(scratchSession);
    QString differs;
    try {
        // Parsing may throw, and its message then becomes the verdict.
        scratch.received(answers_, true);
        differs = GroupDifferences(applied_, groupOf_(scratch), words_);
    } catch (const std::exception& e) {
        give(tr("Not confirmed by the preamp (%1)").arg(QString::fromLatin1(e.what())), false);
        return;
    }
    give(differs.isEmpty() ? tr(kStored) : tr("Differs in the preamp: ") + differs,
         differs.isEmpty());
}

void ApplyCheck::stopListening() {
    disconnect(&session_.traffic, nullptr, this, nullptr);
}

void ApplyCheck::give(const QString& verdict, bool stored) {
    done_ = true;
    // Emitted here when still owed, so a later check waiting on this one starts listening even
    // after a timeout.
    if (!allWritten_) {
        allWritten_ = true;
        emit allWritten(); // a check that gave up frees the next one
    }
    deadline_.stop();
    stopListening();
    qCDebug(lcDialogs, "Apply check: %s", qPrintable(verdict));
    emit finished(verdict, stored);
}

} // namespace hpm
