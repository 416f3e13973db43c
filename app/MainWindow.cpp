// SPDX-FileCopyrightText: 2026 The Harlowe Digital Preamp Manager developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/MainWindow.h"

#include "app/DriverInstall.h"
#include "app/HitBox.h"
#include "app/InfoFrame.h"
#include "app/LevelMeter.h"
#include "app/LibraryWindow.h"
#include "app/ProfileCommands.h"
#include "app/ReadBackProgress.h"
#include "app/SocketMenu.h"
#include "app/StageWindow.h"
#include "app/StatusText.h"
#include "app/TrafficView.h"
#include "app/WaitingPanel.h"
#include "app/WindowLook.h"
#include "app/artwork/Artwork.h"
#include "common/Helpers.h"
#include "library/PutBack.h"
#include "library/SetList.h"
#include "library/StoreGuard.h"
#include "link/SerialLink.h"
#include "settings/ProfileSettings.h"

#include <QAction>
#include <QApplication>
#include <QDialog>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QIcon>
#include <QInputDialog>
#include <QLabel>
#include <QMessageBox>
#include <QPainter>
#include <QPushButton>
#include <QScreen>
#include <QStandardPaths>
#include <QStyleOptionButton>
#include <QStylePainter>
#include <QTimer>
#include <algorithm>
#include <cmath>
#include <exception>

namespace hpm {

namespace {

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

} // namespace

MainWindow::MainWindow(PreampConnection& connection, QString configDir, QWidget* parent)
    : QWidget(parent), connection_(connection), session_(connection.session()),
      configDir_(std::move(configDir)) {
    setWindowTitle(tr("Harlowe Digital Preamp Manager"));
    // Fixed size: a close box, but neither minimize nor maximize.
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                   Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint);
    resize(ClientWidth, ClientHeight);

    // The screen it will show on is known now: the pictures start at once, at its size.
    plateScale_ = plateScaleFor(screen()->availableGeometry().size(), lettersBelowPlate());
    drawArtwork();

    buildParts();
    dialogFactory_ = [this](EditorKind kind, QWidget* owner) {
        return MakeEditorDialog(kind, session_, owner);
    };
    addWindowKeys();
    followConnection();
    connectMenu();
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
    const LevelStrip* strip = plateView_->levels();
    undoStoreButton_->move(strip->x(), strip->y() - undoStoreButton_->height() - 6);
    undoStoreButton_->raise();
}

void MainWindow::setStoreGuard(StoreGuard* guard) {
    storeGuard_ = guard;
    if (!guard) return;
    // A store whose "before" is not known reads that profile back first, rather than
    // being refused.
    guard->setReadFirst(true);
    MessageRouter* r = &connection_.router();
    connect(r, &MessageRouter::readBackFinished, guard, &StoreGuard::profilesReadBack);
    connect(r, &MessageRouter::disconnected, guard, &StoreGuard::connectionLost);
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
    undoStoreButton_->setVisible(plateView_->isVisible());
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

void MainWindow::buildParts() {
    waitingPanel_ = new WaitingPanel(this);
    connect(waitingPanel_, &WaitingPanel::partsChanged, this, &MainWindow::keepFocusOnWhatShows);

    plateView_ = new PlateView(this);
    shownImage_ = 1;
    plateView_->picture = [this]() -> const QPixmap& { return image(shownImage_); };
    connect(plateView_, &PlateView::partClicked, this, &MainWindow::onPartClicked);

    infoFrame_ = new InfoFrame(this);
    connect(plateView_, &PlateView::infoWanted, this, [this](bool wanted) {
        if (infoFrame_->isVisible() != wanted) infoFrame_->setVisible(wanted);
    });

    userProfileButton =
        new WrappingButton(tr("Switch back to user profile please (Click\u00A0Here)"), this);
    userProfileButton->setObjectName(QStringLiteral("cmdUserProfile"));
    userProfileButton->resize(107, 78);
    userProfileButton->setStyleSheet(mainwindow::buttonStyleSheet());
    userProfileButton->hide();
    // Tab follows the screen: the profile button (over the socket, when it shows), then
    // the parts of the plate from the top down and from left to right.
    QWidget::setTabOrder(userProfileButton, plateView_->part(PlateView::Part::Usb));

    socketMenu_ = new SocketMenu(plateView_->part(PlateView::Part::Usb), this);

    readBackBar = new ReadBackProgress(this);
    readBackBar->setGeometry(197, 330, 300, 26);
}

void MainWindow::addWindowKeys() {
    // Ctrl+L and Ctrl+T work on the window, not only in the menu.
    addAction(socketMenu_->library);
    addAction(socketMenu_->traffic);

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
        mainwindow::HitBox* socket = plateView_->part(PlateView::Part::Usb);
        if (!socket->isVisibleTo(this) || !socket->isEnabled() ||
            userProfileButton->isVisibleTo(this))
            return;
        socket->setFocus(Qt::ShortcutFocusReason);
        socket->click();
    });
    // Ctrl+I says both levels and the battery to a screen reader, which hears them only
    // when asked: read out as they move, they would drown everything else.
    auto* sayLevels = new QAction(this);
    sayLevels->setObjectName(QStringLiteral("actSayLevels"));
    sayLevels->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_I));
    sayLevels->setShortcutContext(Qt::WindowShortcut);
    addAction(sayLevels);
    connect(sayLevels, &QAction::triggered, this, [this] {
        if (plateView_->isVisible()) plateView_->levels()->sayAll();
    });
}

