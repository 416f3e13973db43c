// SPDX-FileCopyrightText: 2026 The Harlowe Digital Preamp Manager developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The editors as a screen reader and a keyboard user meet them: every slider named with
// its group and read in its units.
#include "common/qt/Announcer.h"
#include "dialogs/CurveEditor.h"
#include "dialogs/FilterResponse.h"
#include "dialogs/MixEditor.h"
#include "dialogs/PlotWords.h"
#include "dialogs/ResponsePlot.h"
#include "dialogs/SliderAccess.h"
#include "dialogs/ToneEditor.h"
#include "dialogs/VolumeEditor.h"
#include "editor_support.h"

#include <QAccessible>
#include <QApplication>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QSlider>
#include <QTest>
#include <QToolButton>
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
        auto* slider = dialog.findChild<DecibelSlider*>(QString::fromLatin1(row.slider));
        ASSERT_NE(slider, nullptr);
        QAccessibleInterface* a = QAccessible::queryAccessibleInterface(slider->track());
        ASSERT_NE(a, nullptr);
        // To a screen reader a spin button, whose text it reads as the value: one value,
        // with its unit and the grid's precision, and no tool tip that repeats it.
        EXPECT_EQ(a->role(), QAccessible::SpinBox);
        EXPECT_EQ(a->text(QAccessible::Name), QString::fromUtf8(row.name));
        slider->setValue(row.value);
        EXPECT_EQ(a->text(QAccessible::Value), QString::fromUtf8(row.valueText));
        ASSERT_NE(a->textInterface(), nullptr);
        EXPECT_EQ(a->textInterface()->text(0, a->textInterface()->characterCount()),
                  QString::fromUtf8(row.valueText));
        EXPECT_TRUE(a->text(QAccessible::Description).isEmpty());
        ASSERT_NE(a->valueInterface(), nullptr);
        EXPECT_DOUBLE_EQ(a->valueInterface()->currentValue().toDouble(), slider->value());
        EXPECT_DOUBLE_EQ(a->valueInterface()->minimumValue().toDouble(), slider->minimum());
    }
}

TEST_F(AccessTest, SlidersAreNamedWithTheirGroupAndReadInTheirUnits) {
    {
        auto d = open<VolumeEditor>();
        checkSliders(*d, {{"sldOutputLevel_0", "Volume minimum", -40, "-40 dB"},
                          {"sldOutputLevel_1", "Volume maximum", -2.5, "-2.5 dB"}});
    }
    {
        auto d = open<ToneEditor>();
        checkSliders(*d, {{"sldBassLevel_0", "Bass minimum", -20, "-20 dB"},
                          {"sldMidsLevel_0", "Midrange minimum", -17.75, "-17.75 dB"},
                          {"sldTrebLevel_1", "Treble maximum", 0, "0 dB"},
                          {"sldSvFiltFreq_1", "Bass to Midrange Xover frequency", 300, "300 Hz"},
                          {"sldSvFiltQ_1", "Bass to Midrange Xover Q", 0.8, "Q 0.8"}});
    }
    {
        auto d = std::make_unique<MixEditor>(session, false);
        d->open();
        checkSliders(*d, {{"sldOtherQ", "Face Q factor", 0.8, "Q 0.8"},
                          {"sldFirstLevel", "Bridge level", -6, "-6 dB"},
                          {"sldFirstFreq", "Bridge frequency", 1200, "1200 Hz"}});
    }
    {
        auto d = open<CurveEditor>();
        checkSliders(*d, {{"sldFirstFreq_4", "Clockwise frequency", 400, "400 Hz"},
                          {"sldFirstPower_0", "Anti-Clockwise power", -3, "-3 dB"}});
    }
}

// A screen reader that sets a value moves the slider as the player would: the preamp
// hears it.
TEST_F(AccessTest, AValueSetByAScreenReaderIsSent) {
    auto d = open<VolumeEditor>();
    take();
    auto* slider = d->findChild<DecibelSlider*>(QStringLiteral("sldOutputLevel_0"));
    QAccessible::queryAccessibleInterface(slider->track())
        ->valueInterface()
        ->setCurrentValue(-55.5);
    EXPECT_EQ(take(), std::vector<std::string>{"set level 4l-55.5"});
}

