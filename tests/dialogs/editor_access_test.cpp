// SPDX-FileCopyrightText: 2026 The Harlowe Digital Preamp Manager developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The editors as a screen reader and a keyboard user meet them: every slider named with
// its group and read in its units.
#include "FilterResponse.h"
#include "PlotWords.h"
#include "editor_support.h"
#include "frmCurveCtrls.h"
#include "frmMixCtrls.h"
#include "frmToneCtrls.h"
#include "frmVolCtrls.h"

#include <QAccessible>
#include <QSlider>
#include <cmath>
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

namespace hpm::test {
namespace {

TEST(PlotWords, ContrastIsMeasuredAsTheGuidelinesDoAndMendedWhereItIsShort) {
    EXPECT_NEAR(ContrastRatio(Qt::black, Qt::white), 21.0, 1e-9);
    EXPECT_NEAR(ContrastRatio(QColor(0x77, 0x77, 0x77), Qt::white), 4.48, 0.01);
    struct Row {
        QColor colour, background;
    };
    const Row rows[] = {
        {QColor(42, 130, 218), QColor(30, 30, 30)},     // a dark palette's highlight
        {QColor(0x3d, 0xae, 0xe9), QColor(49, 54, 59)}, // a lighter blue on a dark grey
        {QColor(0x1f, 0x3a, 0x5f), QColor(35, 38, 41)}, // dark blue on dark: 1.5:1 before
        {QColor(0xe8, 0x73, 0x0c), Qt::white},
        {QColor(0xff, 0xd0, 0x40), Qt::white}, // yellow on white
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.colour.name().toStdString() + " on " +
                     row.background.name().toStdString());
        const QColor mended = WithContrast(row.colour, row.background);
        EXPECT_GE(ContrastRatio(mended, row.background), 3.0);
        if (ContrastRatio(row.colour, row.background) >= 3.0) {
            EXPECT_EQ(mended, row.colour); // what reads already is left alone
        }
    }
}

TEST(PlotWords, ACurveIsToldByItsEndsAndItsExtremes) {
    const QVector<double> flat(64, -3.0);
    EXPECT_EQ(DescribeCurve(QStringLiteral("Bass"), flat), QStringLiteral("Bass: flat at -3 dB."));
    QVector<double> shelf;
    const QVector<double> hz = LogFrequencies(64);
    for (double f : hz)
        shelf.push_back(f < 1000 ? 6.0 : (f > 5000 ? -12.0 : 0.0));
    EXPECT_EQ(DescribeCurve(QStringLiteral("Face"), shelf).toStdString(),
              "Face: 6 dB at 20 Hz, -12 dB at 20 kHz, highest 6 dB at 20 Hz, "
              "lowest -12 dB at 5.4 kHz."); // the first point past 5 kHz
    QVector<double> none(8, std::nan(""));
    EXPECT_EQ(DescribeCurve(QStringLiteral("Mic"), none), QStringLiteral("Mic: nothing to show."));
}

} // namespace
} // namespace hpm::test
