// SPDX-FileCopyrightText: 2026 The Harlowe Digital Preamp Manager developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// A main window that only records what the message routing does to it, and a session
// whose link records every line queued on it.
#include "MainView.h"
#include "MessageRouter.h"
#include "PreampSession.h"

#include <string>
#include <vector>

namespace hpm::test {

class FakeView : public MainView {
public:
    QString status, peakMixed, peakOut, peakProc, peakMemory, battery, toolTip;
    int image = -1;
    bool pictureVisible = false;
    bool pictureEnabled = true;
    bool userProfileButton = false;
    int frameInfoHidden = 0;
    int dialogsClosed = 0;

    QString statusText() const override { return status; }
    void setStatusText(const QString& t) override { status = t; }
    void setPeakMixedText(const QString& t) override { peakMixed = t; }
    void setPeakOutText(const QString& t) override { peakOut = t; }
    void setPeakProcText(const QString& t) override { peakProc = t; }
    void setPeakMemoryText(const QString& t) override { peakMemory = t; }
    void setBatteryText(const QString& t) override { battery = t; }
    void setMixOrCurveToolTip(const QString& t) override { toolTip = t; }
    void showImage(int i) override { image = i; }
    void setPictureVisible(bool v) override { pictureVisible = v; }
    void setPictureEnabled(bool e) override { pictureEnabled = e; }
    void setUserProfileButtonVisible(bool v) override { userProfileButton = v; }
    void hideFrameInfo() override { ++frameInfoHidden; }
    void closeOpenDialog() override { ++dialogsClosed; }
};

// Session + view + router, wired the way the main window wires them.
struct RouterRig {
    PreampSession session;
    FakeView view;
    std::vector<std::string> sent; // every line queued on the link, in order
    int transmitCalls = 0;
    int terminated = 0;
    int finished = 0;
    // Stands for the link: the line being received answers its keep-alive poll.
    bool keepAliveOut = false;
    MessageRouter router{session, view, [this] { ++terminated; }};

    RouterRig() {
        router.setKeepAliveProbe([this] { return keepAliveOut; });
        session.send = [this](const std::string& text) {
            ++transmitCalls;
            std::string line;
            for (char c : text) {
                if (c == '\r') continue;
                if (c == '\n') {
                    sent.push_back(line);
                    line.clear();
                } else {
                    line += c;
                }
            }
            if (!line.empty()) sent.push_back(line);
        };
        session.readbackFinished = [this] {
            ++finished;
            view.setPictureEnabled(true);
            view.showImage(session.ModelImage);
        };
    }

    void feed(const std::string& line) { router.onLineReceived(line); }

    // Connection made and the model accepted; what was sent so far is forgotten.
    void connect(const std::string& model = "ZEPH 2 Way") {
        view.status = "Connected: ";
        router.onEstablished();
        feed("id:" + model);
        sent.clear();
        transmitCalls = 0;
    }
};

} // namespace hpm::test
