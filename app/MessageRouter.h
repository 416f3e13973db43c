// SPDX-FileCopyrightText: 2026 The Harlowe Digital Preamp Manager developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The main window's side of the conversation with the preamp: shows the link's progress,
// identifies the preamp, steers the read-back of its two profiles, shows its status
// lines and hands every settings line to the profile being read.
#include <QObject>
#include <QString>
#include <array>
#include <functional>
#include <memory>
#include <string>

namespace hpm {

class MainView;
class RtComm;
class clsSettings;
struct PreampSession;

class MessageRouter : public QObject {
    Q_OBJECT
public:
    // terminateSession drops the connection (RtComm::TerminateSession in the program).
    MessageRouter(PreampSession& session, MainView& view, std::function<void()> terminateSession,
                  QObject* parent = nullptr);

    // Connects the link's four events to the handlers below, and asks the link whether a
    // line answers its keep-alive (see setKeepAliveProbe).
    void attach(RtComm& link);

    // Answers "is the line being received the answer to the link's keep-alive?", asked as
    // a line arrives. The link polls only once every request has been written and
    // answered, so such a line shows that a pass still open has lost its last reply.
    void setKeepAliveProbe(std::function<bool()> probe) { keepAliveProbe_ = std::move(probe); }

public slots:
    void onStatus(const QString& text);
    void onEstablished();
    void onDisconnected();
    // Never throws: a line the program cannot use is skipped and the next one handled.
    void onLineReceived(const std::string& line);

private:
    void handlePiece(std::string s);
    void identify(const std::string& s);
    void optionsReport(std::string s);
    void profileReport(std::string s);
    void settingsLine(const std::string& s);
    // Ends a pass whose last reply was lost; the poll's answer has just shown that every
    // request has been answered.
    void endOverduePass();
    void endPass(std::shared_ptr<clsSettings> target);
    // Forgets the passes of a read-back that has ended or been replaced. A read-back ends
    // only inside a line's handling, so one that the settings model starts later (loading
    // a factory profile) finds these flags clear.
    void resetPasses();

    PreampSession& session_;
    MainView& view_;
    std::function<void()> terminateSession_;
    std::function<bool()> keepAliveProbe_;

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
};

} // namespace hpm
