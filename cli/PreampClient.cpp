// SPDX-FileCopyrightText: 2026 The Harlowe Digital Preamp Manager developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "cli/PreampClient.h"

#include "cli/CliWords.h"
#include "cli/ProfileFiles.h"
#include "common/Helpers.h"
#include "common/process/StopSignal.h"
#include "library/ProfileLibrary.h"
#include "link/PlatformSerialSeam.h"
#include "link/SerialLink.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QEventLoop>
#include <QFileInfo>
#include <QTimer>

#include <cstdio>

namespace hpm::cli {

namespace {

bool StartsWith(const std::string& s, const char* head) {
    return s.rfind(head, 0) == 0;
}

std::unique_ptr<PlatformSerialSeam> MakeSeam(const ClientOptions& options) {
#ifdef _WIN32
    return std::make_unique<Win32SerialSeam>(options.ports, options.scanUsb);
#else
    if (options.scanUsb) return std::make_unique<QtSerialPortSeam>(options.ports);
    return std::make_unique<QtSerialPortSeam>(options.ports,
                                              [] { return std::vector<FoundSerialPort>(); });
#endif
}

} // namespace

PreampClient::PreampClient(ClientOptions options, Progress& progress)
    : options_(std::move(options)), progress_(progress), connection_([this] {
          auto seam = MakeSeam(options_);
          seam_ = seam.get();
          return std::make_unique<PreampConnection>(std::move(seam));
      }()),
      session_(connection_->session()), link_(&connection_->link()) {
    connect(&connection_->router(), &MessageRouter::readBackFinished, this,
            [this] { finished_ = true; });
    guard_ = std::make_unique<StoreGuard>(session_, options_.libraryFolder.isEmpty()
                                                        ? ProfileLibrary::defaultFolder()
                                                        : options_.libraryFolder);
    guard_->setSnapshots(options_.snapshots);
    // Only a read-back that filled in every field of a profile says what it stores.
    connect(&connection_->router(), &MessageRouter::readBackFinished, guard_.get(), [this] {
        guard_->profilesReadBack();
        for (int p = 0; p < 2; ++p)
            if (!audit_.unread(p, session_.preampOptions).empty() || audit_.skipped(p) > 0)
                guard_->forget(p);
    });
    connect(&connection_->router(), &MessageRouter::disconnected, guard_.get(),
            &StoreGuard::connectionLost);
    connect(guard_.get(), &StoreGuard::storeRefused, this,
            [this](const QString& reason) { storeRefusal_ = reason; });
    connect(connection_.get(), &PreampConnection::messageForUser, this,
            [this](const QString&, const QString& text) {
                refusal_ = text.toLocal8Bit().toStdString();
            });
    connectLink();
}

PreampClient::~PreampClient() {
    connection_->setEnabled(false);
}

void PreampClient::connectLink() {
    // Told before the routing asks "id": the reply comes while no profile exists yet, so
    // the routing only notes the active profile and reads nothing back.
    connect(connection_.get(), &PreampConnection::established, this, [this] {
        devicePath_ = devices().value(link_->portNumber() - 1);
        session_.transmit("get profile");
        // The link repeats the challenge at its first tick of the connection, and only
        // the second answer lets the queued lines go; a person waiting at a terminal need
        // not wait the quarter of a second for that tick.
        QTimer::singleShot(0, link_, [link = link_] {
            if (link->connected()) link->linkTick();
        });
    });
    connect(connection_.get(), &PreampConnection::lineArriving, this,
            &PreampClient::onLineBeforeRouting);
    session_.traffic.follow(
        this, [this](const std::string& line) { onLineWritten(line); },
        [this](const std::string& line) { onLineAfterRouting(line); });
    MessageRouter* router = &connection_->router();
    connect(router, &MessageRouter::disconnected, this, &PreampClient::onDisconnected);
    connect(router, &MessageRouter::statusTextChanged, this, &PreampClient::onStatus);
}

void PreampClient::onStatus(const QString& text) {
    if (options_.verbose && text != status_)
        std::fprintf(stderr, "harlowe-preamp: %s\n", text.toLocal8Bit().constData());
    status_ = text;
    // "Scanning Port N.." (two dots only) is the link opening the next port of the list.
    if (!text.endsWith(QLatin1String("..")) || text.endsWith(QLatin1String("..."))) return;
    const int port = link_->portNumber();
    if (port <= lastPortTried_) ++roundsDone_;
    lastPortTried_ = port;
    if (roundsDone_ == 0 && port >= 1 && port <= static_cast<int>(reports_.size()) &&
        reports_[port - 1].outcome == PortReport::Outcome::NotTried)
        reports_[port - 1].outcome = PortReport::Outcome::NoAnswer;
}

QStringList PreampClient::devices() const {
    return seam_->devices();
}

// The profile (0 or 1) that a read-back is filling in at the moment, or -1.
static int ReadingProfile(const PreampSession& s) {
    if (!s.readBackPending || !s.readBackTarget) return -1;
    for (int p = 0; p < 2; ++p)
        if (s.profiles[size_t(p)] == s.readBackTarget) return p;
    return -1;
}

void PreampClient::onLineWritten(const std::string& line) {
    if (line == "saveall" && store_ == Store::None) store_ = Store::Asked;
}

void PreampClient::onLineBeforeRouting(const std::string& line) {
    audit_.received(ReadingProfile(session_), line);
    // Once the options are known, the routing starts the read-back; hold that back until
    // a command asks for it.
    if (!identified_ && session_.modelImage != 0 && StartsWith(line, "set options ")) {
        connection_->holdOutgoing();
        foundProfile_ = session_.activeProfile;
    }
}

void PreampClient::onLineAfterRouting(const std::string& line) {
    ++linesSeen_;
    if (connection_->holding() && !identified_) identified_ = true;
    if (StartsWith(line, "id:")) {
        const int port = link_->portNumber();
        if (port >= 1 && port <= static_cast<int>(reports_.size())) {
            PortReport& r = reports_[port - 1];
            r.outcome = PortReport::Outcome::Answered;
            r.idText = line.substr(3);
            r.accepted = session_.modelImage != 0;
        }
    }
    if (markerPending_ && StartsWith(line, "set profile ")) markerPending_ = false;
    // A profile report during a read-back starts (or repeats the start of) a pass.
    if (StartsWith(line, "set profile ")) {
        const int p = ReadingProfile(session_);
        if (p >= 0) audit_.begin(p, session_.modelImage);
    }
    if (store_ == Store::Asked && line == "ok") store_ = Store::Done;
}

void PreampClient::onDisconnected() {
    // A preamp of a known model that goes away is lost; anything before that is the scan.
    if (session_.modelImage != 0 && !devicePath_.isEmpty()) lost_ = true;
}

void PreampClient::startScan() {
    reports_.clear();
    for (const QString& path : devices())
        reports_.push_back({path, PortReport::Outcome::NotTried, {}, false});
    roundsDone_ = 0;
    lastPortTried_ = 0;
    connection_->setEnabled(true);
    // The link's first tick only comes after its start-up interval; the scan can begin
    // at once.
    QTimer::singleShot(0, link_, &SerialLink::linkTick);
}

void PreampClient::releaseHeld() {
    connection_->releaseHeld();
}

void PreampClient::waitFor(const std::function<bool()>& done, int timeoutMs, ExitStatus status,
                           const std::function<std::string()>& failure, const char* doing) {
    const QDeadlineTimer deadline(timeoutMs);
    QTimer wake; // looks at the deadline now and then
    wake.start(50);
    while (!done()) {
        if (StopSignal() != 0)
            throw CliError(ExitStatus::Interrupted, Fill(CliWords::tr("interrupted")));
        if (lost_) {
            // A device that is still there but no longer answers has not been unplugged.
            const bool there = !link_->portWentAway() && QFileInfo::exists(devicePath_);
            const std::string what = Fill(CliWords::tr(doing));
            throw CliError(ExitStatus::LinkLost,
                           there ? Fill(CliWords::tr("the preamp on %1 stopped answering while %2"),
                                        {Shown(devicePath_), what})
                                 : Fill(CliWords::tr("lost the preamp on %1 while %2"),
                                        {Shown(devicePath_), what}));
        }
        if (deadline.hasExpired()) throw CliError(status, failure());
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    }
}

} // namespace hpm::cli
