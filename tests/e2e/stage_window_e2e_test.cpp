// SPDX-FileCopyrightText: 2026 The Harlowe Digital Preamp Manager developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The stage view against the simulator program over a real pseudo-terminal, driven by key
// presses as a page-turner pedal sends them: the keys step through the set list and the
// view shows a song as taken once the preamp has answered; a preamp that is unplugged and
// plugged in again (the terminal's peer gone, then a fresh one at the same device name)
// is sent the song of the moment again, and then plays exactly its values.
#include "EventLoop.h"
#include "RecordingSession.h"
#include "SimLog.h"
#include "app/StageWindow.h"
#include "common/Helpers.h"
#include "common/NumberText.h"
#include "common/qt/Announcer.h"
#include "library/ProfileCompare.h"
#include "library/ProfileLibrary.h"
#include "library/SetList.h"
#include "link/QtSerialPortSeam.h"
#include "link/SerialLink.h"
#include "midi/MidiProgramInput.h"
#include "session/PreampConnection.h"
#include "settings/ProfileSettings.h"
#include "settings/Requests.h"
#include "sim/process/SimProcess.h"

#include <QApplication>
#include <QFile>
#include <QLabel>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>

#include <algorithm>

using namespace hpm;
using hpm::test::WaitUntil;

namespace {

constexpr int kWaitMs = 30000;

class StageWindowWithSim : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(dir.isValid());
        port = dir.filePath("ttyPreamp");
        ASSERT_TRUE(plugIn(first, "first.log"));
        connection = std::make_unique<PreampConnection>(
            std::make_unique<QtSerialPortSeam>(QStringList{port}));
        connection->link().setMaxPorts(1); // only the simulator: no device of this machine
        connection->setEnabled(true);
        ASSERT_TRUE(WaitUntil([this] { return ready(); }, kWaitMs)) << "no read-back";
        stored = connection->session().profiles[1]->settings();

        // Five songs in the library, each the stored sound with a few fields of its own.
        ProfileLibrary library(dir.filePath("library"));
        SetList list{QStringLiteral("Friday"), {}};
        for (int i = 0; i < 5; ++i) {
            PreampSettings song = stored;
            song.levels[4].low = stored.levels[4].low - 2 * (i + 1);
            song.svFilters[1].freq = stored.svFilters[1].freq + 10 * i;
            if (i % 2 == 1) song.faceFilt[4] = {4, 2000.0 + 100 * i, 1.5, -3};
            const QString name = QStringLiteral("Song number %1").arg(i + 1);
            library.add(name, song, {});
            songs.push_back(song);
            list.songs.push_back({name, i == 2 ? QStringLiteral("Capo 2, slide") : QString()});
        }
        window = std::make_unique<StageWindow>(*connection, list, SetLists::resolve(list, library));
        window->setAsk([this](const QString&, const QString& text) {
            asked << text;
            return answer;
        });
        window->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(window.get()));
    }

    void TearDown() override {
        if (window) window->setAsk([](const QString&, const QString&) { return true; });
    }

    bool ready() const {
        const PreampSession& s = connection->session();
        return connection->link().connected() && s.profiles[1] && !s.readBackPending &&
               s.modelImage != 0;
    }

    // A simulated preamp, fresh from its store, at the device name the connection scans.
    bool plugIn(SimProcess& sim, const char* log) {
        if (!sim.start({"--log", dir.filePath(QString::fromLatin1(log))})) {
            ADD_FAILURE() << sim.errorText().toStdString();
            return false;
        }
        QFile::remove(port);
        return QFile::link(sim.path(), port);
    }

    void press(Qt::Key key) { QTest::keyClick(window.get(), key); }

    bool waitTaken() {
        return WaitUntil([this] { return window->stage().state() == SetListStage::State::Taken; },
                         kWaitMs);
    }

    // What the preamp plays, read from it through a link of its own once the view and its
    // connection have gone and let the port go.
    PreampSettings readPreamp() {
        const uint8_t model = connection->session().modelImage;
        window->setAsk([](const QString&, const QString&) { return true; });
        window.reset();
        connection.reset();
        SerialLink link(std::make_unique<QtSerialPortSeam>(QStringList{port}), &DayClock);
        link.setChallenge("hpm");
        link.setAnswer("HPM-v1");
        link.setMaxPorts(1);
        PreampSession quiet;
        quiet.modelImage = model;
        ProfileSettings heard(quiet);
        heard.replaceSettings(stored);
        bool marked = false;
        QObject::connect(&link, &SerialLink::lineReceived, [&](const std::string& line) {
            if (line == "set tunescope 7") marked = true;
            heard.received(line, true);
        });
        int established = 0;
        QObject::connect(&link, &SerialLink::established, [&] { ++established; });
        link.setEnabled(true);
        EXPECT_TRUE(WaitUntil([&] { return established > 0; }, kWaitMs));
        std::string requests;
        for (const std::string& r : ProfileValueRequests())
            requests += r + "\n";
        link.transmit(requests + "get virtcent\nset tunescope 7\n");
        EXPECT_TRUE(WaitUntil([&] { return marked; }, kWaitMs));
        return heard.settings();
    }

    QTemporaryDir dir;
    QString port;
    SimProcess first;
    std::unique_ptr<PreampConnection> connection;
    std::unique_ptr<StageWindow> window;
    PreampSettings stored;
    std::vector<PreampSettings> songs;
    QStringList asked;
    bool answer = false;
};

