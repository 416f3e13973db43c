// SPDX-FileCopyrightText: 2026 The Harlowe Digital Preamp Manager developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "MessageRouter.h"

#include "Helpers.h"
#include "Logging.h"
#include "MainView.h"
#include "NumberText.h"
#include "PreampSession.h"
#include "ReadBack.h"
#include "RtComm.h"
#include "clsSettings.h"

#include <cmath>
#include <exception>
#include <string_view>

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

// Sets a flag for the lifetime of the guard and puts the old value back even when the
// guarded call throws.
class FlagOverride {
public:
    FlagOverride(bool& flag, bool value) : flag_(flag), saved_(flag) { flag_ = value; }
    ~FlagOverride() { flag_ = saved_; }
    FlagOverride(const FlagOverride&) = delete;
    FlagOverride& operator=(const FlagOverride&) = delete;

private:
    bool& flag_;
    bool saved_;
};

} // namespace

MessageRouter::MessageRouter(PreampSession& session, MainView& view,
                             std::function<void()> terminateSession, QObject* parent)
    : QObject(parent), session_(session), view_(view),
      terminateSession_(std::move(terminateSession)) {}

void MessageRouter::attach(RtComm& link) {
    setKeepAliveProbe([&link] { return link.awaitingKeepAlive(); });
    connect(&link, &RtComm::Status, this, &MessageRouter::onStatus);
    connect(&link, &RtComm::Established, this, &MessageRouter::onEstablished);
    connect(&link, &RtComm::Disconnected, this, &MessageRouter::onDisconnected);
    connect(&link, &RtComm::LineReceived, this, &MessageRouter::onLineReceived);
}

void MessageRouter::onStatus(const QString& text) {
    view_.setStatusText(text);
}

void MessageRouter::onEstablished() {
    session_.ReadbackPending = true;
    resetPasses();
    session_.Transmit("id");
}

void MessageRouter::onDisconnected() {
    view_.closeOpenDialog();
    view_.hideFrameInfo();
    view_.setPictureVisible(false);
    // It lies over the USB socket: without the plate it would stand alone on the wood,
    // offering a switch that no preamp can hear.
    view_.setUserProfileButtonVisible(false);
    resetPasses();
}

void MessageRouter::resetPasses() {
    openPasses_ = 0;
    holdEnd_ = false;
    listQueued_ = {};
}

void MessageRouter::onLineReceived(const std::string& line) {
    // Asked before the line is handled: what the line sets off may queue new requests.
    const bool answersPoll = keepAliveProbe_ && keepAliveProbe_();
    std::string text = line;
    for (auto at = text.find("\r\n"); at != std::string::npos; at = text.find("\r\n", at))
        text.erase(at, 1);
    std::size_t start = 0;
    while (start <= text.size()) {
        auto end = text.find('\n', start);
        if (end == std::string::npos) end = text.size();
        std::string piece = text.substr(start, end - start);
        start = end + 1;
        if (trimBlanks(piece).empty()) continue;
        try {
            handlePiece(piece);
        } catch (const std::exception& e) {
            // A value out of range or a malformed number: this line is lost, the
            // conversation (and the read-back) goes on with the next one.
            qCDebug(lcRouter).noquote() << "skipped" << latin1(piece) << "-" << e.what();
        }
    }
    if (answersPoll) endOverduePass();
    if (!session_.ReadbackPending) resetPasses();
}

void MessageRouter::handlePiece(std::string s) {
    enum class Show { Decibel, Percent, Plain, Volt };
    struct StatusWord {
        std::string_view word;
        void (MainView::*set)(const QString&);
        const char* label;
        Show show;
        StatusField field;
    };
    static constexpr StatusWord kStatusWords[] = {
        {"bfm ", &MainView::setPeakMixedText, "Mixed Peak: ", Show::Decibel,
         StatusField::MixedPeak},
        {"out ", &MainView::setPeakOutText, "Output Peak: ", Show::Decibel,
         StatusField::OutputPeak},
        {"AudioProcessorUsageMax: ", &MainView::setPeakProcText,
         "Audio Processing Peak Usage: ", Show::Percent, StatusField::ProcessorPeak},
        {"AudioMemoryUsageMax: ", &MainView::setPeakMemoryText,
         "Audio Memory Block Peak: ", Show::Plain, StatusField::MemoryPeak},
        {"Battery: ", &MainView::setBatteryText, "Battery: ", Show::Volt, StatusField::Battery},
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

        const double v = TakeNumber(s);
        std::string text = hit->label;
        try {
            switch (hit->show) {
            case Show::Decibel:
                // No signal at all has no level: shown as at start.
                text += v == 0 ? std::string("-(infinity)dB") : EngFormat(TenLog(v)) + "dB";
                break;
            case Show::Percent:
                text += EngFormat(v) + "%";
                break;
            case Show::Plain:
                text += NumberText(v);
                break;
            case Show::Volt:
                text += EngFormat(v) + "V";
                break;
            }
            (view_.*(hit->set))(latin1(text));
            view_.setStatusNumber(hit->field, v);
        } catch (const std::invalid_argument& e) {
            // A negative peak has no level in dB: that label keeps its last reading and
            // the other fields of the line are still shown.
            qCDebug(lcRouter) << "status field" << hit->label << "not shown -" << e.what();
        }
        if (!containsAny(s, {"out ", "bfm ", "Audio", "attery"})) return;
    }
}

