// SPDX-FileCopyrightText: 2026 The Harlowe Digital Preamp Manager developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "MainWindow.h"

#include "LibraryWindow.h"

#include "Artwork.h"
#include "DriverInstall.h"
#include "Helpers.h"
#include "HitBox.h"
#include "LevelMeter.h"
#include "MenuAccess.h"
#include "ProfileCommands.h"
#include "ProfileSettings.h"
#include "PutBack.h"
#include "ReadBackProgress.h"
#include "SerialLink.h"
#include "StoreGuard.h"
#include "TrafficView.h"

#include <QAction>
#include <QApplication>
#include <QDialog>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QFontMetrics>
#include <QGraphicsDropShadowEffect>
#include <QGroupBox>
#include <QIcon>
#include <QKeyEvent>
#include <QLabel>
#include <QMenu>
#include <QMessageBox>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <QStandardPaths>
#include <QStyleOptionButton>
#include <QStylePainter>
#include <algorithm>
#include <cmath>
#include <exception>

namespace hpm {

namespace mainwindow {

// The picture of the control plate. Mouse tracking is on so that a move anywhere over
// the plate (outside the LED) reaches it and can hide the information frame.
class PictureBox : public QWidget {
public:
    explicit PictureBox(QWidget* parent) : QWidget(parent) { setMouseTracking(true); }

    // What it shows, asked for at each paint: a hidden plate never waits for its picture.
    std::function<const QPixmap&()> picture;
    std::function<void()> onMouseMove;

protected:
    void paintEvent(QPaintEvent*) override {
        if (!picture) return;
        QPainter p(this);
        p.drawPixmap(0, 0, picture());
    }
    void mouseMoveEvent(QMouseEvent*) override {
        if (onMouseMove) onMouseMove();
    }
};

// A label that nobody can see tells a screen reader nothing: while the information frame
// is hidden its labels carry a fixed accessible name, so that a new text (four or five a
// second) raises no name change; shown, they are named by their text again.
class QuietWhileHidden : public QObject {
public:
    explicit QuietWhileHidden(QWidget* frame) : QObject(frame), frame_(frame) {
        frame->installEventFilter(this);
        quiet(true);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* e) override {
        if (watched == frame_ && (e->type() == QEvent::Show || e->type() == QEvent::Hide))
            quiet(e->type() == QEvent::Hide);
        return false;
    }

private:
    void quiet(bool hidden) {
        for (QLabel* label : frame_->findChildren<QLabel*>())
            label->setAccessibleName(hidden || label->isHidden() ? label->objectName() : QString());
    }
    QWidget* frame_;
};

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

// A push button whose caption wraps onto several lines, as the long caption of the
// "back to the user profile" button needs on a button the size of the USB socket.
class WrappingButton : public QPushButton {
public:
    using QPushButton::QPushButton;

protected:
    void paintEvent(QPaintEvent*) override {
        QStylePainter p(this);
        QStyleOptionButton option;
        initStyleOption(&option);
        option.text.clear();
        p.drawControl(QStyle::CE_PushButton, option);
        p.setPen(palette().color(isEnabled() ? QPalette::Active : QPalette::Disabled,
                                 QPalette::ButtonText));
        p.drawText(rect().adjusted(4, 3, -4, -3), Qt::AlignCenter | Qt::TextWordWrap, text());
    }
};

} // namespace mainwindow

namespace {

const QColor kNoticeInk(246, 238, 222);

// The window's buttons: cream with a dark brown edge, at home on the wood and the plate.
const char* const kButtonStyle =
    "QPushButton { color: #2a1a0e; background: qlineargradient(x1:0, y1:0, x2:0, y2:1,"
    " stop:0 #f3e6cc, stop:1 #d5bf95); border: 1px solid #5a3a1c; border-radius: 3px;"
    " padding: 0px; }"
    "QPushButton:hover { background: qlineargradient(x1:0, y1:0, x2:0, y2:1,"
    " stop:0 #fff4dc, stop:1 #e2cda3); }"
    "QPushButton:pressed { background: #c9b184; }";

// Light text on the wood needs a soft dark halo to stay readable on the light grain.
void liftOffWood(QWidget* w) {
    auto* shadow = new QGraphicsDropShadowEffect(w);
    shadow->setBlurRadius(8);
    shadow->setOffset(1, 2);
    shadow->setColor(QColor(0, 0, 0, 220));
    w->setGraphicsEffect(shadow);
}

// The largest pixel size, up to `pixels`, at which every text fits `width`.
QFont fittingFont(QFont font, int pixels, int width, const QStringList& texts) {
    const auto widest = [&](int size) {
        font.setPixelSize(size);
        const QFontMetrics fm(font);
        int w = 0;
        for (const QString& t : texts)
            w = std::max(w, fm.horizontalAdvance(t));
        return w;
    };
    // Text grows about in step with the font's size: one measurement finds the size to
    // try, and only a size that still does not fit costs another (each size loads a font
    // of its own, a noticeable part of the window's start).
    if (pixels <= 6) return font;
    const int full = widest(pixels);
    if (full <= width || pixels == 7) return font;
    int size = std::clamp(pixels * width / std::max(1, full), 7, pixels - 1);
    if (widest(size) <= width) {
        // Hinting makes the estimate a pixel or so off either way: the largest that fits.
        while (size + 1 < pixels && widest(size + 1) <= width)
            ++size;
    } else {
        while (size > 7 && widest(size - 1) > width)
            --size;
        size = std::max(7, size - 1);
    }
    font.setPixelSize(size);
    return font;
}

} // namespace

MainWindow::MainWindow(PreampConnection& connection, QString configDir, QWidget* parent)
    : QWidget(parent), connection_(connection), session_(connection.session()),
      configDir_(std::move(configDir)) {
    setWindowTitle(QStringLiteral("Harlowe Digital Preamp Manager"));
    // Fixed size: a close box, but neither minimize nor maximize.
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                   Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint);
    resize(ClientWidth, ClientHeight);

    // The screen it will show on is known now: the pictures start at once, at its size.
    plateScale_ = plateScaleFor(screen()->availableGeometry().size());
    drawArtwork();

    buildControls();
    statusText_ = statusLabel->text();
    statusTimer_.setSingleShot(true);
    connect(&statusTimer_, &QTimer::timeout, this, &MainWindow::showStatusText);
    dialogFactory_ = [this](EditorKind kind, QWidget* owner) {
        return MakeEditorDialog(kind, session_, owner);
    };
    buildPopupMenu();

