// SPDX-FileCopyrightText: 2026 The Harlowe Digital Preamp Manager developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "Form1.h"

#include "Artwork.h"
#include "ProfileCommands.h"
#include "ReadbackProgress.h"
#include "RtComm.h"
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
#include <QLabel>
#include <QMenu>
#include <QMessageBox>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <QStyleOptionButton>
#include <QStylePainter>
#include <exception>

namespace hpm {

namespace form1 {

// The picture of the control plate. Mouse tracking is on so that a move anywhere over
// the plate (outside the LED) reaches it and can hide the information frame.
class PictureBox : public QWidget {
public:
    explicit PictureBox(QWidget* parent) : QWidget(parent) { setMouseTracking(true); }

    void setPixmap(const QPixmap& pixmap) {
        pixmap_ = pixmap;
        update();
    }
    std::function<void()> onMouseMove;

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter p(this);
        p.drawPixmap(0, 0, pixmap_);
    }
    void mouseMoveEvent(QMouseEvent*) override {
        if (onMouseMove) onMouseMove();
    }

private:
    QPixmap pixmap_;
};

// An invisible area of the plate that reacts to the mouse. A box without a move handler
// lets moves fall through to the plate underneath.
class HitBox : public QWidget {
public:
    explicit HitBox(QWidget* parent) : QWidget(parent) {
        setMouseTracking(true); // moves must reach the box to fall through to the plate
    }

    // A hand over what can be clicked, while it can be clicked.
    void setClickable(bool clickable) {
        clickable_ = clickable;
        updateCursor();
    }

    std::function<void(const QPoint& globalPos)> onClick;
    std::function<void()> onMouseMove;

protected:
    bool event(QEvent* e) override {
        // A disabled plate is still being filled in: it offers nothing, not even a hint.
        if (e->type() == QEvent::ToolTip && !isEnabled()) return true;
        if (e->type() == QEvent::EnabledChange) updateCursor();
        return QWidget::event(e);
    }
    void mousePressEvent(QMouseEvent* e) override {
        pressed_ = e->button() == Qt::LeftButton;
        e->accept();
    }
    void mouseReleaseEvent(QMouseEvent* e) override {
        const bool click =
            pressed_ && e->button() == Qt::LeftButton && rect().contains(e->position().toPoint());
        pressed_ = false;
        e->accept();
        if (click && onClick) onClick(e->globalPosition().toPoint());
    }
    void mouseMoveEvent(QMouseEvent* e) override {
        if (onMouseMove) {
            onMouseMove();
            e->accept();
        } else {
            e->ignore();
        }
    }

private:
    void updateCursor() {
        setCursor(clickable_ && isEnabled() ? Qt::PointingHandCursor : Qt::ArrowCursor);
    }

    bool pressed_ = false;
    bool clickable_ = false;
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

} // namespace form1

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
    for (; pixels > 6; --pixels) {
        font.setPixelSize(pixels);
        const QFontMetrics fm(font);
        bool fits = true;
        for (const QString& t : texts)
            fits = fits && fm.horizontalAdvance(t) <= width;
        if (fits) break;
    }
    return font;
}

} // namespace

Form1::Form1(PreampConnection& connection, QString configDir, QWidget* parent)
    : QWidget(parent), connection_(connection), session_(connection.session()),
      configDir_(std::move(configDir)) {
    setWindowTitle(QStringLiteral("Harlowe Digital Preamp Manager"));
    // Fixed size: a close box, but neither minimize nor maximize.
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                   Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint);
    resize(ClientWidth, ClientHeight);

    const std::array<QImage, 4> pictures = Artwork::pictures();
    for (size_t i = 0; i < pictures.size(); ++i)
        images[i] = QPixmap::fromImage(pictures[i]);

    buildControls();
    statusText_ = Labels0->text();
    statusTimer_.setSingleShot(true);
    connect(&statusTimer_, &QTimer::timeout, this, &Form1::showStatusText);
    dialogFactory_ = [this](EditorKind kind, QWidget* owner) {
        return MakeEditorDialog(kind, session_, owner);
    };
    buildPopupMenu();

    barReadback = new ReadbackProgress(this);
    barReadback->setGeometry(Picture1->x() + 197, Picture1->y() + 330, 300, 26);
    followConnection();

    profileCommands_ = std::make_unique<ProfileCommands>(session_, this);
    connect(mnu_load_profile, &QAction::triggered, this,
            [this] { profileCommands_->loadProfile(); });
    connect(mnu_Save_profile, &QAction::triggered, this,
            [this] { profileCommands_->saveProfile(); });
    connect(mnu_load_factory2, &QAction::triggered, this,
            [this] { profileCommands_->loadFactoryProfile(); });
    connect(mnu_save_factory, &QAction::triggered, this,
            [this] { profileCommands_->saveFactoryProfile(); });
    connect(cmdUserProfile, &QPushButton::clicked, this,
            [this] { profileCommands_->switchToUserProfile(); });
}

