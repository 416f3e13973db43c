// SPDX-FileCopyrightText: 2026 The Harlowe Digital Preamp Manager developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The editors as a screen reader and a keyboard user meet them: every slider named with
// its group and read in its units.
#include "editor_support.h"
#include "frmCurveCtrls.h"
#include "frmMixCtrls.h"
#include "frmToneCtrls.h"
#include "frmVolCtrls.h"

#include <QAccessible>
#include <QSlider>
#include <functional>

namespace hpm::test {
namespace {

using AccessTest = EditorFixture;

struct SliderRow {
    const char* slider;
    const char* name;
    double value;
    const char* valueText;
};

void checkSliders(QDialog& dialog, std::initializer_list<SliderRow> rows) {
    for (const SliderRow& row : rows) {
        SCOPED_TRACE(row.slider);
        auto* slider = dialog.findChild<usrSlider_dB*>(QString::fromLatin1(row.slider));
        ASSERT_NE(slider, nullptr);
        QAccessibleInterface* a = QAccessible::queryAccessibleInterface(slider->track());
        ASSERT_NE(a, nullptr);
        EXPECT_EQ(a->role(), QAccessible::Slider);
        EXPECT_EQ(a->text(QAccessible::Name), QString::fromUtf8(row.name));
        slider->setValue(row.value);
        EXPECT_EQ(a->text(QAccessible::Value), QString::fromUtf8(row.valueText));
        ASSERT_NE(a->valueInterface(), nullptr);
        EXPECT_DOUBLE_EQ(a->valueInterface()->currentValue().toDouble(), slider->Value());
        EXPECT_DOUBLE_EQ(a->valueInterface()->minimumValue().toDouble(), slider->Minimum());
    }
}

TEST_F(AccessTest, SlidersAreNamedWithTheirGroupAndReadInTheirUnits) {
    {
        auto d = open<frmVolCtrls>();
        checkSliders(*d, {{"sldOutputLevel_0", "Volume minimum", -40, "-40 dB"},
                          {"sldOutputLevel_1", "Volume maximum", -2.5, "-2.5 dB"}});
    }
    {
        auto d = open<frmToneCtrls>();
        checkSliders(*d, {{"sldBassLevel_0", "Bass minimum", -20, "-20 dB"},
                          {"sldMidsLevel_0", "Midrange minimum", -17.75, "-17.75 dB"},
                          {"sldTrebLevel_1", "Treble maximum", 0, "0 dB"},
                          {"sldSvFiltFreq_1", "Bass to Midrange Xover frequency", 300, "300 Hz"},
                          {"sldSvFiltQ_1", "Bass to Midrange Xover Q", 0.8, "Q 0.8"}});
    }
    {
        auto d = std::make_unique<frmMixCtrls>(session, false);
        d->open();
        checkSliders(*d, {{"sldOtherQ", "Face Q factor", 0.8, "Q 0.8"},
                          {"sldFirstLevel", "Bridge level", -6, "-6 dB"},
                          {"sldFirstFreq", "Bridge frequency", 1200, "1200 Hz"}});
    }
    {
        auto d = open<frmCurveCtrls>();
        checkSliders(*d, {{"sldFirstFreq_4", "Clockwise frequency", 400, "400 Hz"},
                          {"sldFirstPower_0", "Anti-Clockwise power", -3, "-3 dB"}});
    }
}

// A screen reader that sets a value moves the slider as the player would: the preamp
// hears it.
TEST_F(AccessTest, AValueSetByAScreenReaderIsSent) {
    auto d = open<frmVolCtrls>();
    take();
    auto* slider = d->findChild<usrSlider_dB*>(QStringLiteral("sldOutputLevel_0"));
    QAccessible::queryAccessibleInterface(slider->track())
        ->valueInterface()
        ->setCurrentValue(-55.5);
    EXPECT_EQ(take(), std::vector<std::string>{"set level 4l-55.5"});
}

} // namespace
} // namespace hpm::test
