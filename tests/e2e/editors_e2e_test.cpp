// SPDX-FileCopyrightText: 2026 The Harlowe Digital Preamp Manager developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The editors end to end: the real main window over a pseudo-terminal against a simulated
// preamp served in this process. A click on the plate opens an editor, a move goes to the
// preamp's running profile, and Apply has the preamp store it.
#include "EventLoop.h"

#include "app/MainWindow.h"
#include "dialogs/DecibelSlider.h"
#include "library/ProfileLibrary.h"
#include "library/StoreGuard.h"
#include "link/QtSerialPortSeam.h"
#include "link/SerialLink.h"
#include "session/PreampSession.h"
#include "settings/ProfileFile.h"
#include "settings/ProfileSettings.h"
#include "sim/PreampSim.h"
#include "sim/PtyServer.h"

#include <QAccessible>
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QTabBar>
#include <QTemporaryDir>
#include <QTest>
#include <atomic>
#include <cmath>
#include <gtest/gtest.h>
#include <thread>

using namespace hpm;
using hpm::test::WaitUntil;

namespace {

// The simulated preamp on a thread of its own. Its state is read only while it is paused.
class SimThread {
public:
    explicit SimThread(SimConfig config) : sim_(std::move(config)), server_(sim_) {}
    ~SimThread() { pause(); }
    bool open() {
        std::string error;
        return server_.open(error);
    }
    QString path() const { return QString::fromStdString(server_.path()); }
    void resume() {
        stop_ = false;
        thread_ = std::thread([this] {
            while (!stop_ && server_.serveOnce(20)) {
            }
        });
    }
    // Stops serving (the link sees a short silence, well within its time-out) and gives
    // access to the simulator's state until resume().
    PreampSim& pause() {
        stop_ = true;
        if (thread_.joinable()) thread_.join();
        return sim_;
    }

private:
    PreampSim sim_;
    PtyServer server_;
    std::atomic<bool> stop_{false};
    std::thread thread_;
};

// A number the simulator holds under its wire name; NaN when it holds none.
double Number(const SimStore& store, const std::string& name) {
    const auto it = store.find(name);
    if (it == store.end() || !std::holds_alternative<double>(it->second)) return std::nan("");
    return std::get<double>(it->second);
}

class EditorsE2E : public ::testing::Test {
protected:
    void start(int model, std::vector<std::string> ignoreSet = {}, bool refuseSave = false) {
        SimConfig simConfig;
        simConfig.model = model;
        simConfig.ignoreSet = std::move(ignoreSet);
        simConfig.refuseSave = refuseSave;
        sim = std::make_unique<SimThread>(std::move(simConfig));
        ASSERT_TRUE(sim->open());
        sim->resume();
        connection = std::make_unique<PreampConnection>(
            std::make_unique<QtSerialPortSeam>(QStringList{sim->path()}));
        form = std::make_unique<MainWindow>(*connection, config.path());
        if (guarded) {
            guard = std::make_unique<StoreGuard>(connection->session(), library());
            form->setStoreGuard(guard.get());
        }
        form->link().setMaxPorts(1); // only the simulator: no device of this machine is touched
        QObject::connect(&form->link(), &SerialLink::lineReceived, form.get(),
                         [this](const std::string& line) { received.push_back(line); });
        form->startUp();
        auto* picture = form->findChild<QWidget*>("plateView");
        ASSERT_TRUE(WaitUntil([&] {
            return !form->session().readBackPending && picture->isEnabled() && picture->isVisible();
        })) << "the read-back did not finish";
    }

    QDialog* click(const char* hitBox) {
        auto* box = form->findChild<QWidget*>(QString::fromLatin1(hitBox));
        EXPECT_TRUE(box);
        if (!box) return nullptr;
        QTest::mouseClick(box, Qt::LeftButton, Qt::NoModifier, box->rect().center());
        WaitUntil([&] { return form->currentDialog() && form->currentDialog()->isVisible(); },
                  10000);
        return form->currentDialog();
    }

    // Waits until the preamp has answered everything sent so far: a marker line of its
    // own goes last, and the preamp answers in order. The marker sets the tuner scope,
    // which no editor touches.
    void settle() {
        const std::string marker = "set tunescope " + std::to_string(++markers);
        form->link().transmit(marker);
        ASSERT_TRUE(WaitUntil(
            [&] { return std::find(received.begin(), received.end(), marker) != received.end(); }));
    }

    template <typename T> T* control(QDialog* d, const char* name) {
        T* w = d->findChild<T*>(QString::fromLatin1(name));
        EXPECT_TRUE(w) << name;
        return w;
    }

    QString library() const { return config.filePath("library"); }

