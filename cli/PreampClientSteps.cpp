// SPDX-FileCopyrightText: 2026 The Harlowe Digital Preamp Manager developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The steps of a conversation with the preamp, each run until the preamp has answered:
// find and identify it, scan the ports once, read the profiles back, restore a file.
#include "cli/PreampClient.h"

#include "cli/CliWords.h"
#include "cli/ProfileFiles.h"
#include "cli/Progress.h"
#include "common/Errors.h"
#include "common/NumberText.h"
#include "common/process/SingleInstance.h"
#include "library/ProfileCompare.h"
#include "link/PlatformSerialSeam.h"
#include "link/SerialLink.h"
#include "profile/ProfileDiff.h"
#include "session/ReadBack.h"
#include "settings/ProfileSettings.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLockFile>

#include <algorithm>
#include <cerrno>
#include <charconv>
#include <cmath>
#ifdef _WIN32
#include <windows.h>
#else
#include <signal.h>
#include <unistd.h>
#endif

namespace hpm::cli {

namespace {

// Time for the read-back and a restore beyond the --timeout: a preamp that answers at
// all goes through both profiles in a few seconds even at USB speed.
constexpr int kWorkMs = 60000;

// Two number texts of one value, allowing for a preamp that keeps single-precision
// numbers and answers with the digits of its own rounding.
bool SameNumber(const std::string& a, const std::string& b) {
    if (a == b) return true;
    double x = 0, y = 0;
    const auto ra = std::from_chars(a.data(), a.data() + a.size(), x);
    const auto rb = std::from_chars(b.data(), b.data() + b.size(), y);
    if (ra.ec != std::errc() || rb.ec != std::errc() || ra.ptr != a.data() + a.size() ||
        rb.ptr != b.data() + b.size())
        return false;
    return std::fabs(x - y) <= 1e-6 * std::max({std::fabs(x), std::fabs(y), 1e-3});
}

// Why another program keeps the device, as its lock file tells: the process that holds it
// ("process 1234 (minicom)"), or one that has ended and left its lock behind where this
// user may not remove it. Nothing when the device is free or this process holds it.
#ifndef _WIN32
std::string HeldReason(const QString& device) {
    const PortLock lock = FindPortLock(device);
    if (lock.file.isEmpty() || lock.pid == ::getpid()) return {};
    if (!lock.running)
        return Fill(CliWords::tr("%1 is locked by a program that has ended: remove %2 (as root) "
                                 "and try again"),
                    {Shown(device), Shown(lock.file)});
    return lock.program.isEmpty()
               ? Fill(CliWords::tr("%1 is in use by another program: process %2"),
                      {Shown(device), std::to_string(lock.pid)})
               : Fill(CliWords::tr("%1 is in use by another program: process %2 (%3)"),
                      {Shown(device), std::to_string(lock.pid),
                       OneLine(lock.program.toStdString())});
}
#endif

// Whether the process still runs (or may: one this user cannot look at).
bool ProcessRuns(qint64 pid) {
#ifdef _WIN32
    const HANDLE process =
        OpenProcess(PROCESS_QUERY_LIMITED_INFORMATION, FALSE, static_cast<DWORD>(pid));
    if (!process) return GetLastError() == ERROR_ACCESS_DENIED;
    DWORD code = 0;
    const bool runs = GetExitCodeProcess(process, &code) && code == STILL_ACTIVE;
    CloseHandle(process);
    return runs;
#else
    return ::kill(static_cast<pid_t>(pid), 0) == 0 || errno == EPERM;
#endif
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
    return ProcessRuns(pid);
}

} // namespace

void PreampClient::identify() {
    startScan();
    waitFor([this] { return identified_; }, options_.timeoutMs, ExitStatus::NoPreamp,
            [this] { return noPreampReason(); }, QT_TRANSLATE_NOOP("CliWords", "identifying it"));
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
            QT_TRANSLATE_NOOP("CliWords", "identifying it"));
    } catch (const CliError& e) {
        if (e.status() != ExitStatus::NoPreamp) throw;
    }
    return reports_;
}

