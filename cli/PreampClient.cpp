#include "PreampClient.h"

#include "Errors.h"
#include "Helpers.h"
#include "MessageRouter.h"
#include "NumberText.h"
#include "ProfileFiles.h"
#include "Progress.h"
#include "QtSerialPortSeam.h"
#include "ReadBack.h"
#include "RtComm.h"
#include "SingleInstance.h"
#include "clsSettings.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QDir>
#include <QEventLoop>
#include <QLockFile>
#include <QTimer>

#include <algorithm>
#include <cerrno>
#include <signal.h>

namespace hpm::cli {

namespace {

// The window's handshake, which the preamp expects.
const char* const kChallenge = "hpm";
const char* const kAnswer = "HPM-v1";

// Time for the read-back and a restore beyond the --timeout: a preamp that answers at
// all goes through both profiles in a few seconds even at USB speed.
constexpr int kWorkMs = 60000;

bool StartsWith(const std::string& s, const char* head) {
    return s.rfind(head, 0) == 0;
}

// The window holds its lock while it runs, and with it usually the preamp's port. Only
// looked at, never taken: a window starting meanwhile must not find it held.
bool WindowRunning() {
    // Qt warns on standard error when the session has no runtime folder and it falls
    // back to one of its own; a question asked in passing must not add to the output.
    const QtMessageHandler previous =
        qInstallMessageHandler([](QtMsgType, const QMessageLogContext&, const QString&) {});
    const QString dir = SingleInstance::defaultDir();
    qInstallMessageHandler(previous);
    QLockFile lock(QDir(dir).filePath(QString::fromLatin1(SingleInstance::kFileName)));
    qint64 pid = 0;
    QString host, app;
    if (!lock.getLockInfo(&pid, &host, &app) || pid <= 0) return false;
    return ::kill(static_cast<pid_t>(pid), 0) == 0 || errno == EPERM;
}

} // namespace

PreampClient::PreampClient(ClientOptions options, Progress& progress)
    : options_(std::move(options)), progress_(progress), view_(options_.verbose) {
    auto seam = options_.scanUsb ? std::make_unique<QtSerialPortSeam>(options_.ports)
                                 : std::make_unique<QtSerialPortSeam>(options_.ports, [] {
                                       return std::vector<FoundSerialPort>();
                                   });
    seam_ = seam.get();
    link_ = std::make_unique<RtComm>(std::move(seam), &DayClock);
    link_->setChallenge(kChallenge);
    link_->setAnswer(kAnswer);
    router_ =
        std::make_unique<MessageRouter>(session_, view_, [this] { link_->TerminateSession(); });
    session_.send = [this](const std::string& text) {
        if (!holding_) return link_->Transmit(text);
        held_ += text;
        if (held_.empty() || held_.back() != '\n') held_ += '\n';
    };
    session_.readbackFinished = [this] { finished_ = true; };
    session_.showMessage = [this](const std::string&, const std::string& text) { refusal_ = text; };
    connectLink();
}

PreampClient::~PreampClient() {
    link_->setEnabled(false);
}

void PreampClient::connectLink() {
    // Asked before the routing asks "id": the reply comes while no profile exists yet, so
    // the routing only notes the active profile and reads nothing back.
    connect(link_.get(), &RtComm::Established, this, [this] {
        devicePath_ = devices().value(link_->PortNum() - 1);
        session_.Transmit("get profile");
        // The link repeats the challenge at its first tick of the connection, and only
        // the second answer lets the queued lines go; a person waiting at a terminal need
        // not wait the quarter of a second for that tick.
        QTimer::singleShot(0, link_.get(), [link = link_.get()] {
            if (link->Connected()) link->LinkTick();
        });
    });
    connect(link_.get(), &RtComm::LineReceived, this, &PreampClient::onLineBeforeRouting);
    router_->attach(*link_);
    connect(link_.get(), &RtComm::LineReceived, this, &PreampClient::onLineAfterRouting);
    connect(link_.get(), &RtComm::Disconnected, this, &PreampClient::onDisconnected);
    connect(link_.get(), &RtComm::Status, this, &PreampClient::onStatus);
}

void PreampClient::onStatus(const QString& text) {
    // "Scanning Port N.." (two dots only) is the link opening the next port of the list.
    if (!text.endsWith(QLatin1String("..")) || text.endsWith(QLatin1String("..."))) return;
    const int port = link_->PortNum();
    if (port <= lastPortTried_) ++roundsDone_;
    lastPortTried_ = port;
    if (roundsDone_ == 0 && port >= 1 && port <= static_cast<int>(reports_.size()) &&
        reports_[port - 1].outcome == PortReport::Outcome::NotTried)
        reports_[port - 1].outcome = PortReport::Outcome::NoAnswer;
}

QStringList PreampClient::devices() const {
    return seam_->devices();
}

void PreampClient::onLineBeforeRouting(const std::string& line) {
    // Once the options are known, the routing starts the read-back; hold that back until
    // a command asks for it.
    if (!identified_ && session_.ModelImage != 0 && StartsWith(line, "set options ")) {
        holding_ = true;
        foundProfile_ = session_.ActiveProfile;
    }
}

void PreampClient::onLineAfterRouting(const std::string& line) {
    ++linesSeen_;
    if (holding_ && !identified_) identified_ = true;
    if (StartsWith(line, "id:")) {
        const int port = link_->PortNum();
        if (port >= 1 && port <= static_cast<int>(reports_.size())) {
            PortReport& r = reports_[port - 1];
            r.outcome = PortReport::Outcome::Answered;
            r.idText = line.substr(3);
            r.accepted = session_.ModelImage != 0;
        }
    }
    if (markerPending_ && StartsWith(line, "set profile ")) markerPending_ = false;
}

void PreampClient::onDisconnected() {
    // A preamp of a known model that goes away is lost; anything before that is the scan.
    if (session_.ModelImage != 0 && !devicePath_.isEmpty()) lost_ = true;
}

void PreampClient::startScan() {
    reports_.clear();
    for (const QString& path : devices())
        reports_.push_back({path, PortReport::Outcome::NotTried, {}, false});
    roundsDone_ = 0;
    lastPortTried_ = 0;
    link_->setEnabled(true);
    // The link's first tick only comes after its start-up interval; the scan can begin
    // at once.
    QTimer::singleShot(0, link_.get(), &RtComm::LinkTick);
}

void PreampClient::identify() {
    startScan();
    waitFor([this] { return identified_; }, options_.timeoutMs, ExitStatus::NoPreamp,
            [this] { return noPreampReason(); }, "identifying it");
}

std::vector<PortReport> PreampClient::scanRound() {
    // Exactly the ports of the list, so that the round ends after the last one.
    link_->setMaxPorts(static_cast<uint8_t>(std::clamp<qsizetype>(devices().size(), 1, 255)));
    startScan();
    if (reports_.empty()) return {};
    const auto done = [this] {
        return identified_ || roundsDone_ > 0 ||
               std::any_of(reports_.begin(), reports_.end(), [](const PortReport& r) {
                   return r.outcome == PortReport::Outcome::Answered && r.accepted;
               });
    };
    // A round that does not end in time (ports that open but never answer) is reported
    // as far as it got.
    try {
        waitFor(
            done, options_.timeoutMs, ExitStatus::NoPreamp, [] { return std::string(); },
            "identifying it");
    } catch (const CliError& e) {
        if (e.status() != ExitStatus::NoPreamp) throw;
    }
    return reports_;
}

void PreampClient::readBack() {
    const int total = 2 * static_cast<int>(ReadBackCommands(session_.PreampOptions).size());
    const int start = linesSeen_;
    progress_.begin("reading the profiles", total);
    finished_ = false;
    releaseHeld();
    waitFor(
        [&] {
            progress_.update(linesSeen_ - start);
            return finished_;
        },
        options_.timeoutMs + kWorkMs, ExitStatus::LinkLost,
        [] { return std::string("the preamp did not finish reading back its profiles in time"); },
        "reading back its profiles");
    progress_.end();
}

void PreampClient::restore(const QString& path, bool factory) {
    const std::shared_ptr<clsSettings> target = session_.Profiles[factory ? 0 : 1];
    const int start = linesSeen_;
    finished_ = false;
    refusal_.clear();
    try {
        if (factory)
            target->LoadFactory(path);
        else
            target->Load(path);
    } catch (const FileError& e) {
        throw CliError(ExitStatus::FileRefused, "cannot read " + Shown(path) + ": " + e.reason());
    }
    if (!refusal_.empty()) throw CliError(ExitStatus::FileRefused, Shown(path) + ": " + refusal_);

    // A user profile is done once a question asked behind it is answered; a factory
    // profile once the preamp is back on the user profile and that has been read back.
    const int lines = static_cast<int>(ReadBackCommands(session_.PreampOptions).size());
    if (!factory) {
        markerPending_ = true;
        session_.Transmit("get profile");
    }
    progress_.begin(factory ? "restoring the factory profile" : "restoring the user profile",
                    factory ? 42 + 2 * lines : 40);
    waitFor(
        [&] {
            progress_.update(linesSeen_ - start);
            return factory ? finished_ : !markerPending_;
        },
        options_.timeoutMs + kWorkMs, ExitStatus::LinkLost,
        [] { return std::string("the preamp did not take the profile in time"); },
        "restoring the profile");
    progress_.end();
}

void PreampClient::releaseHeld() {
    holding_ = false;
    std::string text;
    text.swap(held_);
    if (!text.empty()) link_->Transmit(text);
}

void PreampClient::waitFor(const std::function<bool()>& done, int timeoutMs, ExitStatus status,
                           const std::function<std::string()>& failure, const char* doing) {
    const QDeadlineTimer deadline(timeoutMs);
    QTimer wake; // looks at the deadline now and then
    wake.start(50);
    while (!done()) {
        if (lost_)
            throw CliError(ExitStatus::LinkLost,
                           "lost the preamp on " + Shown(devicePath_) + " while " + doing);
        if (deadline.hasExpired()) throw CliError(status, failure());
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    }
}

std::string PreampClient::noPreampReason() const {
    std::string reason = "no preamp found: ";
    if (reports_.empty()) {
        reason += "there is no serial port to scan (plug the preamp in, or name its device "
                  "with --port)";
    } else {
        const auto strange =
            std::find_if(reports_.begin(), reports_.end(), [](const PortReport& r) {
                return r.outcome == PortReport::Outcome::Answered && !r.accepted;
            });
        if (strange != reports_.end()) {
            reason += Shown(strange->path) + " answered as \"" + strange->idText +
                      "\", which is no known preamp model";
        } else {
            std::string list;
            for (const PortReport& r : reports_)
                list += (list.empty() ? "" : ", ") + Shown(r.path);
            reason += "nothing answered on " + list;
            if (roundsDone_ == 0)
                reason += " within " + NumberText(options_.timeoutMs / 1000.0) + " s";
        }
    }
    if (WindowRunning())
        reason += " (the window harlowe-preamp-manager is running and may hold the preamp)";
    return reason;
}

} // namespace hpm::cli
