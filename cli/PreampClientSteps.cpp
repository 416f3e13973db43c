// SPDX-FileCopyrightText: 2026 The Harlowe Digital Preamp Manager developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The steps of a conversation with the preamp, each run until the preamp has answered:
// find and identify it, scan the ports once, read the profiles back, restore a file.
#include "PreampClient.h"

#include "Errors.h"
#include "NumberText.h"
#include "ProfileFiles.h"
#include "Progress.h"
#include "ReadBack.h"
#include "RtComm.h"
#include "SingleInstance.h"
#include "clsSettings.h"

#include <QDir>
#include <QLockFile>

#include <algorithm>
#include <cerrno>
#include <signal.h>

namespace hpm::cli {

namespace {

// Time for the read-back and a restore beyond the --timeout: a preamp that answers at
// all goes through both profiles in a few seconds even at USB speed.
constexpr int kWorkMs = 60000;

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
