// SPDX-FileCopyrightText: 2026 The Harlowe Digital Preamp Manager developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The profile library's window: the library's profiles with a search, the selected one's
// response curves and main values, the library's file actions, a comparison of two
// profiles with their curves overlaid, and trying a profile on the preamp with Keep, Back
// and A/B before anything is stored.
#include "library/ProfileLibrary.h"
#include "library/ProfileTrial.h"
#include "library/StoreHistory.h"

#include <QPointer>
#include <QStringList>
#include <QWidget>

#include <array>
#include <functional>
#include <optional>
#include <vector>

class QComboBox;
class QFileSystemWatcher;
class QTimer;
class QFrame;
class QHBoxLayout;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class QTabWidget;
class QTreeWidget;

namespace hpm {

class Announcer;
class ApplyCheck;
class ResponsePlot;
struct PreampSession;

class LibraryWindow : public QWidget {
    Q_OBJECT
public:
    LibraryWindow(PreampSession& session, QString folder, QWidget* parent = nullptr);
    ~LibraryWindow() override;

    // What the window asks the player, replaceable so that tests answer.
    using AskFn = std::function<bool(const QString& title, const QString& text)>;
    using FilesFn = std::function<QStringList(bool save, const QString& suggested)>;
    struct Details {
        QString name, guitar, notes;
    };
    using DetailsFn = std::function<std::optional<Details>(const QString& title, const Details&)>;
    void setAsk(AskFn fn) { ask_ = std::move(fn); }
    void setFileChooser(FilesFn fn) { files_ = std::move(fn); }
    void setDetailsEditor(DetailsFn fn) { details_ = std::move(fn); }

    // The preamp's state, told by the main window.
    void setConnected(bool connected);

    // Put Back of a snapshot of the history, by whoever guards the stores (the main
    // window); false when it was refused, which it has said. Without it, the history is
    // shown but nothing is put back.
    using PutBackFn = std::function<bool(const Snapshot&)>;
    void setPutBack(PutBackFn fn);
    // Opens the stage view of a set list, by whoever holds the connection (the main
    // window). Without it, the set lists are listed but none goes on stage.
    using StageFn = std::function<void(const QString& setList)>;
    void setStageOpener(StageFn fn);
    // The set list chosen beside "On Stage" goes on stage.
    void openStage();
    QComboBox* setListChooser() const { return setLists_; }

    // A message for the player from outside (Put Back's verdict).
    void tell(const QString& text) { say(text); }

    // The history page: what every store replaced, newest first, grouped by day.
    void showHistory();
    QTreeWidget* historyList() const { return historyList_; }
    const std::vector<Snapshot>& snapshots() const { return snapshots_; }
    std::optional<Snapshot> selectedSnapshot() const;
    void selectSnapshot(int index);
    void putBackSelected();
    void nameSelectedSnapshot();

    // Reads the folder again (only the files that changed since) and shows it; the window
    // does this by itself, shortly after the folder changes.
    void reload();
    // Selects the first row of that name, or the row of that profile file.
    void selectEntry(const QString& name);
    void selectFile(const QString& profilePath);
    QString selectedName() const;
    QString selectedFile() const;
    const std::vector<LibraryEntry>& entries() const { return entries_; }
    ProfileLibrary& library() { return library_; }

    // The actions, as the buttons call them.
    void addPreampProfile(bool factory);
    void importFiles();
    void exportSelected();
    void renameSelected();
    void deleteSelected();
    // Compares the selection with the entry chosen beside "Compare with".
    void compareSelected();
    void trySelected();
    void keepTried();
    void backFromTrial();
    void switchAB();

    // An editor is about to open on the stored user profile: a trial ends first (the
    // stored profile plays again), so that what the editor shows is what plays. True when
    // a trial was ended.
    bool endTrialForEditor();