Form1::~Form1() {
    // The editor's closing steps run on the way out: the preamp goes back to the stored
    // values of its group.
    closeOpenDialog();
}

void Form1::followConnection() {
    PreampConnection* c = &connection_;
    connect(c, &PreampConnection::statusTextChanged, this, &Form1::setStatusText);
    connect(c, &PreampConnection::peakMixedText, lblPeakMixed, &QLabel::setText);
    connect(c, &PreampConnection::peakOutText, lblPeakOut, &QLabel::setText);
    connect(c, &PreampConnection::peakProcText, lblPeakProc, &QLabel::setText);
    connect(c, &PreampConnection::peakMemoryText, lblPeakMemory, &QLabel::setText);
    connect(c, &PreampConnection::batteryText, lblBattery, &QLabel::setText);
    connect(c, &PreampConnection::established, this, [this] { connectedAt_.restart(); });
    connect(c, &PreampConnection::modelIdentified, this, &Form1::onModelIdentified);
    connect(c, &PreampConnection::profileSwitched, this, &Form1::onProfileSwitched);
    connect(c, &PreampConnection::readbackProgress, barReadback, &ReadbackProgress::showProgress);
    connect(c, &PreampConnection::readbackFinished, this, &Form1::onReadbackFinished);
    connect(c, &PreampConnection::disconnected, this, &Form1::onDisconnected);
    connect(c, &PreampConnection::messageForUser, this,
            [this](const QString& title, const QString& text) {
                QMessageBox::information(this, title, text);
            });
}

void Form1::onModelIdentified(int model) {
    setUserProfileButtonVisible(false);
    if (model == 2)
        hitBoxMixOrCurve->setToolTip(tr("Click here to adjust Midrange Curve parameters"));
    else if (model == 3)
        hitBoxMixOrCurve->setToolTip(
            tr("Click here to adjust Bridge+Face/Microphone mix parameters."));
    if (model != 0) {
        // The blank plate, disabled, while the settings are read.
        showImage(1);
        setPictureVisible(true);
    }
    setPictureEnabled(false);
}

void Form1::onProfileSwitched(int profile) {
    if (profile != 0) {
        setUserProfileButtonVisible(false);
        showImage(session_.ModelImage);
        setPictureEnabled(true);
    } else {
        // The factory profile runs: nothing to edit, and the button offers the way back.
        closeOpenDialog();
        setPictureEnabled(false);
        showImage(1);
        setUserProfileButtonVisible(true);
    }
}

void Form1::onReadbackFinished() {
    barReadback->finish();
    setPictureEnabled(true);
    showImage(session_.ModelImage);
}

void Form1::onDisconnected() {
    closeOpenDialog();
    FrameInfo->hide();
    setPictureVisible(false);
    // It lies over the USB socket: without the plate it would stand alone on the wood,
    // offering a switch that no preamp can hear.
    setUserProfileButtonVisible(false);
}