void MessageRouter::identify(const std::string& s) {
    session_.PreampIdText = s;
    view_.setStatusText(view_.statusText() + " " + latin1(s));
    session_.ModelImage = 0;
    view_.setUserProfileButtonVisible(false);

    const std::string model = trimBlanks(s);
    if (model == "ZEPH 2 Way") {
        session_.ModelImage = 2;
        view_.setMixOrCurveToolTip("Click here to adjust Midrange Curve parameters");
    } else if (model == "ZEPH 3 Way") {
        session_.ModelImage = 3;
        view_.setMixOrCurveToolTip("Click here to adjust Bridge+Face/Microphone mix parameters.");
    } else {
        qCInfo(lcRouter).noquote() << "not a known preamp:" << latin1(s);
        if (terminateSession_) terminateSession_();
    }

    if (session_.ModelImage != 0) {
        view_.showImage(1);
        view_.setPictureVisible(true);
        session_.ReplaceProfiles();
        resetPasses();
        session_.Transmit("get options");
    }
    view_.setPictureEnabled(false);
}

void MessageRouter::optionsReport(std::string s) {
    const double n = TakeNumber(s);
    if (!isByte(n)) {
        qCDebug(lcRouter) << "options report ignored: not a byte";
        return;
    }
    session_.PreampOptions = static_cast<uint8_t>(n);
    session_.Transmit("set profile 0");
    session_.Transmit("get profile");
}

void MessageRouter::profileReport(std::string s) {
    const double n = TakeNumber(s);
    if (!isByte(n)) {
        qCDebug(lcRouter) << "profile report ignored: not a byte";
        return;
    }
    const auto p = static_cast<uint8_t>(n);

    if (session_.ReadbackPending) {
        // Only profiles 0..2 exist on this side; a report of another one during the
        // read-back would have no object to fill.
        if (p > 2) {
            qCDebug(lcRouter) << "report of profile" << p << "ignored during the read-back";
            return;
        }
        session_.ActiveProfile = p;
        session_.ReadbackTarget = session_.Profiles[p];
        if (!session_.ReadbackTarget) return; // no preamp identified yet: nothing to fill
        if (listQueued_[p]) return;           // its list is on its way already
        listQueued_[p] = true;
        holdEnd_ = (session_.PreampOptions & kOptionExtended) != 0;
        ++openPasses_;
        ReadBackSettings(session_);
        return;
    }

    session_.ActiveProfile = p;
    if (p != 0) {
        view_.setUserProfileButtonVisible(false);
        view_.showImage(session_.ModelImage);
        view_.setPictureEnabled(true);
    } else {
        view_.closeOpenDialog();
        view_.setPictureEnabled(false);
        view_.showImage(1);
        view_.setUserProfileButtonVisible(true);
    }
}

void MessageRouter::settingsLine(const std::string& s) {
    // Held by value: the end of the read-back clears ReadbackTarget while Received runs.
    const std::shared_ptr<clsSettings> target = session_.ReadbackTarget;
    if (!target) return;
    if (!session_.ReadbackPending || openPasses_ == 0) return target->Received(s, true);

    if (!holdEnd_) {
        // The settings model ends the pass itself at the virtual centre.
        const bool last = s.find("set virtcent") != std::string::npos;
        target->Received(s, true);
        if (last && openPasses_ > 0) --openPasses_;
    } else {
        // The extended group follows the virtual centre, so the pass may only end at the
        // reply to its last request: keep the settings model from ending it earlier.
        const bool last = isLastExtendedReply(s);
        try {
            FlagOverride quiet(session_.ReadbackPending, false);
            target->Received(s, true);
        } catch (const std::exception&) {
            // Crossovers 3 and 4 have no place in the record; their replies are refused
            // like any other out-of-range value. The last one still ends the pass.
            if (!last) throw;
        }
        if (last) {
            if (openPasses_ > 0) --openPasses_;
            endPass(target);
        }
    }
}

void MessageRouter::endOverduePass() {
    // Every request has been written and answered, yet the pass is still open: its last
    // reply was garbled or refused. End it now instead of leaving the read-back waiting
    // for a reply that will never come.
    if (openPasses_ == 0 || !session_.ReadbackPending || !session_.ReadbackTarget) return;
    qCDebug(lcRouter) << "the last reply of a read-back pass was lost; the pass ends here";
    openPasses_ = 0;
    endPass(session_.ReadbackTarget); // by value: the end of the read-back clears it
}

void MessageRouter::endPass(std::shared_ptr<clsSettings> target) {
    // The settings model ends a pass when it stores a virtual centre; give it back the
    // one it holds (exactly: the stored value is put back should the text round it).
    const double virtCent = target->Settings().virtCent;
    target->Received("set virtcent " + NumberText(virtCent), true);
    if (target->Settings().virtCent != virtCent) {
        PreampSettings rec = target->Settings();
        rec.virtCent = virtCent;
        target->ReplaceSettings(rec);
    }
}

} // namespace hpm