    ProfileTrial* trial() const { return trial_; }
    QString message() const;

protected:
    void closeEvent(QCloseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void build();
    QWidget* buildLibraryPage();
    QHBoxLayout* buildSearchRow();
    void buildProfileList();
    QHBoxLayout* buildAddButtons();
    QHBoxLayout* buildFileButtons();
    QHBoxLayout* buildStageRow();
    QWidget* buildEntryView();
    void buildCurvePlots();
    QHBoxLayout* buildCompareRow();
    QWidget* buildHistoryPage();
    void buildSides(QWidget* library, QWidget* history);
    void buildTryBar();
    void buildMessageLine();
    void setScreenOrder();
    QPushButton* makeButton(const QString& text, const char* name, void (LibraryWindow::*slot)());
    void fillList();
    void fillHistory();
    // "3 snapshots", for a day of the history.
    static QString snapshotCount(int n);
    void showSnapshot();
    void applySearch();
    void watchFolder();
    void showEntry();
    void fillCompareChoices();
    void fillSetLists();
    void showCurves(const PreampSettings& a, const PreampSettings* b, const QString& caption);
    void drawMix(const std::array<const PreampSettings*, 2>& sides);
    void drawTone(const std::array<const PreampSettings*, 2>& sides);
    void drawCurve(const std::array<const PreampSettings*, 2>& sides);
    void say(const QString& text);
    void tellCurrentRow();
    void updateActions();
    void trialEnded(ProfileTrial::Outcome outcome, const QString& text);
    void verifyKeep();
    std::optional<LibraryEntry> selected() const;
    bool confirmOtherModel(const LibraryEntry& e, const QString& action);

    PreampSession& session_;
    ProfileLibrary library_;
    std::vector<LibraryEntry> entries_;
    QFileSystemWatcher* watcher_ = nullptr;
    QTimer* reloadTimer_ = nullptr;
    std::optional<LibraryEntry> trialEntry_; // as it was when the trial began
    QString keptName_;                       // the profile whose store is being checked
    // What the curves show, drawn again when a plot's width changes.
    std::optional<PreampSettings> shownA_, shownB_;
    QString shownCaption_;
    bool connected_ = false;
    AskFn ask_;
    FilesFn files_;
    DetailsFn details_;

    QLineEdit* search_ = nullptr;
    QTreeWidget* list_ = nullptr;
    QPushButton* addButton_ = nullptr;
    QPushButton* addFactoryButton_ = nullptr;
    QPushButton* importButton_ = nullptr;
    QPushButton* exportButton_ = nullptr;
    QPushButton* renameButton_ = nullptr;
    QPushButton* deleteButton_ = nullptr;
    QLabel* title_ = nullptr;
    QTabWidget* plots_ = nullptr;
    ResponsePlot* mixPlot_ = nullptr;
    ResponsePlot* tonePlot_ = nullptr;
    ResponsePlot* curvePlot_ = nullptr;
    QLabel* curveCaption_ = nullptr;
    QListWidget* values_ = nullptr;
    QComboBox* compareWith_ = nullptr;
    QPushButton* compareButton_ = nullptr;
    QPushButton* tryButton_ = nullptr;
    QFrame* tryBar_ = nullptr;
    QLabel* tryLabel_ = nullptr;
    QPushButton* keepButton_ = nullptr;
    QPushButton* backButton_ = nullptr;
    QPushButton* abButton_ = nullptr;
    QLabel* status_ = nullptr;
    Announcer* announcer_ = nullptr; // says the messages to a screen reader

    StoreHistory history_;
    std::vector<Snapshot> snapshots_;
    PutBackFn putBack_;
    QTabWidget* sides_ = nullptr;
    QTreeWidget* historyList_ = nullptr;
    QPushButton* putBackButton_ = nullptr;
    QPushButton* nameSnapshotButton_ = nullptr;
    QComboBox* setLists_ = nullptr;
    QPushButton* stageButton_ = nullptr;
    StageFn openStage_;

    QPointer<ProfileTrial> trial_;
    QPointer<ApplyCheck> check_;
};

} // namespace hpm