// Every editor, as the main window opens them.
struct EditorRow {
    const char* name;
    std::function<std::unique_ptr<EditorDialog>(PreampSession&)> make;
};
const EditorRow kEditors[] = {
    {"volume", [](PreampSession& s) { return std::make_unique<VolumeEditor>(s); }},
    {"tone", [](PreampSession& s) { return std::make_unique<ToneEditor>(s); }},
    {"mix", [](PreampSession& s) { return std::make_unique<MixEditor>(s, false); }},
    {"micmix", [](PreampSession& s) { return std::make_unique<MixEditor>(s, true); }},
    {"curve", [](PreampSession& s) { return std::make_unique<CurveEditor>(s); }},
};

// The screens an editor must fit with its frame (title bar and borders): a laptop's,
// and 1920 by 1080 at 150 %, in device-independent pixels.
TEST_F(AccessTest, EveryEditorFitsALaptopAndAScaledScreen) {
    const QSize screens[] = {{1366, 768}, {1280, 720}};
    for (const EditorRow& e : kEditors) {
        SCOPED_TRACE(e.name);
        auto d = e.make(session);
        d->open();
        const QSize size = d->size().expandedTo(d->sizeHint());
        for (const QSize& screen : screens) {
            EXPECT_LE(size.width() + 16, screen.width());
            EXPECT_LE(size.height() + 40, screen.height()) << size.height();
        }
        // The buttons lie inside the editor.
        EXPECT_TRUE(d->rect().contains(
            QRect(d->applyButton()->mapTo(d.get(), QPoint(0, 0)), d->applyButton()->size())));
        d->close();
    }
}

// With a font half as large again (as at 144 dpi) no value text is cut: the frame grows
// until the longest value shows whole, its minus sign included.
TEST_F(AccessTest, LargeFontsCutNoValueText) {
    const QFont normal = QApplication::font();
    QFont large = normal;
    large.setPointSizeF(normal.pointSizeF() * 1.5);
    QApplication::setFont(large);
    for (const EditorRow& e : kEditors) {
        SCOPED_TRACE(e.name);
        auto d = e.make(session);
        d->open();
        for (DecibelSlider* slider : d->findChildren<DecibelSlider*>()) {
            SCOPED_TRACE(slider->objectName().toStdString());
            const QFontMetrics fm(slider->valueLabel()->font());
            const double step = std::abs(slider->smallChange());
            for (double v : {slider->minimum(), slider->maximum(), slider->minimum() + step}) {
                const QString text = QString::number(v) + slider->unitName();
                EXPECT_GE(slider->valueLabel()->width(), fm.horizontalAdvance(text)) << v;
            }
            EXPECT_GE(slider->frame()->width(),
                      QFontMetrics(slider->frame()->font()).horizontalAdvance(slider->title()));
        }
        d->close();
    }
    QApplication::setFont(normal);
}

// Tab goes as the eye does: the profile tabs, the controls frame by frame and left to
// right (Q before Power, the Q's bandwidth button after it), the buttons last.
TEST_F(AccessTest, TabFollowsTheScreenControlsFirstButtonsLast) {
    auto d = open<CurveEditor>();
    QApplication::setActiveWindow(d.get());
    ASSERT_TRUE(QTest::qWaitForWindowActive(d.get()));
    d->profileTabs()->setFocus(Qt::TabFocusReason);
    std::vector<QString> order;
    for (int i = 0; i < 12; ++i) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QWidget* w = QApplication::focusWidget();
        // A slider's track stands for its slider.
        auto* owner = w && w->parentWidget()
                          ? qobject_cast<DecibelSlider*>(w->parentWidget()->parentWidget())
                          : nullptr;
        order.push_back(owner ? owner->objectName() : w ? w->objectName() : QString());
    }
    const std::vector<QString> expected = {
        "cmbFirstFilterType", "sldFirstFreq_0", "sldFirstQ_0", "sldFirstQ_0_bw",
        "sldFirstPower_0",    "sldFirstFreq_4", "sldFirstQ_4", "sldFirstQ_4_bw",
        "sldFirstPower_4",    "plotResponse",   "applyButton", "closeButton"};
    EXPECT_EQ(order, expected);
}