    readBackBar = new ReadBackProgress(this);
    readBackBar->setGeometry(197, 330, 300, 26);
    followConnection();

    profileCommands_ = std::make_unique<ProfileCommands>(session_, this);
    connect(loadProfileAction, &QAction::triggered, this,
            [this] { profileCommands_->loadProfile(); });
    connect(saveProfileAction, &QAction::triggered, this,
            [this] { profileCommands_->saveProfile(); });
    connect(loadFactoryAction, &QAction::triggered, this,
            [this] { profileCommands_->loadFactoryProfile(); });
    connect(saveFactoryAction, &QAction::triggered, this,
            [this] { profileCommands_->saveFactoryProfile(); });
    connect(userProfileButton, &QPushButton::clicked, this,
            [this] { profileCommands_->switchToUserProfile(); });
    buildUndoOffer();
}

// After a store, a button over the plate's lower left and Ctrl+Alt+Z put back what it
// replaced, for a minute. Ctrl+Z and Ctrl+Shift+Z are the editors' own undo and redo; the
// Alt added is the usual step further back ("undo, in a larger sense").
void MainWindow::buildUndoOffer() {
    undoStoreButton_ = new QPushButton(tr("Undo store"), this);
    undoStoreButton_->setObjectName(QStringLiteral("undoStoreButton"));
    undoStoreButton_->setToolTip(tr("Put back what the preamp held before the last store "
                                    "(Ctrl+Alt+Z)"));
    undoStoreButton_->setAccessibleName(tr("Undo store"));
    undoStoreButton_->setAccessibleDescription(
        tr("Puts back what the preamp held before the last store. Ctrl+Alt+Z"));
    undoStoreButton_->hide();
    connect(undoStoreButton_, &QPushButton::clicked, this, &MainWindow::undoStore);
    undoStoreAction_ = new QAction(tr("Undo store"), this);
    undoStoreAction_->setObjectName(QStringLiteral("actUndoStore"));
    undoStoreAction_->setShortcut(QKeySequence(Qt::CTRL | Qt::ALT | Qt::Key_Z));
    undoStoreAction_->setShortcutContext(Qt::WindowShortcut);
    undoStoreAction_->setEnabled(false);
    addAction(undoStoreAction_);
    connect(undoStoreAction_, &QAction::triggered, this, &MainWindow::undoStore);
    undoStoreTimer_.setSingleShot(true);
    undoStoreTimer_.setInterval(60 * 1000);
    connect(&undoStoreTimer_, &QTimer::timeout, this, [this] {
        undoStoreAction_->setEnabled(false);
        undoStoreButton_->hide();
        keepFocusOnWhatShows();
    });
}

void MainWindow::placeUndoOffer() {
    if (!undoStoreButton_) return;
    undoStoreButton_->adjustSize();
    undoStoreButton_->move(levelStrip->x(), levelStrip->y() - undoStoreButton_->height() - 6);
    undoStoreButton_->raise();
}

void MainWindow::setStoreGuard(StoreGuard* guard) {
    storeGuard_ = guard;
    if (!guard) return;
    PreampConnection* c = &connection_;
    connect(c, &PreampConnection::readBackFinished, guard, &StoreGuard::profilesReadBack);
    connect(c, &PreampConnection::disconnected, guard, &StoreGuard::connectionLost);
    connect(guard, &StoreGuard::storeRefused, this, [this](const QString& why) {
        // An editor says it on its own status line; elsewhere a message says it.
        if (!openDialog_) QMessageBox::warning(this, tr("Not stored"), why);
    });
    connect(guard, &StoreGuard::storeAnswered, this, [this](bool stored, const Snapshot& before) {
        if (stored && !before.profilePath.isEmpty()) offerUndo(before);
    });
}

void MainWindow::offerUndo(const Snapshot& before) {
    undoSnapshot_ = before;
    undoStoreAction_->setEnabled(true);
    placeUndoOffer();
    undoStoreButton_->setVisible(plateView->isVisible());
    undoStoreTimer_.start();
}

void MainWindow::undoStore() {
    if (!undoStoreAction_->isEnabled() || undoSnapshot_.profilePath.isEmpty()) return;
    undoStoreTimer_.stop();
    undoStoreAction_->setEnabled(false);
    undoStoreButton_->hide();
    putBack(undoSnapshot_);
}

bool MainWindow::putBack(const Snapshot& snapshot) {
    if (!storeGuard_ || putBack_) return false;
    auto* step = new PutBack(session_, *storeGuard_, snapshot, this);
    if (!step->start()) {
        QMessageBox::warning(this, tr("Not stored"), step->refusal());
        step->deleteLater();
        return false;
    }
    putBack_ = step;
    connect(step, &PutBack::finished, this, [this, step](bool, const QString& verdict) {
        setStatusNote(verdict);
        if (libraryWindow_) libraryWindow_->tell(verdict);
        step->deleteLater();
    });
    return true;
}

// A store that the last run left unanswered is told once, at start.
void MainWindow::tellInterruptedStore() {
    if (!storeGuard_) return;
    const std::optional<InterruptedStore> note = storeGuard_->history().takeInterrupted();
    if (!note) return;
    const QString text =
        tr("The last store was interrupted: the preamp may hold what %1 sent to its %2 "
           "profile, or what it held before. What it held before is kept in the library's "
           "history (%3); Put Back there brings it back.")
            .arg(note->cause.text(), note->profile == 0 ? tr("factory") : tr("user"),
                 SnapshotTimeText(note->when));
    auto* box = new QMessageBox(QMessageBox::Information, tr("An unfinished store"), text,
                                QMessageBox::Close, this);
    box->setAttribute(Qt::WA_DeleteOnClose);
    box->open();
}

MainWindow::~MainWindow() {
    // The editor's closing steps run on the way out: the preamp goes back to the stored
    // values of its group.
    closeOpenDialog();
}

