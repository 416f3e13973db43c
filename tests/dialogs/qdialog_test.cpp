// SPDX-FileCopyrightText: 2026 The Harlowe Digital Preamp Manager developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "dialogs/QBandwidth.h"
#include "dialogs/QFactorDialog.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QFocusEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <cmath>
#include <gtest/gtest.h>
#include <limits>
#include <optional>

namespace hpm {
namespace {

// Kept as a literal so the expectations also pin the exact text a user sees in a box that holds no
// usable value.
const char* const kInvalid = "(Invalid)";

std::string Text(const QLineEdit* box) {
    return box->text().toStdString();
}
// An unset "Tag" property reads as an empty string, which is what the boxes carry before the
// dialog is first shown.
std::string Tag(const QLineEdit* box) {
    return box->property("Tag").toString().toStdString();
}

// What the user does: put the caret in a box, select its text and type over it.
void TypeAsUser(QLineEdit* box, const QString& text) {
    // Focus is given with a mouse reason, as a click would give it, and it only takes hold once
    // the window is active, hence the assertion that follows.
    box->setFocus(Qt::MouseFocusReason);
    ASSERT_TRUE(box->hasFocus());
    // Without selecting first, the typed keys would be added to the box's current text, such as
    // the "0" it starts with, instead of replacing it.
    box->selectAll();
    QTest::keyClicks(box, text);
    // Checks that every key arrived, so any later expectation reads the whole typed value.
    ASSERT_EQ(box->text(), text);
}

// A shown dialog whose question is answered by the test and counted.
class QdialogFixture : public ::testing::Test {
protected:
    void SetUp() override {
        // The hook stands in for the message box, so nothing modal blocks the run. It records each
        // title and text and returns whatever the current case has put in answer.
        dialog.askYesNo = [this](const QString& title, const QString& text) {
            asked.emplace_back(title.toStdString(), text.toStdString());
            return answer;
        };
    }

    void showAndActivate() {
        dialog.show();
        dialog.activateWindow();
        // Typing and focus checks need an active window. A dialog that never becomes active fails
        // here instead of later with a confusing text mismatch.
        ASSERT_TRUE(QTest::qWaitForWindowActive(&dialog));
    }

    void typeInto(QLineEdit* box, const QString& text) { TypeAsUser(box, text); }

