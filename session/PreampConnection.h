// SPDX-FileCopyrightText: 2026 The Harlowe Digital Preamp Manager developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// One connection to a preamp, assembled in one place: the session record, the serial link
// with the program's handshake, and the message routing with its read-back. What happens
// is told by the parts themselves: what the routing finds by router()'s signals (status,
// model, profile switches, the read-back's progress and end, the preamp lost), every line
// in and out by session().traffic. The window draws from them, the command line waits on
// them, and tests and benchmarks make one with a fake or a pseudo-terminal port.
#include "session/MessageRouter.h"
#include "session/PreampSession.h"

#include <QObject>
#include <QString>
#include <functional>
#include <memory>
#include <string>

namespace hpm {

class MessageRouter;
class SerialLink;
class SerialPortSeam;

class PreampConnection : public QObject {
    Q_OBJECT
public:
    // The handshake the preamp expects of this program (the link's own default differs).
    static constexpr const char* kChallenge = "hpm";
    static constexpr const char* kAnswer = "HPM-v1";

    // port: the serial ports the link scans; clock: seconds that never decrease (DayClock
    // unless a test brings its own). The link starts disabled: see setEnabled.
    explicit PreampConnection(std::unique_ptr<SerialPortSeam> port,
                              std::function<double()> clock = {}, QObject* parent = nullptr);
    ~PreampConnection() override;

    PreampSession& session() { return session_; }
    const PreampSession& session() const { return session_; }
    SerialLink& link() { return *link_; }
    MessageRouter& router() { return *router_; }

    // Starts or stops the scan of the ports (stopping drops a connection).
    void setEnabled(bool on);
    // The link's status text, with the preamp's identification once it has answered.
    QString statusText() const;

    // While holding, command text queued through the session is kept back instead of
    // written; releaseHeld writes what was kept, in order, and stops holding.
    void holdOutgoing();
    void releaseHeld();
    bool holding() const { return holding_; }

    // Reads profile 0 or 1 back alone and waits for it (the session's readProfileNow):
    // empty when its record now holds every value in range, or why not, in a few words.
    // Timers and the port are served meanwhile, the player's input waits.
    QString readProfileNow(int profile);
    // How long a read of one profile may take before it is given up.
    void setProfileReadLimit(int ms) { profileReadLimitMs_ = ms; }

signals:
    // The link's handshake has succeeded; told before the routing asks "id".
    void established();
    // A line from the preamp before the routing handles it: the command line's audit
    // notes which profile it fills, and the command line holds the read-back back before
    // the routing starts it. Everyone else takes session().traffic, after the routing.
    void lineArriving(const std::string& line);
    // A profile operation refused a file: a message for the player.
    void messageForUser(const QString& title, const QString& text);

private:
    void onLine(const std::string& line);

    PreampSession session_;
    std::unique_ptr<SerialLink> link_;
    std::unique_ptr<MessageRouter> router_;
    bool holding_ = false;
    std::string held_;
    bool readingProfile_ = false;
    int profileReadLimitMs_ = 10000;
};

} // namespace hpm