void MainWindow::followConnection() {
    PreampConnection* c = &connection_;
    connect(c, &PreampConnection::statusTextChanged, this, &MainWindow::setStatusText);
    connect(c, &PreampConnection::peakMixedText, peakMixedLabel, &QLabel::setText);
    connect(c, &PreampConnection::peakOutText, peakOutputLabel, &QLabel::setText);
    connect(c, &PreampConnection::peakProcText, peakProcessingLabel, &QLabel::setText);
    connect(c, &PreampConnection::peakMemoryText, peakMemoryLabel, &QLabel::setText);
    connect(c, &PreampConnection::batteryText, batteryLabel, &QLabel::setText);
    connect(c, &PreampConnection::statusNumber, this, &MainWindow::setStatusNumber);
    connect(c, &PreampConnection::established, this, [this] { connectedAt_.restart(); });
    connect(c, &PreampConnection::modelIdentified, this, &MainWindow::onModelIdentified);
    connect(c, &PreampConnection::profileSwitched, this, &MainWindow::onProfileSwitched);
    connect(c, &PreampConnection::readBackProgress, readBackBar, &ReadBackProgress::showProgress);
    connect(c, &PreampConnection::readBackFinished, this, &MainWindow::onReadBackFinished);
    connect(c, &PreampConnection::disconnected, this, &MainWindow::onDisconnected);
    connect(c, &PreampConnection::messageForUser, this,
            [this](const QString& title, const QString& text) {
                QMessageBox::information(this, title, text);
            });
}

void MainWindow::onModelIdentified(int model) {
    setUserProfileButtonVisible(false);
    if (model == 2)
        hitBoxMixOrCurve->setToolTip(tr("Click here to adjust Midrange Curve parameters"));
    else if (model == 3)
        hitBoxMixOrCurve->setToolTip(
            tr("Click here to adjust Bridge+Face/Microphone mix parameters."));
    // A screen reader hears which preamp answered with the socket, where the focus starts.
    hitBoxUSB->setAccessibleDescription(
        model != 0 ? tr("Connected: %1. Opens the menu: profiles, traffic, exit")
                         .arg(QString::fromStdString(session_.preampIdText).trimmed())
                   : tr("Opens the menu: profiles, traffic, exit"));
    if (model != 0) {
        // The blank plate, disabled, while the settings are read; disabled before it shows,
        // so that no part takes the focus only to be greyed out at once.
        showImage(1);
        setPictureEnabled(false);
        setPictureVisible(true);
    }
    setPictureEnabled(false);
}

void MainWindow::onProfileSwitched(int profile) {
    if (profile != 0) {
        setUserProfileButtonVisible(false);
        showImage(session_.modelImage);
        setPictureEnabled(true);
    } else {
        // The factory profile runs: nothing to edit, and the button offers the way back.
        closeOpenDialog();
        setPictureEnabled(false);
        showImage(1);
        setUserProfileButtonVisible(true);
    }
}

void MainWindow::onReadBackFinished() {
    if (putBack_) putBack_->readBackFinished();
    readBackBar->finish();
    setPictureEnabled(true);
    showImage(session_.modelImage);
    if (libraryWindow_) libraryWindow_->setConnected(true);
}

void MainWindow::onDisconnected() {
    if (putBack_) putBack_->connectionLost();
    // What the last store replaced cannot be put back without a preamp.
    undoStoreTimer_.stop();
    undoStoreAction_->setEnabled(false);
    undoStoreButton_->hide();
    closeOpenDialog();
    infoFrame->hide();
    hitBoxUSB->setAccessibleDescription(tr("Opens the menu: profiles, traffic, exit"));
    setPictureVisible(false);
    // It lies over the USB socket: without the plate it would stand alone on the wood,
    // offering a switch that no preamp can hear.
    setUserProfileButtonVisible(false);
    // A profile being tried ends with the connection: nothing was stored.
    if (libraryWindow_) libraryWindow_->setConnected(false);
}