TEST_F(AccessTest, ControlPageKeysAndMnemonicsChooseTheProfileTab) {
    auto d = open<ToneEditor>();
    QApplication::setActiveWindow(d.get());
    ASSERT_TRUE(QTest::qWaitForWindowActive(d.get()));
    QWidget* target = d->findChild<DecibelSlider*>(QStringLiteral("sldBassLevel_0"))->track();
    target->setFocus();
    QTabBar* tabs = d->profileTabs();
    struct Step {
        Qt::Key key;
        Qt::KeyboardModifiers mods;
        int tab;
    };
    const Step steps[] = {{Qt::Key_PageDown, Qt::ControlModifier, 1},
                          {Qt::Key_PageDown, Qt::ControlModifier, 2},
                          {Qt::Key_PageDown, Qt::ControlModifier, 0},
                          {Qt::Key_PageUp, Qt::ControlModifier, 2},
                          {Qt::Key_U, Qt::AltModifier, 1},
                          {Qt::Key_E, Qt::AltModifier, 0},
                          {Qt::Key_F, Qt::AltModifier, 2}};
    for (const Step& step : steps) {
        QTest::keyClick(QApplication::focusWidget(), step.key, step.mods);
        EXPECT_EQ(tabs->currentIndex(), step.tab)
            << QKeySequence(step.key | step.mods).toString().toStdString();
    }
    EXPECT_EQ(d->applyButton()->text(), QStringLiteral("&Apply"));
    EXPECT_EQ(d->closeButton()->text(), QStringLiteral("&Close"));
}

TEST_F(AccessTest, ListsAndPlotsAreNamedAndTheApplyResultIsTold) {
    {
        auto d = std::make_unique<MixEditor>(session, false);
        d->open();
        auto* list = d->findChild<QComboBox*>(QStringLiteral("cmbOtherFilterType"));
        ASSERT_NE(list, nullptr);
        // Qt reads a list's current entry as its name; the group's name and the caption
        // (its buddy) are what a screen reader has besides.
        EXPECT_EQ(list->accessibleName(), QStringLiteral("Face filter type"));
        // The entry is read as the description, with the focus; a key that chooses
        // another while the list has the focus has it said.
        QApplication::setActiveWindow(d.get());
        ASSERT_TRUE(QTest::qWaitForWindowActive(d.get()));
        list->setFocus();
        auto* said = d->findChild<Announcer*>(QStringLiteral("cmbOtherFilterType_said"));
        ASSERT_NE(said, nullptr);
        for (const char* type : {"High Pass", "Band Pass"}) {
            const int at = list->findText(QString::fromLatin1(type));
            ASSERT_GE(at, 0) << type;
            list->setCurrentIndex(at);
            EXPECT_EQ(QAccessible::queryAccessibleInterface(list)->text(QAccessible::Description),
                      QString::fromLatin1(type));
            EXPECT_EQ(said->lastWords(), QString::fromLatin1(type));
        }
        QTest::keyClick(list, Qt::Key_Down);
        EXPECT_EQ(said->lastWords(), list->currentText());
        EXPECT_NE(said->lastWords(), QStringLiteral("Band Pass"));
        bool buddy = false;
        for (QLabel* label : d->findChildren<QLabel*>())
            buddy = buddy || label->buddy() == list;
        EXPECT_TRUE(buddy);
        auto* plot = d->findChild<QWidget*>(QStringLiteral("plotResponse"));
        QAccessibleInterface* a = QAccessible::queryAccessibleInterface(plot);
        EXPECT_EQ(a->role(), QAccessible::Graphic);
        EXPECT_EQ(a->text(QAccessible::Name), QStringLiteral("Frequency response"));
        // Reached by Tab (after the controls it draws) and read with its words then.
        EXPECT_TRUE(a->state().focusable);
        plot->setFocus(Qt::TabFocusReason);
        EXPECT_TRUE(a->state().focused);
        EXPECT_TRUE(a->text(QAccessible::Description).startsWith(QStringLiteral("Bridge: ")))
            << a->text(QAccessible::Description).toStdString();
        EXPECT_TRUE(a->text(QAccessible::Description).contains(QStringLiteral("Face: ")));
    }
    auto d = open<VolumeEditor>();
    d->setApplyCheckTimeout(50); // nobody answers: the check says so
    std::vector<QString> told;
    QObject::connect(d.get(), &EditorDialog::applyResultTold,
                     [&](const QString& text) { told.push_back(text); });
    d->applyButton()->click();
    ASSERT_TRUE(WaitUntil([&] { return !told.empty(); }, 5000));
    EXPECT_EQ(told.back(), d->applyStatus()->text());
    EXPECT_FALSE(told.back().isEmpty());
    // A screen reader speaks neither a label's new text nor an alert event on it; it
    // speaks a notification that appears, and the answer is one.
    auto* announcer = d->findChild<Announcer*>(QStringLiteral("lblApplyStatus_said"));
    ASSERT_NE(announcer, nullptr);
    QAccessibleInterface* a = QAccessible::queryAccessibleInterface(announcer);
    EXPECT_EQ(a->role(), QAccessible::Notification);
    EXPECT_EQ(a->text(QAccessible::Name), told.back());
    EXPECT_TRUE(announcer->isVisible());
    EXPECT_EQ(announcer->lastWords(), told.back());
}