void MainWindow::connectMenu() {
    profileCommands_ = std::make_unique<ProfileCommands>(session_, this);
    SocketMenu* menu = socketMenu_;
    connect(menu->loadProfile, &QAction::triggered, this,
            [this] { profileCommands_->loadProfile(); });
    connect(menu->saveProfile, &QAction::triggered, this,
            [this] { profileCommands_->saveProfile(); });
    connect(menu->loadFactory, &QAction::triggered, this,
            [this] { profileCommands_->loadFactoryProfile(); });
    connect(menu->saveFactory, &QAction::triggered, this,
            [this] { profileCommands_->saveFactoryProfile(); });
    connect(menu->library, &QAction::triggered, this, &MainWindow::showLibrary);
    connect(menu->stage, &QAction::triggered, this, &MainWindow::chooseStage);
    connect(menu->traffic, &QAction::triggered, this, &MainWindow::showTrafficView);
    connect(menu->about, &QAction::triggered, this, &MainWindow::showAbout);
    connect(menu->exit, &QAction::triggered, this, [this] {
        // Nothing to save or to tell the preamp: the program simply ends.
        close();
        QCoreApplication::exit(0);
    });
    connect(userProfileButton, &QPushButton::clicked, this,
            [this] { profileCommands_->switchToUserProfile(); });
}

void MainWindow::followConnection() {
    PreampConnection* c = &connection_;
    MessageRouter* r = &connection_.router();
    connect(r, &MessageRouter::statusTextChanged, this, &MainWindow::setStatusText);
    connect(r, &MessageRouter::statusNumber, this, &MainWindow::setStatusNumber);
    connect(c, &PreampConnection::established, this, [this] { connectedAt_.restart(); });
    connect(r, &MessageRouter::modelIdentified, this, &MainWindow::onModelIdentified);
    connect(r, &MessageRouter::profileSwitched, this, &MainWindow::onProfileSwitched);
    connect(r, &MessageRouter::readBackProgress, readBackBar, &ReadBackProgress::showProgress);
    connect(r, &MessageRouter::readBackFinished, this, &MainWindow::onReadBackFinished);
    connect(r, &MessageRouter::disconnected, this, &MainWindow::onDisconnected);
    connect(c, &PreampConnection::messageForUser, this,
            [this](const QString& title, const QString& text) {
                QMessageBox::information(this, title, text);
            });
}