    QFactorDialog dialog;
    // No by default: a question the case did not plan for leaves the dialog open.
    bool answer = false;
    std::vector<std::pair<std::string, std::string>> asked;
};

// ---- Typing in one box fills the other, and never the way back ----

struct TypedCase {
    const char* typed;
    // The text the other box must show after the typed one changes; kInvalid where no conversion
    // is possible.
    const char* other;
};

class TypedQ : public QdialogFixture, public ::testing::WithParamInterface<TypedCase> {};

// Q to octaves, e.g. "2" reads 0.7141. The Q box keeps the typed characters and is not rewritten
// from the bandwidth it produced.
TEST_P(TypedQ, ShowsTheBandwidthAndLeavesTheQTextAlone) {
    showAndActivate();
    typeInto(dialog.qBox(), GetParam().typed);
    EXPECT_EQ(Text(dialog.bandwidthBox()), GetParam().other);
    EXPECT_EQ(Text(dialog.qBox()), GetParam().typed);
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(Qdialog, TypedQ, ::testing::Values(
    TypedCase{"0.707", "1.9004"},
    TypedCase{"1", "1.3886"},
    TypedCase{"2", "0.7141"},
    TypedCase{"1.4142135623731", "1.0001"}, // not 1: log2 is taken with 0.301
    TypedCase{"2.50", "0.5734"},
    TypedCase{"0.001", "19.9336"},          // both ends of the range are valid
    TypedCase{"11.707", "0.1232"},
    TypedCase{"0.000999", kInvalid},
    TypedCase{"11.7071", kInvalid},
    TypedCase{"0", kInvalid},
    TypedCase{"-2", kInvalid},
    TypedCase{"abc", kInvalid},
    TypedCase{"1e400", kInvalid},
    TypedCase{"1.2e-1", "6.1591"}));        // an exponent is part of the number
// clang-format on

class TypedBandwidth : public QdialogFixture, public ::testing::WithParamInterface<TypedCase> {};

// Octaves to Q is sqrt(2^N)/(2^N - 1): 1 gives 1.4142, 2 gives 2/3 = 0.6667, 3 gives 2.828/7 =
// 0.4041.
TEST_P(TypedBandwidth, ShowsTheQAndLeavesTheBandwidthTextAlone) {
    showAndActivate();
    typeInto(dialog.bandwidthBox(), GetParam().typed);
    EXPECT_EQ(Text(dialog.qBox()), GetParam().other);
    EXPECT_EQ(Text(dialog.bandwidthBox()), GetParam().typed);
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(Qdialog, TypedBandwidth, ::testing::Values(
    TypedCase{"1", "1.4142"},
    TypedCase{"2", "0.6667"},
    TypedCase{"3", "0.4041"},
    TypedCase{"0.1232", "11.7066"},
    TypedCase{"0.123", kInvalid},   // Q above 11.707
    TypedCase{"0", kInvalid},
    TypedCase{"abc", kInvalid},
    TypedCase{"-1", kInvalid},      // a negative Q
    TypedCase{"1e-300", kInvalid},  // 2^n - 1 is 0 in double precision
    TypedCase{"2000", kInvalid},    // 2^n overflows
    TypedCase{"1e400", kInvalid}));
// clang-format on

// The pure conversions behind the boxes, where the boxes cannot reach them.
TEST(QBandwidth, ConversionsStayFiniteOrInvalidAtTheEdges) {
    // log10(2)/0.301 is 1.0001, not 1, which is why a Q of sqrt(2) reads 1.0001 octaves in its
    // box.
    EXPECT_NEAR(QToOctaves(std::sqrt(2.0)), std::log10(2.0) / 0.301, 1e-12);
    EXPECT_NEAR(OctavesToQ(1), std::sqrt(2.0), 1e-12);
    // 1e-300 and 1e-17 make 2^n round to exactly 1, so 2^n - 1 is 0. 2000, 1e308 and infinity
    // overflow 2^n. NaN never compares, so each must come back as the invalid text, never inf or
    // nan.
    for (double n :
         {1e-300, 1e-17, 2000.0, 1e308, std::numeric_limits<double>::infinity(), std::nan("")})
        EXPECT_EQ(QTextForBandwidth(n), kInvalidText) << n;
    EXPECT_EQ(BandwidthTextForQ(std::nan("")), kInvalidText);
}

// NumberAtStart parses like a prefix reader. It skips leading blanks, stops at the first character
// that cannot continue the number (" -1.5e1x" is -15, "1,5" is 1) and gives 0 where no digit
// starts the text. Words such as inf and nan count as no digit.
TEST(QBandwidth, ReadsTheNumberAtTheStartOfABox) {
    const double inf = std::numeric_limits<double>::infinity();
    // Overflow saturates to a signed infinity and underflow to 0, so "1e400" is inf and "1e-400"
    // is 0.
    const std::pair<const char*, double> cases[] = {
        {"2.50", 2.5},    {" -1.5e1x", -15}, {".5", 0.5},        {"5.", 5},
        {"+3", 3},        {"1,5", 1},        {"1e-300", 1e-300}, {"1e400", inf},
        {"-1e400", -inf}, {"1e-400", 0},     {"e5", 0},          {".", 0},
        {"-", 0},         {"inf", 0},        {"nan", 0},         {"(Invalid)", 0},
        {"", 0}};
    for (const auto& [text, value] : cases)
        EXPECT_EQ(NumberAtStart(text), value) << text;
}

// ---- Focus tags ----

TEST_F(QdialogFixture, FocusTagsFollowTheCaretAndDecideWhichBoxFollows) {
    EXPECT_EQ(Tag(dialog.qBox()), "");
    EXPECT_EQ(Tag(dialog.bandwidthBox()), "");
    showAndActivate();
    typeInto(dialog.bandwidthBox(), "1");
    // Typing tags the box the caret is in, and the other box follows it: 1 octave gives Q 1.4142.
    EXPECT_EQ(Tag(dialog.bandwidthBox()), "focus");
    EXPECT_EQ(Text(dialog.qBox()), "1.4142");

    typeInto(dialog.qBox(), "2");
    // Moving the caret retags both boxes. Now the bandwidth follows, and the Q box keeps "2"
    // rather than the Q of 0.7141 octaves.
    EXPECT_EQ(Tag(dialog.bandwidthBox()), "not");
    EXPECT_EQ(Tag(dialog.qBox()), "focus");
    EXPECT_EQ(Text(dialog.bandwidthBox()), "0.7141");
    EXPECT_EQ(Text(dialog.qBox()), "2");
}

TEST_F(QdialogFixture, AContextMenuDoesNotTakeTheFocusTag) {
    showAndActivate();
    typeInto(dialog.bandwidthBox(), "1");
    // The box's own menu opens: its paste is still the user typing in that box.
    QFocusEvent menuOpens(QEvent::FocusOut, Qt::PopupFocusReason);
    QCoreApplication::sendEvent(dialog.bandwidthBox(), &menuOpens);
    // The tag survives the popup, so a paste from that menu (modelled by setText) still drives the
    // Q box: 2 octaves gives 0.6667.
    EXPECT_EQ(Tag(dialog.bandwidthBox()), "focus");
    dialog.bandwidthBox()->setText(QStringLiteral("2"));
    EXPECT_EQ(Text(dialog.qBox()), "0.6667");
    EXPECT_EQ(Text(dialog.bandwidthBox()), "2");

    QFocusEvent tabbedAway(QEvent::FocusOut, Qt::TabFocusReason);
    QCoreApplication::sendEvent(dialog.bandwidthBox(), &tabbedAway);
    // Leaving by Tab is a real departure, so the tag drops to "not".
    EXPECT_EQ(Tag(dialog.bandwidthBox()), "not");
}

// With both boxes tagged "not", each setText updates the other box once. The other box's own
// change does not convert back, so Q "1" stays "1" instead of becoming the Q of 1.3886 octaves.
TEST_F(QdialogFixture, WithNoBoxFocusedAChangeIsFollowedOnceAndNotBouncedBack) {
    // As when text is dropped on a box while the caret is on a button.
    for (QLineEdit* box : {dialog.qBox(), dialog.bandwidthBox()})
        box->setProperty("Tag", "not");
    dialog.qBox()->setText(QStringLiteral("1"));
    EXPECT_EQ(Text(dialog.bandwidthBox()), "1.3886");
    EXPECT_EQ(Text(dialog.qBox()), "1");
    dialog.bandwidthBox()->setText(QStringLiteral("2"));
    EXPECT_EQ(Text(dialog.qBox()), "0.6667");
    EXPECT_EQ(Text(dialog.bandwidthBox()), "2");
}

// ---- Receiver ----

TEST_F(QdialogFixture, ReceiverFillsBothBoxesWithoutRecomputingQ) {
    // The receiver is the box whose Q the dialog edits and writes back on OK.
    QLineEdit receiver(QStringLiteral("2.50"));
    dialog.setReceiver(&receiver);
    EXPECT_EQ(dialog.receiver(), &receiver);
    // The receiver's text is copied verbatim. Only the bandwidth is computed (2.50 gives 0.5734),
    // and nothing round-trips back into Q.
    EXPECT_EQ(Text(dialog.qBox()), "2.50"); // the bandwidth's Q would read 2.4996
    EXPECT_EQ(Text(dialog.bandwidthBox()), "0.5734");
    // Setting a receiver reads it and leaves it as it was.
    EXPECT_EQ(Text(&receiver), "2.50");
}

// ---- OK and Cancel ----

struct OkCase {
    const char* name;
    // Typed into the Q box before OK is clicked.
    const char* qText;
    bool answerYes;
    // Whether OK should raise the give-up question, which happens only for an invalid or
    // out-of-range Q.
    bool asks;
    std::optional<QDialog::DialogCode> result; // none: still open
    // The receiver's text after OK; "1" where nothing is written back.
    const char* receiverAfter;
};

class OkButton : public QdialogFixture, public ::testing::WithParamInterface<OkCase> {};

TEST_P(OkButton, WritesAValidQOrAsksWhetherToGiveUp) {
    const OkCase& c = GetParam();
    // The receiver starts at "1", so an unchanged "1" afterwards shows nothing was written.
    QLineEdit receiver(QStringLiteral("1"));
    dialog.setReceiver(&receiver);
    QSignalSpy accepted(&dialog, &QFactorDialog::qAccepted);
    QSignalSpy finished(&dialog, &QDialog::finished);
    showAndActivate();
    typeInto(dialog.qBox(), c.qText);
    // Set after typing and before the click, which is when the hook is consulted.
    answer = c.answerYes;

    // A valid Q is written verbatim, emitted and accepted. An invalid one asks, closing as
    // rejected on yes and staying open on no.
    QTest::mouseClick(dialog.okButton(), Qt::LeftButton);

    EXPECT_EQ(asked.size(), c.asks ? 1u : 0u);
    if (c.asks && !asked.empty()) {
        EXPECT_EQ(asked[0].first, "Q factor is invalid");
        EXPECT_EQ(asked[0].second, "Do you want to cancel editing this item?");
    }
    EXPECT_EQ(Text(&receiver), c.receiverAfter);
    // Still visible exactly when the case expects no result.
    EXPECT_EQ(dialog.isVisible(), !c.result.has_value());
    if (c.result) {
        ASSERT_EQ(finished.count(), 1);
        EXPECT_EQ(finished[0][0].toInt(), *c.result);
    } else {
        EXPECT_EQ(finished.count(), 0);
    }
    if (c.result == QDialog::Accepted) {
        ASSERT_EQ(accepted.count(), 1);
        // The signal carries the number read from the start of the text, e.g. "2.50" gives 2.5,
        // while the receiver keeps "2.50".
        EXPECT_EQ(accepted[0][0].toDouble(), NumberAtStart(c.qText));
    } else {
        EXPECT_EQ(accepted.count(), 0);
    }
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(Qdialog, OkButton, ::testing::Values(
    OkCase{"TextWrittenUnchanged", "2.50", false, false, QDialog::Accepted, "2.50"},
    OkCase{"UpperEnd", "11.707", false, false, QDialog::Accepted, "11.707"},
    OkCase{"LowerEnd", "0.001", false, false, QDialog::Accepted, "0.001"},
    OkCase{"InvalidYesCloses", kInvalid, true, true, QDialog::Rejected, "1"},
    OkCase{"InvalidNoStays", kInvalid, false, true, std::nullopt, "1"},
    OkCase{"AboveRangeYesCloses", "11.7071", true, true, QDialog::Rejected, "1"}),
    [](const auto& info) { return std::string(info.param.name); });
// clang-format on

TEST_F(QdialogFixture, CancelAndEscapeLeaveTheReceiverAlone) {
    QLineEdit receiver(QStringLiteral("1"));
    dialog.setReceiver(&receiver);
    showAndActivate();
    typeInto(dialog.qBox(), "3");
    // Cancel rejects without asking, even with a valid new Q typed.
    QTest::mouseClick(dialog.cancelButton(), Qt::LeftButton);
    EXPECT_FALSE(dialog.isVisible());
    EXPECT_EQ(dialog.result(), QDialog::Rejected);

    // The same dialog is shown again, so the second half runs on a reused instance.
    showAndActivate();
    typeInto(dialog.qBox(), "4");
    // Escape closes as Cancel does, and neither writes to the receiver.
    QTest::keyClick(dialog.qBox(), Qt::Key_Escape);
    EXPECT_FALSE(dialog.isVisible());
    EXPECT_EQ(Text(&receiver), "1");
    EXPECT_TRUE(asked.empty());
}

TEST_F(QdialogFixture, EnterInTheQBoxIsOk) {
    QLineEdit receiver(QStringLiteral("1"));
    dialog.setReceiver(&receiver);
    showAndActivate();
    typeInto(dialog.qBox(), "0.9");
    // Return triggers OK because OK is the default button.
    QTest::keyClick(dialog.qBox(), Qt::Key_Return);
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
    EXPECT_EQ(Text(&receiver), "0.9");
}

// ---- Hosts ----

// A range of a host's own (a slider's 0.07 .. 14.14): the boxes and OK judge by it, and the
// dialog says what it is.
TEST(QdialogRange, AHostRangeDecidesWhatIsValidAndIsShown) {
    const QRange slider{0.07, 14.14};
    // With the host's range, Q 13.139 is valid and reads 0.1098 octaves. Under the dialog's own
    // range it is invalid.
    EXPECT_EQ(BandwidthTextForQ(13.139, slider), "0.1098");
    EXPECT_EQ(BandwidthTextForQ(13.139), kInvalid); // beyond the dialog's own 11.707
    EXPECT_EQ(BandwidthTextForQ(0.001, slider), kInvalid);
    // 8 octaves is Q 0.0627, which the dialog's own range allows but the slider's 0.07 floor does
    // not.
    EXPECT_EQ(QTextForBandwidth(8, slider), kInvalid); // Q 0.0627
    EXPECT_EQ(QTextForBandwidth(8), "0.0627");

    QWidget host;
    host.show();
    // The dialog is held in a QPointer, so a self-deleting dialog leaves a null pointer rather
    // than a dangling one.
    QPointer<QFactorDialog> dialog = QFactorDialog::openForValue(13.139, &host, slider);
    ASSERT_TRUE(dialog);
    EXPECT_EQ(Text(dialog->bandwidthBox()), "0.1098");
    EXPECT_TRUE(dialog->rangeLabel()->text().contains("Q from 0.07 to 14.14"))
        << dialog->rangeLabel()->text().toStdString();
    EXPECT_FALSE(dialog->rangeLabel()->font().bold());
    std::vector<std::string> asked;
    // Answers no, so an invalid OK keeps the dialog open for the later steps.
    dialog->askYesNo = [&](const QString&, const QString& text) {
        asked.push_back(text.toStdString());
        return false;
    };
    std::optional<double> got;
    QObject::connect(dialog, &QFactorDialog::qAccepted, [&](double q) { got = q; });
    // The dialog is shown by openForValue, so only activation is awaited here.
    ASSERT_TRUE(QTest::qWaitForWindowActive(dialog));
    TypeAsUser(dialog->qBox(), "0.001");
    EXPECT_EQ(Text(dialog->bandwidthBox()), kInvalid);
    // The range label turns bold once the entry falls outside the range it states.
    EXPECT_TRUE(dialog->rangeLabel()->font().bold());
    QTest::mouseClick(dialog->okButton(), Qt::LeftButton);
    // The invalid Q raises one question and emits nothing.
    EXPECT_EQ(asked.size(), 1u);
    EXPECT_FALSE(got);
    TypeAsUser(dialog->bandwidthBox(), "8");
    // The bandwidth box judges by the host range too, so Q 0.0627 shows as invalid.
    EXPECT_EQ(Text(dialog->qBox()), kInvalid);
    TypeAsUser(dialog->qBox(), "13.139");
    QTest::mouseClick(dialog->okButton(), Qt::LeftButton);
    // A valid Q needs no question, so the count stays at one.
    EXPECT_EQ(asked.size(), 1u);
    EXPECT_EQ(got, 13.139);
}

TEST(QdialogHost, OpenForValueIsWindowModalReportsTheQAndGoesAway) {
    QWidget host;
    host.show();
    QPointer<QFactorDialog> dialog = QFactorDialog::openForValue(0.707, &host);
    ASSERT_TRUE(dialog);
    EXPECT_TRUE(dialog->isVisible());
    // Window-modal blocks only the host window while the dialog is open.
    EXPECT_EQ(dialog->windowModality(), Qt::WindowModal);
    EXPECT_EQ(Text(dialog->qBox()), "0.707");
    // Q 0.707 gives 1.9004 octaves, matching the typed-Q case.
    EXPECT_EQ(Text(dialog->bandwidthBox()), "1.9004");
    std::optional<double> got;
    QObject::connect(dialog, &QFactorDialog::qAccepted, [&](double q) { got = q; });

    ASSERT_TRUE(QTest::qWaitForWindowActive(dialog));
    TypeAsUser(dialog->qBox(), "3");
    EXPECT_EQ(Text(dialog->bandwidthBox()), "0.4787");
    QTest::mouseClick(dialog->okButton(), Qt::LeftButton);
    EXPECT_EQ(got, 3.0);

    // Polls until the QPointer clears, sending deferred deletions explicitly and processing other
    // events in 20 ms slices. The 5 s limit turns a dialog that never goes away into a failure
    // rather than a hang.
    for (QDeadlineTimer limit(5000); dialog && !limit.hasExpired();) {
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    }
    EXPECT_FALSE(dialog);
}

TEST(QdialogHost, OpenForWritesTheHostsBox) {
    QWidget host;
    QLineEdit box(QStringLiteral("1.5"), &host);
    host.show();
    // openFor takes the box as receiver, so its "1.5" is what the dialog starts from.
    QFactorDialog* dialog = QFactorDialog::openFor(&box, &host);
    EXPECT_EQ(dialog->receiver(), &box);
    ASSERT_TRUE(QTest::qWaitForWindowActive(dialog));
    TypeAsUser(dialog->qBox(), "4.25");
    QTest::mouseClick(dialog->okButton(), Qt::LeftButton);
    // OK writes the typed text into the host's box.
    EXPECT_EQ(Text(&box), "4.25");
}

TEST(QdialogLayout, NamesCaptionAndOrder) {
    QFactorDialog dialog;
    // The title's trailing space is part of the expected text.
    EXPECT_EQ(dialog.windowTitle().toStdString(), "Q <--> Bandwidth ");
    for (const char* name : {"Label1", "Label2", "Label3"})
        EXPECT_TRUE(dialog.findChild<QLabel*>(name)) << name;
    EXPECT_EQ(dialog.findChild<QLabel*>("Label1")->text().toStdString(),
              "Enter a new value for Q in Octaves (bandwidth) or enter Q values to see BW");
    EXPECT_EQ(dialog.findChild<QLineEdit*>("txtBandwidth"), dialog.bandwidthBox());
    EXPECT_EQ(dialog.findChild<QLineEdit*>("txtQ"), dialog.qBox());
    EXPECT_EQ(dialog.findChild<QPushButton*>("OKButton"), dialog.okButton());
    EXPECT_EQ(dialog.findChild<QPushButton*>("CancelButton"), dialog.cancelButton());
    EXPECT_TRUE(dialog.okButton()->isDefault());
    // A new dialog with no receiver starts both boxes at "0".
    EXPECT_EQ(Text(dialog.qBox()), "0");
    EXPECT_EQ(Text(dialog.bandwidthBox()), "0");

    dialog.show();
    const QRect label = dialog.findChild<QLabel*>("Label1")->geometry();
    const QRect bw = dialog.bandwidthBox()->geometry();
    const QRect q = dialog.qBox()->geometry();
    // Rows run top-down: the label, then the bandwidth box, then the Q box.
    EXPECT_LT(label.bottom(), bw.top());
    EXPECT_LT(bw.bottom(), q.top());
    for (const QPushButton* b : {dialog.okButton(), dialog.cancelButton()}) {
        EXPECT_GT(b->geometry().left(), q.right());
        // A one-pixel column at the button's x spanning the Q box's height must cross the button,
        // so each button sits level with the Q box to its right.
        EXPECT_TRUE(b->geometry().intersects(QRect(b->x(), q.top(), 1, q.height())));
    }
}

} // namespace
} // namespace hpm
