// SPDX-FileCopyrightText: 2026 The Harlowe Digital Preamp Manager developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "QFactorDialog.h"

#include "Helpers.h"
#include "Logging.h"
#include "NumberText.h"
#include "QBandwidth.h"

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
    setWindowTitle(QStringLiteral("Q <--> Bandwidth "));
    setObjectName(QStringLiteral("QFactorDialog"));

    Label1 = new QLabel(
        QStringLiteral(
            "Enter a new value for Q in Octaves (bandwidth) or enter Q values to see BW"),
        this);
    Label1->setObjectName(QStringLiteral("Label1"));
    Label1->setWordWrap(true);
    Label2 = new QLabel(QStringLiteral("BW/Bandwidth:"), this);
    Label2->setObjectName(QStringLiteral("Label2"));
    txtBandwidth = new QLineEdit(QStringLiteral("0"), this);
    txtBandwidth->setObjectName(QStringLiteral("txtBandwidth"));
    Label3 = new QLabel(QStringLiteral("Q Factor:"), this);
    Label3->setObjectName(QStringLiteral("Label3"));
    txtQ = new QLineEdit(QStringLiteral("0"), this);
    txtQ->setObjectName(QStringLiteral("txtQ"));
    lblRange = new QLabel(this);
    lblRange->setObjectName(QStringLiteral("lblRange"));
    lblRange->setWordWrap(true);
    OKButton = new QPushButton(QStringLiteral("OK"), this);
    OKButton->setObjectName(QStringLiteral("OKButton"));
    OKButton->setDefault(true);
    CancelButton = new QPushButton(QStringLiteral("Cancel"), this);
    CancelButton->setObjectName(QStringLiteral("CancelButton"));
    Label2->setBuddy(txtBandwidth);
    Label3->setBuddy(txtQ);

    // Instruction on top; the bandwidth box above the Q box; the buttons beside the Q box.
    auto* boxes = new QGridLayout;
    boxes->addWidget(Label2, 0, 0);
    boxes->addWidget(txtBandwidth, 0, 1);
    boxes->addWidget(Label3, 1, 0);
    boxes->addWidget(txtQ, 1, 1);
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(OKButton);
    buttons->addWidget(CancelButton);
    boxes->addLayout(buttons, 1, 2);
    boxes->setColumnStretch(1, 1);
    auto* outer = new QVBoxLayout(this);
    outer->addWidget(Label1);
    outer->addLayout(boxes);
    outer->addWidget(lblRange);
    const int boxWidth = txtQ->fontMetrics().horizontalAdvance(QStringLiteral("0000.00000000"));
    txtBandwidth->setMinimumWidth(boxWidth);
    txtQ->setMinimumWidth(boxWidth);
    Label1->setMaximumWidth(boxWidth * 3);
    lblRange->setMaximumWidth(boxWidth * 3);
    // The window takes the size its parts ask for: a wrapped instruction otherwise lets
    // the window system make it narrower than the row of boxes and buttons.
    outer->setSizeConstraint(QLayout::SetFixedSize);

    txtBandwidth->installEventFilter(this);
    txtQ->installEventFilter(this);
    connect(txtQ, &QLineEdit::textChanged, this, [this] { txtQ_Change(); });
    connect(txtBandwidth, &QLineEdit::textChanged, this, [this] { txtBandwidth_Change(); });
    connect(OKButton, &QPushButton::clicked, this, [this] { OKButton_Click(); });
    connect(CancelButton, &QPushButton::clicked, this, &QDialog::reject);

    showRange();

    askYesNo = [this](const QString& title, const QString& text) {
        return QMessageBox::question(this, title, text, QMessageBox::Yes | QMessageBox::No) ==
               QMessageBox::Yes;
    };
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
    auto* holder = new QLineEdit(QString::fromLatin1(NumberText(q)), dialog);
    holder->setObjectName(QStringLiteral("valueHolder"));
    holder->hide();
    dialog->setReceiver(holder);
    dialog->open();
    return dialog;
}

void QFactorDialog::setReceiver(QLineEdit* box) {
    recObject = box;
    if (!box) return;
    const QScopedValueRollback quiet(dontdothat, true);
    txtQ->setText(box->text());
}

void QFactorDialog::setRange(const QRange& range) {
    range_ = range;
    // The boxes follow the new range: the Q box keeps its text, the bandwidth is judged again.
    {
        const QScopedValueRollback follow(following, true);
        txtBandwidth->setText(BandwidthTextForQ(NumberAtStart(txtQ->text()), range_));
    }
    showRange();
}

void QFactorDialog::showRange() {
    // The widest bandwidth belongs to the smallest Q.
    const auto number = [](double v) { return QString::fromLatin1(NumberText(RoundTo4(v))); };
    lblRange->setText(tr("Q from %1 to %2 (a bandwidth of %3 to %4 octaves)")
                          .arg(number(range_.min), number(range_.max),
                               number(QToOctaves(range_.max)), number(QToOctaves(range_.min))));
    // Said louder while a box holds a value outside it.
    const bool invalid = txtQ->text() == kInvalidText || txtBandwidth->text() == kInvalidText;
    QFont font = this->font();
    font.setBold(invalid);
    lblRange->setFont(font);
}

void QFactorDialog::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    // The first box has the focus on opening; a value typed at once replaces its text.
    txtBandwidth->selectAll();
}

bool QFactorDialog::eventFilter(QObject* watched, QEvent* event) {
    if (watched == txtBandwidth || watched == txtQ) {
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

void QFactorDialog::txtQ_Change() {
    // While the user types the bandwidth, the Q it produces must not rewrite it.
    if (hasFocusTag(txtBandwidth) || following) return;
    {
        const QScopedValueRollback follow(following, true);
        txtBandwidth->setText(BandwidthTextForQ(NumberAtStart(txtQ->text()), range_));
    }
    showRange();
}

void QFactorDialog::txtBandwidth_Change() {
    if (dontdothat) return;
    if (hasFocusTag(txtQ) || following) return;
    {
        const QScopedValueRollback follow(following, true);
        txtQ->setText(QTextForBandwidth(NumberAtStart(txtBandwidth->text()), range_));
    }
    showRange();
}

void QFactorDialog::OKButton_Click() {
    const double q = NumberAtStart(txtQ->text());
    if (range_.contains(q)) {
        if (recObject) recObject->setText(txtQ->text());
        emit qAccepted(q);
        accept();
        return;
    }
    qCDebug(lcDialogs) << "Q text" << txtQ->text() << "is not a Q from" << range_.min << "to"
                       << range_.max;
    if (askYesNo(QStringLiteral("Q factor is invalid"),
                 QStringLiteral("Do you want to cancel editing this item?")))
        reject();
}

} // namespace hpm