void Form1::buildControls() {
    // Created from the bottom of the stacking order to the top: a later sibling covers an
    // earlier one, so the plate hides the notice, the status and the driver button.
    lblPleaseConnect = new QLabel(QStringLiteral("Please connect a preamp"), this);
    lblPleaseConnect->setObjectName(QStringLiteral("lblPleaseConnect"));
    QFont notice = lblPleaseConnect->font();
    notice.setBold(true);
    notice.setPointSize(18);
    // 18 point is the notice's size; a font wider than the label's box shrinks until the
    // whole notice shows.
    if (QFontMetrics(notice).horizontalAdvance(lblPleaseConnect->text()) > 297)
        notice =
            fittingFont(notice, QFontInfo(notice).pixelSize(), 297, {lblPleaseConnect->text()});
    lblPleaseConnect->setFont(notice);
    lblPleaseConnect->setAlignment(Qt::AlignCenter);
    lblPleaseConnect->resize(297, 29);
    lblPleaseConnect->setStyleSheet(QStringLiteral("color: %1;").arg(kNoticeInk.name()));
    liftOffWood(lblPleaseConnect);

    Labels0 = new QLabel(QStringLiteral("Scanning... (not connected)"), this);
    Labels0->setObjectName(QStringLiteral("Labels0"));
    Labels0->setProperty("Index", 0);
    Labels0->move(296, 80);
    QFont status = Labels0->font();
    status.setBold(true);
    Labels0->setFont(status);
    Labels0->setStyleSheet(QStringLiteral("color: %1;").arg(kNoticeInk.name()));
    Labels0->adjustSize();
    liftOffWood(Labels0);

    lblStatusNote = new QLabel(this);
    lblStatusNote->setObjectName(QStringLiteral("lblStatusNote"));
    lblStatusNote->setWordWrap(true);
    lblStatusNote->setGeometry(296, 80 + Labels0->height() + 4, ClientWidth - 296 - 16, 0);
    lblStatusNote->setStyleSheet(QStringLiteral("color: %1;").arg(kNoticeInk.name()));
    lblStatusNote->hide();
    liftOffWood(lblStatusNote);

    Command2 = new QPushButton(QStringLiteral("Install/Update USB Driver"), this);
    Command2->setObjectName(QStringLiteral("Command2"));
    // As rich text the tip wraps to a few lines; as plain text it is one line wider than
    // the window.
    Command2->setToolTip(
        QStringLiteral("<p>%1</p>")
            .arg(QStringLiteral(
                     "We use the generic driver which is built into Windows but it will not be "
                     "used unless "
                     "it is specified, ignore warnings (if any)... (Don't click if driver already "
                     "installed).")
                     .toHtmlEscaped()));
    Command2->setFixedSize(193, 17);
    Command2->setFont(fittingFont(Command2->font(), 12, 193 - 12, {Command2->text()}));
    Command2->setStyleSheet(QString::fromLatin1(kButtonStyle));
    connect(Command2, &QPushButton::clicked, this, [this] {
        if (driverInstaller_) driverInstaller_();
    });

    Picture1 = new form1::PictureBox(this);
    Picture1->setObjectName(QStringLiteral("Picture1"));
    Picture1->setGeometry(0, 0, 694, 706);
    Picture1->setPixmap(images[1]);
    Picture1->hide();
    Picture1->onMouseMove = [this] {
        if (FrameInfo->isVisible()) FrameInfo->hide();
    };

    struct BoxRow {
        form1::HitBox** box;
        const char* name;
        QRect rect;
        const char* toolTip;
    };
    const BoxRow boxes[] = {
        {&hitBoxMixB_F, "hitBoxMixB_F", PlateLayout::MixB_F,
         "Click here to adjust Bridge/Face Mix parameters"},
        {&hitBoxVolume, "hitBoxVolume", PlateLayout::Volume,
         "Click here to adjust Volume Control parameters."},
        {&hitBoxMixOrCurve, "hitBoxMixOrCurve", PlateLayout::MixOrCurve,
         "Click here to adjust <THIS> parameters"},
        {&hitBoxLED, "hitBoxLED", PlateLayout::Led, "Hover here to see Information"},
        {&hitBoxUSB, "hitBoxUSB", PlateLayout::Usb, "Click here for a popup menu"},
        {&hitBoxTone, "hitBoxTone", PlateLayout::Tone,
         "Click here to adjust Tone Control parameters"},
    };
    for (const BoxRow& row : boxes) {
        auto* box = new form1::HitBox(Picture1);
        box->setObjectName(QString::fromLatin1(row.name));
        box->setGeometry(row.rect);
        box->setToolTip(QString::fromLatin1(row.toolTip));
        *row.box = box;
        if (box != hitBoxLED) { // the LED only shows; a click on it does nothing
            box->onClick = [this, box](const QPoint& at) { onHitBoxClicked(box, at); };
            box->setClickable(true);
        }
    }
    hitBoxLED->onMouseMove = [this] {
        if (FrameInfo->isHidden()) FrameInfo->show();
    };

    FrameInfo = new QGroupBox(QStringLiteral("Information"), this);
    FrameInfo->setObjectName(QStringLiteral("FrameInfo"));
    FrameInfo->setGeometry(555, 620, 137, 81);
    FrameInfo->setStyleSheet(QStringLiteral(
        "QGroupBox#FrameInfo { background-color: rgba(22, 22, 24, 235);"
        " border: 1px solid #c49650; border-radius: 5px; margin-top: 0px; padding-top: 0px;"
        " color: #c49650; font-weight: bold; }"
        "QGroupBox#FrameInfo::title { subcontrol-origin: padding; subcontrol-position: top left;"
        " left: 7px; top: 1px; }"
        "QGroupBox#FrameInfo QLabel { color: #ece6d6; background: transparent; }"));
    const QStringList frameTexts = {QStringLiteral("Mixed Peak: -(infinity)dB"),
                                    QStringLiteral("Output Peak: -(infinity)dB")};
    const QFont frameFont = fittingFont(FrameInfo->font(), 11, 137 - 8 - 3, frameTexts);
    QFont titleFont = frameFont;
    titleFont.setBold(true);
    FrameInfo->setFont(titleFont);
    struct LabelRow {
        QLabel** label;
        const char* name;
        const char* text;
        int y;
        bool visible;
    };
    const LabelRow labels[] = {
        {&lblPeakMixed, "lblPeakMixed", "Mixed Peak: -(infinity)dB", 16, true},
        {&lblPeakOut, "lblPeakOut", "Output Peak: -(infinity)dB", 32, true},
        {&lblBattery, "lblBattery", "Batttery: nV", 56, true},
        // Kept up to date for a later look, never shown: the frame has no room for them.
        {&lblPeakProc, "lblPeakProc", "Audio Processing Peak Usage: x%", 40, false},
        {&lblPeakMemory, "lblPeakMemory", "Audio Memory Block Peak: n", 40, false},
    };
    for (const LabelRow& row : labels) {
        auto* label = new QLabel(QString::fromLatin1(row.text), FrameInfo);
        label->setObjectName(QString::fromLatin1(row.name));
        label->setFont(frameFont);
        label->setGeometry(8, row.y, 137 - 8 - 2, QFontMetrics(frameFont).height() + 1);
        label->setVisible(row.visible);
        *row.label = label;
    }
    FrameInfo->hide();

    cmdUserProfile = new form1::WrappingButton(
        QStringLiteral("Switch back to user profile please (Click\u00A0Here)"), this);
    cmdUserProfile->setObjectName(QStringLiteral("cmdUserProfile"));
    cmdUserProfile->resize(107, 78);
    cmdUserProfile->setStyleSheet(QString::fromLatin1(kButtonStyle));
    cmdUserProfile->hide();
}