void MainWindow::buildControls() {
    // Created from the bottom of the stacking order to the top: a later sibling covers an
    // earlier one, so the plate hides the notice, the status and the driver button.
    pleaseConnectLabel = new QLabel(QStringLiteral("Please connect a preamp"), this);
    pleaseConnectLabel->setObjectName(QStringLiteral("lblPleaseConnect"));
    QFont notice = pleaseConnectLabel->font();
    notice.setBold(true);
    notice.setPointSize(18);
    // 18 point is the notice's size; a font wider than the label's box shrinks until the
    // whole notice shows.
    if (QFontMetrics(notice).horizontalAdvance(pleaseConnectLabel->text()) > 297)
        notice =
            fittingFont(notice, QFontInfo(notice).pixelSize(), 297, {pleaseConnectLabel->text()});
    pleaseConnectLabel->setFont(notice);
    pleaseConnectLabel->setAlignment(Qt::AlignCenter);
    pleaseConnectLabel->resize(297, 29);
    pleaseConnectLabel->setStyleSheet(QStringLiteral("color: %1;").arg(kNoticeInk.name()));
    liftOffWood(pleaseConnectLabel);

    statusLabel = new QLabel(QStringLiteral("Scanning... (not connected)"), this);
    statusLabel->setObjectName(QStringLiteral("statusLabel"));
    statusLabel->setProperty("Index", 0);
    statusLabel->move(296, 80);
    QFont status = statusLabel->font();
    status.setBold(true);
    statusLabel->setFont(status);
    statusLabel->setStyleSheet(QStringLiteral("color: %1;").arg(kNoticeInk.name()));
    statusLabel->adjustSize();
    liftOffWood(statusLabel);

    statusNoteLabel = new QLabel(this);
    statusNoteLabel->setObjectName(QStringLiteral("lblStatusNote"));
    statusNoteLabel->setWordWrap(true);
    statusNoteLabel->setGeometry(296, 80 + statusLabel->height() + 4, ClientWidth - 296 - 16, 0);
    statusNoteLabel->setStyleSheet(QStringLiteral("color: %1;").arg(kNoticeInk.name()));
    statusNoteLabel->hide();
    liftOffWood(statusNoteLabel);

    // Shown once main() says how to start a simulated preamp; the plate, created later,
    // covers it like the rest of the waiting window.
    demoOfferLabel = new QLabel(this);
    demoOfferLabel->setObjectName(QStringLiteral("lblDemoOffer"));
    demoOfferLabel->setText(
        tr("No preamp at hand? <a href=\"demo\" style=\"color: %1;\">Try without a preamp</a>")
            .arg(kNoticeInk.name()));
    demoOfferLabel->setTextFormat(Qt::RichText);
    demoOfferLabel->setTextInteractionFlags(Qt::LinksAccessibleByMouse |
                                            Qt::LinksAccessibleByKeyboard);
    demoOfferLabel->setFocusPolicy(Qt::StrongFocus);
    new mainwindow::FollowLinkByKey(demoOfferLabel, QStringLiteral("demo"));
    demoOfferLabel->setAccessibleName(tr("Try without a preamp"));
    demoOfferLabel->setAccessibleDescription(
        tr("Starts a simulated preamp, so that every window can be tried without hardware"));
    demoOfferLabel->setStyleSheet(QStringLiteral("color: %1;").arg(kNoticeInk.name()));
    demoOfferLabel->adjustSize();
    demoOfferLabel->hide();
    liftOffWood(demoOfferLabel);
    connect(demoOfferLabel, &QLabel::linkActivated, this, [this] {
        if (demoStarter_ && demoStarter_()) {
            demoStarter_ = nullptr; // one simulated preamp is enough
            demoOfferLabel->hide();
            keepFocusOnWhatShows();
        }
    });

    driverButton = new QPushButton(QStringLiteral("Install/Update USB Driver"), this);
    driverButton->setObjectName(QStringLiteral("driverButton"));
    // As rich text the tip wraps to a few lines; as plain text it is one line wider than
    // the window.
    driverButton->setToolTip(
        QStringLiteral("<p>%1</p>")
            .arg(QStringLiteral(
                     "We use the generic driver which is built into Windows but it will not be "
                     "used unless "
                     "it is specified, ignore warnings (if any)... (Don't click if driver already "
                     "installed).")
                     .toHtmlEscaped()));
    driverButton->setFixedSize(193, 17);
    driverButton->setFont(fittingFont(driverButton->font(), 12, 193 - 12, {driverButton->text()}));
    driverButton->setStyleSheet(QString::fromLatin1(kButtonStyle));
    connect(driverButton, &QPushButton::clicked, this, [this] {
        if (driverInstaller_) driverInstaller_();
    });

    plateView = new mainwindow::PictureBox(this);
    plateView->setObjectName(QStringLiteral("plateView"));
    plateView->setGeometry(0, 0, 694, 706);
    shownImage_ = 1;
    plateView->picture = [this]() -> const QPixmap& { return image(shownImage_); };
    plateView->hide();
    plateView->onMouseMove = [this] {
        if (infoFrame->isVisible()) infoFrame->hide();
    };

    struct BoxRow {
        mainwindow::HitBox** box;
        const char* name;
        QRect rect;
        const char* toolTip;
        QString accessibleName;
        QString description;
        mainwindow::HitBox::Outline outline;
    };
    using Outline = mainwindow::HitBox::Outline;
    // In the order Tab visits them: the socket at the top, the row of knobs (and the LED
    // among them) from left to right, the sliders below.
    const BoxRow boxes[] = {
        {&hitBoxUSB, "hitBoxUSB", PlateLayout::Usb, "Click here for a popup menu", tr("USB socket"),
         tr("Opens the menu: profiles, traffic, exit"), Outline::Box},
        {&hitBoxMixB_F, "hitBoxMixB_F", PlateLayout::MixB_F,
         "Click here to adjust Bridge/Face Mix parameters", tr("Bridge/Face mix"),
         tr("Opens the Bridge/Face mix editor"), Outline::Round},
        {&hitBoxLED, "hitBoxLED", PlateLayout::Led, "Hover here to see Information",
         tr("Status light"), tr("Peak levels and battery"), Outline::Round},
        {&hitBoxVolume, "hitBoxVolume", PlateLayout::Volume,
         "Click here to adjust Volume Control parameters.", tr("Volume"),
         tr("Opens the Volume editor"), Outline::Round},
        {&hitBoxMixOrCurve, "hitBoxMixOrCurve", PlateLayout::MixOrCurve,
         "Click here to adjust <THIS> parameters", tr("Midrange curve"),
         tr("Opens the Midrange curve editor"), Outline::Round},
        {&hitBoxTone, "hitBoxTone", PlateLayout::Tone,
         "Click here to adjust Tone Control parameters", tr("Tone"), tr("Opens the Tone editor"),
         Outline::Box},
    };
    for (const BoxRow& row : boxes) {
        auto* box = new mainwindow::HitBox(plateView);
        box->setObjectName(QString::fromLatin1(row.name));
        box->setGeometry(row.rect);
        box->setToolTip(QString::fromLatin1(row.toolTip));
        box->setAccessibleName(row.accessibleName);
        box->setAccessibleDescription(row.description);
        box->setOutline(row.outline);
        *row.box = box;
        if (box != hitBoxLED) { // the LED only shows; a click on it does nothing
            box->onClick = [this, box](const QPoint& at) { onHitBoxClicked(box, at); };
            box->setClickable(true);
        }
    }
    hitBoxUSB->setOpensMenu(true);
    hitBoxLED->onMouseMove = [this] {
        if (infoFrame->isHidden()) infoFrame->show();
    };
    // With the keyboard the LED shows its information while it has the focus.
    // A screen reader hears the numbers with it: its description holds them, brought up to
    // date as the focus comes (before the reader asks for it).
    hitBoxLED->onFocusChange = [this](bool focused) {
        hitBoxLED->setAccessibleDescription(
            focused ? tr("Peak levels and battery: %1").arg(levelStrip->allSpoken())
                    : tr("Peak levels and battery"));
        infoFrame->setVisible(focused);
    };

    // The live status in sight on the wood below the plate, beside the information frame.
    levelStrip = new LevelStrip(plateView);
    levelStrip->setGeometry(PlateLayout::StatusStrip);

    infoFrame = new QGroupBox(QStringLiteral("Information"), this);
    infoFrame->setObjectName(QStringLiteral("FrameInfo"));
    infoFrame->setGeometry(555, 620, 137, 81);
    infoFrame->setStyleSheet(QStringLiteral(
        "QGroupBox#FrameInfo { background-color: rgba(22, 22, 24, 235);"
        " border: 1px solid #c49650; border-radius: 5px; margin-top: 0px; padding-top: 0px;"
        " color: #c49650; font-weight: bold; }"
        "QGroupBox#FrameInfo::title { subcontrol-origin: padding; subcontrol-position: top left;"
        " left: 7px; top: 1px; }"
        "QGroupBox#FrameInfo QLabel { color: #ece6d6; background: transparent; }"));
    const QStringList frameTexts = {QStringLiteral("Mixed Peak: -(infinity)dB"),
                                    QStringLiteral("Output Peak: -(infinity)dB")};
    const QFont frameFont = fittingFont(infoFrame->font(), 11, 137 - 8 - 3, frameTexts);
    QFont titleFont = frameFont;
    titleFont.setBold(true);
    infoFrame->setFont(titleFont);
    struct LabelRow {
        QLabel** label;
        const char* name;
        const char* text;
        int y;
        bool visible;
    };
    const LabelRow labels[] = {
        {&peakMixedLabel, "lblPeakMixed", "Mixed Peak: -(infinity)dB", 16, true},
        {&peakOutputLabel, "lblPeakOut", "Output Peak: -(infinity)dB", 32, true},
        {&batteryLabel, "lblBattery", "Batttery: nV", 56, true},
        // Kept up to date for a later look, never shown: the frame has no room for them.
        {&peakProcessingLabel, "lblPeakProc", "Audio Processing Peak Usage: x%", 40, false},
        {&peakMemoryLabel, "lblPeakMemory", "Audio Memory Block Peak: n", 40, false},
    };
    for (const LabelRow& row : labels) {
        auto* label = new QLabel(QString::fromLatin1(row.text), infoFrame);
        label->setObjectName(QString::fromLatin1(row.name));
        label->setFont(frameFont);
        label->setGeometry(8, row.y, 137 - 8 - 2, QFontMetrics(frameFont).height() + 1);
        label->setVisible(row.visible);
        *row.label = label;
    }
    infoFrame->hide();
    new mainwindow::QuietWhileHidden(infoFrame);

    userProfileButton = new mainwindow::WrappingButton(
        QStringLiteral("Switch back to user profile please (Click\u00A0Here)"), this);
    userProfileButton->setObjectName(QStringLiteral("cmdUserProfile"));
    userProfileButton->resize(107, 78);
    userProfileButton->setStyleSheet(QString::fromLatin1(kButtonStyle));
    userProfileButton->hide();

    // Tab follows the screen: the profile button (over the socket, when it shows), then
    // the parts of the plate from the top down and from left to right.
    QWidget* previous = userProfileButton;
    for (const BoxRow& row : boxes) {
        QWidget::setTabOrder(previous, *row.box);
        previous = *row.box;
    }
    QWidget::setTabOrder(previous, levelStrip->mixed());
}

