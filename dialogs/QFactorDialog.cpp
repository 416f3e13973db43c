// SPDX-FileCopyrightText: 2026 The Harlowe Digital Preamp Manager developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "dialogs/QFactorDialog.h"

#include "common/Helpers.h"
#include "common/logging/Logging.h"
#include "common/qt/ShownNumber.h"
#include "dialogs/QBandwidth.h"

#include <QEvent>
#include <QFocusEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QScopedValueRollback>
#include <QVBoxLayout>

namespace hpm {

namespace {

const char* const kTag = "Tag";
const QString kFocus = QStringLiteral("focus");
const QString kNot = QStringLiteral("not");

bool hasFocusTag(const QLineEdit* box) {
    return box->property(kTag).toString() == kFocus;
}

} // namespace

QFactorDialog::QFactorDialog(QWidget* parent) : QDialog(parent) {
    setWindowTitle(tr("Q <--> Bandwidth "));
    setObjectName(QStringLiteral("QFactorDialog"));

    createParts();
    layOut();

    bandwidthBox_->installEventFilter(this);
    qBox_->installEventFilter(this);
    connect(qBox_, &QLineEdit::textChanged, this, [this] { qBoxChanged(); });
    connect(bandwidthBox_, &QLineEdit::textChanged, this, [this] { bandwidthBoxChanged(); });
    connect(okButton_, &QPushButton::clicked, this, [this] { okClicked(); });
    connect(cancelButton_, &QPushButton::clicked, this, &QDialog::reject);

    showRange();

    askYesNo = [this](const QString& title, const QString& text) {
        return QMessageBox::question(this, title, text, QMessageBox::Yes | QMessageBox::No) ==
               QMessageBox::Yes;
    };
}

void QFactorDialog::createParts() {
    promptLabel_ = new QLabel(
        tr("Enter a new value for Q in Octaves (bandwidth) or enter Q values to see BW"), this);
    promptLabel_->setObjectName(QStringLiteral("Label1"));
    promptLabel_->setWordWrap(true);
    bandwidthCaption_ = new QLabel(tr("BW/Bandwidth:"), this);
    bandwidthCaption_->setObjectName(QStringLiteral("Label2"));
    bandwidthBox_ = new QLineEdit(QStringLiteral("0"), this);
    bandwidthBox_->setObjectName(QStringLiteral("txtBandwidth"));
    qCaption_ = new QLabel(tr("Q Factor:"), this);
    qCaption_->setObjectName(QStringLiteral("Label3"));
    qBox_ = new QLineEdit(QStringLiteral("0"), this);
    qBox_->setObjectName(QStringLiteral("txtQ"));
    rangeLabel_ = new QLabel(this);
    rangeLabel_->setObjectName(QStringLiteral("lblRange"));
    rangeLabel_->setWordWrap(true);
    okButton_ = new QPushButton(tr("OK"), this);
    okButton_->setObjectName(QStringLiteral("OKButton"));
    okButton_->setDefault(true);
    cancelButton_ = new QPushButton(tr("Cancel"), this);
    cancelButton_->setObjectName(QStringLiteral("CancelButton"));
    bandwidthCaption_->setBuddy(bandwidthBox_);
    qCaption_->setBuddy(qBox_);
}

void QFactorDialog::layOut() {
    // Instruction on top; the bandwidth box above the Q box; the buttons beside the Q box.
    auto* boxes = new QGridLayout;
    boxes->addWidget(bandwidthCaption_, 0, 0);
    boxes->addWidget(bandwidthBox_, 0, 1);
    boxes->addWidget(qCaption_, 1, 0);
    boxes->addWidget(qBox_, 1, 1);
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(okButton_);
    buttons->addWidget(cancelButton_);
    boxes->addLayout(buttons, 1, 2);
    boxes->setColumnStretch(1, 1);
    auto* outer = new QVBoxLayout(this);
    outer->addWidget(promptLabel_);
    outer->addLayout(boxes);
    outer->addWidget(rangeLabel_);
    const int boxWidth = qBox_->fontMetrics().horizontalAdvance(QStringLiteral("0000.00000000"));
    bandwidthBox_->setMinimumWidth(boxWidth);
    qBox_->setMinimumWidth(boxWidth);
    // The wrapped texts get a width of their own, and the lines they need at it: a fixed-size
    // layout keeps a wrapped label at the height of its size hint, which cuts off the
    // third line of a longer language.
    for (QLabel* wrapped : {promptLabel_, rangeLabel_}) {
        wrapped->setFixedWidth(boxWidth * 3);
        fitHeight(wrapped);
    }
    // The window takes the size its parts ask for: a wrapped instruction otherwise lets
    // the window system make it narrower than the row of boxes and buttons.
    outer->setSizeConstraint(QLayout::SetFixedSize);
}

QFactorDialog* QFactorDialog::openFor(QLineEdit* receiver, QWidget* parent) {
    auto* dialog = new QFactorDialog(parent);
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    dialog->setReceiver(receiver);
    dialog->open();
    return dialog;
}

QFactorDialog* QFactorDialog::openForValue(double q, QWidget* parent, const QRange& range) {
    auto* dialog = new QFactorDialog(parent);
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    dialog->setRange(range);
    auto* holder = new QLineEdit(ShownNumber(q), dialog);
    holder->setObjectName(QStringLiteral("valueHolder"));
    holder->hide();
    dialog->setReceiver(holder);
    dialog->open();
    return dialog;
}

void QFactorDialog::setReceiver(QLineEdit* box) {
    receiver_ = box;
    if (!box) return;
    const QScopedValueRollback quiet(settingReceiver_, true);
    qBox_->setText(box->text());
}

void QFactorDialog::setRange(const QRange& range) {
    range_ = range;
    // The boxes follow the new range: the Q box keeps its text, the bandwidth is judged again.
    {
        const QScopedValueRollback follow(following, true);
        bandwidthBox_->setText(BandwidthTextForQ(TypedNumberAtStart(qBox_->text()), range_));
    }
    showRange();
}

void QFactorDialog::showRange() {
    // The widest bandwidth belongs to the smallest Q.
    const auto number = [](double v) { return ShownNumber(RoundTo4(v)); };
    rangeLabel_->setText(tr("Q from %1 to %2 (a bandwidth of %3 to %4 octaves)")
                             .arg(number(range_.min), number(range_.max),
                                  number(QToOctaves(range_.max)), number(QToOctaves(range_.min))));
    // Said louder while a box holds a value outside it.
    const bool invalid = qBox_->text() == kInvalidText || bandwidthBox_->text() == kInvalidText;
    QFont font = this->font();
    font.setBold(invalid);
    rangeLabel_->setFont(font);
    fitHeight(rangeLabel_);
}

void QFactorDialog::fitHeight(QLabel* label) {
    const int height = label->heightForWidth(label->width());
    if (height > 0) label->setMinimumHeight(height);
}

void QFactorDialog::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    // The first box has the focus on opening; a value typed at once replaces its text.
    bandwidthBox_->selectAll();
}