void Form1::buildPopupMenu() {
    mnu_hidden = new QMenu(this);
    mnu_hidden->setObjectName(QStringLiteral("mnu_hidden"));
    auto item = [this](QAction*& action, const char* name, const char* caption) {
        action = mnu_hidden->addAction(QString::fromUtf8(caption));
        action->setObjectName(QString::fromLatin1(name));
    };
    item(mnu_load_profile, "mnu_load_profile", "Load Profile");
    item(mnu_Save_profile, "mnu_Save_profile", "Save Profile");
    mnu_hidden->addSeparator()->setObjectName(QStringLiteral("mnu_sep3"));
    item(mnu_load_factory2, "mnu_load_factory2", "Load Factory Profile");
    item(mnu_save_factory, "mnu_save_factory", "Save Factory Profile");
    mnu_hidden->addSeparator()->setObjectName(QStringLiteral("mnu_sep_3"));
    item(mnu_exit_program, "mnu_exit_program", "Exit Program");
    mnu_hidden->addSeparator()->setObjectName(QStringLiteral("mnu_sep_traffic"));
    item(mnu_traffic, "mnu_traffic", "Show Traffic…");
    mnu_traffic->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_T));
    mnu_traffic->setShortcutContext(Qt::WindowShortcut);
    addAction(mnu_traffic); // Ctrl+T works on the window, not only in the menu
    connect(mnu_traffic, &QAction::triggered, this, &Form1::showTrafficView);
    connect(mnu_exit_program, &QAction::triggered, this, [this] {
        // Nothing to save or to tell the preamp: the program simply ends.
        close();
        QCoreApplication::exit(0);
    });
}

void Form1::startUp() {
    // A log file left by an earlier version of the program is removed; only ever in the
    // program's own folder.
    if (!configDir_.isEmpty()) {
        const QString log = QDir(configDir_).filePath(QStringLiteral("logthis.txt"));
        if (QFileInfo(log).isFile()) QFile::remove(log);
    }

    // Factory mode: the marker file keeps "Save Factory Profile" in the popup menu.
    session_.FactoryMode = !configDir_.isEmpty() &&
                           QFileInfo::exists(QDir(configDir_).filePath(QStringLiteral("wyrm.flg")));
    mnu_save_factory->setVisible(session_.FactoryMode);

    connection_.setEnabled(false);

    // The window is exactly as wide as the picture, and as high. A toolkit that sizes the
    // outer frame has to work the client area out from the frame's measurements (width:
    // frame width less client width plus the picture's; height: half the frame's extra
    // height plus the picture's plus two pixels, which leaves the client area about the
    // picture's height). Qt sizes the client area itself and leaves the frame to the
    // window manager, whose size the program cannot know before the window is shown; so
    // the client area is made the picture's size, 694 by 706, and the whole plate shows,
    // the information frame at its bottom right included.
    setFixedSize(ClientWidth, ClientHeight);
    Picture1->move(0, 0);
    placeNotice();

    // The popup menu is never a menu bar: the window has none.
    show();

    cmdUserProfile->setGeometry(hitBoxUSB->geometry().translated(Picture1->pos()));
    connection_.setEnabled(true);
}

