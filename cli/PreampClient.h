// SPDX-FileCopyrightText: 2026 The Harlowe Digital Preamp Manager developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The command line's conversation with the preamp, over a preamp connection of its own
// (the window's link, message routing and read-back) and the settings model's profile
// operations. Each step runs the event loop until the preamp has answered and
// throws a CliError when it cannot: NoPreamp, LinkLost or FileRefused.
#include "cli/CliError.h"
#include "cli/ReadBackAudit.h"
#include "library/StoreGuard.h"
#include "link/PlatformSerialSeam.h"
#include "session/PreampConnection.h"

#include <QObject>
#include <QString>
#include <QStringList>

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace hpm {
class SerialLink;
} // namespace hpm

namespace hpm::cli {

class Progress;

struct ClientOptions {
    QStringList ports;     // named devices, scanned first in this order (--port, --demo)
    bool scanUsb = true;   // then the USB serial ports of the system
    int timeoutMs = 10000; // to find a preamp and for each step to make progress
    bool verbose = false;
    // Every store first keeps what the preamp held in the library's history (--no-snapshot:
    // not), in this library folder (empty: the window's).
    bool snapshots = true;
    QString libraryFolder;
};

// What one scanned port did (the ports command).
struct PortReport {
    QString path;
    enum class Outcome { NotTried, NoAnswer, Answered } outcome = Outcome::NotTried;
    std::string idText;    // what it answered to "id" (Answered only)
    bool accepted = false; // a model the program knows
};

class PreampClient : public QObject {
    Q_OBJECT
public:
    PreampClient(ClientOptions options, Progress& progress);
    ~PreampClient() override;

    // Scans until a preamp of a known model has answered "id" and "get options". What
    // the message routing then asks to start the read-back is held back, so the preamp
    // stays as it was found. Throws NoPreamp.
    void identify();
    // One round over every port of the list, or until a preamp is identified.
    std::vector<PortReport> scanRound();
    // After identify(): reads both profiles back as the window does. Throws LinkLost.
    void readBack();
    // After readBack(): the window's Load (or LoadFactory) of the file, waiting until
    // the preamp has taken all of it, then reads the profile back and compares it with
    // the file. Throws FileRefused (nothing sent; also when what the preamp held could
    // not be kept first), LinkLost (saying how far the restore got) or Unconfirmed (the
    // fields that the preamp does not hold as the file says). cause: what the history
    // says replaced the profile (by default, a restore of the file).
    // bytes: the profile file as read, once, from path.
    void restore(const std::string& bytes, const QString& path, bool factory,
                 const std::optional<StoreCause>& cause = std::nullopt);

    // After readBack(): makes the preamp play `wanted` by sending only the fields in which
    // it differs from what it plays (the user profile as read back), as live changes,
    // never "saveall"; then
    // reads back what the preamp plays. Returns the number of lines sent. Throws LinkLost,
    // or Unconfirmed naming the fields the preamp does not play as sent.
    int tryProfile(const PreampSettings& wanted);

    // The guard of every store, with the history it writes.
    StoreGuard& storeGuard() { return *guard_; }

    // What the last read-back of each profile really filled in.
    const ReadBackAudit& audit() const { return audit_; }

    PreampSession& session() { return session_; }
    QString devicePath() const { return devicePath_; }
    // The profile the preamp ran when it was found.
    uint8_t foundProfile() const { return foundProfile_; }
    QStringList devices() const;
    // Why no preamp was found, for the message of a failed scan.
    std::string noPreampReason() const;

private:
    void connectLink();
    void startScan();
    void onStatus(const QString& text);
    void onLineBeforeRouting(const std::string& line);
    void onLineAfterRouting(const std::string& line);
    void onDisconnected();
    void onLineWritten(const std::string& line);
    // Reads profile p back once more (both when p is 0).
    void readProfileAgain(int profile);
    // Reads profile p back once more and names what differs from want.
    void verify(int profile, const PreampSettings& want, const std::string& sent);
    // A restore's load refused the file, or the store guard the store: the error to stop with.
    void throwIfRefused(const QString& path) const;
    // The store guard refused the store (also once the settings have gone, when its snapshot
    // could not be written).
    void throwIfStoreRefused() const;
    // The preamp went away during a restore (lost): what is known of the store, as an error.
    [[noreturn]] void throwLostDuringStore(const CliError& lost, const QString& path) const;
    // Runs the event loop until done() holds; throws LinkLost if the link goes first,
    // and CliError(status, failure) if the deadline passes first.
    void waitFor(const std::function<bool()>& done, int timeoutMs, ExitStatus status,
                 const std::function<std::string()>& failure, const char* doing);
    void releaseHeld();
    // The message for a step whose replies stopped coming before it was done.
    std::string stoppedAnswering(const char* doing) const;

    ClientOptions options_;
    Progress& progress_;
    PlatformSerialSeam* seam_ = nullptr; // owned by the link
    std::unique_ptr<PreampConnection> connection_;
    PreampSession& session_; // the connection's
    SerialLink* link_;       // the connection's

    QString status_; // the link's status, told on standard error with --verbose
    bool identified_ = false;
    bool lost_ = false;
    bool finished_ = false; // the read-back has finished
    int linesSeen_ = 0;     // lines received, for the progress bar
    QString devicePath_;
    uint8_t foundProfile_ = 0;
    std::vector<PortReport> reports_;
    int roundsDone_ = 0;
    int lastPortTried_ = 0;
    bool markerPending_ = false;
    std::string refusal_;  // what the profile operation refused, if it did
    QString storeRefusal_; // why the store guard refused, if it did
    std::unique_ptr<StoreGuard> guard_;
    ReadBackAudit audit_;
    enum class Store { None, Asked, Done } store_ = Store::None; // "saveall" of a restore
};

} // namespace hpm::cli