// Right to left the next song stands on the left: the left arrow key goes to it, its arrow
// points that way, and the keys' line says so.
TEST_F(StageWindowWithSim, RightToLeftTheArrowKeysGoTowardTheSongShownThere) {
    ASSERT_TRUE(waitTaken());
    window->setLayoutDirection(Qt::RightToLeft);
    auto* keys = window->findChild<QLabel*>("lblStageKeys");
    ASSERT_TRUE(keys);
    EXPECT_TRUE(keys->text().startsWith("Next: Page Down, Left,")) << keys->text().toStdString();
    press(Qt::Key_Left);
    EXPECT_EQ(window->stage().current(), 1);
    ASSERT_TRUE(waitTaken());
    press(Qt::Key_Right);
    EXPECT_EQ(window->stage().current(), 0);
    ASSERT_TRUE(waitTaken());
    press(Qt::Key_Left);
    ASSERT_TRUE(waitTaken());
    EXPECT_EQ(window->findChild<QLabel*>("lblStageNext")->text(), "Song number 3 ◀");
    EXPECT_EQ(window->findChild<QLabel*>("lblStagePrevious")->text(), "▶ Song number 1");
}

TEST_F(StageWindowWithSim, PedalKeysStepThroughTheSetAndTheViewShowsWhatThePreampTook) {
    // The view opens on the first song and sends it.
    EXPECT_EQ(window->stage().current(), 0);
    ASSERT_TRUE(waitTaken());
    EXPECT_EQ(window->songLabel()->text(), "Song number 1");

    const struct {
        std::vector<Qt::Key> keys;
        int song; // 0-based
    } steps[] = {
        {{Qt::Key_PageDown}, 1},
        {{Qt::Key_Right, Qt::Key_Space}, 3},
        {{Qt::Key_Return}, 4},
        {{Qt::Key_Right}, 4}, // past the last song: nothing
        {{Qt::Key_PageUp, Qt::Key_Left}, 2},
        {{Qt::Key_Home}, 0},
        {{Qt::Key_5, Qt::Key_Enter}, 4},
        {{Qt::Key_3, Qt::Key_Return}, 2},
        {{Qt::Key_9, Qt::Key_Return}, 2}, // no song 9: told, and nothing changes
    };
    for (const auto& step : steps) {
        for (Qt::Key key : step.keys)
            press(key);
        EXPECT_EQ(window->stage().current(), step.song);
        ASSERT_TRUE(waitTaken());
        EXPECT_EQ(window->songLabel()->text(), QStringLiteral("Song number %1").arg(step.song + 1));
        EXPECT_TRUE(window->stateLabel()->text().contains("taken"))
            << window->stateLabel()->text().toStdString();
    }
    EXPECT_TRUE(window->announcer()->lastWords().contains("no song 9"))
        << window->announcer()->lastWords().toStdString();
    press(Qt::Key_3);
    press(Qt::Key_Return);
    // Heard by a screen reader: the song with its place and its notes.
    EXPECT_EQ(window->announcer()->lastWords(), "Song 3 of 5: Song number 3. Capo 2, slide");

    // A battery below the profile's low mark (the simulator's: 7.2 V and 7 V) is shown in a
    // banner and told, on a preamp that does not report its dead and full marks too.
    EXPECT_FALSE(window->batteryBanner()->isVisible());
    emit connection->router().statusNumber(StatusField::Battery, 6.8);
    EXPECT_TRUE(window->batteryBanner()->isVisible());
    EXPECT_EQ(window->announcer()->lastWords(), "Battery low: 6.8 V — change it");
    emit connection->router().statusNumber(StatusField::Battery, 8.9);
    EXPECT_FALSE(window->batteryBanner()->isVisible());

    // Every label says what it is to a screen reader.
    for (const QLabel* label : window->findChildren<QLabel*>())
        EXPECT_FALSE(label->accessibleName().isEmpty()) << label->objectName().toStdString();

    // Songs were switched: Esc asks first, and No stays on stage.
    press(Qt::Key_Escape);
    ASSERT_EQ(asked.size(), 1);
    EXPECT_TRUE(asked.front().contains("Song number 3"));
    EXPECT_TRUE(window->isVisible());
    answer = true;
    press(Qt::Key_Escape);
    EXPECT_FALSE(window->isVisible());

    const PreampSettings held = readPreamp();
    EXPECT_EQ(ChangeCommands(held, songs[2]), "");
    const std::vector<std::string> all = test::SimLogLines(dir.filePath("first.log"));
    EXPECT_EQ(std::count(all.begin(), all.end(), "saveall"), 0);
}

