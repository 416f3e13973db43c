// SPDX-FileCopyrightText: 2026 The Harlowe Digital Preamp Manager developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The mix and EQ curve dialogs: texts by mode and knob end, which slots each knob end
// binds, what each control sends, and the curve dialog's differences from its siblings.
#include "dialogs/CurveEditor.h"
#include "dialogs/FilterResponse.h"
#include "dialogs/MixEditor.h"
#include "dialogs/QFactorDialog.h"
#include "dialogs/ResponsePlot.h"
#include "editor_support.h"

#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QToolButton>
#include <algorithm>
#include <cmath>

namespace hpm::test {
namespace {

using S = std::vector<std::string>;

// Fixture for the mix editor tests. Each knob end and profile holds different values, so an
// assertion shows which slot a control is bound to.
class MixTest : public EditorFixture {
protected:
    // Fills profile 1 for the four filter sets 0 to 3. Each set's position 0 gets type 4, 1000 Hz,
    // Q 0.5, -6 dB, and its position 4 gets type 6, 5000 Hz, Q 2, +3 dB. Set n gets level low
    // -10-n and high -20-n; for example, set 2 is sent as "set level 2,-12,-22".
    void SetUp() override {
        EditorFixture::SetUp();
        // Distinct values at the two knob ends of every source, in the user profile.
        for (int set = 0; set < 4; ++set) {
            const std::string n = std::to_string(set);
            fill(1, "set filter " + n + ",0,4,1000,0.5,-6\nset filter " + n + ",4,6,5000,2,3");
            fill(1, "set level " + n + "," + std::to_string(-10 - set) + "," +
                        std::to_string(-20 - set));
        }
        // Profile 0 gets set 0 values that profile 1 never uses (700/900 Hz, levels -30/-31), so a
        // rebind to it can be recognised.
        fill(0, "set filter 0,0,0,700,1,0\nset filter 0,4,1,900,1,0\nset level 0,-30,-31");
    }
    // Builds the editor in mic or non-mic mode and opens it before returning it. The tests
    // therefore start from the state and commands that follow opening.
    std::unique_ptr<MixEditor> openMix(bool mic) {
        auto d = std::make_unique<MixEditor>(session, mic);
        d->open();
        return d;
    }
};

// The window title, the knob tab captions and both frame captions change with the mode, and the
// frame captions also change with the knob end shown.
TEST_F(MixTest, CaptionsFollowTheModeAndTheKnobEnd) {
    struct Case {
        bool mic;
        const char *title, *tab0, *tab1, *upper0, *lower0, *upper1, *lower1;
    };
    const Case cases[] = {
        {false, "Bridge/Face Mix Controls", "Ctr-Clockwise (Favors Bridge)",
         "Clockwise (Favors Face)", "Bridge Parameters (Intention: Bridge louder)",
         "Face Parameters (Intention: Face quieter)",
         "Bridge Parameters (Intention: Bridge quieter)",
         "Face Parameters (Intention: Face louder)"},
        {true, "Bridge+Face/Microphone Mix Controls", "Ctr-Clockwise (Favors Br/Fa)",
         "Clockwise (Favors Mic)", "Bridge/Face Parameters (Intention: Bridge/Face louder)",
         "Mic Parameters (Intention: Mic quieter)",
         "Bridge/Face Parameters (Intention: Bridge/Face quieter)",
         "Mic Parameters (Intention: Mic louder)"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.title);
        auto d = openMix(c.mic);
        EXPECT_EQ(d->windowTitle(), c.title);
        EXPECT_EQ(d->knobTabs()->tabText(0), c.tab0);
        EXPECT_EQ(d->knobTabs()->tabText(1), c.tab1);
        // An editor always opens on the counter-clockwise knob end, tab 0.
        EXPECT_EQ(d->knobTabs()->currentIndex(), 0);
        EXPECT_EQ(d->source(0).frame->title(), c.upper0);
        EXPECT_EQ(d->source(1).frame->title(), c.lower0);
        d->knobTabs()->setCurrentIndex(1);
        EXPECT_EQ(d->source(0).frame->title(), c.upper1);
        EXPECT_EQ(d->source(1).frame->title(), c.lower1);
        EXPECT_TRUE(d->source(0).note->text().isEmpty());
        EXPECT_TRUE(d->source(1).note->text().isEmpty());
    }
}

// The list order is not the code order: "Not Used" comes first but has code 7. Tests therefore
// pick entries with findData, never by treating a code as an index.
TEST_F(MixTest, TypeListsCarryTheirCodesInListOrder) {
    MixEditor d(session, false);
    const QComboBox* list = d.source(1).type;
    const std::pair<const char*, int> expected[] = {
        {"Not Used", 7}, {"Low Pass", 0},      {"High Pass", 1}, {"Band Pass", 2},
        {"Notch", 3},    {"Parametric EQ", 4}, {"Low Shelf", 5}, {"High Shelf", 6}};
    ASSERT_EQ(list->count(), 8);
    for (int i = 0; i < 8; ++i) {
        EXPECT_EQ(list->itemText(i), expected[i].first);
        EXPECT_EQ(list->itemData(i).toInt(), expected[i].second);
    }
}

// Opening sends profile 1's mix text and switching the knob tab sends profile 2's, with no extra
// command for binding. Source 0 at end 0 shows set 0's low level -10; at end 1, source 0 shows -20
// and source 1 shows set 1's high level -21 and position 4's Q 2 and +3 dB. The type list shows
// position 4's type 6 (High Shelf) on both tabs.
TEST_F(MixTest, EachKnobEndBindsItsOwnSlotsAndTheListShowsTheClockwiseType) {
    auto d = openMix(false);
    EXPECT_EQ(take(), Lines(profile(1).bridgeFaceMixControlsText())); // binding sent nothing more
    EXPECT_EQ(d->source(0).level->value(), -10);
    EXPECT_EQ(d->source(0).freq->value(), 1000);
    EXPECT_EQ(d->source(0).type->currentText(), "High Shelf"); // position 4's type
    d->knobTabs()->setCurrentIndex(1);
    EXPECT_EQ(take(), Lines(profile(2).bridgeFaceMixControlsText()));
    EXPECT_EQ(d->source(0).level->value(), -20);
    EXPECT_EQ(d->source(1).level->value(), -21);
    EXPECT_EQ(d->source(1).q->value(), 2);
    EXPECT_EQ(d->source(1).power->value(), 3);
    EXPECT_EQ(d->source(0).type->currentText(), "High Shelf");
}

// Each case shows the command format. Levels send l or h according to the knob end. Filters
// address set,position, where position is 0 or 4 by knob end. Non-mic sources 0 and 1 use sets 0
// and 1; mic sources use sets 2 and 3. A type change sends both positions whatever the tab.
// Example: mic, knob 1, source 1, 12000 Hz gives "set filter 3,4f12000".
TEST_F(MixTest, ControlsSendTheirCommandsForModeAndKnobEnd) {
    struct Case {
        bool mic;
        int knob;
        int source;
        const char* control;
        double v;
        S commands;
    };
    const Case cases[] = {
        {false, 0, 0, "level", -6, {"set level 0l-6"}},
        {false, 1, 1, "q", 2.5, {"set filter 1,4q2.5"}},
        {false, 0, 0, "freq", 3500, {"set filter 0,0f3500"}},
        {false, 1, 0, "power", -3.5, {"set filter 0,4d-3.5"}},
        {true, 1, 1, "level", -12, {"set level 3h-12"}},
        {true, 0, 0, "q", 0.8, {"set filter 2,0q0.8"}},
        {true, 1, 1, "freq", 12000, {"set filter 3,4f12000"}},
        {false, 1, 0, "type", 3, {"set filter 0,0t3", "set filter 0,4t3"}},
        {true, 0, 1, "type", 7, {"set filter 3,0t7", "set filter 3,4t7"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.control) + " " + std::to_string(c.v));
        auto d = openMix(c.mic);
        d->knobTabs()->setCurrentIndex(c.knob);
        take();
        const MixEditor::Source& s = d->source(c.source);
        const std::string what = c.control;
        if (what == "type") {
            s.type->setCurrentIndex(s.type->findData(int(c.v)));
        } else {
            // Any control name other than level, freq or q falls through to the power slider.
            DecibelSlider* slider = what == "level"  ? s.level
                                    : what == "freq" ? s.freq
                                    : what == "q"    ? s.q
                                                     : s.power;
            slider->setValue(c.v);
        }
        EXPECT_EQ(take(), c.commands);
    }
}

// Code 9 is not in the list, so source 1 shows no selection (index -1). Choosing type 3 on source
// 0 writes type 3 to both of set 0's positions in profile 2 and leaves their frequency at 1000.
// Clearing the selection sends nothing.
TEST_F(MixTest, TypeChangeStoresBothEndsAndAnUnknownCodeShowsNoSelection) {
    fill(1, "set filter 1,0t9\nset filter 1,4t9");
    auto d = openMix(false);
    take();
    EXPECT_EQ(d->source(1).type->currentIndex(), -1);
    d->source(0).type->setCurrentIndex(d->source(0).type->findData(3));
    EXPECT_EQ(profile(2).settings().bridgeFilt[0].filterType, 3);
    EXPECT_EQ(profile(2).settings().bridgeFilt[4].filterType, 3);
    EXPECT_EQ(profile(2).settings().bridgeFilt[0].filterFreq, 1000); // nothing else moves
    take();
    d->source(0).type->setCurrentIndex(-1); // no selection: nothing to send
    EXPECT_TRUE(take().empty());
}

// Profile tab 2 rebinds to profile 0. Its frames are disabled, but the knob tabs stay enabled so
// the other end of the factory values can still be viewed; switching them sends profile 0's text
// again.
TEST_F(MixTest, KnobEndOnFactoryRebindsTheFactoryProfileWithFramesDisabled) {
    auto d = openMix(false);
    selectTab(*d, 2);
    EXPECT_EQ(take().back(), Lines(profile(0).bridgeFaceMixControlsText()).back());
    EXPECT_EQ(d->source(0).level->value(), -30);
    d->knobTabs()->setCurrentIndex(1);
    EXPECT_EQ(take(), Lines(profile(0).bridgeFaceMixControlsText()));
    EXPECT_EQ(d->source(0).level->value(), -31);
    EXPECT_EQ(d->source(0).freq->value(), 900);
    EXPECT_FALSE(d->source(0).frame->isEnabled());
    EXPECT_FALSE(d->source(1).frame->isEnabled());
    EXPECT_TRUE(d->knobTabs()->isEnabled());
}

// In mic mode, source 1 at knob end 0 is set 3's low level, so apply stores -12 there in profile
// 1. Apply sends profile 2's mic mix text and then "saveall", and it leaves this editor open.
// Closing afterwards sends profile 1's text.
TEST_F(MixTest, ApplySendsThroughTheUserProfileThenSaveallAndClosingRestores) {
    auto d = openMix(true);
    d->source(1).level->setValue(-12);
    take();
    d->applyButton()->click();
    S expected = Lines(profile(2).bridgeFaceMicMixControlsText());
    expected.push_back("saveall");
    EXPECT_EQ(UpToSaveall(take()), expected);
    EXPECT_EQ(profile(1).settings().levels[3].low, -12);
    EXPECT_TRUE(d->isVisible());
    d->close();
    EXPECT_EQ(take(), Lines(profile(1).bridgeFaceMicMixControlsText()));
}

// There is one curve per source. MagnitudeDb takes {type, frequency, Q, dB}, so source 1 at end 1
// with power raised to 6 becomes {6, 5000, 2, 6}.
TEST_F(MixTest, ThePlotShowsTheFilterOfEachSourceAtTheKnobEndShown) {
    auto d = openMix(false);
    const auto& curves = d->plot()->curves();
    ASSERT_EQ(curves.size(), 2);
    EXPECT_EQ(curves[0].db, MagnitudeDb({4, 1000, 0.5, -6}, curves[0].hz));
    d->knobTabs()->setCurrentIndex(1);
    d->source(1).power->setValue(6);
    const ResponsePlot::Curve& other = d->plot()->curves()[1];
    EXPECT_EQ(other.db, MagnitudeDb({6, 5000, 2, 6}, other.hz));
    EXPECT_TRUE(other.hz.contains(5000)); // each filter's centre is among the points
}

// The bandwidth editor opened from a Q slider takes that slider's range: what it accepts is
// what the slider sends, and a Q the slider cannot take is refused with a word.
TEST_F(MixTest, TheBandwidthEditorTakesTheRangeOfItsSlider) {
    // 13.139 lies between the slider's steps; the editor shows the bandwidth that this Q converts
    // to.
    auto d = openMix(false);
    DecibelSlider* q = d->source(0).q;
    q->setValue(13.139);
    auto openEditor = [&] {
        d->findChild<QToolButton*>("sldFirstQ_bw")->click();
        auto* editor = d->findChild<QFactorDialog*>();
        EXPECT_TRUE(editor);
        return editor;
    };
    QFactorDialog* editor = openEditor();
    ASSERT_TRUE(editor);
    EXPECT_EQ(editor->bandwidthBox()->text().toStdString(), "0.1098");
    int asked = 0;
    // askYesNo is replaced so that its calls are counted and it always answers no. Any question
    // asked then counts as a refusal.
    editor->askYesNo = [&](const QString&, const QString&) { return ++asked, false; };
    editor->qBox()->setText("13.5");
    take();
    editor->okButton()->click();
    EXPECT_EQ(asked, 0);
    EXPECT_EQ(take(), S{"set filter 0,0q13.5"});
    // Deleting the first editor leaves only the next one for findChild to find. Otherwise the
    // lookup could return the old dialog.
    delete editor;

    editor = openEditor();
    ASSERT_TRUE(editor);
    editor->askYesNo = [&](const QString&, const QString&) { return ++asked, false; };
    editor->qBox()->setText("0.001");
    editor->okButton()->click();
    EXPECT_EQ(asked, 1);
    // 0.001 is refused after one question: nothing is sent, and the slider keeps the 13.5 accepted
    // before.
    EXPECT_TRUE(take().empty()); // no clamped 0.07 behind the player's back
    EXPECT_EQ(q->value(), 13.5);
    delete editor;
}

// A narrow notch wherever its frequency slider stands: the plot samples every pixel
// column and the notch's centre, so it is drawn at least 40 dB deep.
TEST_F(MixTest, ThePlotDrawsANarrowNotchAtItsTrueDepth) {
    // Stored below the slider's 350 Hz: the slider says so, the plot draws it where it is.
    fill(1, "set filter 0,0,3,117,14.14,0");
    // A notch (type 3) at 117 Hz with Q 14.14. The label shows the held value with a marker, and
    // the plot's deepest point lies exactly at 117 Hz.
    auto d = openMix(false);
    DecibelSlider* freq = d->source(0).freq;
    ResponsePlot* plot = d->plot();
    EXPECT_EQ(freq->valueLabel()->text(), QStringLiteral("117Hz \u25BC"));
    {
        const ResponsePlot::Curve& notch = plot->curves().at(0);
        const auto deepest = std::min_element(notch.db.begin(), notch.db.end());
        EXPECT_EQ(notch.hz.at(deepest - notch.db.begin()), 117);
    }
    // The sweep covers every 10 Hz position from 350 Hz to 20 kHz. At each one the curve has at
    // least one point per pixel column, reaches -40 dB or lower, and the plot's range extends that
    // far down.
    for (double f = 350; f <= 20000; f += 10) {
        freq->setValue(f);
        const ResponsePlot::Curve& notch = plot->curves().at(0);
        ASSERT_GE(notch.hz.size(), plot->columns());
        ASSERT_LE(*std::min_element(notch.db.begin(), notch.db.end()), -40) << f;
        ASSERT_LE(plot->range().bottomDb, -40) << f;
    }
}

// Sets up filter set 2 with distinct ends in profile 1 and profile 0, which is the set the curve
// editor binds.
class CurveTest : public EditorFixture {
protected:
    void SetUp() override {
        EditorFixture::SetUp();
        fill(1, "set filter 2,0,4,1000,0.5,-6\nset filter 2,4,5,2000,0.7,4");
        fill(0, "set filter 2,0,1,400,1,0\nset filter 2,4,1,800,1,0");
    }
};

// Unlike the mix editor, opening sends nothing. The list shows position 4's type 5 (Low Shelf).
// Each slider addresses set 2 at its own position, and a type choice sends both positions.
TEST_F(CurveTest, OpensQuietlyWithBothEndsAndTheirOwnCommands) {
    auto d = open<CurveEditor>();
    EXPECT_EQ(d->windowTitle(), "EQ Curve Controls");
    EXPECT_TRUE(take().empty()); // neither opening nor binding sends
    EXPECT_EQ(d->firstFreq(0)->value(), 1000);
    EXPECT_EQ(d->firstFreq(4)->value(), 2000);
    EXPECT_EQ(d->filterType()->currentText(), "Low Shelf");
    d->firstFreq(4)->setValue(3500);
    d->firstPower(0)->setValue(-3.5);
    d->firstQ(4)->setValue(1.5);
    d->filterType()->setCurrentText("Low Pass");
    EXPECT_EQ(take(), (S{"set filter 2,4f3500", "set filter 2,0d-3.5", "set filter 2,4q1.5",
                         "set filter 2,0t0", "set filter 2,4t0"}));
    EXPECT_EQ(d->plot()->curves().size(), 2);
}

// Unlike the mix editor's frames, the factory tab's sliders stay enabled. A change is sent and
// stored only in profile 0, while profile 2 keeps 1000 Hz.
TEST_F(CurveTest, FactoryTabSendsNothingAndItsSlidersEditTheFactoryObject) {
    auto d = open<CurveEditor>();
    selectTab(*d, 2);
    EXPECT_TRUE(take().empty());
    EXPECT_EQ(d->firstFreq(0)->value(), 400);
    EXPECT_TRUE(d->firstFreq(0)->isEnabled());
    d->firstFreq(0)->setValue(450);
    EXPECT_EQ(take(), S{"set filter 2,0f450"});
    EXPECT_EQ(profile(0).settings().brfaFilt[0].filterFreq, 450);
    EXPECT_EQ(profile(2).settings().brfaFilt[0].filterFreq, 1000);
}

// Unlike the mix editor, apply closes this dialog. The expected commands are profile 2's text and
// "saveall", followed by profile 1's text sent on closing; the Q of 0.9 ends up stored in profile
// 1.
TEST_F(CurveTest, ApplyStoresSavesAndClosesThenRestoresTheUserGroup) {
    auto d = open<CurveEditor>();
    d->firstQ(0)->setValue(0.9);
    take();
    d->applyButton()->click();
    EXPECT_FALSE(d->isVisible());
    S expected = Lines(profile(2).bridgeFaceMicMixControlsText());
    expected.push_back("saveall");
    const S user = Lines(profile(1).bridgeFaceMicMixControlsText());
    expected.insert(expected.end(), user.begin(), user.end()); // closing, user profile active
    EXPECT_EQ(take(), expected);
    EXPECT_EQ(profile(1).settings().brfaFilt[0].filterQ, 0.9);
}

} // namespace
} // namespace hpm::test
