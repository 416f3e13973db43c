// SPDX-FileCopyrightText: 2026 The Harlowe Digital Preamp Manager developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The Q and bandwidth dialog: edits the Q of a filter held as text in another text box
// (the receiver) and lets the user give the bandwidth in octaves instead. Whichever box
// the user types in, the other follows; OK writes the Q text back into the receiver.
//
// A host opens it window-modally and reacts to the signal, never with a nested exec():
//
//     auto* dialog = QFactorDialog::openForValue(qs_->value(), this);
//     connect(dialog, &QFactorDialog::qAccepted, qs_, &DecibelSlider::setValue);
//
// openForValue keeps the value in a hidden text box of the dialog's own. A host that
// already has a text box passes it to openFor instead, or builds the dialog itself:
// set Receiver first (the boxes are filled from it), then open(). The dialog deletes
// itself when it closes; qAccepted comes only after OK has written a valid Q into the
// receiver, and before the dialog's own finished signal.
#include "dialogs/QBandwidth.h"

#include <QDialog>
#include <QLineEdit>
#include <QPointer>
#include <QString>
#include <functional>

class QLabel;
class QPushButton;

namespace hpm {

class QFactorDialog : public QDialog {
    Q_OBJECT

public:
    explicit QFactorDialog(QWidget* parent = nullptr);

    // Opens a new dialog window-modally on receiver's text. Deleted on close.
    static QFactorDialog* openFor(QLineEdit* receiver, QWidget* parent);
    // Same, on a hidden text box of the dialog that holds the number text of q. A slider
    // passes its own range: a Q it cannot take is not offered as valid.
    static QFactorDialog* openForValue(double q, QWidget* parent, const QRange& range = {});

    // The Q values OK accepts; the boxes show "(Invalid)" outside them, and the dialog
    // tells the range.
    const QRange& range() const { return range_; }
    void setRange(const QRange& range);

    // The text box being edited. Writing it copies its text into the Q box (which
    // recomputes the bandwidth) without letting the bandwidth box recompute Q.
    QLineEdit* receiver() const { return receiver_; }
    void setReceiver(QLineEdit* box);

    // Asked when OK finds no valid Q: title and text of a yes/no question; true for Yes.
    // The default shows a message box; tests put an answer of their own here.
    std::function<bool(const QString& title, const QString& text)> askYesNo;

    // The parts, for tests and screenshots.
    QLineEdit* bandwidthBox() const { return bandwidthBox_; }
    QLineEdit* qBox() const { return qBox_; }
    QLabel* rangeLabel() const { return rangeLabel_; }
    QPushButton* okButton() const { return okButton_; }
    QPushButton* cancelButton() const { return cancelButton_; }

signals:
    // OK wrote a valid Q into the receiver; q is the number of the text written.
    void qAccepted(double q);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    void createParts();
    void layOut();
    void qBoxChanged();
    void bandwidthBoxChanged();
    void okClicked();
    void showRange();
    // The height a wrapped label needs at its width.
    static void fitHeight(QLabel* label);

    QLabel* promptLabel_;
    QLabel* bandwidthCaption_;
    QLineEdit* bandwidthBox_;
    QLabel* qCaption_;
    QLineEdit* qBox_;
    QLabel* rangeLabel_;
    QPushButton* okButton_;
    QPushButton* cancelButton_;

    QPointer<QLineEdit> receiver_;
    QRange range_;
    bool settingReceiver_ = false;
    // True while one box follows the other. Without it, a change that reaches a box
    // while neither has the focus tag (text dropped on it with the caret on a button)
    // would bounce between the boxes: the two conversions are not exact inverses, so Q 1
    // drifts for about 5000 rounds, each a level deeper on the stack.
    bool following = false;
};

} // namespace hpm
