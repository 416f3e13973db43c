// SPDX-FileCopyrightText: 2026 The Harlowe Digital Preamp Manager developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "session/PreampConnection.h"

#include "common/Helpers.h"
#include "link/SerialLink.h"
#include "link/SerialPortSeam.h"
#include "session/MessageRouter.h"

#include <QCoreApplication>

namespace hpm {

PreampConnection::PreampConnection(std::unique_ptr<SerialPortSeam> port,
                                   std::function<double()> clock, QObject* parent)
    : QObject(parent),
      link_(std::make_unique<SerialLink>(std::move(port), clock ? std::move(clock) : &DayClock)),
      router_(std::make_unique<MessageRouter>(session_)) {
    link_->setEnabled(false);
    link_->setChallenge(kChallenge);
    link_->setAnswer(kAnswer);

    session_.send = [this](const std::string& text) {
        if (!holding_) return link_->transmit(text);
        held_ += text;
        if (held_.empty() || held_.back() != '\n') held_ += '\n';
    };
    session_.showMessage = [this](const std::string& title, const std::string& text) {
        // The settings' refusals arrive in English and are translated here; a text that
        // is already the player's (UTF-8) passes unchanged.
        emit messageForUser(QCoreApplication::translate("ProfileOps", title.c_str()),
                            QCoreApplication::translate("ProfileOps", text.c_str()));
    };

    // The routing hears the link first; whoever listens to this connection hears what
    // the routing made of it.
    router_->setKeepAliveProbe([link = link_.get()] { return link->awaitingKeepAlive(); });
    connect(link_.get(), &SerialLink::status, router_.get(), &MessageRouter::onStatus);
    connect(link_.get(), &SerialLink::established, this, [this] {
        emit established();
        router_->onEstablished();
    });
    connect(link_.get(), &SerialLink::disconnected, router_.get(), &MessageRouter::onDisconnected);
    connect(link_.get(), &SerialLink::lineReceived, this, &PreampConnection::onLine);
    connect(link_.get(), &SerialLink::lineWritten, this, &PreampConnection::lineWritten);
    connect(router_.get(), &MessageRouter::unknownPreamp, link_.get(),
            &SerialLink::terminateSession);

    connect(router_.get(), &MessageRouter::statusTextChanged, this,
            &PreampConnection::statusTextChanged);
    connect(router_.get(), &MessageRouter::statusNumber, this, &PreampConnection::statusNumber);
    connect(router_.get(), &MessageRouter::modelIdentified, this,
            &PreampConnection::modelIdentified);
    connect(router_.get(), &MessageRouter::profileSwitched, this,
            &PreampConnection::profileSwitched);
    connect(router_.get(), &MessageRouter::readBackProgress, this,
            &PreampConnection::readBackProgress);
    connect(router_.get(), &MessageRouter::readBackFinished, this,
            &PreampConnection::readBackFinished);
    connect(router_.get(), &MessageRouter::disconnected, this, &PreampConnection::disconnected);

    // The settings layer's watchers (Apply's check) hear the same traffic.
    connect(this, &PreampConnection::lineWritten, &session_.traffic, &LineTraffic::lineWritten);
    connect(this, &PreampConnection::lineReceived, &session_.traffic, &LineTraffic::lineReceived);
}

PreampConnection::~PreampConnection() {
    // Nothing is sent on the way out; the profiles may outlive the link by a moment.
    session_.send = nullptr;
    session_.showMessage = nullptr;
    link_->disconnect(this);
    router_.reset();
    link_.reset();
}

void PreampConnection::setEnabled(bool on) {
    link_->setEnabled(on);
}

QString PreampConnection::statusText() const {
    return router_->statusText();
}

void PreampConnection::onLine(const std::string& line) {
    emit lineArriving(line);
    router_->onLineReceived(line);
    emit lineReceived(line);
}

void PreampConnection::holdOutgoing() {
    holding_ = true;
}

void PreampConnection::releaseHeld() {
    holding_ = false;
    std::string text;
    text.swap(held_);
    if (!text.empty()) link_->transmit(text);
}

} // namespace hpm