void MainWindow::buildPopupMenu() {
    popupMenu_ = new QMenu(this);
    popupMenu_->setObjectName(QStringLiteral("mnu_hidden"));
    // A screen reader names the menu it is in and speaks each item's shortcut.
    MakeMenuAccessible(popupMenu_, hitBoxUSB);
    popupMenu_->setAccessibleName(tr("USB socket"));
    hitBoxUSB->setMenu(popupMenu_);
    auto item = [this](QAction*& action, const char* name, const char* caption) {
        action = popupMenu_->addAction(QString::fromUtf8(caption));
        action->setObjectName(QString::fromLatin1(name));
    };
    item(loadProfileAction, "mnu_load_profile", "Load Profile");
    item(saveProfileAction, "mnu_Save_profile", "Save Profile");
    popupMenu_->addSeparator()->setObjectName(QStringLiteral("mnu_sep3"));
    item(loadFactoryAction, "mnu_load_factory2", "Load Factory Profile");
    item(saveFactoryAction, "mnu_save_factory", "Save Factory Profile");
    item(libraryAction, "mnu_library", "Profile Library…");
    libraryAction->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_L));
    libraryAction->setShortcutContext(Qt::WindowShortcut);
    addAction(libraryAction); // Ctrl+L works on the window, not only in the menu
    connect(libraryAction, &QAction::triggered, this, &MainWindow::showLibrary);
    popupMenu_->addSeparator()->setObjectName(QStringLiteral("mnu_sep_3"));
    item(exitAction, "mnu_exit_program", "Exit Program");
    popupMenu_->addSeparator()->setObjectName(QStringLiteral("mnu_sep_traffic"));
    item(trafficAction, "mnu_traffic", "Show Traffic…");
    trafficAction->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_T));
    trafficAction->setShortcutContext(Qt::WindowShortcut);
    addAction(trafficAction); // Ctrl+T works on the window, not only in the menu
    connect(trafficAction, &QAction::triggered, this, &MainWindow::showTrafficView);

    // The keys that open a context menu open the socket's menu, wherever the focus is on
    // the window: the menu is the window's only one.
    auto* usbMenuKeys = new QAction(this);
    usbMenuKeys->setObjectName(QStringLiteral("actUsbMenu"));
    usbMenuKeys->setShortcuts({QKeySequence(Qt::Key_Menu), QKeySequence(Qt::SHIFT | Qt::Key_F10)});
    usbMenuKeys->setShortcutContext(Qt::WindowShortcut);
    addAction(usbMenuKeys);
    connect(usbMenuKeys, &QAction::triggered, this, [this] {
        // Only while a click on the socket would open it: a ready plate, the socket not
        // covered by the profile button.
        if (!hitBoxUSB->isVisibleTo(this) || !hitBoxUSB->isEnabled() ||
            userProfileButton->isVisibleTo(this))
            return;
        hitBoxUSB->setFocus(Qt::ShortcutFocusReason);
        hitBoxUSB->click();
    });
    // Ctrl+I says both levels and the battery to a screen reader, which hears them only
    // when asked: read out as they move, they would drown everything else.
    auto* sayLevels = new QAction(this);
    sayLevels->setObjectName(QStringLiteral("actSayLevels"));
    sayLevels->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_I));
    sayLevels->setShortcutContext(Qt::WindowShortcut);
    addAction(sayLevels);
    connect(sayLevels, &QAction::triggered, this, [this] {
        if (plateView->isVisible()) levelStrip->sayAll();
    });
    popupMenu_->addSeparator()->setObjectName(QStringLiteral("mnu_sep_about"));
    aboutAction = popupMenu_->addAction(tr("About Harlowe Digital Preamp Manager…"));
    aboutAction->setObjectName(QStringLiteral("mnu_about"));
    aboutAction->setMenuRole(QAction::AboutRole);
    connect(aboutAction, &QAction::triggered, this, &MainWindow::showAbout);
    connect(exitAction, &QAction::triggered, this, [this] {
        // Nothing to save or to tell the preamp: the program simply ends.
        close();
        QCoreApplication::exit(0);
    });
}

