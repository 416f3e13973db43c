// SPDX-FileCopyrightText: 2026 The Harlowe Digital Preamp Manager developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The serial link to the preamp: port scan and handshake, one line in flight, keep-alive
// poll and lost-reply handling, over a port seam (the transport) with a line framer (the
// line channel). Driven by two entry points only, the timer tick (linkTick) and
// "characters arrived" (onReadyRead).
#include "link/LineFramer.h"

#include <QObject>
#include <QString>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

class QTimer;

namespace hpm {

class SerialPortSeam; // see SerialPortSeam.h

class SerialLink : public QObject {
    Q_OBJECT
public:
    // port: the serial-port seam (a QSerialPort-backed one in the program, a fake in
    // tests); clock: seconds that never decrease (DayClock in the program).
    explicit SerialLink(std::unique_ptr<SerialPortSeam> port, std::function<double()> clock,
                        QObject* parent = nullptr);
    ~SerialLink() override;

    bool connected() const;
    uint8_t portNumber() const;
    bool enabled() const;
    void setEnabled(bool on);
    std::string challenge() const;
    void setChallenge(const std::string& c);
    std::string answer() const;
    void setAnswer(const std::string& a);
    std::string keepAlive() const;
    void setKeepAlive(const std::string& k);
    uint8_t maxPorts() const;
    // Values below 1 are stored as 1.
    void setMaxPorts(uint8_t n);

    void transmit(const std::string& text);
    void terminateSession();

    // The timer's interval in ms (300 at creation, 33 scanning, 250 connected).
    int interval() const;
    // When the next tick is due, on the link's clock: one interval after the last tick or,
    // on an open connection, after the last line written, whichever came later. A line
    // written between ticks thus gets its whole time-out before the tick that resends it.
    double nextTickDue() const { return nextTickDue_; }
    // One timer tick; public so that tests drive the state machine with a fake clock.
    void linkTick();

    // True while the line awaiting its reply is the keep-alive, written because nothing
    // else was queued, and nothing has been queued since: a line received now answers the
    // poll, so every request before it has been answered.
    bool awaitingKeepAlive() const;

    // True when the last connection ended because its device reported itself gone (a
    // pulled cable), not because it stopped answering. The device's node may outlive that
    // report for a moment, so its presence alone cannot tell the two apart.
    bool portWentAway() const { return portWentAway_; }

    // Characters held for a line whose LF has not arrived yet.
    std::size_t bufferedChars() const { return rx_.buffered(); }

signals:
    void status(const QString& text);
    void established();
    void disconnected();
    void lineReceived(const std::string& line);
    // A line has gone to the preamp (without its line end), resends and polls included.
    void lineWritten(const std::string& line);

private:
    void onReadyRead();
    // The port seam reports that the device went away: the session ends at once.
    void onPortLost();
    // The connection is gone: forget its lines, report it and start scanning.
    void endConnection();
    // Restarts the tick's interval from now.
    void restartTick();
    // line is null for an over-long line whose text was dropped.
    void lineArrived(const std::string* line);
    // The work of one tick, by scan state.
    void tickStep();
    // The scan's steps: write the challenge on a port just opened, wait for its answer,
    // take the connection once the right one came.
    void challengeStep();
    void answerWaitStep();
    void connectStep();
    void sendNext();
    void replyTimeoutStep();
    // Writes text if the port is open; a failed write closes the port.
    void writeOrClose(const std::string& text);
    QString scanText(const char* tail) const;

    std::unique_ptr<SerialPortSeam> port_;
    std::function<double()> clock_;
    QTimer* timer_;

    bool connected_ = false;
    bool portWentAway_ = false;
    uint8_t portNum_ = 0;
    std::string challenge_ = "rt?";
    std::string answer_ = "rt-ok!";
    std::string keepAlive_ = "peaks";
    uint8_t maxPorts_ = 31;

    // Where the link stands: connected, or which step of the port scan and handshake the
    // next tick takes.
    enum class ScanState : uint8_t {
        Connected,     // a preamp answered; lines go back and forth
        NextPort,      // open the next port number
        SendChallenge, // the port is open: write the challenge
        AwaitAnswer,   // waiting a few ticks for the answer
        Rejected,      // a wrong answer came: close the port and go on
        Accepted,      // the right answer came: the next tick connects
    };
    ScanState scanState_ = ScanState::Connected;
    bool idle_ = false;
    uint8_t missedReplies_ = 0;
    LineFramer rx_;
    std::string txQueue_;
    std::string lastSent_;
    // LastSent is the keep-alive, written because the queue was empty.
    bool keepAliveSent_ = false;
    double lastSendTime_ = 0;
    double nextTickDue_ = 0;
    uint8_t answerWait_ = 0;
};

} // namespace hpm
