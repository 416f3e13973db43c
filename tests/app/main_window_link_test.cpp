// SPDX-FileCopyrightText: 2026 The Harlowe Digital Preamp Manager developers
// SPDX-License-Identifier: GPL-3.0-or-later

// What the link's events and the settings model's seams do to the window.
#include "EventLoop.h"
#include "main_window_support.h"

#include "session/PreampSession.h"
#include "settings/ProfileSettings.h"
#include <QDialog>
#include <QLabel>
#include <QProgressBar>
#include <QTimer>
#include <deque>

namespace hpm::test {
namespace {

using LinkEventsTest = MainWindowFixture;

TEST_F(LinkEventsTest, StatusTextShowsInTheStatusLabel) {
    start();
    emit form->link().status(QStringLiteral("Scanning Port 3.."));
    EXPECT_EQ(child<QLabel>("statusLabel")->text(), QStringLiteral("Scanning Port 3.."));
    EXPECT_EQ(form->statusText(), QStringLiteral("Scanning Port 3.."));
}

TEST_F(LinkEventsTest, AFastRunOfStatusTextsEndsWithTheNewestShown) {
    start();
    auto* label = child<QLabel>("statusLabel");
    int changes = 0;
    for (int n = 1; n <= 31; ++n) {
        emit form->link().status(QStringLiteral("Scanning Port %1..").arg(n));
        EXPECT_EQ(form->statusText(), QStringLiteral("Scanning Port %1..").arg(n));
        changes += label->text() == QStringLiteral("Scanning Port %1..").arg(n);
    }
    EXPECT_LE(changes, 2); // the label did not follow every one of them at once
    EXPECT_TRUE(WaitUntil([&] { return label->text() == QStringLiteral("Scanning Port 31.."); }));
}

// The read-back bar follows a preamp that answers at once at frame pace, not per setting;
// it still ends on the newest count, and each profile's read-back shows at once.
TEST_F(LinkEventsTest, ReadBackBarEndsOnTheNewestCountOfAFastRun) {
    start();
    auto* bar = child<QProgressBar>("barReadback");
    MessageRouter& c = form->connection().router();
    emit c.readBackProgress(0, 1, 300);
    EXPECT_TRUE(bar->isVisible());
    EXPECT_EQ(bar->text(), QStringLiteral("Reading factory profile  1 / 300"));
    for (int n = 2; n <= 300; ++n)
        emit c.readBackProgress(0, n, 300);
    EXPECT_TRUE(WaitUntil([&] { return bar->value() == 300; }));
    EXPECT_EQ(bar->text(), QStringLiteral("Reading factory profile  300 / 300"));

    emit c.readBackProgress(1, 0, 300);
    EXPECT_EQ(bar->text(), QStringLiteral("Reading user profile  0 / 300"));
    emit c.readBackProgress(1, 1, 300);
    emit c.readBackProgress(-1, 0, 0); // the read-back has ended
    EXPECT_TRUE(bar->isHidden());
}

TEST_F(LinkEventsTest, DisconnectClosesTheOpenEditorAndHidesThePlateAndFrame) {
    start();
    plateReady();
    child("FrameInfo")->show();
    QPointer<QDialog> seen;
    bool openWhileShown = false;
    form->setDialogFactory([&](EditorKind, QWidget* owner) {
        auto dialog = std::make_unique<QDialog>(owner);
        seen = dialog.get();
        // Once the editor runs, the preamp goes away.
        QTimer::singleShot(0, form.get(), [&] {
            openWhileShown = form->currentDialog() == seen && seen->isVisible();
            emit form->link().disconnected();
        });
        return dialog;
    });
    form->openDialog(EditorKind::Volume); // opens window-modally and returns at once
    EXPECT_EQ(form->currentDialog(), seen.data());
    EXPECT_TRUE(WaitUntil([&] { return seen.isNull(); })); // closed, then deleted
    EXPECT_TRUE(openWhileShown);
    EXPECT_EQ(form->currentDialog(), nullptr);
    EXPECT_TRUE(seen.isNull()); // released, not left behind hidden
    EXPECT_TRUE(child("plateView")->isHidden());
    EXPECT_TRUE(child("FrameInfo")->isHidden());
}

// With the factory profile running, the button that switches back lies over the USB
// socket. When the preamp goes, the plate goes and the button with it: left on the wood
// over the status text, it would offer a switch that nothing hears.
TEST_F(LinkEventsTest, DisconnectHidesTheSwitchBackButton) {
    start();
    plateReady();
    form->session().readBackPending = false;
    emit form->link().lineReceived("set profile 0");
    QWidget* button = child("cmdUserProfile");
    ASSERT_TRUE(button->isVisible());
    emit form->link().disconnected();
    EXPECT_FALSE(button->isVisible());
    EXPECT_EQ(form->childAt(child("statusLabel")->geometry().center()), child("statusLabel"));
}

TEST_F(LinkEventsTest, DisconnectRunsTheRealEditorsClosingSteps) {
    start();
    plateReady();
    PreampSession& s = form->session();
    s.replaceProfiles();
    s.activeProfile = 1;
    s.profiles[1]->received("set level 4,-40,-2", true);
    std::vector<std::string> sent;
    s.send = [&](const std::string& text) { sent.push_back(text); };
    form->openDialog(EditorKind::Volume);
    QPointer<QDialog> editor = form->currentDialog();
    ASSERT_TRUE(editor);
    ASSERT_EQ(sent.size(), 1u); // the user group, sent at opening
    emit form->link().disconnected();
    EXPECT_EQ(form->currentDialog(), nullptr);
    ASSERT_EQ(sent.size(), 2u); // closing put the preamp back on the user group
    EXPECT_EQ(sent[1], s.profiles[1]->volumeControlsText());
    EXPECT_TRUE(WaitUntil([&] { return editor.isNull(); }));
}

TEST_F(LinkEventsTest, FinishedReadBackEnablesThePlateWithTheModelsPicture) {
    start();
    form->session().modelImage = 3;
    form->setPictureVisible(true);
    form->setPictureEnabled(false);
    form->showImage(1);
    emit form->connection().router().readBackFinished();
    QWidget* picture = child("plateView");
    EXPECT_TRUE(picture->isEnabled());
    EXPECT_EQ(plateShown(), plateImage(3));
}

// The whole path through the window: the link finds a preamp on the port, the window asks
// who it is, and the answer puts the blank plate up, disabled, while the options are read.
TEST_F(LinkEventsTest, AnIdentifiedPreampBringsUpTheBlankPlateDisabled) {
    start();
    std::deque<std::string> replies;
    port->openable = {1};
    port->peer = [&](const std::string& line) {
        if (line == "hpm\n") replies.push_back("HPM-v1\n");
        if (line == "id\n") replies.push_back("id:ZEPH 2 Way\n");
    };
    QWidget* picture = child("plateView");
    for (int tick = 0; tick < 100 && !picture->isVisible(); ++tick) {
        form->link().linkTick();
        while (!replies.empty()) {
            const std::string r = replies.front();
            replies.pop_front();
            port->arrive(r);
        }
    }
    ASSERT_TRUE(picture->isVisible());
    EXPECT_FALSE(picture->isEnabled());
    EXPECT_EQ(form->session().modelImage, 2);
    EXPECT_EQ(plateShown(), plateImage(1));
    EXPECT_EQ(port->written().back(), "get options\n");
    EXPECT_EQ(child("hitBoxMixOrCurve")->toolTip(),
              QStringLiteral("Click here to adjust Midrange Curve parameters"));
    // A screen reader hears the model with the socket, where the focus starts.
    EXPECT_EQ(child("hitBoxUSB")->accessibleDescription(),
              QStringLiteral("Connected: ZEPH 2 Way. Opens the menu: profiles, traffic, exit"));
}

} // namespace
} // namespace hpm::test