void MainWindow::startUp() {
    // A log file left by an earlier version of the program is removed; only ever in the
    // program's own folder.
    if (!configDir_.isEmpty()) {
        const QString log = QDir(configDir_).filePath(QStringLiteral("logthis.txt"));
        if (QFileInfo(log).isFile()) QFile::remove(log);
    }

    // Factory mode: the marker file keeps "Save Factory Profile" in the popup menu.
    session_.factoryMode = !configDir_.isEmpty() &&
                           QFileInfo::exists(QDir(configDir_).filePath(QStringLiteral("wyrm.flg")));
    saveFactoryAction->setVisible(session_.factoryMode);

    connection_.setEnabled(false);

    // The window is exactly as wide as the picture, and as high. A toolkit that sizes the
    // outer frame has to work the client area out from the frame's measurements (width:
    // frame width less client width plus the picture's; height: half the frame's extra
    // height plus the picture's plus two pixels, which leaves the client area about the
    // picture's height). Qt sizes the client area itself and leaves the frame to the
    // window manager, whose size the program cannot know before the window is shown; so
    // the client area is made the picture's size, 694 by 706, and the whole plate shows,
    // the information frame at its bottom right included.
    // On a screen too small for it (a laptop's 768 lines, or 1080 lines at 150 %) the
    // plate is drawn smaller, so that the whole window and its frame fit.
    const double scale = plateScaleFor(screen()->availableGeometry().size());
    if (scale != plateScale_ ||
        !qFuzzyCompare(pictures_->devicePixelRatio(), devicePixelRatioF() * scale)) {
        plateScale_ = scale;
        drawArtwork();
    }
    layoutPlate();

    // The popup menu is never a menu bar: the window has none.
    show();
    keepFocusOnWhatShows();
    tellInterruptedStore();

    connection_.setEnabled(true);
}

// The notice is centred on x = 350 and, vertically, on the middle of the window; the
// driver button sits 32 pixels below the notice's top, on the same centre line. Where the
// window's height is measured with its frame elsewhere, here the client area is the
// window: the frame belongs to the window manager and has no size the program can rely
// on before the window is shown.
void MainWindow::placeNotice() {
    const int top = height() / 2 - pleaseConnectLabel->height() / 2;
    const int centre = onPlate(QPoint(350, 0)).x();
    pleaseConnectLabel->move(centre - pleaseConnectLabel->width() / 2, top);
    driverButton->move(centre - driverButton->width() / 2, top + 32);
}

double MainWindow::plateScaleFor(const QSize& available) {
    // Room for the window manager's title bar and borders, which the program cannot
    // measure before the window shows.
    constexpr int kFrameHeight = 40;
    constexpr int kFrameWidth = 16;
    const double k = std::min({1.0, double(available.height() - kFrameHeight) / ClientHeight,
                               double(available.width() - kFrameWidth) / ClientWidth});
    // Whole hundredths keep the picture's pixels from shimmering; never below half size.
    return std::max(0.5, std::floor(k * 100) / 100);
}

QRect MainWindow::onPlate(const QRect& r) const {
    const auto at = [this](int v) { return int(std::lround(v * plateScale_)); };
    return QRect(QPoint(at(r.left()), at(r.top())), QPoint(at(r.right() + 1), at(r.bottom() + 1)))
        .adjusted(0, 0, -1, -1);
}

QPoint MainWindow::onPlate(QPoint p) const {
    return {int(std::lround(p.x() * plateScale_)), int(std::lround(p.y() * plateScale_))};
}

void MainWindow::layoutPlate() {
    const QRect all = onPlate(QRect(0, 0, ClientWidth, ClientHeight));
    setFixedSize(all.size());
    plateView->setGeometry(all);
    for (auto [box, rect] :
         {std::pair{hitBoxMixB_F, PlateLayout::MixB_F},
          std::pair{hitBoxVolume, PlateLayout::Volume},
          std::pair{hitBoxMixOrCurve, PlateLayout::MixOrCurve},
          std::pair{hitBoxLED, PlateLayout::Led}, std::pair{hitBoxUSB, PlateLayout::Usb},
          std::pair{hitBoxTone, PlateLayout::Tone}})
        box->setGeometry(onPlate(rect));
    userProfileButton->setGeometry(hitBoxUSB->geometry().translated(plateView->pos()));
    // The information frame keeps its size in the bottom right corner; the meters take
    // the wood left of it, and at least the height their font needs.
    infoFrame->move(all.width() - infoFrame->width() - 2, all.height() - infoFrame->height() - 5);
    const QRect strip = onPlate(PlateLayout::StatusStrip);
    const int stripHeight = std::max(strip.height(), levelStrip->sizeHint().height());
    levelStrip->setGeometry(strip.left(), all.height() - stripHeight - 4,
                            infoFrame->x() - 6 - strip.left(), stripHeight);
    statusLabel->move(onPlate(QPoint(296, 80)));
    statusNoteLabel->setGeometry(statusLabel->x(), statusLabel->y() + statusLabel->height() + 4,
                                 all.width() - statusLabel->x() - 16, statusNoteLabel->height());
    placeUndoOffer();
    const QRect bar = onPlate(QRect(197, 330, 300, 26));
    readBackBar->setGeometry(bar.x(), bar.y(), bar.width(), 26); // its text keeps its room
    placeNotice();
}

void MainWindow::drawArtwork() {
    // Drawn at the screen's own pixels (and the plate's scale), then shown at the
    // window's size.
    pictures_.reset(); // its thread ends first: two drawings at once only slow both
    pictures_ = std::make_unique<Artwork::PictureSet>(
        devicePixelRatioF() * plateScale_,
        QStandardPaths::writableLocation(QStandardPaths::CacheLocation));
    images = {};
    if (plateView) plateView->update();
}

const QPixmap& MainWindow::image(int index) const {
    QPixmap& pixmap = images.at(static_cast<size_t>(index));
    if (pixmap.isNull()) {
        QImage picture = pictures_->picture(index);
        picture.setDevicePixelRatio(pictures_->devicePixelRatio() / plateScale_);
        pixmap = QPixmap::fromImage(picture);
    }
    return pixmap;
}

void MainWindow::paintEvent(QPaintEvent*) {
    // On a screen of another pixel ratio (the window moved, or the scale changed) the
    // artwork is drawn again for it before it shows.
    if (!qFuzzyCompare(pictures_->devicePixelRatio(), devicePixelRatioF() * plateScale_))
        drawArtwork();
    QPainter p(this);
    p.drawPixmap(0, 0, image(0));
    // The window stands: the plates the read-back will need are drawn from now on.
    pictures_->drawPlates();
}