bool QFactorDialog::eventFilter(QObject* watched, QEvent* event) {
    if (watched == bandwidthBox_ || watched == qBox_) {
        if (event->type() == QEvent::FocusIn) {
            watched->setProperty(kTag, kFocus);
        } else if (event->type() == QEvent::FocusOut) {
            // A context menu or another window takes the focus only for a while: the box
            // keeps it within this dialog, and a paste from that menu is still the user
            // typing there.
            const Qt::FocusReason reason = static_cast<QFocusEvent*>(event)->reason();
            if (reason != Qt::PopupFocusReason && reason != Qt::ActiveWindowFocusReason)
                watched->setProperty(kTag, kNot);
        }
    }
    return QDialog::eventFilter(watched, event);
}

void QFactorDialog::qBoxChanged() {
    // While the user types the bandwidth, the Q it produces must not rewrite it.
    if (hasFocusTag(bandwidthBox_) || following) return;
    {
        const QScopedValueRollback follow(following, true);
        bandwidthBox_->setText(BandwidthTextForQ(TypedNumberAtStart(qBox_->text()), range_));
    }
    showRange();
}

void QFactorDialog::bandwidthBoxChanged() {
    if (settingReceiver_) return;
    if (hasFocusTag(qBox_) || following) return;
    {
        const QScopedValueRollback follow(following, true);
        qBox_->setText(QTextForBandwidth(TypedNumberAtStart(bandwidthBox_->text()), range_));
    }
    showRange();
}

void QFactorDialog::okClicked() {
    const double q = TypedNumberAtStart(qBox_->text());
    if (range_.contains(q)) {
        if (receiver_) receiver_->setText(qBox_->text());
        emit qAccepted(q);
        accept();
        return;
    }
    qCDebug(lcDialogs) << "Q text" << qBox_->text() << "is not a Q from" << range_.min << "to"
                       << range_.max;
    if (askYesNo(tr("Q factor is invalid"), tr("Do you want to cancel editing this item?")))
        reject();
}

} // namespace hpm
