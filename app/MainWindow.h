// SPDX-FileCopyrightText: 2026 The Harlowe Digital Preamp Manager developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The main window: a picture of the preamp's control plate whose hit boxes open the
// editor dialogs, a popup menu on the USB socket and a small live-status frame on the
// LED. While no preamp is connected the plate is hidden and the window shows the wooden
// background, the link status and a "Please connect a preamp" notice.
#include "app/EditorFactory.h"
#include "app/MidiChoiceDialog.h"
#include "app/PlateView.h"
#include "app/artwork/Artwork.h"
#include "library/StoreHistory.h"
#include "session/PreampConnection.h"

#include <QDialog>
#include <QElapsedTimer>
#include <QPixmap>
#include <QPointer>
#include <QString>
#include <QTimer>
#include <QWidget>
#include <array>
#include <functional>
#include <memory>

class QLabel;
class QMenu;
class QMessageBox;
class QPushButton;

namespace hpm {

class InfoFrame;
class LevelStrip;
class LibraryWindow;
class PutBack;
class StoreGuard;
class ReadBackProgress;
class TrafficView;
class ProfileCommands;
class SerialLink;
class SocketMenu;
class StageWindow;
class WaitingPanel;

class MainWindow : public QWidget {
    Q_OBJECT
public:
    // connection: the preamp connection the window draws from; it outlives the window, so
    // whatever in the window borrows its session (an editor, the traffic view) may go in
    // any order. configDir: the program's own configuration folder, which holds the
    // factory-mode marker and the stale log file removed at start.
    MainWindow(PreampConnection& connection, QString configDir, QWidget* parent = nullptr);
    ~MainWindow() override;

    // The load step: clean-up, factory mode, link set-up, layout, show, and finally the
    // link is enabled so that the scan begins.
    void startUp();

    // The link status as the window shows it.
    QString statusText() const;
    void setStatusText(const QString& t);
    void showImage(int imageIndex);
    void setPictureVisible(bool visible);
    void setPictureEnabled(bool enabled);
    void setUserProfileButtonVisible(bool visible);
    void closeOpenDialog(); // closes the editor dialog currentDialog() returns, if any
    // The status line's numbers, for the level meters.
    void setStatusNumber(StatusField field, double value);

    // Builds the editor dialog of a kind, owned by `owner`; null when none can be made.
    using DialogFactory = std::function<std::unique_ptr<QDialog>(EditorKind, QWidget* owner)>;
    void setDialogFactory(DialogFactory factory);
    // Opens an editor dialog modally and keeps it as currentDialog() until it closes.
    void openDialog(EditorKind kind);
    QDialog* currentDialog() const { return openDialog_; }

    // The window of the link's traffic (Ctrl+T, or the last entry of the popup menu).
    void showTrafficView();
    TrafficView* trafficView() const;

    // The profile library's window (Ctrl+L, or "Profile Library…" in the popup menu).
    void showLibrary();
    LibraryWindow* libraryWindow() const;

    // The stage view of a set list of the library, full screen (the socket's menu, the
    // library window, --stage NAME). False, with the reason shown, when the set list
    // cannot be read.
    bool showStage(const QString& setList);
    // Asks which set list goes on stage (none asked when there is only one).
    void chooseStage();
    StageWindow* stageWindow() const;
    // The MIDI input the stage view listens to when it opens; `keep` when the player's
    // later choices in the view are to be kept for the next start.
    void setStageMidi(const MidiChoice& choice, bool keep);
    // What the stage view is shown with: full screen, or (tests, pictures) as a window.
    void setStageFullScreen(bool fullScreen) { stageFullScreen_ = fullScreen; }

    // The guard of every store this window makes; it outlives the window. With it, a store
    // that it refuses says why, the note of a store left unfinished at the last run is
    // shown once at start, and after each store "Undo store" (Ctrl+Alt+Z) is offered for
    // a minute.
    void setStoreGuard(StoreGuard* guard);
    StoreGuard* storeGuard() const { return storeGuard_; }
    // Puts back what the last store replaced, while it is offered.
    void undoStore();
    QPushButton* undoStoreButton() const { return undoStoreButton_; }
    // Puts a snapshot of the history back into the preamp; the verdict comes as the
    // status note ("Stored in the preamp"). False, with the reason shown, when refused.
    bool putBack(const Snapshot& snapshot);