void MainWindow::onHitBoxClicked(mainwindow::HitBox* box, const QPoint& globalPos) {
    // A click must never end the program: whatever the handler meets stays here.
    try {
        if (box == hitBoxMixB_F) {
            session_.micMixMode = false;
            openDialog(EditorKind::Mix);
        } else if (box == hitBoxVolume) {
            openDialog(EditorKind::Volume);
        } else if (box == hitBoxMixOrCurve) {
            if (session_.modelImage == 3) {
                session_.micMixMode = true;
                openDialog(EditorKind::Mix);
            } else {
                openDialog(EditorKind::Curve);
            }
        } else if (box == hitBoxTone) {
            openDialog(EditorKind::Tone);
        } else if (box == hitBoxUSB) {
            popupMenu_->popup(globalPos);
        }
    } catch (const std::exception& e) {
        qWarning("hit box: %s", e.what());
    }
}

void MainWindow::setDialogFactory(DialogFactory factory) {
    dialogFactory_ = std::move(factory);
}

void MainWindow::setDriverInstaller(std::function<void()> install) {
    driverInstaller_ = std::move(install);
}

void MainWindow::setStatusNote(const QString& note) {
    statusNoteLabel->setText(note);
    statusNoteLabel->resize(statusNoteLabel->width(),
                            statusNoteLabel->heightForWidth(statusNoteLabel->width()));
    statusNoteLabel->setVisible(!note.isEmpty());
    placeDemoOffer();
}

void MainWindow::setDemoStarter(std::function<bool()> start) {
    demoStarter_ = std::move(start);
    demoOfferLabel->setVisible(demoStarter_ && !plateView->isVisible());
    placeDemoOffer();
    // The offer stands above the driver button: now that it shows, it is the first part.
    if (demoOfferLabel->isVisibleTo(this) && focusWidget() == driverButton)
        demoOfferLabel->setFocus(Qt::OtherFocusReason);
    keepFocusOnWhatShows();
}

// Under the link status, and under the note when one shows.
void MainWindow::placeDemoOffer() {
    const QWidget* above = statusNoteLabel->isHidden() ? static_cast<QWidget*>(statusLabel)
                                                       : static_cast<QWidget*>(statusNoteLabel);
    const int top = statusNoteLabel->isHidden() ? statusLabel->y() + statusLabel->height()
                                                : statusNoteLabel->geometry().bottom() + 1;
    demoOfferLabel->move(above->x(), top + 6);
}

QString MainWindow::aboutText() const {
    const QString version = QCoreApplication::applicationVersion();
    const QDir programDir(QCoreApplication::applicationDirPath());
    const QString docs = QDir::cleanPath(
        programDir.absoluteFilePath(QStringLiteral("../share/doc/harlowe-preamp-manager")));
    QStringList files;
    const auto row = [&files](const QString& what, const QString& where) {
        files << QStringLiteral("<tr><td>%1</td><td><tt>%2</tt></td></tr>")
                     .arg(what.toHtmlEscaped(), QDir::toNativeSeparators(where).toHtmlEscaped());
    };
    row(tr("Program:"), QCoreApplication::applicationFilePath());
    if (!configDir_.isEmpty()) row(tr("Settings:"), configDir_);
    row(tr("Driver folder:"), DriverFolder());
    if (QFileInfo(docs).isDir()) row(tr("Licence and changes:"), docs);
    return QStringLiteral("<h3>%1</h3><p>%2</p><p>%3</p><p>%4</p><table>%5</table>")
        .arg(tr("Harlowe Digital Preamp Manager").toHtmlEscaped(),
             (version.isEmpty() ? tr("Version unknown") : tr("Version %1").arg(version))
                 .toHtmlEscaped(),
             tr("Finds the Harlowe digital preamp on its USB serial port and edits its "
                "profiles.")
                 .toHtmlEscaped(),
             tr("Copyright 2026 The Harlowe Digital Preamp Manager developers. Free software "
                "under the GNU General Public License, version 3 or (at your option) any later "
                "version; it comes with ABSOLUTELY NO WARRANTY.")
                 .toHtmlEscaped(),
             files.join(QString()));
}

void MainWindow::showAbout() {
    if (!aboutBox_) {
        aboutBox_ = new QMessageBox(this);
        aboutBox_->setObjectName(QStringLiteral("aboutBox"));
        aboutBox_->setAttribute(Qt::WA_DeleteOnClose);
        aboutBox_->setWindowTitle(tr("About Harlowe Digital Preamp Manager"));
        aboutBox_->setTextFormat(Qt::RichText);
        aboutBox_->setText(aboutText());
        aboutBox_->setStandardButtons(QMessageBox::Close);
        // The installed icon (the menu entry's), where the window has none of its own.
        QIcon icon = windowIcon();
        if (icon.isNull()) icon = QIcon::fromTheme(QStringLiteral("harlowe-preamp-manager"));
        if (!icon.isNull()) aboutBox_->setIconPixmap(icon.pixmap(64, 64));
    }
    // Window-modal without a nested event loop, like the editors.
    aboutBox_->open();
}

QString MainWindow::statusNote() const {
    return statusNoteLabel->text();
}

void MainWindow::openDialog(EditorKind kind) {
    if (openDialog_ || !dialogFactory_) return; // one editor at a time
    // An editor shows the stored user profile; a profile being tried in the library plays
    // something else, so the trial ends first (the library window says so).
    if (libraryWindow_) libraryWindow_->endTrialForEditor();
    std::unique_ptr<QDialog> made = dialogFactory_(kind, this);
    if (!made) return;
    QDialog* dialog = made.release(); // from here on owned by this window (its parent)
    if (dialog->parent() != this) dialog->setParent(this, dialog->windowFlags());
    openDialog_ = dialog;
    // Whoever opened the editor (a part of the plate, by key or click) has the focus back
    // when it closes, so that a keyboard user goes on where they were.
    QPointer<QWidget> opener = QApplication::focusWidget();
    if (opener && opener->window() != this) opener = nullptr;
    // Window-modal and without a nested event loop: the link and the message routing go
    // on as usual while the editor is open, and the plate takes no clicks meanwhile.
    connect(dialog, &QDialog::finished, this, [this, dialog, opener] {
        if (openDialog_ == dialog) openDialog_ = nullptr;
        dialog->deleteLater();
        if (opener && opener->isEnabled() && opener->isVisibleTo(this))
            opener->setFocus(Qt::OtherFocusReason);
    });
    dialog->open();
}