// A key that meets the end of a slider's range is answered with a word, every time; a
// key inside it, with the value only (the reader reads the new value itself).
TEST_F(AccessTest, AKeyAtTheEndOfTheRangeIsAnsweredWithAWord) {
    auto d = open<VolumeEditor>();
    QApplication::setActiveWindow(d.get());
    ASSERT_TRUE(QTest::qWaitForWindowActive(d.get()));
    auto* slider = d->findChild<DecibelSlider*>(QStringLiteral("sldOutputLevel_0"));
    QWidget* track = slider->track();
    track->setFocus();
    auto* announcer = slider->findChild<Announcer*>();
    ASSERT_NE(announcer, nullptr);
    EXPECT_EQ(QAccessible::queryAccessibleInterface(announcer)->role(), QAccessible::Notification);
    QStringList said;
    QObject::connect(announcer, &Announcer::said, [&](const QString& w) { said << w; });
    const double low = std::min(slider->minimum(), slider->maximum());
    const double high = std::max(slider->minimum(), slider->maximum());
    struct Press {
        double from;
        Qt::Key key;
        const char* word; // after the value; none: nothing said
    };
    for (const Press& p : {Press{low, Qt::Key_Down, "lowest"}, Press{low, Qt::Key_Down, "lowest"},
                           Press{low, Qt::Key_Up, nullptr}, Press{high, Qt::Key_Up, "highest"},
                           Press{high, Qt::Key_Down, nullptr}}) {
        SCOPED_TRACE(p.word ? p.word : "inside");
        slider->setValue(p.from);
        const qsizetype before = said.size();
        QTest::keyClick(track, p.key);
        EXPECT_EQ(slider->value() == p.from, p.word != nullptr);
        ASSERT_EQ(said.size(), before + (p.word ? 1 : 0));
        if (p.word)
            EXPECT_EQ(said.back(), QStringLiteral("%1, %2").arg(SliderValueText(*slider),
                                                                QLatin1String(p.word)));
    }
    EXPECT_EQ(said.size(), 3);
}

// The "BW…" buttons keep their caption and are told apart by their sliders.
TEST_F(AccessTest, EachBandwidthButtonIsNamedForItsSlider) {
    auto d = open<CurveEditor>();
    QStringList names;
    for (const char* button : {"sldFirstQ_0_bw", "sldFirstQ_4_bw"}) {
        auto* w = d->findChild<QToolButton*>(QString::fromLatin1(button));
        ASSERT_NE(w, nullptr) << button;
        EXPECT_EQ(w->text(), QStringLiteral("BW…"));
        names << QAccessible::queryAccessibleInterface(w)->text(QAccessible::Name);
    }
    EXPECT_EQ(names, (QStringList{QStringLiteral("Anti-Clockwise Q factor as a bandwidth"),
                                  QStringLiteral("Clockwise Q factor as a bandwidth")}));
}

// A value held beyond the slider is read as such; a value set by a screen reader is a move
// of the player's, onto the slider's steps.
TEST_F(AccessTest, AValueBeyondTheSliderIsToldAndASetValueGoesOntoTheSteps) {
    fill(1, "set level 4,-19,-5");
    auto d = open<VolumeEditor>();
    auto* slider = d->findChild<DecibelSlider*>(QStringLiteral("sldOutputLevel_0"));
    QAccessibleInterface* a = QAccessible::queryAccessibleInterface(slider->track());
    EXPECT_EQ(a->text(QAccessible::Value), QStringLiteral("-19 dB, beyond the slider"));
    take();
    a->valueInterface()->setCurrentValue(-55.57);
    EXPECT_EQ(take(), std::vector<std::string>{"set level 4l-55.6"});
    EXPECT_EQ(a->text(QAccessible::Value), QStringLiteral("-55.6 dB"));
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

TEST(PlotWords, PlotCurvesKeepTheirContrastInADarkPalette) {
    ResponsePlot plot;
    QPalette dark;
    dark.setColor(QPalette::Base, QColor(35, 38, 41));
    dark.setColor(QPalette::Text, QColor(70, 70, 70));
    dark.setColor(QPalette::Highlight, QColor(0x1f, 0x3a, 0x5f));
    plot.setPalette(dark);
    for (int colour : {ResponsePlot::kTextColour, 0, 1, 2, 3, 4, 5})
        EXPECT_GE(ContrastRatio(plot.curveColour(colour), dark.color(QPalette::Base)), 3.0)
            << colour;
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