void PreampClient::readBack() {
    const int total = 2 * static_cast<int>(ReadBackCommands(session_.preampOptions).size());
    const int start = linesSeen_;
    progress_.begin(Fill(CliWords::tr("reading the profiles")), total);
    finished_ = false;
    releaseHeld();
    waitFor(
        [&] {
            progress_.update(linesSeen_ - start);
            return finished_;
        },
        options_.timeoutMs + kWorkMs, ExitStatus::LinkLost,
        [this] {
            return stoppedAnswering(QT_TRANSLATE_NOOP("CliWords", "reading back its profiles"));
        },
        QT_TRANSLATE_NOOP("CliWords", "reading back its profiles"));
    progress_.end();
}

void PreampClient::restore(const std::string& bytes, const QString& path, bool factory,
                           const std::optional<StoreCause>& given) {
    // What the preamp holds must be known before anything of the store goes out: a
    // read-back that was not whole is tried once more, for that profile.
    if (guard_->snapshots() && !guard_->knows(factory ? 0 : 1)) readProfileAgain(factory ? 0 : 1);
    const std::shared_ptr<ProfileSettings> target = session_.profiles[factory ? 0 : 1];
    const int start = linesSeen_;
    finished_ = false;
    refusal_.clear();
    storeRefusal_.clear();
    store_ = Store::None;
    const StoreCause cause =
        given ? *given : StoreCause{StoreCause::Kind::Restore, QFileInfo(path).fileName()};
    target->loadBytes(bytes, path, factory, cause);
    throwIfRefused(path);
    // What the preamp must hold from now on: the file as the model adopted it.
    const PreampSettings want = target->settings();
    const std::string sent = target->allSettingsText();

    // A user profile is done once a question asked behind it is answered; a factory
    // profile once the preamp is back on the user profile and that has been read back.
    const int lines = static_cast<int>(ReadBackCommands(session_.preampOptions).size());
    if (!factory) {
        markerPending_ = true;
        session_.transmit("get profile");
    }
    progress_.begin(Fill(factory ? CliWords::tr("restoring the factory profile")
                                 : CliWords::tr("restoring the user profile")),
                    factory ? 42 + 2 * lines : 40);
    try {
        waitFor(
            [&] {
                progress_.update(linesSeen_ - start);
                return factory ? finished_ : !markerPending_;
            },
            options_.timeoutMs + kWorkMs, ExitStatus::LinkLost,
            [this] {
                return stoppedAnswering(QT_TRANSLATE_NOOP("CliWords", "taking the profile"));
            },
            QT_TRANSLATE_NOOP("CliWords", "restoring the profile"));
        progress_.end();
        // The guard may still refuse once the settings have gone: its snapshot could not be
        // flushed to the disk, so "saveall" was never sent.
        throwIfStoreRefused();
        verify(factory ? 0 : 1, want, sent);
    } catch (const CliError& e) {
        progress_.end();
        if (e.status() != ExitStatus::LinkLost) throw;
        throwLostDuringStore(e, path);
    }
}

void PreampClient::throwIfRefused(const QString& path) const {
    if (!refusal_.empty())
        throw CliError(ExitStatus::FileRefused,
                       Fill(CliWords::tr("%1: %2"), {Shown(path), refusal_}));
    throwIfStoreRefused();
}

void PreampClient::throwIfStoreRefused() const {
    if (storeRefusal_.isEmpty()) return;
    // The guard's sentence in the command line's style: lower case, no closing stop.
    QString why = storeRefusal_;
    why[0] = why[0].toLower();
    if (why.endsWith(QLatin1Char('.'))) why.chop(1);
    throw CliError(ExitStatus::FileRefused, OneLine(why.toLocal8Bit().toStdString()));
}

