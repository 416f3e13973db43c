// SPDX-FileCopyrightText: 2026 The Harlowe Digital Preamp Manager developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The program's side of the conversation with the preamp: follows the link's progress,
// identifies the preamp, steers the read-back of its two profiles (and alone decides when
// a pass ends), reads its status lines and hands every settings line to the profile being
// read. What it finds it tells through signals.
#include <QObject>
#include <QString>
#include <array>
#include <functional>
#include <memory>
#include <string>

namespace hpm {

class ProfileSettings;
struct PreampSession;

// The numbers of the preamp's status line, in the order of its fields.
enum class StatusField { MixedPeak, OutputPeak, ProcessorPeak, MemoryPeak, Battery };

class MessageRouter : public QObject {
    Q_OBJECT
public:
    explicit MessageRouter(PreampSession& session, QObject* parent = nullptr);
    ~MessageRouter() override;

    // Answers "is the line being received the answer to the link's keep-alive?", asked as
    // a line arrives. The link polls only once every request has been written and
    // answered, so such a line shows that a pass still open has lost its last reply.
    void setKeepAliveProbe(std::function<bool()> probe) { keepAliveProbe_ = std::move(probe); }

    // The link's status text, with the preamp's identification once it has answered.
    QString statusText() const { return status_; }

    // Reads profile p (0 factory, 1 user) back alone, into its own record: the working
    // copy, which may hold an editor's changes, is left as it is. The preamp is switched
    // to p for the read and back to the profile it ran before; profileRead tells the end.
    // False when a read-back runs already.
    bool readProfile(int profile);
    // Gives up a read of one profile that did not end (the preamp went quiet); replies
    // still on their way go nowhere.
    void abandonProfileRead();

public slots:
    void onStatus(const QString& text);
    void onEstablished();
    void onDisconnected();
    // Never throws: a line the program cannot use is skipped and the next one handled.
    void onLineReceived(const std::string& line);

signals:
    void statusTextChanged(const QString& text);
    // A field of the preamp's status line, as the preamp sent it (a peak before its
    // logarithm); the window words it for people.
    void statusNumber(hpm::StatusField field, double value);
    // The preamp answered "id": model 2 or 3 (its profiles are new and the options are
    // being asked for), or 0 for a device this program does not know (see unknownPreamp).
    void modelIdentified(int model);
    // The connection must be dropped: what answered is not a preamp of a known model.
    void unknownPreamp();
    // Outside a read-back the preamp reports running profile 0 (factory) or 1 (user).
    void profileSwitched(int profile);
    // The read-back of a profile (0 factory, 1 user) has come to `count` settings of the
    // list's `total`; profile -1: no read-back runs any more.
    void readBackProgress(int profile, int count, int total);
    // Both profiles are read and the working copy holds the user profile.
    void readBackFinished();
    // A read of one profile (readProfile) has ended; `whole` when every reply of its list
    // came and every one was in range.
    void profileRead(int profile, bool whole);
    // The link has lost the preamp.
    void disconnected();

private:
    void setStatus(const QString& text);
    // Counts a received line towards the read-back's progress.
    void countProgress(const std::string& line);
    void handleLine(std::string s);
    void identify(const std::string& s);
    void optionsReport(std::string s);
    void profileReport(std::string s);
    void settingsLine(const std::string& s);
    // A settings line stored a virtual centre (the parse's report): a pass ends there,
    // unless the lists read the extended group, whose pass ends at the reply to its last
    // request.
    void onVirtCentStored();
    // Ends a pass whose last reply was lost; the poll's answer has just shown that every
    // request has been answered.
    void endOverduePass();
    // One profile's list has been read: the factory profile's asks for the user
    // profile's; the user profile's ends the read-back.
    void endPass();
    // Forgets the passes of a read-back that has ended or been replaced. A read-back ends
    // only inside a line's handling, so one that the settings model starts later (loading
    // a factory profile) finds these flags clear.
    void resetPasses();

    PreampSession& session_;
    std::function<bool()> keepAliveProbe_;
    QString status_;

    // Profiles whose list has been queued in this read-back. A preamp may report the same
    // profile twice (it echoes "set profile N", then answers "get profile"); a second
    // list would only repeat the first, and an edit made after the read-back would wait
    // behind it.
    std::array<bool, 3> listQueued_{};
    // Read-back lists queued whose last reply has not been seen yet.
    int openPasses_ = 0;
    // The lists read the extended group: a pass then ends at the reply to its last
    // request instead of at the virtual centre, so the replies that follow the virtual
    // centre still reach the profile being read.
    bool holdEnd_ = false;
    // The read-back's progress: the profile whose list is being read (-1 none), its
    // settings replies so far and the list's length.
    int progressProfile_ = -1;
    int progressCount_ = 0;
    int progressTotal_ = 0;
    // Whether the pass now open can still be whole: the settings replies it used so far,
    // and whether one was refused or its end was lost.
    int passUsed_ = 0;
    bool passSpoiled_ = false;
    // The profile a read of one profile reads (-1: none), and the one to go back to.
    int single_ = -1;
    int returnTo_ = 1;
    // A read of one profile that has ended, told once the preamp runs returnTo_ again.
    int returning_ = -1;
    bool returnedWhole_ = false;
};

} // namespace hpm