void MainWindow::onModelIdentified(int model) {
    setUserProfileButtonVisible(false);
    mainwindow::HitBox* rightKnob = plateView_->part(PlateView::Part::MixOrCurve);
    if (model == 2)
        rightKnob->setToolTip(tr("Click here to adjust Midrange Curve parameters"));
    else if (model == 3)
        rightKnob->setToolTip(tr("Click here to adjust Bridge+Face/Microphone mix parameters."));
    // A screen reader hears which preamp answered with the socket, where the focus starts.
    plateView_->part(PlateView::Part::Usb)
        ->setAccessibleDescription(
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
    infoFrame_->hide();
    plateView_->part(PlateView::Part::Usb)
        ->setAccessibleDescription(tr("Opens the menu: profiles, traffic, exit"));
    setPictureVisible(false);
    // It lies over the USB socket: without the plate it would stand alone on the wood,
    // offering a switch that no preamp can hear.
    setUserProfileButtonVisible(false);
    // A profile being tried ends with the connection: nothing was stored.
    if (libraryWindow_) libraryWindow_->setConnected(false);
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
    socketMenu_->saveFactory->setVisible(session_.factoryMode);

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
    const double scale = plateScaleFor(screen()->availableGeometry().size(), lettersBelowPlate());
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

double MainWindow::plateScaleFor(const QSize& available, int lettersHeight) {
    // Room for the window manager's title bar and borders, which the program cannot
    // measure before the window shows.
    constexpr int kFrameHeight = 40;
    constexpr int kFrameWidth = 16;
    const double height = available.height() - kFrameHeight;
    const double k =
        std::min({1.0, height / ClientHeight, (height - lettersHeight) / PlateLayout::PrintBottom,
                  double(available.width() - kFrameWidth) / ClientWidth});
    // Whole hundredths keep the picture's pixels from shimmering; never below half size.
    return std::max(0.5, std::floor(k * 100) / 100);
}

QSize MainWindow::windowSizeFor(double scale, int lettersHeight) {
    const auto at = [scale](int v) { return int(std::lround(v * scale)); };
    return {at(ClientWidth),
            std::max(at(ClientHeight), at(PlateLayout::PrintBottom) + lettersHeight)};
}

// What the meters and the information frame need below the plate's printing: each at the
// bottom of the window (4 and 5 pixels up, as on the full-size plate) and a few pixels
// clear of the plate's lowest screws. Before the parts are built, what the window's font
// makes of them.
int MainWindow::lettersBelowPlate() const {
    constexpr int kClear = 4;
    const int strip =
        plateView_ ? plateView_->levels()->sizeHint().height() : LevelStrip::heightFor(font());
    const int frame = infoFrame_ ? infoFrame_->height() : InfoFrame::FixedHeight;
    return kClear + std::max(strip + 4, frame + 5);
}

QRect MainWindow::onPlate(const QRect& r) const {
    const auto at = [this](int v) { return int(std::lround(v * plateScale_)); };
    return QRect(QPoint(at(r.left()), at(r.top())), QPoint(at(r.right() + 1), at(r.bottom() + 1)))
        .adjusted(0, 0, -1, -1);
}

void MainWindow::layoutPlate() {
    const QRect all(QPoint(0, 0), windowSizeFor(plateScale_, lettersBelowPlate()));
    setFixedSize(all.size());
    waitingPanel_->place(plateScale_, all.size());
    // The information frame keeps its size in the bottom right corner; the meters take
    // the wood left of it.
    infoFrame_->move(all.width() - infoFrame_->width() - 2,
                     all.height() - infoFrame_->height() - 5);
    plateView_->layOut(plateScale_, all.size(), infoFrame_->x() - 6);
    userProfileButton->setGeometry(plateView_->part(PlateView::Part::Usb)->geometry());
    placeUndoOffer();
    // Its text keeps its room on a smaller plate: as wide and high as the letters need.
    const QRect bar = onPlate(QRect(197, 330, 300, 26));
    const int barWidth = std::max(bar.width(), readBackBar->textRoom());
    readBackBar->setGeometry(bar.x() + (bar.width() - barWidth) / 2, bar.y(), barWidth, 26);
}

void MainWindow::drawArtwork() {
    // Drawn at the screen's own pixels (and the plate's scale), then shown at the
    // window's size.
    pictures_.reset(); // its thread ends first: two drawings at once only slow both
    pictures_ = std::make_unique<Artwork::PictureSet>(
        devicePixelRatioF() * plateScale_,
        QStandardPaths::writableLocation(QStandardPaths::CacheLocation));
    images = {};
    if (plateView_) plateView_->update();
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
    const QPixmap& wood = image(0);
    p.drawPixmap(0, 0, wood);
    // Below a plate drawn smaller than its letters (a short screen), the board goes on:
    // its lowest rows again, mirrored, so that the grain runs on across the seam.
    const qreal woodHeight = wood.deviceIndependentSize().height();
    if (const qreal band = std::min(height() - woodHeight, woodHeight); band > 0) {
        const qreal ratio = wood.devicePixelRatio();
        p.translate(0, 2 * woodHeight);
        p.scale(1, -1);
        p.drawPixmap(QRectF(0, woodHeight - band, wood.deviceIndependentSize().width(), band), wood,
                     QRectF(0, (woodHeight - band) * ratio, wood.width(), band * ratio));
        p.resetTransform();
    }
    // The window stands: the plates the read-back will need are drawn from now on, and
    // the information frame gets its font.
    pictures_->drawPlates();
    if (!firstPaintDone_) {
        firstPaintDone_ = true;
        QTimer::singleShot(0, infoFrame_, &InfoFrame::fitFont);
    }
}

void MainWindow::onPartClicked(PlateView::Part part, const QPoint& globalPos) {
    // A click must never end the program: whatever the handler meets stays here.
    try {
        switch (part) {
        case PlateView::Part::MixB_F:
            session_.micMixMode = false;
            openDialog(EditorKind::Mix);
            break;
        case PlateView::Part::Volume:
            openDialog(EditorKind::Volume);
            break;
        case PlateView::Part::MixOrCurve:
            if (session_.modelImage == 3) {
                session_.micMixMode = true;
                openDialog(EditorKind::Mix);
            } else {
                openDialog(EditorKind::Curve);
            }
            break;
        case PlateView::Part::Tone:
            openDialog(EditorKind::Tone);
            break;
        case PlateView::Part::Usb:
            socketMenu_->popup(globalPos);
            break;
        case PlateView::Part::Led:
            break; // it only shows
        }
    } catch (const std::exception& e) {
        qWarning("hit box: %s", e.what());
    }
}

void MainWindow::setDialogFactory(DialogFactory factory) {
    dialogFactory_ = std::move(factory);
}

void MainWindow::setDriverInstaller(std::function<void()> install) {
    waitingPanel_->onDriverButton(std::move(install));
}

void MainWindow::setStatusNote(const QString& note) {
    waitingPanel_->showNote(note);
}

QString MainWindow::statusNote() const {
    return waitingPanel_->note();
}

void MainWindow::setDemoStarter(std::function<bool()> start) {
    waitingPanel_->offerDemo(std::move(start));
}

QLabel* MainWindow::demoOffer() const {
    return waitingPanel_->demoOffer();
}

QMenu* MainWindow::popupMenu() const {
    return socketMenu_;
}

LevelStrip* MainWindow::levels() const {
    return plateView_->levels();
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

void MainWindow::openDialog(EditorKind kind) {
    if (openDialog_ || !dialogFactory_) return; // one editor at a time
    // An editor shows the stored user profile; a profile being tried in the library or a
    // song of the stage view plays something else, so either ends first and says so.
    if (libraryWindow_) libraryWindow_->endTrialForEditor();
    const QString stageSong = stageWindow_ ? stageWindow_->endForEditor() : QString();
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
    // The stage view has closed, and the plate has no room for a note: the word stands
    // over the editor.
    if (!stageSong.isEmpty()) {
        auto* box = new QMessageBox(
            QMessageBox::Information, tr("On Stage"),
            tr("The stage view closed and \"%1\" stopped so that the editor shows what the "
               "preamp plays: the stored user profile.")
                .arg(stageSong),
            QMessageBox::Close, dialog);
        box->setObjectName(QStringLiteral("stageEndedBox"));
        box->setAttribute(Qt::WA_DeleteOnClose);
        box->open();
    }
}

void MainWindow::closeOpenDialog() {
    // The editor's closing steps run on the way out, whoever closes it.
    if (QDialog* dialog = openDialog_) dialog->close();
    openDialog_ = nullptr;
}

QString MainWindow::statusText() const {
    return waitingPanel_->linkStatus();
}

void MainWindow::setStatusText(const QString& text) {
    waitingPanel_->showLinkStatus(text);
}

void MainWindow::setStatusNumber(StatusField field, double value) {
    // A number with no reading (a negative peak) leaves its label and meter as they were.
    const std::optional<QString> text = StatusFieldText(field, value);
    if (!text) return;
    static constexpr InfoFrame::Line kLines[] = {
        InfoFrame::Line::MixedPeak, InfoFrame::Line::OutputPeak, InfoFrame::Line::ProcessingPeak,
        InfoFrame::Line::MemoryPeak, InfoFrame::Line::Battery};
    infoFrame_->line(kLines[static_cast<int>(field)])->setText(*text);
    switch (field) {
    case StatusField::MixedPeak:
        plateView_->levels()->setMixedPeak(value);
        break;
    case StatusField::OutputPeak:
        plateView_->levels()->setOutputPeak(value);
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
            plateView_->levels()->setBatteryMarks(rec.battDead[set], rec.battLow[set],
                                                  rec.battMax[set]);
        }
        plateView_->levels()->setBattery(value);
        break;
    }
    default:
        break; // processor and memory peaks stay in the (hidden) labels
    }
}

void MainWindow::showImage(int imageIndex) {
    if (imageIndex < 0 || imageIndex >= static_cast<int>(images.size())) return;
    shownImage_ = imageIndex;
    plateView_->nameRightKnobFor(imageIndex);
    plateView_->update();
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
        libraryWindow_->setStageOpener([this](const QString& name) { showStage(name); });
        // Connected once the profiles have been read back.
        libraryWindow_->setConnected(session_.profiles[1] && !session_.readBackPending &&
                                     plateView_->isVisible());
    }
    libraryWindow_->show();
    libraryWindow_->raise();
    libraryWindow_->activateWindow();
}