    QTemporaryDir config;
    std::unique_ptr<SimThread> sim;
    std::unique_ptr<PreampConnection> connection; // outlives the window
    bool guarded = false;                         // the window's stores go through a store guard
    std::unique_ptr<StoreGuard> guard;
    std::unique_ptr<MainWindow> form;
    std::vector<std::string> received;
    int markers = 0;
};

TEST_F(EditorsE2E, VolumeMoveReachesTheRunningProfileAndApplyStoresIt) {
    start(2);
    QDialog* d = click("hitBoxVolume");
    ASSERT_TRUE(d);
    control<DecibelSlider>(d, "sldOutputLevel_0")->setValue(-52.5);
    settle();
    {
        PreampSim& s = sim->pause();
        EXPECT_EQ(s.activeProfile(), 1);
        EXPECT_EQ(Number(s.store(1), "level 4l"), -52.5);
        EXPECT_NE(Number(s.savedStore(1), "level 4l"), -52.5);
        sim->resume();
    }
    control<QPushButton>(d, "applyButton")->click();
    settle();
    {
        PreampSim& s = sim->pause();
        EXPECT_EQ(Number(s.savedStore(1), "level 4l"), -52.5);
        sim->resume();
    }
    EXPECT_EQ(form->session().profiles[1]->settings().levels[4].low, -52.5);
    d->close();
    EXPECT_TRUE(WaitUntil([&] { return form->currentDialog() == nullptr; }, 10000));
}

// After a store the window offers to undo it for a minute: Ctrl+Alt+Z puts back what the
// preamp stored before, checks it and says so, and that too is kept in the history.
TEST_F(EditorsE2E, UndoStorePutsBackWhatThePreampStoredBeforeApply) {
    guarded = true;
    start(2);
    double before = 0;
    {
        PreampSim& s = sim->pause();
        before = Number(s.savedStore(1), "level 4l");
        sim->resume();
    }
    auto* undo = form->undoStoreButton();
    EXPECT_FALSE(undo->isVisible());
    QDialog* d = click("hitBoxVolume");
    ASSERT_TRUE(d);
    control<DecibelSlider>(d, "sldOutputLevel_0")->setValue(-52.5);
    control<QPushButton>(d, "applyButton")->click();
    auto* verdict = control<QLabel>(d, "applyStatus");
    ASSERT_TRUE(WaitUntil([&] { return verdict->text() == "Stored in the preamp"; }));
    d->close();
    ASSERT_TRUE(WaitUntil([&] { return form->currentDialog() == nullptr; }, 10000));

    EXPECT_TRUE(undo->isVisible());
    EXPECT_EQ(QAccessible::queryAccessibleInterface(undo)->text(QAccessible::Name),
              QStringLiteral("Undo store"));
    QApplication::setActiveWindow(form.get());
    ASSERT_TRUE(QTest::qWaitForWindowActive(form.get()));
    QTest::keyClick(form.get(), Qt::Key_Z, Qt::ControlModifier | Qt::AltModifier);
    ASSERT_TRUE(WaitUntil([&] { return form->statusNote() == "Stored in the preamp"; }))
        << form->statusNote().toStdString();
    EXPECT_FALSE(undo->isVisible() && form->statusNote().isEmpty());
    settle();
    {
        PreampSim& s = sim->pause();
        EXPECT_EQ(Number(s.savedStore(1), "level 4l"), before);
        sim->resume();
    }
    const std::vector<Snapshot> kept = StoreHistory(library()).snapshots();
    ASSERT_EQ(kept.size(), 2u);
    EXPECT_EQ(kept[0].cause.kind, StoreCause::Kind::PutBack);
    EXPECT_EQ(kept[0].settings.levels[4].low, -52.5); // what Apply stored, kept in its turn
    EXPECT_EQ(kept[1].cause.kind, StoreCause::Kind::Apply);
}

// A store that the last run left unanswered (the program killed between the snapshot and
// the preamp's "ok") is told once, at the next start, with what replaced what.
TEST_F(EditorsE2E, AnUnfinishedStoreOfTheLastRunIsToldOnceAtStart) {
    StoreHistory history(library());
    const StoreCause cause{StoreCause::Kind::Load, QStringLiteral("club.pmprf")};
    const Snapshot before = history.record(
        SignedProfileBytes(ParseProfile(std::string(kProfileFileSize, '\0')), false), 2, 1, cause);
    history.noteStoreAsked(before, cause);
    guarded = true;
    start(2);
    const auto told = [this] {
        for (QMessageBox* box : form->findChildren<QMessageBox*>())
            if (box->isVisible() && box->text().startsWith("The last store was interrupted"))
                return box;
        return static_cast<QMessageBox*>(nullptr);
    };
    QMessageBox* box = told();
    ASSERT_TRUE(box);
    EXPECT_TRUE(box->text().contains("Load Profile club.pmprf")) << box->text().toStdString();
    EXPECT_TRUE(box->text().contains("user profile"));
    EXPECT_FALSE(QFile::exists(history.notePath()));
    box->close();
    // A second window of the same history has nothing to tell.
    form.reset();
    form = std::make_unique<MainWindow>(*connection, config.path());
    form->setStoreGuard(guard.get());
    form->startUp();
    EXPECT_FALSE(told());
}

TEST_F(EditorsE2E, MixOfTheThreeWayModelSetsBothKnobPositions) {
    start(3);
    QDialog* d = click("hitBoxMixOrCurve");
    ASSERT_TRUE(d);
    EXPECT_EQ(d->windowTitle(), "Bridge+Face/Microphone Mix Controls");
    auto* type = control<QComboBox>(d, "cmbOtherFilterType");
    type->setCurrentIndex(type->findData(3)); // "Notch" for the microphone
    control<QTabBar>(d, "SSTab1")->setCurrentIndex(1);
    control<DecibelSlider>(d, "sldOtherQ")->setValue(2.5);
    settle();
    PreampSim& s = sim->pause();
    EXPECT_EQ(Number(s.store(1), "filter 3,0t"), 3);
    EXPECT_EQ(Number(s.store(1), "filter 3,4t"), 3);
    EXPECT_EQ(Number(s.store(1), "filter 3,4q"), 2.5);
    sim->resume();
}

TEST_F(EditorsE2E, CurveOfTheTwoWayModelSetsBothKnobPositions) {
    start(2);
    QDialog* d = click("hitBoxMixOrCurve");
    ASSERT_TRUE(d);
    EXPECT_EQ(d->windowTitle(), "EQ Curve Controls");
    auto* type = control<QComboBox>(d, "cmbFirstFilterType");
    type->setCurrentIndex(type->findData(5)); // "Low Shelf"
    control<DecibelSlider>(d, "sldFirstQ_4")->setValue(1.25);
    settle();
    PreampSim& s = sim->pause();
    EXPECT_EQ(Number(s.store(1), "filter 2,0t"), 5);
    EXPECT_EQ(Number(s.store(1), "filter 2,4t"), 5);
    EXPECT_EQ(Number(s.store(1), "filter 2,4q"), 1.25);
    sim->resume();
}

// The two-way model's user profile holds a volume minimum of -19 dB, beyond the slider's
// -80 .. -40 dB: undo sends back what the preamp held, and Apply stores that.
TEST_F(EditorsE2E, UndoOfAMoveFromAValueBeyondTheSliderPutsBackWhatThePreampHeld) {
    start(2);
    QDialog* d = click("hitBoxVolume");
    ASSERT_TRUE(d);
    auto* minimum = control<DecibelSlider>(d, "sldOutputLevel_0");
    EXPECT_EQ(minimum->value(), -19);
    QTest::keyClick(minimum->track(), Qt::Key_Down);
    settle();
    EXPECT_NE(std::find(received.begin(), received.end(), "set level 4l-40.1"), received.end());
    auto* undo = d->findChild<QAction*>("actUndo");
    ASSERT_TRUE(undo);
    received.clear();
    undo->trigger();
    settle();
    EXPECT_NE(std::find(received.begin(), received.end(), "set level 4l-19"), received.end());
    control<QPushButton>(d, "applyButton")->click();
    settle();
    PreampSim& s = sim->pause();
    EXPECT_EQ(Number(s.store(1), "level 4l"), -19);
    EXPECT_EQ(Number(s.savedStore(1), "level 4l"), -19);
    sim->resume();
}

// Its EQ curve holds "Not Used" anti-clockwise and "Parametric EQ" clockwise; a type choice
// undone gives each end its own type back.
TEST_F(EditorsE2E, UndoOfATypeChoiceGivesEachKnobEndItsOwnType) {
    start(2);
    QDialog* d = click("hitBoxMixOrCurve");
    ASSERT_TRUE(d);
    auto* type = control<QComboBox>(d, "cmbFirstFilterType");
    type->setCurrentIndex(type->findData(5)); // "Low Shelf"
    settle();
    received.clear();
    d->findChild<QAction*>("actUndo")->trigger();
    settle();
    const std::vector<std::string> types = {"set filter 2,0t7", "set filter 2,4t4"};
    EXPECT_NE(std::search(received.begin(), received.end(), types.begin(), types.end()),
              received.end());
    PreampSim& s = sim->pause();
    EXPECT_EQ(Number(s.store(1), "filter 2,0t"), 7);
    EXPECT_EQ(Number(s.store(1), "filter 2,4t"), 4);
    sim->resume();
}

// Apply asks the preamp what it stored and says so under the controls.
TEST_F(EditorsE2E, ApplyIsConfirmedByThePreampOrShowsWhatItDidNotTake) {
    struct Case {
        std::vector<std::string> ignore;
        bool refuseSave;
        std::string verdictStart;
    };
    const Case cases[] = {
        {{}, false, "Stored in the preamp"},
        {{"set level 4"},
         false,
         "Differs in the preamp: Volume Minimum: applied -52.5dB, the preamp holds "},
        {{}, true, "Not stored in the preamp: the preamp refused to save"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.verdictStart);
        start(2, c.ignore, c.refuseSave);
        QDialog* d = click("hitBoxVolume");
        ASSERT_TRUE(d);
        control<DecibelSlider>(d, "sldOutputLevel_0")->setValue(-52.5);
        control<QPushButton>(d, "applyButton")->click();
        auto* status = control<QLabel>(d, "applyStatus");
        ASSERT_TRUE(WaitUntil([&] { return !status->text().startsWith("Checking"); }, 30000));
        EXPECT_TRUE(status->text().toStdString().starts_with(c.verdictStart))
            << status->text().toStdString();
        d->close();
        form.reset();
        sim.reset();
    }
}

} // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