void PreampClient::throwLostDuringStore(const CliError& lost, const QString& path) const {
    const std::string device = Shown(devicePath_);
    switch (store_) {
    case Store::None:
        throw CliError(lost.status(),
                       Fill(CliWords::tr("lost the preamp on %1 before it stored %2: its "
                                         "stored profile is unchanged, but it plays a mix of "
                                         "the two until it is power-cycled or the restore is "
                                         "run again"),
                            {device, Shown(path)}));
    case Store::Asked:
        throw CliError(lost.status(),
                       Fill(CliWords::tr("lost the preamp on %1 just after asking it to store "
                                         "%2: whether it did is not known; run the restore "
                                         "again"),
                            {device, Shown(path)}));
    case Store::Done:
        throw CliError(lost.status(),
                       Fill(CliWords::tr("lost the preamp on %1 after it stored %2, before the "
                                         "profile could be read back to confirm it"),
                            {device, Shown(path)}));
    }
    throw lost;
}

int PreampClient::tryProfile(const PreampSettings& wanted) {
    const std::string lines = ChangeCommands(session_.profiles[1]->settings(), wanted);
    const int count = static_cast<int>(std::count(lines.begin(), lines.end(), '\n'));
    if (!lines.empty()) session_.transmit(lines);
    // Done once a question asked behind the changes is answered.
    markerPending_ = true;
    session_.transmit("get profile");
    progress_.begin("sending the changes", count + 1);
    const int start = linesSeen_;
    waitFor(
        [&] {
            progress_.update(linesSeen_ - start);
            return !markerPending_;
        },
        options_.timeoutMs + kWorkMs, ExitStatus::LinkLost,
        [this] { return stoppedAnswering("taking the changes"); }, "sending the changes");
    progress_.end();
    // What it plays now, asked of it: the user profile's record takes the answers.
    readProfileAgain(1);
    const PreampSettings& held = session_.profiles[1]->settings();
    if (ChangeCommands(held, wanted).empty()) return count;
    std::vector<std::string> differ;
    for (const ProfileChange& c : CompareProfiles(held, wanted))
        differ.push_back(c.key);
    throw CliError(ExitStatus::Unconfirmed,
                   "the preamp does not play the profile as sent, in " + FieldList(differ));
}

void PreampClient::readProfileAgain(int profile) {
    finished_ = false;
    session_.readBackPending = true;
    // Reading the factory profile means switching to it and back, as on connecting.
    if (profile == 0) session_.transmit("set profile 0");
    session_.transmit("get profile");
    const int lines = static_cast<int>(ReadBackCommands(session_.preampOptions).size());
    const int start = linesSeen_;
    progress_.begin(Fill(CliWords::tr("reading the profile back")), (profile == 0 ? 2 : 1) * lines);
    waitFor(
        [&] {
            progress_.update(linesSeen_ - start);
            return finished_;
        },
        options_.timeoutMs + kWorkMs, ExitStatus::LinkLost,
        [this] {
            return stoppedAnswering(QT_TRANSLATE_NOOP("CliWords", "reading its profile back"));
        },
        QT_TRANSLATE_NOOP("CliWords", "reading the profile back"));
    progress_.end();
}

