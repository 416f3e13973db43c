// SPDX-FileCopyrightText: 2026 The Harlowe Digital Preamp Manager developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The editor frame through its two smallest members: what opening, moving, switching
// tabs, Apply and closing send, and which profile object takes each value.
#include "dialogs/QFactorDialog.h"
#include "dialogs/ResponsePlot.h"
#include "dialogs/ToneEditor.h"
#include "dialogs/VolumeEditor.h"
#include "editor_support.h"

#include <QLabel>

#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>
#include <QSlider>
#include <QTest>
#include <QToolButton>

namespace hpm::test {
namespace {

using S = std::vector<std::string>;

// Each profile gets a distinct level 4 pair, so any value the dialog shows or sends names its
// source: -60 only comes from profile 0, -40 from profile 1, and -77 would mean profile 2 was
// never refreshed.
class VolumeTest : public EditorFixture {
protected:
    void SetUp() override {
        EditorFixture::SetUp();
        fill(0, "set level 4,-60,-5"); // factory
        fill(1, "set level 4,-40,0");  // user
        fill(2, "set level 4,-77,-9"); // stale working copy, refreshed at opening
    }
    // Slider 0 is the low end of level 4 and slider 1 the high end; a move of 0 sends "4l…" and a
    // move of 1 sends "4h…".
    double value(VolumeEditor& d, int i) { return d.outputLevel(i)->value(); }
    // Profile 1 is what Apply writes, so this shows whether an edit has reached the user profile.
    double userLow() { return profile(1).settings().levels[4].low; }
};

// Opening should send exactly profile 1's volume text, bind profile 2 on tab 0 and overwrite its
// low end from -77 to -40, so editing starts from the user values.
TEST_F(VolumeTest, OpeningSendsTheUserGroupOnceAndEditsTheRefreshedWorkingCopy) {
    auto d = open<VolumeEditor>();
    EXPECT_EQ(d->windowTitle(), "Volume Level");
    EXPECT_EQ(take(), Lines(profile(1).volumeControlsText())); // binding itself sends nothing
    EXPECT_EQ(d->profileTabs()->currentIndex(), 0);
    EXPECT_EQ(d->boundSettings(), &profile(2));
    EXPECT_EQ(value(*d, 0), -40);
    EXPECT_EQ(value(*d, 1), 0);
    EXPECT_TRUE(d->outputLevel(0)->isEnabled());
    EXPECT_EQ(profile(2).settings().levels[4].low, -40);
    EXPECT_EQ(d->applyButton()->text(), "&Apply");
    EXPECT_TRUE(d->applyButton()->isDefault());
    EXPECT_EQ(d->closeButton()->text(), "&Close");
}

// A move sends only the short per-end command and changes only the bound working copy; closing
// resends profile 1's group and unbinds.
TEST_F(VolumeTest, AMoveSendsItsCommandAndCloseReturnsThePreampToTheUserValues) {
    auto d = open<VolumeEditor>();
    // Drops the opening lines, so the next take sees only what the two moves send.
    take();
    d->outputLevel(0)->setValue(-52.5);
    d->outputLevel(1)->setValue(-2.5);
    EXPECT_EQ(take(), (S{"set level 4l-52.5", "set level 4h-2.5"}));
    EXPECT_EQ(profile(2).settings().levels[4].low, -52.5);
    EXPECT_EQ(userLow(), -40); // not applied
    d->closeButton()->click();
    EXPECT_FALSE(d->isVisible());
    EXPECT_EQ(take(), Lines(profile(1).volumeControlsText()));
    EXPECT_EQ(d->boundSettings(), nullptr);
    // Unbound: a later move of the slider (say, by a stray event) sends nothing.
    d->outputLevel(0)->setValue(-60);
    EXPECT_TRUE(take().empty());
}

// Tab 2 binds profile 0 and tab 1 binds profile 1; both are read-only, with every slider disabled.
// Tab 0 binds the working copy again, and the unapplied -52.5 survives both switches.
TEST_F(VolumeTest, ProfileTabsShowReadOnlyProfilesAndEditKeepsUnappliedEdits) {
    auto d = open<VolumeEditor>();
    d->outputLevel(0)->setValue(-52.5);
    take();
    selectTab(*d, 2);
    EXPECT_EQ(take(), Lines(profile(0).volumeControlsText()));
    EXPECT_EQ(d->boundSettings(), &profile(0));
    EXPECT_EQ(value(*d, 0), -60);
    EXPECT_FALSE(d->outputLevel(0)->isEnabled());
    EXPECT_FALSE(d->outputLevel(1)->isEnabled());
    selectTab(*d, 1);
    EXPECT_EQ(take(), Lines(profile(1).volumeControlsText()));
    EXPECT_EQ(value(*d, 0), -40);
    selectTab(*d, 0);
    // Coming back to the edit tab sends the working copy's whole group in the comma form, not the
    // per-end form that a move uses.
    EXPECT_EQ(take(), (S{"set level 4,-52.5,0", "set virtcent 0"}));
    EXPECT_EQ(value(*d, 0), -52.5);
    EXPECT_TRUE(d->outputLevel(0)->isEnabled());
}

// Apply copies the group of whichever tab is shown into profile 1: from tab 0 the edited -52.5,
// from tab 2 the factory -60. It then sends profile 1's text followed by "saveall".
TEST_F(VolumeTest, ApplyStoresTheShownGroupAsTheUserProfileAndSaves) {
    struct Case {
        int tab;
        double low;
    };
    for (const Case c : {Case{0, -52.5}, Case{2, -60}}) {
        SCOPED_TRACE(c.tab);
        // Profile 1 is reset each pass because the previous pass's Apply changed its low end.
        fill(1, "set level 4,-40,0");
        auto d = open<VolumeEditor>();
        d->outputLevel(0)->setValue(-52.5);
        selectTab(*d, c.tab);
        take();
        d->applyButton()->click();
        EXPECT_EQ(userLow(), c.low);
        S expected = Lines(profile(1).volumeControlsText());
        expected.push_back("saveall");
        EXPECT_EQ(UpToSaveall(take()), expected);
        EXPECT_TRUE(d->isVisible()); // stays open
        // Closes the dialog and discards the closing lines so the next case starts with an empty
        // record.
        d->reject();
        take();
    }
}

// With profile 0 active there is no user profile to return to, so closing sends nothing, unlike
// the default case with profile 1 active.
TEST_F(VolumeTest, ClosingSendsNothingWhileTheFactoryProfileRuns) {
    session.activeProfile = 0;
    auto d = open<VolumeEditor>();
    take();
    QTest::keyClick(d.get(), Qt::Key_Escape);
    EXPECT_FALSE(d->isVisible());
    EXPECT_TRUE(take().empty());
}

// Each way of closing is followed by a second close(). Getting exactly one copy of the volume text
// shows that closing an unbound, hidden dialog again sends nothing.
TEST_F(VolumeTest, EveryWayOfClosingRunsTheClosingStepsOnce) {
    for (int way = 0; way < 3; ++way) {
        SCOPED_TRACE(way);
        auto d = open<VolumeEditor>();
        take();
        if (way == 0) d->close(); // the close box, or the main window closing it
        if (way == 1) QTest::keyClick(d.get(), Qt::Key_Escape);
        if (way == 2) d->closeButton()->click();
        d->close();
        EXPECT_EQ(take(), Lines(profile(1).volumeControlsText()));
        EXPECT_EQ(d->boundSettings(), nullptr);
    }
}

// With an empty profile list nothing is bound, so moves, Apply and close send nothing, and the
// shown values stay at their defaults.
TEST_F(VolumeTest, WithoutProfilesTheDialogOpensEmptyAndSendsNothing) {
    session.profiles = {};
    auto d = open<VolumeEditor>();
    d->outputLevel(0)->setValue(-50);
    d->applyButton()->click();
    d->close();
    EXPECT_TRUE(take().empty());
    EXPECT_EQ(value(*d, 1), 0); // the value shown before binding
}

// A stored value beyond a slider: the track stands at its end, the text tells the value
// on every tab, and what is sent stays the stored value.
TEST_F(VolumeTest, AStoredValueBeyondTheSliderIsShownAsItIs) {
    // A low end of -19 lies above the slider's -80 to -40 range named in the tool tip.
    fill(1, "set level 4,-19,-5");
    auto d = open<VolumeEditor>();
    const S opening = take();
    ASSERT_FALSE(opening.empty());
    EXPECT_EQ(opening.front(), "set level 4,-19,-5"); // the stored value, not the slider's end
    DecibelSlider* minimum = d->outputLevel(0);
    for (int tab : {0, 1}) {
        selectTab(*d, tab);
        // On both editable and user tabs, the label gives the true value with a triangle mark
        // while the track is pinned at its minimum position.
        EXPECT_EQ(minimum->valueLabel()->text(), QStringLiteral("-19dB \u25B2")) << tab;
        EXPECT_EQ(minimum->track()->value(), minimum->track()->minimum()); // the top end
        EXPECT_TRUE(minimum->valueLabel()->toolTip().contains("-80dB to -40dB"));
    }
    selectTab(*d, 2); // the factory profile's -60 is on the slider: no mark
    EXPECT_EQ(minimum->valueLabel()->text(), QStringLiteral("-60dB"));
    selectTab(*d, 0);
    take();
    d->applyButton()->click();
    const S applied = UpToSaveall(take());
    ASSERT_FALSE(applied.empty());
    // Apply also sends -19 unchanged, so the slider's limit affects only what is shown, never the
    // stored value.
    EXPECT_EQ(applied.front(), "set level 4,-19,-5");
}

// Uses the base fixture unchanged; no profile is filled, so the user profile's levels stay at
// their initial values.
class ToneTest : public EditorFixture {};

// The totals are a model of the summed signal: the legend and its tool tip say so.
TEST_F(ToneTest, TheTotalCurvesAreMarkedAsEstimates) {
    // Every curve whose label contains "Total" must carry the estimate wording, and exactly two
    // such curves are expected.
    auto d = open<ToneEditor>();
    int totals = 0;
    for (const ResponsePlot::Curve& c : d->plot()->curves()) {
        if (!c.label.contains("Total")) continue;
        ++totals;
        EXPECT_TRUE(c.label.endsWith(", estimated")) << c.label.toStdString();
        EXPECT_TRUE(c.toolTip.contains("estimate")) << c.toolTip.toStdString();
    }
    EXPECT_EQ(totals, 2);
}

// The dialog is built but never opened, so each slider shows its configured range and starting
// value rather than any profile's.
TEST_F(ToneTest, ControlsShowTheirStoredConfigurationBeforeBinding) {
    ToneEditor d(session);
    struct Case {
        DecibelSlider* slider;
        const char* title;
        double min, max, shown;
    };
    const Case cases[] = {
        {d.bassLevel(0), "Bass Min", -45, -15, -20},     {d.bassLevel(1), "Bass Max", -25, 0, 0},
        {d.midsLevel(0), "Minimum", -45, -15, -20},      {d.midsLevel(1), "Maximum", -25, 0, 0},
        {d.trebLevel(0), "Minimum", -45, -15, -20},      {d.trebLevel(1), "Maximum", -25, 0, 0},
        {d.svFiltFreq(1), "Frequency", 80, 440, 320},    {d.svFiltQ(1), "Q", 0.07, 14.14, 0.707},
        {d.svFiltFreq(2), "Frequency", 800, 4000, 4000}, {d.svFiltQ(2), "Q", 0.07, 14.14, 0.707},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.slider->objectName().toStdString());
        EXPECT_EQ(c.slider->title(), c.title);
        EXPECT_DOUBLE_EQ(c.slider->minimum(), c.min);
        EXPECT_DOUBLE_EQ(c.slider->maximum(), c.max);
        EXPECT_DOUBLE_EQ(c.slider->value(), c.shown);
    }
    EXPECT_EQ(d.svFiltFreq(1)->unitName(), "Hz");
    EXPECT_EQ(d.svFiltQ(2)->unitName(), "");
    EXPECT_EQ(d.frame(2)->title(), "Bass to Midrange Xover");
    EXPECT_EQ(d.frame(5)->title(), "Midrange to Treble Xover");
    EXPECT_EQ(d.windowTitle(), "Tone Controls");
}

// Bass, mids and treble map to levels 5, 6 and 7, each with l or h for its end; the filter sliders
// pass their index through as the svfilt number, with f or q.
TEST_F(ToneTest, EachSliderSendsItsCommandWithTheCrossoverNumber) {
    auto d = open<ToneEditor>();
    EXPECT_EQ(take(), Lines(profile(1).toneControlsText()));
    struct Case {
        DecibelSlider* slider;
        double v;
        const char* command;
    };
    const Case cases[] = {
        {d->bassLevel(0), -22.75, "set level 5l-22.75"},
        {d->bassLevel(1), -3, "set level 5h-3"},
        {d->midsLevel(0), -30, "set level 6l-30"},
        {d->midsLevel(1), -1.25, "set level 6h-1.25"},
        {d->trebLevel(0), -16, "set level 7l-16"},
        {d->trebLevel(1), -24, "set level 7h-24"},
        {d->svFiltFreq(1), 330, "set svfilt 1f330"},
        {d->svFiltFreq(2), 2500, "set svfilt 2f2500"},
        {d->svFiltQ(1), 1.2, "set svfilt 1q1.2"},
        {d->svFiltQ(2), 3.125, "set svfilt 2q3.125"},
        // Between two 10 Hz steps: a written value is held as it is (the profile's).
        {d->svFiltFreq(1), 335, "set svfilt 1f335"},
    };
    for (const Case& c : cases) {
        c.slider->setValue(c.v);
        EXPECT_EQ(take(), S{c.command});
    }
    // The last bass minimum reached the working copy only; profile 1 still holds 0 because nothing
    // was applied.
    EXPECT_EQ(profile(2).settings().levels[5].low, -22.75);
    EXPECT_EQ(profile(1).settings().levels[5].low, 0);
}

// The tab order 1, 2, 0 ends on the edit tab, so the following move goes to the working copy and
// Apply has an edit to store.
TEST_F(ToneTest, FramesAreEnabledOnEditOnlyAndApplySendsTheGroupThenSaveall) {
    auto d = open<ToneEditor>();
    for (int tab : {1, 2, 0}) {
        selectTab(*d, tab);
        for (int f = 1; f <= 5; ++f)
            EXPECT_EQ(d->frame(f)->isEnabled(), tab == 0) << "tab " << tab << " frame " << f;
    }
    d->svFiltFreq(2)->setValue(2500);
    take();
    d->applyButton()->click();
    EXPECT_EQ(profile(1).settings().svFilters[2].freq, 2500);
    S expected = Lines(profile(1).toneControlsText());
    expected.push_back("saveall");
    EXPECT_EQ(UpToSaveall(take()), expected);
}

// Sets a known Q first, so the bandwidth dialog must open showing that text.
TEST_F(ToneTest, TheBandwidthButtonEditsTheQAndSendsItAsAMove) {
    auto d = open<ToneEditor>();
    d->svFiltQ(1)->setValue(0.707);
    take();
    auto* button = d->findChild<QToolButton*>("sldSvFiltQ_1_bw");
    ASSERT_TRUE(button);
    // The button opens a QFactorDialog as a child of the editor. Its OK sends one move command,
    // exactly as a slider move would, and updates profile 2.
    button->click();
    auto* q = d->findChild<QFactorDialog*>();
    ASSERT_TRUE(q);
    EXPECT_EQ(q->qBox()->text(), "0.707");
    q->qBox()->setText("2.5");
    q->okButton()->click();
    EXPECT_EQ(take(), S{"set svfilt 1q2.5"});
    EXPECT_EQ(profile(2).settings().svFilters[1].Q, 2.5);
    // Not on the read-only tabs: the button is disabled with its frame.
    selectTab(*d, 2);
    EXPECT_FALSE(button->isEnabled());
}

} // namespace
} // namespace hpm::test
