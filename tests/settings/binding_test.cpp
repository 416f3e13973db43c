// SPDX-FileCopyrightText: 2026 The Harlowe Digital Preamp Manager developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "common/NumberText.h"
#include "dialogs/DecibelSlider.h"
#include "session/PreampSession.h"
#include "settings/ProfileSettings.h"
#include "settings/binding/Binding.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <functional>
#include <gtest/gtest.h>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

namespace hpm {
namespace {

const char* const kTypeNames[] = {"Low Pass",      "High Pass", "Band Pass",  "Notch",
                                  "Parametric EQ", "Low Shelf", "High Shelf", "Not Used"};

// Gives each name its position as item data, so a list filled here selects by number:
// SetControlValue with 5 picks "Low Shelf", and with 7 picks "Not Used".
void FillTypeList(QComboBox& list) {
    for (int t = 0; t < 8; ++t)
        list.addItem(kTypeNames[t], t);
}

std::string Text(const QLabel& l) {
    return l.text().toStdString();
}
// The tag is an empty string for a control that no binding holds, and "yes" while a binding holds
// it, as the binder tests below check.
std::string Tag(const QWidget* w) {
    return ControlTag(w).toStdString();
}

// ---- SetControlValue by control kind -------------------------------------------------

TEST(SetControlValue, WritesTextsAsNumberText) {
    QLabel label;
    QLineEdit edit;
    // The last pair builds 0.707 as a product that need not equal the literal bit for bit, yet it
    // must still print as "0.707", so NumberText may not show rounding noise.
    for (auto [value, text] : std::vector<std::pair<double, std::string>>{
             {0.707, "0.707"}, {-40, "-40"}, {2400, "2400"}, {707 * 0.001, "0.707"}}) {
        // A label and a line edit both take the same NumberText string, so one table checks both
        // kinds.
        SetControlValue(&label, value);
        SetControlValue(&edit, value);
        EXPECT_EQ(Text(label), text);
        EXPECT_EQ(edit.text().toStdString(), text);
    }
}

TEST(SetControlValue, SelectsListEntryByRoundedItemData) {
    struct Case {
        double value;
        int index; // -1: nothing selected
    };
    // Halves round to even: 2.5 selects index 2 and 3.5 selects index 4, while 6.6 rounds up to 7.
    // The values 9, -1 and 1e9 match no item data and must clear the selection.
    const Case cases[] = {{7, 7},   {0, 0},  {6.6, 7}, {2.5, 2},
                          {3.5, 4}, {9, -1}, {-1, -1}, {1e9, -1}};
    QComboBox list;
    FillTypeList(list);
    for (const Case& c : cases) {
        // The list starts at index 1 each time, so a result of -1 shows that the selection was
        // cleared rather than left as it was.
        list.setCurrentIndex(1);
        SetControlValue(&list, c.value);
        EXPECT_EQ(list.currentIndex(), c.index) << "value " << c.value;
    }
    // Confirms that FillTypeList puts item data 7 on the last name, as the cases above assume.
    EXPECT_EQ(list.itemText(7).toStdString(), "Not Used");
}

TEST(SetControlValue, ButtonsChangeOnlyWhenDifferent) {
    QCheckBox box;
    int toggles = 0;
    QObject::connect(&box, &QCheckBox::toggled, [&] { ++toggles; });
    SetControlValue(&box, 1);
    // The repeat must not emit toggled, so the count is two: one check and one uncheck.
    SetControlValue(&box, 1);
    EXPECT_TRUE(box.isChecked());
    SetControlValue(&box, 0);
    EXPECT_FALSE(box.isChecked());
    EXPECT_EQ(toggles, 2);

    // The record may say that neither option is set, which an exclusive group alone
    // would refuse.
    QWidget parent;
    // Two radio buttons with the same parent are auto-exclusive with each other.
    auto* first = new QRadioButton(&parent);
    auto* second = new QRadioButton(&parent);
    QButtonGroup group;
    // The third button belongs to a QButtonGroup, which is exclusive by default, instead of
    // relying on auto-exclusivity.
    auto* third = new QRadioButton(&parent);
    group.addButton(third);
    SetControlValue(first, 1);
    EXPECT_TRUE(first->isChecked());
    // Auto-exclusivity still works here: checking the second button unchecks the first.
    SetControlValue(second, 1);
    EXPECT_FALSE(first->isChecked()); // still exclusive
    // Qt alone refuses to uncheck the checked button of an auto-exclusive set, yet the call
    // succeeds, and autoExclusive is true again afterwards.
    SetControlValue(second, 0);
    EXPECT_FALSE(second->isChecked());
    EXPECT_TRUE(second->autoExclusive());
    // The same holds for a button in an exclusive group: it ends unchecked, and the group stays
    // exclusive.
    SetControlValue(third, 1);
    SetControlValue(third, 0);
    EXPECT_FALSE(third->isChecked());
    EXPECT_TRUE(group.exclusive());
}

TEST(SetControlValue, MovesSliderOnlyWhenDifferent) {
    DecibelSlider slider;
    int changes = 0;
    QObject::connect(&slider, &DecibelSlider::changed, [&] { ++changes; });
    SetControlValue(&slider, -12.25);
    // An equal value must not emit changed, so one change is counted after two calls.
    SetControlValue(&slider, -12.25);
    EXPECT_DOUBLE_EQ(slider.value(), -12.25);
    EXPECT_EQ(changes, 1);
    // Beyond the range the slider's track stops at its end, the value is held as it is
    // and a repeat changes nothing.
    SetControlValue(&slider, 40);
    SetControlValue(&slider, 40);
    EXPECT_DOUBLE_EQ(slider.value(), 40);
    // Only the first call with 40 counts as a change. The value reads back as 40 and is not
    // clamped to the track.
    EXPECT_EQ(changes, 2);
}

TEST(SetControlValue, OtherKindsAreAProgrammingError) {
    QPushButton button;
    // A kind of control that SetControlValue does not handle is a logic_error, while a null
    // control is ignored without error.
    EXPECT_THROW(SetControlValue(&button, 1), std::logic_error);
    EXPECT_NO_THROW(SetControlValue(nullptr, 1));
}

// ---- Binders ---------------------------------------------------------------------------

class Binders : public ::testing::Test {
protected:
    // Members are built in the order they are declared, so session exists before settings takes
    // it. Each text the session sends is appended to sent.
    Binders() : settings(session) {
        session.send = [this](const std::string& text) { sent += text; };
    }
    PreampSession session;
    ProfileSettings settings;
    std::string sent;
};

// Two output sliders as the volume dialog configures them, with a change handler that
// sends only while the slider is tagged, as every dialog does.
struct OutputSliders {
    // The starting value of 400 lies far outside -80..-40. The tests check that a bind replaces it
    // with the record's value.
    DecibelSlider minimum{DecibelSlider::Config{
        .max = -40, .min = -80, .small = 0.1, .ticks = 2.5, .title = "Minimum", .value = 400}};
    DecibelSlider maximum{
        DecibelSlider::Config{.min = -10, .small = 0.1, .ticks = 2.5, .title = "Maximum"}};
    std::vector<std::string> commands;
    std::vector<std::string> tagsSeen;