void MainWindow::closeOpenDialog() {
    // The editor's closing steps run on the way out, whoever closes it.
    if (QDialog* dialog = openDialog_) dialog->close();
    openDialog_ = nullptr;
}

QString MainWindow::statusText() const {
    return statusText_;
}

void MainWindow::setStatusText(const QString& t) {
    statusText_ = t;
    // While the scan runs the text changes every 33 ms, faster than anyone can read it;
    // the label follows at most four times a second, which spares most of the window's
    // drawing while nothing is plugged in. The newest text always ends up shown.
    constexpr qint64 kShowEveryMs = 250;
    if (statusShown_.isValid() && statusShown_.elapsed() < kShowEveryMs) {
        if (!statusTimer_.isActive())
            statusTimer_.start(int(kShowEveryMs - statusShown_.elapsed()));
        return;
    }
    showStatusText();
}

void MainWindow::showStatusText() {
    statusTimer_.stop();
    if (statusLabel->text() != statusText_) {
        statusLabel->setText(statusText_);
        statusLabel->adjustSize();
    }
    statusShown_.restart();
}

void MainWindow::setStatusNumber(StatusField field, double value) {
    switch (field) {
    case StatusField::MixedPeak:
        levelStrip->setMixedPeak(value);
        break;
    case StatusField::OutputPeak:
        levelStrip->setOutputPeak(value);
        break;
    case StatusField::Battery: {
        // The profile holds two sets of battery marks; the split between them is read
        // as the voltage that tells the two kinds of battery apart by how high they
        // stand when fresh, so the highest voltage of the connection chooses the set.
        batteryHigh_ = std::max(batteryHigh_, value);
        const auto& profile =
            session().profiles[session().activeProfile <= 1 ? session().activeProfile : 1];
        if (profile) {
            const PreampSettings& rec = profile->settings();
            const size_t set = rec.battSplit > 0 && batteryHigh_ < rec.battSplit ? 1 : 0;
            levelStrip->setBatteryMarks(rec.battDead[set], rec.battLow[set], rec.battMax[set]);
        }
        levelStrip->setBattery(value);
        break;
    }
    default:
        break; // processor and memory peaks stay in the (hidden) labels
    }
}

void MainWindow::showImage(int imageIndex) {
    if (imageIndex < 0 || imageIndex >= static_cast<int>(images.size())) return;
    shownImage_ = imageIndex;
    // The right knob is the midrange curve on the two-way plate and the microphone mix
    // on the three-way one.
    if (imageIndex == 2 || imageIndex == 3) {
        const QString name =
            imageIndex == 3 ? tr("Bridge+Face/Microphone mix") : tr("Midrange curve");
        hitBoxMixOrCurve->setAccessibleName(name);
        hitBoxMixOrCurve->setAccessibleDescription(tr("Opens the %1 editor").arg(name));
    }
    plateView->update();
}

TrafficView* MainWindow::trafficView() const {
    return trafficView_.data();
}

void MainWindow::showLibrary() {
    if (!libraryWindow_) {
        libraryWindow_ = new LibraryWindow(session_, ProfileLibrary::defaultFolder(), this);
        libraryWindow_->setAttribute(Qt::WA_DeleteOnClose);
        if (storeGuard_)
            libraryWindow_->setPutBack([this](const Snapshot& s) { return putBack(s); });
        // Connected once the profiles have been read back.
        libraryWindow_->setConnected(session_.profiles[1] && !session_.readBackPending &&
                                     plateView->isVisible());
    }
    libraryWindow_->show();
    libraryWindow_->raise();
    libraryWindow_->activateWindow();
}

LibraryWindow* MainWindow::libraryWindow() const {
    return libraryWindow_;
}

void MainWindow::showTrafficView() {
    if (!trafficView_) {
        trafficView_ = new TrafficView(
            session_.traffic,
            [this]() -> int64_t { return connectedAt_.isValid() ? connectedAt_.elapsed() : 0; },
            this);
        trafficView_->setAttribute(Qt::WA_DeleteOnClose);
    }
    trafficView_->show();
    trafficView_->raise();
    trafficView_->activateWindow();
}

void MainWindow::setPictureVisible(bool visible) {
    if (!visible) {
        readBackBar->finish();
        batteryHigh_ = 0; // the next preamp may run on another kind of battery
    }
    plateView->setVisible(visible);
    // The plate covers the notice and the driver button; covered, they leave the window
    // altogether, so that no key reaches the driver installation while a preamp is there.
    pleaseConnectLabel->setVisible(!visible);
    driverButton->setVisible(!visible);
    // Covered by the plate, the demo offer leaves the focus chain too.
    demoOfferLabel->setVisible(!visible && demoStarter_);
    keepFocusOnWhatShows();
}
void MainWindow::setPictureEnabled(bool enabled) {
    plateView->setEnabled(enabled);
    keepFocusOnWhatShows();
}
void MainWindow::setUserProfileButtonVisible(bool visible) {
    userProfileButton->setVisible(visible);
    // The button covers the socket: the socket cannot be clicked, nor reached by Tab.
    hitBoxUSB->setFocusPolicy(visible ? Qt::NoFocus : Qt::StrongFocus);
    keepFocusOnWhatShows();
}

void MainWindow::keepFocusOnWhatShows() {
    // Qt moves the focus off a widget that hides only while its window is active; a
    // window not yet active keeps a hidden widget as its focus, and a screen reader
    // names that widget when the window comes up. Here, whatever the window's state,
    // the focus goes to the first part of what shows: the socket (or the button over
    // it) on the plate, else the demo offer or the driver button.
    const auto usable = [this](const QWidget* w) {
        return w && w != this && w->isVisibleTo(this) && w->isEnabled() &&
               (w->focusPolicy() & Qt::TabFocus);
    };
    QWidget* current = focusWidget();
    if (usable(current)) return;
    QWidget* first = nullptr;
    if (plateView->isVisibleTo(this))
        first = userProfileButton->isVisibleTo(this) ? static_cast<QWidget*>(userProfileButton)
                                                     : static_cast<QWidget*>(hitBoxUSB);
    else
        first = demoOfferLabel->isVisibleTo(this) ? static_cast<QWidget*>(demoOfferLabel)
                                                  : static_cast<QWidget*>(driverButton);
    if (usable(first))
        first->setFocus(Qt::OtherFocusReason);
    else if (current && current != this)
        current->clearFocus(); // nothing to take it yet: at least no hidden widget holds it
}

} // namespace hpm
