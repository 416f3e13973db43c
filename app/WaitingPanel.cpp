// SPDX-FileCopyrightText: 2026 The Harlowe Digital Preamp Manager developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/WaitingPanel.h"

#include "app/WindowLook.h"
#include "app/artwork/Artwork.h"

#include <QFontInfo>
#include <QFontMetrics>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <cmath>

namespace hpm {

namespace {

using mainwindow::kNoticeInk;
using mainwindow::liftOffWood;

// A label holding one link: Tab gives the label the focus, but Qt only follows the link
// by Enter once a second Tab has picked it out. Enter and Space follow it at once, as
// they press a button.
class FollowLinkByKey : public QObject {
public:
    FollowLinkByKey(QLabel* label, QString href) : QObject(label), href_(std::move(href)) {
        label->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* e) override {
        if (e->type() != QEvent::KeyPress) return false;
        const auto* key = static_cast<QKeyEvent*>(e);
        if (key->modifiers() != Qt::NoModifier && key->modifiers() != Qt::KeypadModifier)
            return false;
        if (key->key() != Qt::Key_Return && key->key() != Qt::Key_Enter &&
            key->key() != Qt::Key_Space)
            return false;
        emit static_cast<QLabel*>(watched)->linkActivated(href_);
        return true;
    }

private:
    QString href_;
};

QString inkStyle() {
    return QStringLiteral("color: %1;").arg(kNoticeInk.name());
}

// Where the notice and the status sit on the picture, in picture pixels.
constexpr int kNoticeWidth = 297;
constexpr int kNoticeCentreX = 350;
constexpr QPoint kStatusAt(296, 80);

} // namespace

WaitingPanel::WaitingPanel(QWidget* host) : QObject(host), host_(host) {
    areaHeight_ = host->height();
    // Created from the bottom of the stacking order to the top, under the plate that the
    // window creates after it.
    buildNotice();
    buildStatus();
    buildDemoOffer();
    buildDriverButton();
    statusText_ = statusLabel->text();
    statusTimer_.setSingleShot(true);
    connect(&statusTimer_, &QTimer::timeout, this, &WaitingPanel::showLinkStatusNow);
}

void WaitingPanel::buildNotice() {
    pleaseConnectLabel = new QLabel(tr("Please connect a preamp"), host_);
    pleaseConnectLabel->setObjectName(QStringLiteral("lblPleaseConnect"));
    QFont notice = pleaseConnectLabel->font();
    notice.setBold(true);
    notice.setPointSize(18);
    // 18 point is the notice's size; a font wider than the label's box shrinks until the
    // whole notice shows.
    if (QFontMetrics(notice).horizontalAdvance(pleaseConnectLabel->text()) > kNoticeWidth)
        notice = mainwindow::fittingFont(notice, QFontInfo(notice).pixelSize(), kNoticeWidth,
                                         {pleaseConnectLabel->text()});
    pleaseConnectLabel->setFont(notice);
    pleaseConnectLabel->setAlignment(Qt::AlignCenter);
    pleaseConnectLabel->resize(kNoticeWidth, 29);
    pleaseConnectLabel->setStyleSheet(inkStyle());
    liftOffWood(pleaseConnectLabel);
}

void WaitingPanel::buildStatus() {
    statusLabel = new QLabel(tr("Scanning... (not connected)"), host_);
    statusLabel->setObjectName(QStringLiteral("statusLabel"));
    statusLabel->setProperty("Index", 0);
    statusLabel->move(kStatusAt);
    QFont status = statusLabel->font();
    status.setBold(true);
    statusLabel->setFont(status);
    statusLabel->setStyleSheet(inkStyle());
    statusLabel->adjustSize();
    liftOffWood(statusLabel);

    statusNoteLabel = new QLabel(host_);
    statusNoteLabel->setObjectName(QStringLiteral("lblStatusNote"));
    statusNoteLabel->setWordWrap(true);
    statusNoteLabel->setGeometry(kStatusAt.x(), kStatusAt.y() + statusLabel->height() + 4,
                                 PlateLayout::Width - kStatusAt.x() - 16, 0);
    statusNoteLabel->setStyleSheet(inkStyle());
    statusNoteLabel->hide();
    liftOffWood(statusNoteLabel);
}

void WaitingPanel::buildDemoOffer() {
    // Shown once main() says how to start a simulated preamp.
    demoOfferLabel = new QLabel(host_);
    demoOfferLabel->setObjectName(QStringLiteral("lblDemoOffer"));
    demoOfferLabel->setText(
        tr("No preamp at hand? <a href=\"demo\" style=\"color: %1;\">Try without a preamp</a>")
            .arg(kNoticeInk.name()));
    demoOfferLabel->setTextFormat(Qt::RichText);
    demoOfferLabel->setTextInteractionFlags(Qt::LinksAccessibleByMouse |
                                            Qt::LinksAccessibleByKeyboard);
    demoOfferLabel->setFocusPolicy(Qt::StrongFocus);
    new FollowLinkByKey(demoOfferLabel, QStringLiteral("demo"));
    demoOfferLabel->setAccessibleName(tr("Try without a preamp"));
    demoOfferLabel->setAccessibleDescription(
        tr("Starts a simulated preamp, so that every window can be tried without hardware"));
    demoOfferLabel->setStyleSheet(inkStyle());
    demoOfferLabel->adjustSize();
    demoOfferLabel->hide();
    liftOffWood(demoOfferLabel);
    connect(demoOfferLabel, &QLabel::linkActivated, this, [this] {
        if (demoStarter_ && demoStarter_()) {
            demoStarter_ = nullptr; // one simulated preamp is enough
            demoOfferLabel->hide();
            emit partsChanged();
        }
    });
}

void WaitingPanel::buildDriverButton() {
    driverButton = new QPushButton(tr("Install/Update USB Driver"), host_);
    driverButton->setObjectName(QStringLiteral("driverButton"));
    // As rich text the tip wraps to a few lines; as plain text it is one line wider than
    // the window.
    driverButton->setToolTip(
        QStringLiteral("<p>%1</p>")
            .arg(tr("We use the generic driver which is built into Windows but it will not be "
                    "used unless "
                    "it is specified, ignore warnings (if any)... (Don't click if driver already "
                    "installed).")
                     .toHtmlEscaped()));
    driverButton->setFixedSize(193, 17);
    driverButton->setFont(
        mainwindow::fittingFont(driverButton->font(), 12, 193 - 12, {driverButton->text()}));
    driverButton->setStyleSheet(mainwindow::buttonStyleSheet());
    connect(driverButton, &QPushButton::clicked, this, [this] {
        if (driverInstaller_) driverInstaller_();
    });
}

void WaitingPanel::place(double scale, const QSize& area) {
    scale_ = scale;
    areaHeight_ = area.height();
    const auto scaled = [scale](QPoint p) {
        return QPoint(int(std::lround(p.x() * scale)), int(std::lround(p.y() * scale)));
    };
    statusLabel->move(scaled(kStatusAt));
    statusNoteLabel->setGeometry(statusLabel->x(), statusLabel->y() + statusLabel->height() + 4,
                                 area.width() - statusLabel->x() - 16, statusNoteLabel->height());
    placeNotice();
    placeDemoOffer();
}

// The notice is centred on x = 350 and, vertically, on the middle of the window; the
// driver button sits 32 pixels below the notice's top, on the same centre line. Where the
// window's height is measured with its frame elsewhere, here the client area is the
// window: the frame belongs to the window manager and has no size the program can rely
// on before the window is shown.
void WaitingPanel::placeNotice() {
    const int top = areaHeight_ / 2 - pleaseConnectLabel->height() / 2;
    const int centre = int(std::lround(kNoticeCentreX * scale_));
    pleaseConnectLabel->move(centre - pleaseConnectLabel->width() / 2, top);
    driverButton->move(centre - driverButton->width() / 2, top + 32);
}

// Under the link status, and under the note when one shows.
void WaitingPanel::placeDemoOffer() {
    const QWidget* above = statusNoteLabel->isHidden() ? static_cast<QWidget*>(statusLabel)
                                                       : static_cast<QWidget*>(statusNoteLabel);
    const int top = statusNoteLabel->isHidden() ? statusLabel->y() + statusLabel->height()
                                                : statusNoteLabel->geometry().bottom() + 1;
    demoOfferLabel->move(above->x(), top + 6);
}

void WaitingPanel::showLinkStatus(const QString& text) {
    statusText_ = text;
    // While the scan runs the text changes every 33 ms, faster than anyone can read it;
    // the label follows at most four times a second, which spares most of the window's
    // drawing while nothing is plugged in. The newest text always ends up shown.
    constexpr qint64 kShowEveryMs = 250;
    if (statusShown_.isValid() && statusShown_.elapsed() < kShowEveryMs) {
        if (!statusTimer_.isActive())
            statusTimer_.start(int(kShowEveryMs - statusShown_.elapsed()));
        return;
    }
    showLinkStatusNow();
}

void WaitingPanel::showLinkStatusNow() {
    statusTimer_.stop();
    if (statusLabel->text() != statusText_) {
        statusLabel->setText(statusText_);
        statusLabel->adjustSize();
    }
    statusShown_.restart();
}

void WaitingPanel::showNote(const QString& note) {
    statusNoteLabel->setText(note);
    statusNoteLabel->resize(statusNoteLabel->width(),
                            statusNoteLabel->heightForWidth(statusNoteLabel->width()));
    statusNoteLabel->setVisible(!note.isEmpty());
    placeDemoOffer();
}

QString WaitingPanel::note() const {
    return statusNoteLabel->text();
}

void WaitingPanel::offerDemo(std::function<bool()> start) {
    demoStarter_ = std::move(start);
    demoOfferLabel->setVisible(demoStarter_ && !covered_);
    placeDemoOffer();
    // The offer stands above the driver button: now that it shows, it is the first part.
    QWidget* top = host_->window();
    if (demoOfferLabel->isVisibleTo(top) && top->focusWidget() == driverButton)
        demoOfferLabel->setFocus(Qt::OtherFocusReason);
    emit partsChanged();
}

void WaitingPanel::onDriverButton(std::function<void()> install) {
    driverInstaller_ = std::move(install);
}

void WaitingPanel::setCovered(bool covered) {
    covered_ = covered;
    pleaseConnectLabel->setVisible(!covered);
    driverButton->setVisible(!covered);
    demoOfferLabel->setVisible(!covered && demoStarter_);
}

QWidget* WaitingPanel::firstPart() const {
    return demoOfferLabel->isVisibleTo(host_->window()) ? static_cast<QWidget*>(demoOfferLabel)
                                                        : static_cast<QWidget*>(driverButton);
}

} // namespace hpm