void PreampClient::verify(int profile, const PreampSettings& want, const std::string& sent) {
    readProfileAgain(profile);

    const std::vector<std::string> unread = audit_.unread(profile, session_.preampOptions);
    if (audit_.skipped(profile) > 0 || !unread.empty())
        throw CliError(ExitStatus::Unconfirmed,
                       Fill(profile == 0 ? CliWords::tr("the factory profile was stored but could "
                                                        "not be confirmed: the preamp's answers "
                                                        "left %1 unread")
                                         : CliWords::tr("the user profile was stored but could not "
                                                        "be confirmed: the preamp's answers left "
                                                        "%1 unread"),
                            {FieldList(unread)}));
    std::vector<std::string> covered = FieldsSetBy(sent, session_.modelImage);
    // A channel the preamp's reply did not carry cannot confirm or deny what was sent.
    for (const std::string& field : audit_.untold(profile, session_.preampOptions))
        std::erase(covered, field);
    std::vector<std::string> differ;
    const PreampSettings& held = session_.profiles[size_t(profile)]->settings();
    for (const FieldDifference& d : DiffProfiles(want, held, [&](std::string_view f) {
             return std::find(covered.begin(), covered.end(), f) != covered.end();
         }))
        if (!SameNumber(d.a, d.b)) differ.push_back(d.field);
    if (!differ.empty())
        throw CliError(ExitStatus::Unconfirmed,
                       Fill(profile == 0
                                ? CliWords::tr("the preamp does not hold the factory profile as "
                                               "sent, in %1")
                                : CliWords::tr("the preamp does not hold the user profile as sent, "
                                               "in %1"),
                            {FieldList(differ)}));
}

std::string PreampClient::stoppedAnswering(const char* doing) const {
    // The link is still up, but replies are lost faster than it can ask again.
    return Fill(CliWords::tr("the preamp on %1 stopped answering while %2: it did not finish "
                             "within %3 s"),
                {Shown(devicePath_), Fill(CliWords::tr(doing)),
                 NumberText((options_.timeoutMs + kWorkMs) / 1000.0)});
}

std::string PreampClient::noPreampReason() const {
    std::string reason;
    if (reports_.empty()) {
        reason = Fill(CliWords::tr("there is no serial port to scan (plug the preamp in, or name "
                                   "its device with --port)"));
    } else {
        const auto strange =
            std::find_if(reports_.begin(), reports_.end(), [](const PortReport& r) {
                return r.outcome == PortReport::Outcome::Answered && !r.accepted;
            });
        if (strange != reports_.end()) {
            reason = Fill(CliWords::tr("%1 answered as \"%2\", which is no known preamp model"),
                          {Shown(strange->path), strange->idText});
        }
#ifdef _WIN32
        // Windows gives a COM port to one program at a time, and says no more than that.
        else if (const QStringList busy = seam_ ? seam_->busyDevices() : QStringList();
                 !busy.isEmpty()) {
            reason = Fill(CliWords::tr("%1 is in use by another program"), {Shown(busy.front())});
        }
#else
        else if (const QStringList denied = seam_ ? seam_->deniedDevices() : QStringList();
                 !denied.isEmpty()) {
            const std::string group = DeviceGroup(denied.front()).toStdString();
            reason = group.empty()
                         ? Fill(CliWords::tr("permission denied on %1: this user may not read "
                                             "and write it"),
                                {Shown(denied.front())})
                         : Fill(CliWords::tr("permission denied on %1: join the group %2 (sudo "
                                             "usermod -aG %2 $USER) and log in again"),
                                {Shown(denied.front()), group});
        } else if (const auto held = std::find_if(
                       reports_.begin(), reports_.end(),
                       [](const PortReport& r) { return !HeldReason(r.path).empty(); });
                   held != reports_.end()) {
            reason = HeldReason(held->path);
        }
#endif
        else {
            std::string list;
            for (const PortReport& r : reports_)
                list += (list.empty() ? "" : ", ") + Shown(r.path);
            reason = roundsDone_ == 0 ? Fill(CliWords::tr("nothing answered on %1 within %2 s"),
                                             {list, NumberText(options_.timeoutMs / 1000.0)})
                                      : Fill(CliWords::tr("nothing answered on %1"), {list});
        }
    }
    if (WindowRunning())
        reason = Fill(CliWords::tr("%1 (the window harlowe-preamp-manager is running and may "
                                   "hold the preamp)"),
                      {reason});
    return Fill(CliWords::tr("no preamp found: %1"), {reason});
}

} // namespace hpm::cli