TEST_F(StageWindowWithSim, AKickedCableIsShownAndTheSongIsSentAgainOnceThePreampIsBack) {
    press(Qt::Key_4);
    press(Qt::Key_Return);
    ASSERT_TRUE(waitTaken());
    EXPECT_FALSE(window->awayBanner()->isVisible());

    first.stop(); // the cable is out
    ASSERT_TRUE(WaitUntil([this] { return window->stage().state() == SetListStage::State::Away; },
                          kWaitMs));
    EXPECT_TRUE(window->awayBanner()->isVisible());
    EXPECT_GE(window->awayBanner()->font().pixelSize(), window->height() / 10);
    // A step while it is away is shown, and sent once the preamp is back.
    press(Qt::Key_Left);
    EXPECT_EQ(window->stage().current(), 2);

    SimProcess second; // plugged in again: it plays what it stores
    ASSERT_TRUE(plugIn(second, "second.log"));
    ASSERT_TRUE(waitTaken());
    EXPECT_FALSE(window->awayBanner()->isVisible());
    const PreampSettings held = readPreamp();
    EXPECT_EQ(ChangeCommands(held, songs[2]), "");
    const std::vector<std::string> all = test::SimLogLines(dir.filePath("second.log"));
    EXPECT_EQ(std::count(all.begin(), all.end(), "saveall"), 0);
}

// An editor about to open shows the stored user profile, so the song ends first: the
// preamp plays what it stores again, even from the middle of a switch, and the view closes
// without asking.
TEST_F(StageWindowWithSim, AnEditorOpeningEndsTheSongAndThePreampPlaysTheStoredProfile) {
    ASSERT_TRUE(waitTaken());
    press(Qt::Key_PageDown);
    ASSERT_TRUE(waitTaken());
    press(Qt::Key_PageDown); // still on its way when the editor opens
    EXPECT_EQ(window->stage().state(), SetListStage::State::Sending);
    EXPECT_EQ(window->endForEditor(), "Song number 3");
    EXPECT_FALSE(window->isVisible());
    EXPECT_TRUE(asked.isEmpty());
    press(Qt::Key_PageDown); // nothing more is sent
    EXPECT_EQ(window->endForEditor(), "");

    // The lines back are queued on the link: a marker behind them, answered in order.
    bool marked = false;
    QObject::connect(&connection->session().traffic, &LineTraffic::line,
                     [&marked](LineDirection direction, const std::string& line) {
                         marked |=
                             direction == LineDirection::Received && line == "set tunescope 5";
                     });
    connection->session().transmit("set tunescope 5");
    ASSERT_TRUE(WaitUntil([&] { return marked; }, kWaitMs));
    const PreampSettings held = readPreamp();
    EXPECT_EQ(ChangeCommands(held, stored), "");
    const std::vector<std::string> all = test::SimLogLines(dir.filePath("first.log"));
    EXPECT_EQ(std::count(all.begin(), all.end(), "saveall"), 0);
}

// Program Change from the MIDI input the player picked (M): the messages arrive as the
// sequencer hands them on; the kernel's own MIDI path is the USB guest's test.
TEST_F(StageWindowWithSim, ProgramChangeOnTheChosenChannelPicksItsSong) {
    ASSERT_TRUE(waitTaken());
    EXPECT_TRUE(window->midiLabel()->text().contains("off"))
        << window->midiLabel()->text().toStdString();
    MidiChoice offered;
    window->setMidiAsk([&](MidiChoice& choice) {
        offered = choice;
        choice.map = {2, 10}; // channel 2, program 10 is the first song
        return true;
    });
    std::vector<MidiChoice> kept;
    QObject::connect(window.get(), &StageWindow::midiChosen,
                     [&](const MidiChoice& choice) { kept.push_back(choice); });
    press(Qt::Key_M);
    EXPECT_TRUE(offered.isOff());
    ASSERT_EQ(kept.size(), 1u);
    EXPECT_EQ(kept.front().map.firstProgram, 10);

    const struct {
        int channel, program;
        int song; // 0-based, after the message
    } messages[] = {
        {2, 13, 3}, {1, 11, 3}, // another channel: not for the stage
        {2, 9, 3},              // below the first song's program
        {2, 15, 3},             // beyond the fifth song
        {2, 10, 0}, {2, 14, 4},
    };
    for (const auto& m : messages) {
        emit window->midiInput()->programChange(m.channel, m.program);
        EXPECT_EQ(window->stage().current(), m.song) << m.channel << "/" << m.program;
        ASSERT_TRUE(waitTaken());
    }
    EXPECT_EQ(window->announcer()->lastWords(), "Song 5 of 5: Song number 5.");
    const PreampSettings held = readPreamp();
    EXPECT_EQ(ChangeCommands(held, songs[4]), "");
}

} // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