// The notice is centred on x = 350 and, vertically, on the middle of the window; the
// driver button sits 32 pixels below the notice's top, on the same centre line. Where the
// window's height is measured with its frame elsewhere, here the client area is the
// window: the frame belongs to the window manager and has no size the program can rely
// on before the window is shown.
void Form1::placeNotice() {
    const int top = height() / 2 - lblPleaseConnect->height() / 2;
    lblPleaseConnect->move(350 - lblPleaseConnect->width() / 2, top);
    Command2->move(350 - Command2->width() / 2, top + 32);
}

void Form1::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.drawPixmap(0, 0, images[0]);
}

void Form1::onHitBoxClicked(form1::HitBox* box, const QPoint& globalPos) {
    // A click must never end the program: whatever the handler meets stays here.
    try {
        if (box == hitBoxMixB_F) {
            session_.MicMixMode = false;
            openDialog(EditorKind::Mix);
        } else if (box == hitBoxVolume) {
            openDialog(EditorKind::Volume);
        } else if (box == hitBoxMixOrCurve) {
            if (session_.ModelImage == 3) {
                session_.MicMixMode = true;
                openDialog(EditorKind::Mix);
            } else {
                openDialog(EditorKind::Curve);
            }
        } else if (box == hitBoxTone) {
            openDialog(EditorKind::Tone);
        } else if (box == hitBoxUSB) {
            mnu_hidden->popup(globalPos);
        }
    } catch (const std::exception& e) {
        qWarning("hit box: %s", e.what());
    }
}

void Form1::setDialogFactory(DialogFactory factory) {
    dialogFactory_ = std::move(factory);
}

void Form1::setDriverInstaller(std::function<void()> install) {
    driverInstaller_ = std::move(install);
}

void Form1::setStatusNote(const QString& note) {
    lblStatusNote->setText(note);
    lblStatusNote->resize(lblStatusNote->width(),
                          lblStatusNote->heightForWidth(lblStatusNote->width()));
    lblStatusNote->setVisible(!note.isEmpty());
}

QString Form1::statusNote() const {
    return lblStatusNote->text();
}

void Form1::openDialog(EditorKind kind) {
    if (openDialog_ || !dialogFactory_) return; // one editor at a time
    std::unique_ptr<QDialog> made = dialogFactory_(kind, this);
    if (!made) return;
    QDialog* dialog = made.release(); // from here on owned by this window (its parent)
    if (dialog->parent() != this) dialog->setParent(this, dialog->windowFlags());
    openDialog_ = dialog;
    // Window-modal and without a nested event loop: the link and the message routing go
    // on as usual while the editor is open, and the plate takes no clicks meanwhile.
    connect(dialog, &QDialog::finished, this, [this, dialog] {
        if (openDialog_ == dialog) openDialog_ = nullptr;
        dialog->deleteLater();
    });
    dialog->open();
}

void Form1::closeOpenDialog() {
    // The editor's closing steps run on the way out, whoever closes it.
    if (QDialog* dialog = openDialog_) dialog->close();
    openDialog_ = nullptr;
}

QString Form1::statusText() const {
    return statusText_;
}

void Form1::setStatusText(const QString& t) {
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

void Form1::showStatusText() {
    statusTimer_.stop();
    if (Labels0->text() != statusText_) {
        Labels0->setText(statusText_);
        Labels0->adjustSize();
    }
    statusShown_.restart();
}

void Form1::showImage(int imageIndex) {
    if (imageIndex < 0 || imageIndex >= static_cast<int>(images.size())) return;
    Picture1->setPixmap(images[static_cast<size_t>(imageIndex)]);
}

TrafficView* Form1::trafficView() const {
    return trafficView_.data();
}

void Form1::showTrafficView() {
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

void Form1::setPictureVisible(bool visible) {
    if (!visible) barReadback->finish();
    Picture1->setVisible(visible);
}
void Form1::setPictureEnabled(bool enabled) {
    Picture1->setEnabled(enabled);
}
void Form1::setUserProfileButtonVisible(bool visible) {
    cmdUserProfile->setVisible(visible);
}

} // namespace hpm
