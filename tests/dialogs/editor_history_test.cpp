// SPDX-FileCopyrightText: 2026 The Harlowe Digital Preamp Manager developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Undo and redo on the editors' "Edit" tab: a step is one gesture, undoing moves the
// control back, which sends its command as a move would.
#include "dialogs/CurveEditor.h"
#include "dialogs/MixEditor.h"
#include "dialogs/QFactorDialog.h"
#include "dialogs/VolumeEditor.h"
#include "editor_support.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QSlider>
#include <QTest>
#include <QToolButton>
#include <QUndoStack>

namespace hpm::test {
namespace {

using S = std::vector<std::string>;

class HistoryTest : public EditorFixture {
protected:
    void SetUp() override {
        EditorFixture::SetUp();
        fill(1, "set level 4,-40,0");
        fill(1, "set filter 0,0,4,1000,0.5,-6\nset filter 0,4,4,5000,2,3");
    }
    // A mouse drag: press, a move per value, release.
    static void drag(DecibelSlider* slider, std::initializer_list<double> values) {
        emit slider->track()->sliderPressed();
        for (double v : values)
            slider->setValue(v);
        emit slider->track()->sliderReleased();
    }
};

TEST_F(HistoryTest, ADragIsOneStepThatUndoAndRedoReplayOnce) {
    auto d = open<VolumeEditor>();
    DecibelSlider* minimum = d->outputLevel(0);
    drag(minimum, {-42, -45.5, -50, -52.5});
    EXPECT_EQ(d->history()->count(), 1);
    take();
    d->undoAction()->trigger();
    EXPECT_EQ(take(), S{"set level 4l-40"});
    EXPECT_EQ(minimum->value(), -40);
    EXPECT_EQ(profile(2).settings().levels[4].low, -40);
    d->redoAction()->trigger();
    EXPECT_EQ(take(), S{"set level 4l-52.5"});
    EXPECT_EQ(d->history()->count(), 1); // replaying records nothing new
}

TEST_F(HistoryTest, KeyRunsMergeUntilAnotherControlIsTouched) {
    auto d = open<VolumeEditor>();
    d->outputLevel(0)->setValue(-41);
    d->outputLevel(0)->setValue(-42);
    d->outputLevel(1)->setValue(-1);
    d->outputLevel(0)->setValue(-43);
    EXPECT_EQ(d->history()->count(), 3);
    QApplication::setActiveWindow(d.get()); // shortcuts reach the active window only
    ASSERT_TRUE(QTest::qWaitForWindowActive(d.get()));
    take();
    QTest::keyClick(d.get(), Qt::Key_Z, Qt::ControlModifier);
    QTest::keyClick(d.get(), Qt::Key_Z, Qt::ControlModifier);
    QTest::keyClick(d.get(), Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(take(), (S{"set level 4l-42", "set level 4h0", "set level 4l-40"}));
    QTest::keyClick(d.get(), Qt::Key_Y, Qt::ControlModifier);
    QTest::keyClick(d.get(), Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
    EXPECT_EQ(take(), (S{"set level 4l-42", "set level 4h-1"}));
}

TEST_F(HistoryTest, HistoryCoversTheEditTabAndStartsEmptyAtEachOpening) {
    {
        auto d = open<VolumeEditor>();
        drag(d->outputLevel(0), {-50});
        selectTab(*d, 2);
        EXPECT_FALSE(d->undoAction()->isEnabled());
        take();
        d->undoAction()->trigger();
        EXPECT_TRUE(take().empty());
        selectTab(*d, 0); // switching tabs keeps the history
        EXPECT_TRUE(d->undoAction()->isEnabled());
        take();
        d->undoAction()->trigger();
        EXPECT_EQ(take(), S{"set level 4l-40"});
        d->close();
    }
    auto again = open<VolumeEditor>();
    EXPECT_EQ(again->history()->count(), 0);
    EXPECT_FALSE(again->undoAction()->isEnabled());
}

TEST_F(HistoryTest, ApplyIsNotAStep) {
    auto d = open<VolumeEditor>();
    drag(d->outputLevel(0), {-50});
    d->applyButton()->click();
    EXPECT_EQ(d->history()->count(), 1);
    take();
    d->undoAction()->trigger();
    EXPECT_EQ(take(), S{"set level 4l-40"});
    EXPECT_EQ(profile(1).settings().levels[4].low, -50); // stored stays stored
}

TEST_F(HistoryTest, TypeUndoSendsBothKnobPositionsOnTheKnobEndOfTheStep) {
    auto d = std::make_unique<MixEditor>(session, false);
    d->open();
    QComboBox* type = d->source(0).type;
    type->setCurrentIndex(type->findData(3));
    d->knobTabs()->setCurrentIndex(1);
    drag(d->source(0).q, {2.5});
    d->knobTabs()->setCurrentIndex(0);
    take();
    d->undoAction()->trigger(); // the Q of the clockwise end: that end is shown again first
    S sent = take();
    ASSERT_FALSE(sent.empty());
    EXPECT_EQ(sent.back(), "set filter 0,4q2");
    EXPECT_EQ(d->knobTabs()->currentIndex(), 1);
    d->undoAction()->trigger();
    EXPECT_EQ(take().back(), "set filter 0,4t4");
    EXPECT_EQ(type->currentData().toInt(), 4);
    EXPECT_EQ(profile(2).settings().bridgeFilt[0].filterType, 4);
}

TEST_F(HistoryTest, AQSetFromTheBandwidthEditorIsOneStep) {
    auto d = std::make_unique<MixEditor>(session, false);
    d->open();
    DecibelSlider* q = d->source(0).q;
    q->setValue(0.6); // a key press on the slider, still open
    d->findChild<QToolButton*>("sldFirstQ_bw")->click();
    auto* editor = d->findChild<QFactorDialog*>();
    ASSERT_TRUE(editor);
    editor->qBox()->setText("3");
    editor->okButton()->click();
    EXPECT_EQ(d->history()->count(), 2);
    take();
    d->undoAction()->trigger();
    EXPECT_EQ(take(), S{"set filter 0,0q0.6"});
}

// A profile may hold a value that its slider cannot show: beyond its range (the volume
// minimum runs -80 .. -40 dB) or between its steps (frequencies go in 10 Hz). Undo puts
// back what the profile held, not where the slider stood.
TEST_F(HistoryTest, UndoPutsBackTheHeldValueThatTheSliderCannotShow) {
    fill(1, "set level 4,-19,-5");
    auto d = open<VolumeEditor>();
    DecibelSlider* minimum = d->outputLevel(0);
    EXPECT_EQ(minimum->value(), -19);
    take();
    QTest::keyClick(minimum->track(), Qt::Key_Down);
    EXPECT_EQ(take(), S{"set level 4l-40.1"});
    d->undoAction()->trigger();
    EXPECT_EQ(take(), S{"set level 4l-19"});
    EXPECT_EQ(minimum->value(), -19);
    EXPECT_EQ(profile(2).settings().levels[4].low, -19);
    d->redoAction()->trigger();
    EXPECT_EQ(take(), S{"set level 4l-40.1"});
    d->undoAction()->trigger();
    take();
    d->applyButton()->click();
    EXPECT_EQ(UpToSaveall(take()), (S{"set level 4,-19,-5", "set virtcent 0", "saveall"}));
    EXPECT_EQ(profile(1).settings().levels[4].low, -19);

    // Back to the very end of the track and undone: the held value comes back although
    // the track does not move.
    QTest::keyClick(minimum->track(), Qt::Key_Down);
    QTest::keyClick(minimum->track(), Qt::Key_Up);
    take();
    d->undoAction()->trigger();
    EXPECT_EQ(take(), S{"set level 4l-19"});

    auto mix = std::make_unique<MixEditor>(session, false);
    fill(1, "set filter 0,4,4,610.5,2,3");
    d->close();
    mix->open();
    mix->knobTabs()->setCurrentIndex(1);
    DecibelSlider* freq = mix->source(0).freq;
    EXPECT_EQ(freq->value(), 610.5);
    take();
    QTest::keyClick(freq->track(), Qt::Key_Up);
    EXPECT_EQ(take(), S{"set filter 0,4f620"});
    mix->undoAction()->trigger();
    EXPECT_EQ(take(), S{"set filter 0,4f610.5"});
}

// One list stands for both knob ends of a filter; they may hold different types.
TEST_F(HistoryTest, TypeUndoGivesEachKnobEndItsOwnType) {
    fill(1, "set filter 2,0,7,1000,0.7,0\nset filter 2,4,4,2000,0.7,-6");
    auto d = open<CurveEditor>();
    QComboBox* type = d->filterType();
    EXPECT_EQ(type->currentData().toInt(), 4); // the clockwise end's type
    take();
    type->setCurrentIndex(type->findData(5));
    EXPECT_EQ(take(), (S{"set filter 2,0t5", "set filter 2,4t5"}));
    d->undoAction()->trigger();
    EXPECT_EQ(take(), (S{"set filter 2,0t7", "set filter 2,4t4"}));
    EXPECT_EQ(type->currentData().toInt(), 4);
    EXPECT_EQ(profile(2).settings().filterSet(2)[0].filterType, 7);
    EXPECT_EQ(profile(2).settings().filterSet(2)[4].filterType, 4);
    d->redoAction()->trigger();
    EXPECT_EQ(take(), (S{"set filter 2,0t5", "set filter 2,4t5"}));
    EXPECT_EQ(type->currentData().toInt(), 5);
    // A second choice after the redo starts from what the profile then holds.
    type->setCurrentIndex(type->findData(3));
    take();
    d->undoAction()->trigger();
    EXPECT_EQ(take(), (S{"set filter 2,0t5", "set filter 2,4t5"}));
}

} // namespace
} // namespace hpm::test