    // Called by the "Install/Update USB Driver" button.
    void setDriverInstaller(std::function<void()> install);

    // A line under the link status that stays while the scan's texts change: why a serial
    // device cannot be used, or what the driver button did. Empty hides it.
    void setStatusNote(const QString& note);
    QString statusNote() const;

    // The waiting window's offer to try the program with a simulated preamp: shown under
    // the link status while no preamp is connected, once a starter is set. The starter
    // returns false when the simulated preamp did not start; the offer then stays.
    void setDemoStarter(std::function<bool()> start);
    QLabel* demoOffer() const;

    // "About" at the end of the popup menu: name, version, licence, where the files are.
    void showAbout();
    QString aboutText() const;

    PreampConnection& connection() { return connection_; }
    PreampSession& session() { return connection_.session(); }
    SerialLink& link() { return connection_.link(); }
    QMenu* popupMenu() const;
    LevelStrip* levels() const;
    // Waits for the picture if it is still being drawn.
    const QPixmap& image(int index) const;

    // The window's client area: the whole picture of the plate.
    static constexpr int ClientWidth = 694;
    static constexpr int ClientHeight = 706;

    // How much of the plate's size fits a screen's available area with the window's
    // frame: 1 on a desktop screen, less on a laptop's or a scaled one. `lettersHeight`
    // is the height the meters or the information frame need below the plate's
    // printing: their letters keep their size when the plate is drawn smaller, so on a
    // short screen the window reaches further down than the plate's picture, on wood.
    static double plateScaleFor(const QSize& available, int lettersHeight);
    // The window's size with the plate drawn at `scale`.
    static QSize windowSizeFor(double scale, int lettersHeight);
    double plateScale() const { return plateScale_; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    void buildParts();
    void addWindowKeys();
    void connectMenu();
    void drawArtwork();
    void layoutPlate();
    QRect onPlate(const QRect& r) const; // plate pixels to window pixels
    int lettersBelowPlate() const;
    // Draws what the preamp connection tells.
    void followConnection();
    void onModelIdentified(int model);
    void onProfileSwitched(int profile);
    void onReadBackFinished();
    void onDisconnected();
    void onPartClicked(PlateView::Part part, const QPoint& globalPos);
    // The focus stays on what shows: a hidden or disabled widget never keeps it, and a
    // window without a usable focus gives it to the first part of what shows.
    void keepFocusOnWhatShows();

    PreampConnection& connection_;
    PreampSession& session_;
    QString configDir_;
    // Drawn on a thread of their own while the window starts, and made pixmaps when first
    // shown: 0 wood, 1 blank plate, 2 two-way, 3 three-way.
    std::unique_ptr<Artwork::PictureSet> pictures_;
    mutable std::array<QPixmap, 4> images;
    int shownImage_ = 1;
    double plateScale_ = 1.0;
    double batteryHigh_ = 0; // the highest battery voltage of this connection
    bool firstPaintDone_ = false;

    // The window's parts, from the bottom of the stacking order to the top: a later
    // sibling covers an earlier one, so the plate hides the waiting panel.
    WaitingPanel* waitingPanel_ = nullptr;
    PlateView* plateView_ = nullptr;
    InfoFrame* infoFrame_ = nullptr;
    QPushButton* userProfileButton = nullptr; // over the socket while the factory profile runs
    SocketMenu* socketMenu_ = nullptr;
    ReadBackProgress* readBackBar = nullptr;
    QPointer<TrafficView> trafficView_;
    QPointer<LibraryWindow> libraryWindow_;
    QPointer<StageWindow> stageWindow_;
    MidiChoice stageMidi_;
    bool keepStageMidi_ = false;
    bool stageFullScreen_ = true;
    QElapsedTimer connectedAt_;

    QPointer<QDialog> openDialog_;
    DialogFactory dialogFactory_;
    QPointer<QMessageBox> aboutBox_;
    std::unique_ptr<ProfileCommands> profileCommands_;

    void buildUndoOffer();
    void tellInterruptedStore();
    void offerUndo(const Snapshot& before);
    void placeUndoOffer();
    StoreGuard* storeGuard_ = nullptr;
    QPushButton* undoStoreButton_ = nullptr;
    QAction* undoStoreAction_ = nullptr;
    QTimer undoStoreTimer_;
    Snapshot undoSnapshot_;
    QPointer<PutBack> putBack_;
};

} // namespace hpm
