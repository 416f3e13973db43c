// SPDX-FileCopyrightText: 2026 The Harlowe Digital Preamp Manager developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// What the message routing tells, drawn as the main window draws it, and a session whose
// link records every line queued on it.
#include "RecordingSession.h"
#include "session/MessageRouter.h"
#include "session/PreampSession.h"

#include <QObject>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace hpm::test {

// The window's labels, plate and buttons as the routing's signals leave them.
struct FakeView {
    QString status;
    // The status fields told, in order.
    std::vector<std::pair<StatusField, double>> readings;
    int model = -1; // the last identification
    int image = -1;
    bool pictureVisible = false;
    bool pictureEnabled = true;
    bool userProfileButton = false;
    int frameInfoHidden = 0;
    int dialogsClosed = 0;
    int finished = 0;

    // The last reading of a field, if one was told.
    std::optional<double> last(StatusField field) const {
        for (auto it = readings.rbegin(); it != readings.rend(); ++it)
            if (it->first == field) return it->second;
        return std::nullopt;
    }

    void follow(MessageRouter& router, const PreampSession& session) {
        using R = MessageRouter;
        QObject::connect(&router, &R::statusTextChanged, [this](const QString& t) { status = t; });
        QObject::connect(&router, &R::statusNumber,
                         [this](StatusField f, double v) { readings.emplace_back(f, v); });
        QObject::connect(&router, &R::modelIdentified, [this](int m) {
            model = m;
            userProfileButton = false;
            if (m != 0) {
                image = 1;
                pictureVisible = true;
            }
            pictureEnabled = false;
        });
        QObject::connect(&router, &R::profileSwitched, [this, &session](int p) {
            if (p != 0) {
                userProfileButton = false;
                image = session.modelImage;
                pictureEnabled = true;
            } else {
                ++dialogsClosed;
                pictureEnabled = false;
                image = 1;
                userProfileButton = true;
            }
        });
        QObject::connect(&router, &R::readBackFinished, [this, &session] {
            ++finished;
            pictureEnabled = true;
            image = session.modelImage;
        });
        QObject::connect(&router, &R::disconnected, [this] {
            ++dialogsClosed;
            ++frameInfoHidden;
            pictureVisible = false;
            userProfileButton = false;
        });
    }
};

// Session + router + view, wired the way the preamp connection wires them.
struct RouterRig {
    PreampSession session;
    FakeView view;
    std::vector<std::string> sent; // every line queued on the link, in order
    int transmitCalls = 0;
    int terminated = 0;
    int& finished = view.finished;
    // Stands for the link: the line being received answers its keep-alive poll.
    bool keepAliveOut = false;
    MessageRouter router{session};

    RouterRig() {
        router.setKeepAliveProbe([this] { return keepAliveOut; });
        view.follow(router, session);
        QObject::connect(&router, &MessageRouter::unknownPreamp, [this] { ++terminated; });
        session.send = [this](const std::string& text) {
            ++transmitCalls;
            for (std::string& line : SplitLines(text))
                sent.push_back(std::move(line));
        };
    }

    void feed(const std::string& line) { router.onLineReceived(line); }

    // Connection made and the model accepted; what was sent so far is forgotten.
    void connect(const std::string& model = "ZEPH 2 Way") {
        router.onStatus("Connected: ");
        router.onEstablished();
        feed("id:" + model);
        sent.clear();
        transmitCalls = 0;
    }
};

} // namespace hpm::test
