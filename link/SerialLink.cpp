// SPDX-FileCopyrightText: 2026 The Harlowe Digital Preamp Manager developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "link/SerialLink.h"

#include "common/Helpers.h"
#include "common/logging/Logging.h"
#include "link/LineFramer.h"
#include "link/SerialPortSeam.h"

#include <QMetaMethod>
#include <QScopedValueRollback>
#include <QTimer>
#include <algorithm>
#include <utility>

namespace hpm {

namespace {

constexpr int kStartInterval = 300;
constexpr int kScanInterval = 33;
constexpr int kConnectedInterval = 250;
// A reply later than this counts as missed. The tick that checks it comes one interval
// (250 ms) after the line was written, so the resend follows its write by a quarter second.
constexpr double kReplyTimeout = 0.249;
// The third missed reply in a row without a single character ends the connection.
constexpr uint8_t kMissedRepliesLimit = 3;
// Ticks spent waiting for the handshake answer before the port is given up.
constexpr uint8_t kAnswerWaitLimit = 5;

} // namespace

SerialLink::SerialLink(std::unique_ptr<SerialPortSeam> port, std::function<double()> clock,
                       QObject* parent)
    : QObject(parent), port_(std::move(port)), clock_(std::move(clock)), timer_(new QTimer(this)) {
    if (!clock_) clock_ = &DayClock;
    // A coarse timer may fire up to 5 % early, which at 250 ms lands inside the reply
    // time-out and would put off a resend by a whole tick.
    timer_->setTimerType(Qt::PreciseTimer);
    timer_->setInterval(kStartInterval);
    connect(timer_, &QTimer::timeout, this, &SerialLink::linkTick);
    connect(port_.get(), &SerialPortSeam::readyRead, this, &SerialLink::onReadyRead);
    // Queued: the seam may report the loss from inside a write that this link is making.
    connect(port_.get(), &SerialPortSeam::portLost, this, &SerialLink::onPortLost,
            Qt::QueuedConnection);
}

SerialLink::~SerialLink() {
    // Closing may make the port signal; nothing of this half-destroyed object may run.
    port_->disconnect(this);
    if (port_->isOpen()) port_->close();
}

bool SerialLink::connected() const {
    return connected_;
}
uint8_t SerialLink::portNumber() const {
    return portNum_;
}
bool SerialLink::enabled() const {
    return timer_->isActive();
}

void SerialLink::setEnabled(bool on) {
    if (on == timer_->isActive()) return; // restarting would push the next tick away
    if (on) {
        timer_->start();
        nextTickDue_ = clock_() + timer_->interval() / 1000.0;
    } else {
        timer_->stop();
    }
}

std::string SerialLink::challenge() const {
    return challenge_;
}
void SerialLink::setChallenge(const std::string& c) {
    challenge_ = c;
}
std::string SerialLink::answer() const {
    return answer_;
}
void SerialLink::setAnswer(const std::string& a) {
    answer_ = a;
}
std::string SerialLink::keepAlive() const {
    return keepAlive_;
}
void SerialLink::setKeepAlive(const std::string& k) {
    keepAlive_ = k;
}
uint8_t SerialLink::maxPorts() const {
    return maxPorts_;
}

// The port advance divides by maxPorts, so 0 is raised to the lowest sound value.
void SerialLink::setMaxPorts(uint8_t n) {
    maxPorts_ = std::max<uint8_t>(n, 1);
}

int SerialLink::interval() const {
    return timer_->interval();
}

void SerialLink::transmit(const std::string& text) {
    if (!connected_) return;
    std::string lines = text;
    lines.erase(std::remove(lines.begin(), lines.end(), '\r'), lines.end());
    if (lines.empty() || lines.back() != '\n') lines += '\n';
    txQueue_ += lines;
    if (idle_) sendNext();
}

void SerialLink::terminateSession() {
    if (port_->isOpen()) port_->close();
}

bool SerialLink::awaitingKeepAlive() const {
    return connected_ && !idle_ && keepAliveSent_ && txQueue_.empty();
}

void SerialLink::sendNext() {
    if (!idle_) return;
    std::string line;
    keepAliveSent_ = txQueue_.empty();
    if (!txQueue_.empty()) {
        const auto lf = txQueue_.find('\n');
        if (lf == std::string::npos) {
            line = std::move(txQueue_);
            txQueue_.clear();
        } else {
            line = txQueue_.substr(0, lf);
            txQueue_.erase(0, lf + 1);
        }
        RemoveLineEnds(line);
    } else {
        line = keepAlive_;
    }
    lastSent_ = line + '\n';
    writeOrClose(lastSent_);
    // The reply time-out runs from this write. Timing it from the last tick instead would
    // let a tick that comes during a fast run of queued lines resend a line whose reply is
    // still on its way; two lines would then be in flight, each reply would be taken for
    // the wrong line, and a reply lost after that would never be asked for again.
    lastSendTime_ = clock_();
    idle_ = false;
}

void SerialLink::writeOrClose(const std::string& text) {
    if (!port_->isOpen()) return;
    if (!port_->write(text)) {
        qCDebug(lcLink) << "port" << portNum_ << "refused a write; closed";
        port_->close();
        return;
    }
    // The tick that checks this line's reply comes one whole interval after it. A line
    // written just after a tick would otherwise be found not yet overdue at the next tick
    // and wait for the one after: half a second instead of a quarter.
    if (scanState_ == ScanState::Connected && connected_) restartTick();
    static const QMetaMethod written = QMetaMethod::fromSignal(&SerialLink::lineWritten);
    if (!isSignalConnected(written)) return;
    std::string line = text;
    while (!line.empty() && (line.back() == '\n' || line.back() == '\r'))
        line.pop_back();
    emit lineWritten(line);
}

void SerialLink::restartTick() {
    if (timer_->isActive()) timer_->start();
    nextTickDue_ = clock_() + timer_->interval() / 1000.0;
}

QString SerialLink::scanText(const char* tail) const {
    //: %1 is the port's number in the scan; dots that count the attempts follow
    return tr("Scanning Port %1").arg(portNum_) + QLatin1String(tail);
}

void SerialLink::linkTick() {
    tickStep();
    restartTick();
}

void SerialLink::endConnection() {
    timer_->setInterval(kScanInterval);
    if (port_->isOpen()) port_->close();
    scanState_ = ScanState::NextPort;
    connected_ = false;
    // Whatever was queued or half-received belongs to the connection that ended; left in
    // place it would go out on the next port ahead of the challenge, or prefix the next
    // port's first line and spoil its handshake.
    txQueue_.clear();
    rx_.clear();
    emit disconnected();
}

void SerialLink::onPortLost() {
    // The device is gone for good (cable pulled, peer ended): nothing will answer, so
    // there is no point in waiting out three time-outs. A port opened again since the
    // loss was reported is another session and stays.
    if (port_->isOpen()) return;
    if (scanState_ == ScanState::Connected && connected_) {
        qCInfo(lcLink) << "port" << portNum_ << "went away; connection ended";
        portWentAway_ = true;
        endConnection();
        restartTick();
    } else if (scanState_ == ScanState::SendChallenge || scanState_ == ScanState::AwaitAnswer) {
        scanState_ = ScanState::NextPort;
    }
}

void SerialLink::tickStep() {
    switch (scanState_) {
    case ScanState::Connected:
        if (!port_->isOpen() || !connected_) {
            // A port closed under the link is a device gone; an open one gave up answering.
            if (!port_->isOpen()) portWentAway_ = true;
            endConnection();
        } else if (idle_) {
            sendNext();
            lastSendTime_ = clock_();
        } else {
            replyTimeoutStep();
        }
        break;
    case ScanState::NextPort:
        portNum_ = static_cast<uint8_t>(portNum_ % maxPorts_ + 1);
        emit status(scanText(".."));
        port_->open(portNum_); // a port that cannot be opened just costs this tick
        idle_ = true;
        if (port_->isOpen()) scanState_ = ScanState::SendChallenge;
        break;
    case ScanState::SendChallenge:
        challengeStep();
        break;
    case ScanState::AwaitAnswer:
        answerWaitStep();
        break;
    case ScanState::Rejected:
        qCDebug(lcLink) << "port" << portNum_ << "gave a wrong answer to the challenge";
        port_->close();
        scanState_ = ScanState::NextPort;
        break;
    case ScanState::Accepted:
        connectStep();
        break;
    }
}

void SerialLink::challengeStep() {
    if (port_->isOpen()) {
        // Whatever the device sent before the challenge (left over from an earlier
        // session, or chatter from before the port was opened) is no answer to it,
        // and in front of the answer it would spoil the comparison.
        rx_.clear();
        if (const std::string stale = port_->readAll(); !stale.empty())
            qCDebug(lcLink) << "port" << portNum_ << "dropped" << stale.size()
                            << "characters received before the challenge";
        {
            // Transmit only queues while connected.
            const QScopedValueRollback connectedForChallenge(connected_, true);
            // The handshake consumes the challenge's answer, so the first tick of the
            // connection must find the challenge overdue and send it again: the answer
            // to that resend is what frees the link. Its time-out therefore keeps
            // dating from before the scan.
            const QScopedValueRollback timeoutFromBeforeScan(lastSendTime_);
            transmit(challenge_);
        }
        answerWait_ = 0;
        scanState_ = ScanState::AwaitAnswer;
        emit status(scanText("..."));
    } else {
        scanState_ = ScanState::NextPort;
    }
}

void SerialLink::answerWaitStep() {
    ++answerWait_;
    std::string dots(answerWait_, '.');
    emit status(scanText("...") + QLatin1String(dots.c_str()));
    if (answerWait_ > kAnswerWaitLimit && scanState_ == ScanState::AwaitAnswer) {
        qCDebug(lcLink) << "port" << portNum_ << "did not answer the challenge";
        port_->close();
        scanState_ = ScanState::NextPort;
    }
}

void SerialLink::connectStep() {
    connected_ = true;
    portWentAway_ = false;
    //: the preamp's own model text follows, as the preamp sends it
    emit status(tr("Connected: "));
    timer_->setInterval(kConnectedInterval);
    scanState_ = ScanState::Connected;
    qCInfo(lcLink) << "connected on port" << portNum_;
    emit established();
}

void SerialLink::replyTimeoutStep() {
    if (!(clock_() > lastSendTime_ + kReplyTimeout)) return;
    ++missedReplies_;
    if (missedReplies_ < kMissedRepliesLimit) {
        // The challenge's first resend is the handshake's own step, not a lost reply.
        if (lastSent_ != challenge_ + '\n')
            qCDebug(lcLink).noquote()
                << "no reply to"
                << QString::fromLatin1(lastSent_.data(), qsizetype(lastSent_.size())).trimmed()
                << "in time; written again";
        writeOrClose(lastSent_);
        lastSendTime_ = clock_();
        return;
    }
    // The preamp has gone quiet: the next tick reports it and starts scanning.
    qCInfo(lcLink) << "port" << portNum_ << "stopped answering; connection ended";
    port_->close();
    connected_ = false;
    txQueue_.clear();
    rx_.clear();
    idle_ = true;
}

void SerialLink::onReadyRead() {
    std::string data = port_->readAll();
    if (data.empty()) return;
    missedReplies_ = 0;
    rx_.append(data);
    while (const std::optional<LineFramer::Line> line = rx_.takeLine())
        lineArrived(line->tooLong ? nullptr : &line->text);
}

// line is null for an over-long line, which still counts as the reply to the outstanding
// line, so that the one-line-in-flight rhythm goes on; during the handshake it rejects the
// port.
void SerialLink::lineArrived(const std::string* line) {
    if (connected_) {
        if (line) emit lineReceived(*line);
        idle_ = true; // any line, an empty one included, answers the outstanding line
        if (!txQueue_.empty()) sendNext();
    } else if (scanState_ == ScanState::AwaitAnswer) {
        scanState_ = (line && *line == answer_) ? ScanState::Accepted : ScanState::Rejected;
    }
    // Anything else arrives outside a connection and its handshake: dropped.
}

} // namespace hpm