LibraryWindow* MainWindow::libraryWindow() const {
    return libraryWindow_;
}

bool MainWindow::showStage(const QString& name) {
    const QString folder = ProfileLibrary::defaultFolder();
    SetList list;
    std::vector<ResolvedSong> songs;
    try {
        list = SetLists(folder).load(name);
        songs = SetLists::resolve(list, ProfileLibrary(folder));
    } catch (const LibraryError& error) {
        QMessageBox::warning(this, tr("On Stage"), error.text());
        return false;
    }
    // The songs are switched from the stored user profile: an editor's live changes and
    // a profile being tried end first.
    closeOpenDialog();
    if (libraryWindow_) libraryWindow_->backFromTrial();
    if (stageWindow_) {
        stageWindow_->setAsk([](const QString&, const QString&) { return true; });
        stageWindow_->close();
    }
    stageWindow_ = new StageWindow(connection_, std::move(list), std::move(songs), this);
    stageWindow_->setAttribute(Qt::WA_DeleteOnClose);
    stageWindow_->setMidi(stageMidi_);
    connect(stageWindow_, &StageWindow::midiChosen, this, [this](const MidiChoice& choice) {
        stageMidi_ = choice;
        if (keepStageMidi_) SaveMidiChoice(choice);
    });
    if (stageFullScreen_)
        stageWindow_->showFullScreen();
    else
        stageWindow_->show();
    stageWindow_->raise();
    stageWindow_->activateWindow();
    return true;
}