    OutputSliders() {
        // Each slider is paired with its command letter: "l" for minimum and "h" for maximum.
        for (auto [slider, letter] : {std::pair{&minimum, "l"}, std::pair{&maximum, "h"}}) {
            QObject::connect(slider, &DecibelSlider::changed, [this, slider, letter](double v) {
                tagsSeen.push_back(Tag(slider));
                // An empty tag means the change came while the slider was not bound. The binding
                // removes the tag before it writes a value, so such changes are never sent.
                if (!ControlTag(slider).isEmpty())
                    commands.push_back(std::string("set level 4") + letter + NumberText(v));
            });
        }
    }
};

TEST_F(Binders, VolumeBindShowsTagsAndFollowsThenUnbindReleases) {
    PreampSettings rec;
    // The pair is low, then high, because later checks read levels[4].low.
    rec.levels[4] = {-52.5, -3.2};
    rec.virtCent = 2;
    settings.replaceSettings(rec);
    OutputSliders s;
    QLabel centre;

    // The final true tags each control "yes" and writes the record's values into it.
    settings.setVolumeControls(&s.minimum, &s.maximum, &centre, true);
    EXPECT_DOUBLE_EQ(s.minimum.value(), -52.5);
    EXPECT_DOUBLE_EQ(s.maximum.value(), -3.2);
    EXPECT_EQ(Text(centre), "2");
    EXPECT_EQ(Tag(&s.minimum), "yes");
    EXPECT_EQ(Tag(&s.maximum), "yes");
    EXPECT_EQ(Tag(&centre), "yes");
    // Values put in by the binding never became commands.
    EXPECT_FALSE(s.tagsSeen.empty());
    EXPECT_EQ(s.tagsSeen, std::vector<std::string>(s.tagsSeen.size(), ""));
    EXPECT_TRUE(s.commands.empty());

    // A received line for the bound slot moves the slider at once.
    settings.received("set level 4l-45", true);
    EXPECT_DOUBLE_EQ(s.minimum.value(), -45);

    // Passing null in every slot, with false, releases all three controls and clears their tags.
    settings.setVolumeControls(nullptr, nullptr, nullptr, false);
    EXPECT_EQ(Tag(&s.minimum), "");
    EXPECT_EQ(Tag(&s.maximum), "");
    EXPECT_EQ(Tag(&centre), "");
    settings.received("set level 4l-60", true);
    // The record still takes -60 from the received line, even though no control shows it any more.
    EXPECT_DOUBLE_EQ(s.minimum.value(), -45); // the slot no longer refers to it
    EXPECT_EQ(settings.settings().levels[4].low, -60);
}

TEST_F(Binders, RebindingIsSilentAndNewValuesArriveUntagged) {
    PreampSettings rec;
    rec.levels[4] = {-52.5, -3.2};
    settings.replaceSettings(rec);
    OutputSliders s;
    settings.setVolumeControls(&s.minimum, &s.maximum, nullptr, true);
    // Discards the notifications from the first bind, so only the rebinds below are counted.
    s.tagsSeen.clear();

    // Same values: no change notification at all.
    settings.setVolumeControls(&s.minimum, &s.maximum, nullptr, true);
    // Both sliders already hold their values, so the rebind emits nothing.
    EXPECT_TRUE(s.tagsSeen.empty());

    // The tagged slider loses its Tag before it takes another value.
    rec.levels[4].low = -70;
    settings.replaceSettings(rec);
    settings.setVolumeControls(&s.minimum, &s.maximum, nullptr, true);
    // Exactly one notification arrives, with an empty tag: only the minimum changed (-52.5 to
    // -70), and the maximum stays at -3.2, so it emits nothing.
    EXPECT_EQ(s.tagsSeen, std::vector<std::string>{""});
    EXPECT_TRUE(s.commands.empty());
    EXPECT_DOUBLE_EQ(s.minimum.value(), -70);

    // Live again afterwards: the user's move is sent.
    s.minimum.setValue(-60);
    EXPECT_EQ(s.commands.size(), 1u);
}

TEST_F(Binders, NoneForOneParameterReleasesOnlyThatSlot) {
    QLabel a, b, c;
    settings.setVolumeControls(&a, &b, &c, true);
    // A null in the middle slot releases b alone, while a and c stay bound.
    settings.setVolumeControls(&a, nullptr, &c, true);
    EXPECT_EQ(Tag(&a), "yes");
    EXPECT_EQ(Tag(&b), "");
    EXPECT_EQ(Tag(&c), "yes");
    settings.received("set level 4,-7,-8", true);
    EXPECT_EQ(Text(a), "-7");
    // The released label b keeps the "0" that the first bind wrote from the fresh record, and it
    // ignores the received -8.
    EXPECT_EQ(Text(b), "0");
}

TEST_F(Binders, SharedTypeListShowsThePositionFourType) {
    PreampSettings rec;
    rec.bridgeFilt[0].filterType = 2;
    rec.bridgeFilt[4].filterType = 5;
    rec.faceFilt[0].filterType = 7;
    settings.replaceSettings(rec);
    QComboBox bridgeTypes, faceTypes;
    FillTypeList(bridgeTypes);
    FillTypeList(faceTypes);
    faceTypes.addItem("Unknown", 99);
    // The same bridge list fills both the position-0 type slot (argument 1) and the position-4
    // type slot (argument 6), as the MixParams order below lays out. The face list fills the
    // position-0 face type slot (argument 11).
    settings.setBridgeFaceMixControls(nullptr, &bridgeTypes, nullptr, nullptr, nullptr, nullptr,
                                      &bridgeTypes, nullptr, nullptr, nullptr, nullptr, &faceTypes,
                                      nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr,
                                      nullptr, true);
    // Position 4 holds type 5, and the list shows "Low Shelf" from it, not the position-0 type 2.
    EXPECT_EQ(bridgeTypes.currentText().toStdString(), "Low Shelf");
    EXPECT_EQ(Tag(&bridgeTypes), "yes");
    // The extra item with data 99 does not disturb the selection: type 7 still selects "Not Used".
    EXPECT_EQ(faceTypes.currentText().toStdString(), "Not Used");

    // Both type slots of the bridge refer to the one list.
    settings.received("set filter 0,0t3", true);
    EXPECT_EQ(bridgeTypes.currentText().toStdString(), "Notch");
    settings.received("set filter 1,0t6", true);
    EXPECT_EQ(faceTypes.currentText().toStdString(), "High Shelf");
}

TEST_F(Binders, TypeSlotTakesOnlyAList) {
    QLabel notAList;
    // A QLabel in a filter-type slot is refused with logic_error, because type slots select by
    // item data.
    EXPECT_THROW(settings.setBridgeFaceMicMixControls(
                     nullptr, &notAList, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr,
                     nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr,
                     nullptr, nullptr, nullptr, nullptr, true),
                 std::logic_error);
}

TEST_F(Binders, ControlDestroyedWhileBoundIsNeverTouched) {
    auto slider = std::make_unique<DecibelSlider>();
    QLabel other;
    settings.setVolumeControls(slider.get(), &other, nullptr, true);
    // The slider is destroyed while it is still bound.
    slider.reset();

    // Receiving values for the destroyed slot must not touch it. The record and the other bound
    // label still update.
    EXPECT_NO_THROW(settings.received("set level 4,-20,-3", true));
    EXPECT_EQ(settings.settings().levels[4].low, -20);
    EXPECT_EQ(Text(other), "-3");

    auto replacement = std::make_unique<QLabel>();
    settings.setVolumeControls(replacement.get(), nullptr, nullptr, true);
    // A new control bound into the freed slot shows the low value the record holds, -20.
    EXPECT_EQ(Text(*replacement), "-20");
    settings.setVolumeControls(nullptr, nullptr, nullptr, false);
    EXPECT_EQ(Tag(replacement.get()), "");
}

// ---- Every parameter of every binder lands in its own slot -----------------------------

// A record in which every value a dialog shows is different.
PreampSettings DistinctRecord(double shift) {
    PreampSettings rec;
    for (int k = 0; k < kLevelSlots; ++k)
        rec.levels[k] = {shift - 10 * k - 0.5, shift - 10 * k - 0.25};
    rec.virtCent = shift + 0.125;
    for (int i = 0; i < kSvFilters; ++i)
        rec.svFilters[i] = {shift + 1000 + i, 0.5 + i};
    for (int g = 0; g < 4; ++g)
        for (int p = 0; p < kFilterPositions; ++p) {
            FilterRec& f = rec.filterSet(g)[p];
            // Taking the type modulo 8 keeps it within the eight list items. Adding the integer
            // part of shift makes the types for shift 3 differ from those for shift 0.
            f.filterType = static_cast<uint8_t>((g * 5 + p + static_cast<int>(shift)) % 8);
            f.filterFreq = shift + 100 * g + p;
            f.filterQ = 0.1 * (g + 1) + 0.01 * p;
            f.filterdB = shift - g - 0.1 * p;
        }
    return rec;
}

// isType decides the control kind used for the parameter and how its expected text is formed: item
// data for a list, NumberText for a label.
struct Param {
    bool isType;
    std::function<double(const PreampSettings&)> value;
};

// An end of 0 reads the low value and any other end reads the high value.
Param Level(int k, int end) {
    return {false,
            [=](const PreampSettings& r) { return end ? r.levels[k].high : r.levels[k].low; }};
}

// The order is type, frequency, Q, then dB, which is the order the binders take their filter
// arguments.
std::vector<Param> FilterParams(int g, int p) {
    return {{true, [=](const PreampSettings& r) { return double(r.filterSet(g)[p].filterType); }},
            {false, [=](const PreampSettings& r) { return r.filterSet(g)[p].filterFreq; }},
            {false, [=](const PreampSettings& r) { return r.filterSet(g)[p].filterQ; }},
            {false, [=](const PreampSettings& r) { return r.filterSet(g)[p].filterdB; }}};
}

// Each group yields ten parameters: the low level with the position-0 filter, then the high level
// with the position-4 filter. Two groups give the twenty binder arguments, so for MixParams(0, 1),
// index 6 is the bridge position-4 type.
std::vector<Param> MixParams(int first, int second) {
    std::vector<Param> params;
    for (int n : {first, second})
        for (int end : {0, 1}) {
            params.push_back(Level(n, end));
            for (const Param& f : FilterParams(n, end ? 4 : 0))
                params.push_back(f);
        }
    return params;
}

using Controls = std::vector<QWidget*>;

struct BinderCase {
    const char* name;
    std::vector<Param> params;
    std::function<void(ProfileSettings&, const Controls&, bool)> bind;
    // group builds the text that the preamp sends for this binder's parameters.
    std::function<std::string(const ProfileSettings&)> group;
};

std::vector<BinderCase> AllBinders() {
    return {
        {"Volume",
         {Level(4, 0), Level(4, 1), {false, [](const PreampSettings& r) { return r.virtCent; }}},
         [](ProfileSettings& s, const Controls& c, bool t) {
             s.setVolumeControls(c[0], c[1], c[2], t);
         },
         [](const ProfileSettings& s) { return s.volumeControlsText(); }},
        {"Tone",
         {Level(5, 0),
          Level(5, 1),
          {false, [](const PreampSettings& r) { return r.svFilters[1].freq; }},
          {false, [](const PreampSettings& r) { return r.svFilters[1].Q; }},
          Level(6, 0),
          Level(6, 1),
          {false, [](const PreampSettings& r) { return r.svFilters[2].freq; }},
          {false, [](const PreampSettings& r) { return r.svFilters[2].Q; }},
          Level(7, 0),
          Level(7, 1)},
         [](ProfileSettings& s, const Controls& c, bool t) {
             s.setToneControls(c[0], c[1], c[2], c[3], c[4], c[5], c[6], c[7], c[8], c[9], t);
         },
         [](const ProfileSettings& s) { return s.toneControlsText(); }},
        {"BridgeFace", MixParams(0, 1),
         [](ProfileSettings& s, const Controls& c, bool t) {
             s.setBridgeFaceMixControls(c[0], c[1], c[2], c[3], c[4], c[5], c[6], c[7], c[8], c[9],
                                        c[10], c[11], c[12], c[13], c[14], c[15], c[16], c[17],
                                        c[18], c[19], t);
         },
         [](const ProfileSettings& s) { return s.bridgeFaceMixControlsText(); }},
        {"BothAndMic", MixParams(2, 3),
         [](ProfileSettings& s, const Controls& c, bool t) {
             s.setBridgeFaceMicMixControls(c[0], c[1], c[2], c[3], c[4], c[5], c[6], c[7], c[8],
                                           c[9], c[10], c[11], c[12], c[13], c[14], c[15], c[16],
                                           c[17], c[18], c[19], t);
         },
         [](const ProfileSettings& s) { return s.bridgeFaceMicMixControlsText(); }},
    };
}

std::string Shown(const QWidget* w) {
    if (auto* list = qobject_cast<const QComboBox*>(w))
        return std::to_string(list->currentData().toInt());
    // Any control that is not a list is taken to be a QLabel.
    return qobject_cast<const QLabel*>(w)->text().toStdString();
}

std::string Expected(const Param& p, const PreampSettings& rec) {
    const double v = p.value(rec);
    // A type compares as an integer item-data string, and any other value compares as the
    // NumberText of that value.
    return p.isType ? std::to_string(static_cast<int>(v))
                    : QString::fromLatin1(NumberText(v)).toStdString();
}

TEST_F(Binders, EveryParameterShowsAndFollowsItsOwnValue) {
    for (const BinderCase& b : AllBinders()) {
        SCOPED_TRACE(b.name);
        // Each binder starts from the same record, so values left by an earlier binder cannot make
        // it pass.
        settings.replaceSettings(DistinctRecord(0));
        std::vector<std::unique_ptr<QWidget>> owned;
        Controls controls;
        for (const Param& p : b.params) {
            if (p.isType) {
                auto list = std::make_unique<QComboBox>();
                FillTypeList(*list);
                owned.push_back(std::move(list));
            } else {
                owned.push_back(std::make_unique<QLabel>());
            }
            controls.push_back(owned.back().get());
        }
        b.bind(settings, controls, true);
        for (size_t i = 0; i < b.params.size(); ++i) {
            EXPECT_EQ(Shown(controls[i]), Expected(b.params[i], settings.settings()))
                << "parameter " << i;
            EXPECT_EQ(Tag(controls[i]), "yes");
        }

        // The preamp's group text for another record reaches every control through its slot.
        ProfileSettings other(session);
        other.replaceSettings(DistinctRecord(3));
        settings.received(b.group(other), true);
        for (size_t i = 0; i < b.params.size(); ++i)
            EXPECT_EQ(Shown(controls[i]), Expected(b.params[i], other.settings()))
                << "parameter " << i;

        // Calling the binder again with nulls and false must release every control.
        b.bind(settings, Controls(b.params.size(), nullptr), false);
        for (QWidget* c : controls)
            EXPECT_EQ(Tag(c), "");
    }
}

} // namespace
} // namespace hpm
