// SPDX-FileCopyrightText: 2026 The Harlowe Digital Preamp Manager developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "session/PreampConnection.h"

#include "common/Helpers.h"
#include "link/SerialLink.h"
#include "link/SerialPortSeam.h"
#include "session/MessageRouter.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QTimer>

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
    session_.readProfileNow = [this](int profile) { return readProfileNow(profile); };
    session_.showMessage = [this](const std::string& title, const std::string& text) {
        // The settings' refusals arrive in English and are translated here; a text that
        // is already the player's (UTF-8) passes unchanged.
        emit messageForUser(QCoreApplication::translate("ProfileOps", title.c_str()),
                            QCoreApplication::translate("ProfileOps", text.c_str()));
    };

    // The routing hears the link first; the traffic's watchers hear a received line once
    // the routing has made of it what it does.
    router_->setKeepAliveProbe([link = link_.get()] { return link->awaitingKeepAlive(); });
    connect(link_.get(), &SerialLink::status, router_.get(), &MessageRouter::onStatus);
    connect(link_.get(), &SerialLink::established, this, [this] {
        emit established();
        router_->onEstablished();
    });
    connect(link_.get(), &SerialLink::disconnected, router_.get(), &MessageRouter::onDisconnected);
    connect(link_.get(), &SerialLink::lineReceived, this, &PreampConnection::onLine);
    connect(
        link_.get(), &SerialLink::lineWritten, &session_.traffic,
        [this](const std::string& line) { emit session_.traffic.line(LineDirection::Sent, line); });
    connect(router_.get(), &MessageRouter::unknownPreamp, link_.get(),
            &SerialLink::terminateSession);
}

PreampConnection::~PreampConnection() {
    // Nothing is sent on the way out; the profiles may outlive the link by a moment.
    session_.send = nullptr;
    session_.showMessage = nullptr;
    session_.readProfileNow = nullptr;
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
    emit session_.traffic.line(LineDirection::Received, line);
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

namespace hpm {

QString PreampConnection::readProfileNow(int profile) {
    if (!link_->connected() || holding_) return tr("the preamp is not connected");
    // Only one read at a time, and never over a read-back that runs.
    if (readingProfile_ || !router_->readProfile(profile))
        return tr("the preamp is being read back already");
    readingProfile_ = true;
    enum class End { Open, Whole, Spoiled, Lost, Late } end = End::Open;
    QEventLoop loop;
    const QMetaObject::Connection read =
        connect(router_.get(), &MessageRouter::profileRead, &loop, [&](int, bool whole) {
            end = whole ? End::Whole : End::Spoiled;
            loop.quit();
        });
    const QMetaObject::Connection lost =
        connect(link_.get(), &SerialLink::disconnected, &loop, [&] {
            end = End::Lost;
            loop.quit();
        });
    QTimer limit;
    limit.setSingleShot(true);
    connect(&limit, &QTimer::timeout, &loop, [&] {
        end = End::Late;
        loop.quit();
    });
    limit.start(profileReadLimitMs_);
    // The link's late-line repeats and the reply timers keep running; a click or a key
    // meanwhile waits until the store it belongs after has been decided.
    if (end == End::Open) loop.exec(QEventLoop::ExcludeUserInputEvents);
    disconnect(read);
    disconnect(lost);
    readingProfile_ = false;
    switch (end) {
    case End::Whole:
        return {};
    case End::Spoiled:
        return tr("its answers were cut short or out of range");
    case End::Lost:
        return tr("the preamp went away while it was read back");
    case End::Late:
    case End::Open:
        router_->abandonProfileRead();
        return tr("the preamp did not finish answering within %1 s")
            .arg(profileReadLimitMs_ / 1000);
    }
    return {};
}

} // namespace hpm