void MainWindow::chooseStage() {
    QStringList names;
    try {
        names = SetLists(ProfileLibrary::defaultFolder()).names();
    } catch (const LibraryError& error) {
        QMessageBox::warning(this, tr("On Stage"), error.text());
        return;
    }
    if (names.isEmpty()) {
        QMessageBox::information(this, tr("On Stage"),
                                 tr("The library has no set list yet. Make one with "
                                    "\"harlowe-preamp setlist create NAME\"."));
        return;
    }
    QString name = names.front();
    if (names.size() > 1) {
        bool chosen = false;
        name =
            QInputDialog::getItem(this, tr("On Stage"), tr("&Set list:"), names, 0, false, &chosen);
        if (!chosen) return;
    }
    showStage(name);
}

StageWindow* MainWindow::stageWindow() const {
    return stageWindow_;
}

void MainWindow::setStageMidi(const MidiChoice& choice, bool keep) {
    stageMidi_ = choice;
    keepStageMidi_ = keep;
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
    plateView_->setVisible(visible);
    waitingPanel_->setCovered(visible);
    keepFocusOnWhatShows();
}
void MainWindow::setPictureEnabled(bool enabled) {
    plateView_->setEnabled(enabled);
    keepFocusOnWhatShows();
}
void MainWindow::setUserProfileButtonVisible(bool visible) {
    userProfileButton->setVisible(visible);
    // The button covers the socket: the socket cannot be clicked, nor reached by Tab.
    plateView_->part(PlateView::Part::Usb)->setFocusPolicy(visible ? Qt::NoFocus : Qt::StrongFocus);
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
    if (plateView_->isVisibleTo(this))
        first = userProfileButton->isVisibleTo(this)
                    ? static_cast<QWidget*>(userProfileButton)
                    : static_cast<QWidget*>(plateView_->part(PlateView::Part::Usb));
    else
        first = waitingPanel_->firstPart();
    if (usable(first))
        first->setFocus(Qt::OtherFocusReason);
    else if (current && current != this)
        current->clearFocus(); // nothing to take it yet: at least no hidden widget holds it
}

} // namespace hpm
