// SPDX-FileCopyrightText: 2026 The Harlowe Digital Preamp Manager developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/LibraryWindow.h"

#include "common/qt/Announcer.h"
#include "common/qt/ShownNumber.h"
#include "common/qt/WidgetHelpers.h"
#include "dialogs/ApplyCheck.h"
#include "dialogs/FilterResponse.h"
#include "dialogs/ResponsePlot.h"
#include "library/ProfileCompare.h"
#include "library/SetList.h"
#include "session/PreampSession.h"
#include "settings/ProfileSettings.h"
#include "settings/Requests.h"

#include <QAccessible>
#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QComboBox>
#include <QDialog>
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QFileSystemWatcher>
#include <QFormLayout>
#include <QFrame>
#include <QHBoxLayout>
#include <QHash>
#include <QHeaderView>
#include <QKeySequence>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QLocale>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QShortcut>
#include <QSignalBlocker>
#include <QSplitter>
#include <QStandardItemModel>
#include <QTabBar>
#include <QTabWidget>
#include <QTimer>
#include <QTreeWidget>
#include <QVBoxLayout>
#include <array>

namespace hpm {

namespace {

// English has no plural form in the translations: each count has its own source text, and
// a language with other plural rules translates both with its own forms.
QString CountText(int count, const QString& one, const QString& many) {
    // Only a count of exactly 1 takes the singular text; zero, negatives and every other count
    // take the plural one, so CountText(0, …) gives "0 changes sent".
    return count == 1 ? one : many;
}

// The folder is read again this long after it last changed: a command that writes two
// files is read once, and well within a second.
constexpr int kReloadDelayMs = 150;

// Packs the record's type, frequency, Q and gain, in that order, into MagnitudeDb's argument and
// returns one dB value for each frequency in freqs.
QVector<double> Filter(const FilterRec& f, const QVector<double>& freqs) {
    return MagnitudeDb({f.filterType, f.filterFreq, f.filterQ, f.filterdB}, freqs);
}

// One curve of a plot: side 0 is the profile shown, solid, with its legend; side 1 the one
// it is compared with, dashed, sharing the first one's colours and legend.
ResponsePlot::Curve SideCurve(int side, const QString& label, QVector<double> db, int colour,
                              const QVector<double>& hz) {
    // Only side 0 carries a label, so the legend lists each curve once. The colour number passes
    // through unchanged, which lets a dashed side-1 curve share the colour of its solid side-0
    // counterpart.
    ResponsePlot::Curve c;
    c.label = side == 0 ? label : QString();
    c.db = std::move(db);
    c.colour = colour;
    c.style = side == 0 ? Qt::SolidLine : Qt::DashLine;
    c.hz = hz;
    return c;
}

// Both the dialog and its fields live on the stack frame, and the fields are the dialog's
// children, so their texts must be read before the function returns.
std::optional<LibraryWindow::Details> EditDetails(QWidget* parent, const QString& title,
                                                  const LibraryWindow::Details& start) {
    QDialog dialog(parent);
    dialog.setWindowTitle(title);
    auto* form = new QFormLayout(&dialog);
    auto* name = new QLineEdit(start.name, &dialog);
    auto* guitar = new QLineEdit(start.guitar, &dialog);
    auto* notes = new QPlainTextEdit(start.notes, &dialog);
    // Tab leaves the notes for the buttons instead of typing a tab character, so the dialog can be
    // left by keyboard.
    notes->setTabChangesFocus(true);
    form->addRow(LibraryWindow::tr("&Name:"), name);
    form->addRow(LibraryWindow::tr("&Guitar:"), guitar);
    form->addRow(LibraryWindow::tr("N&otes:"), notes);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, &dialog);
    form->addRow(buttons);
    QObject::connect(buttons, &QDialogButtonBox::accepted, &dialog, &QDialog::accept);
    QObject::connect(buttons, &QDialogButtonBox::rejected, &dialog, &QDialog::reject);
    // The modal loop ends on OK or Cancel; Cancel, Escape and closing the dialog all give nullopt.
    // The texts come back as typed, with no trimming here.
    if (dialog.exec() != QDialog::Accepted) return std::nullopt;
    return LibraryWindow::Details{name->text(), guitar->text(), notes->toPlainText()};
}

// A value of the lists in the locale's marks: a number with its unit ("-52,5dB" in
// German); a word (a filter type's name) stays as it is.
QString ShownValue(const QString& value) {
    // A leading digit or minus sign marks a number: "-52.5dB" is localised, but "Peaking", an
    // empty value or one starting with '+' or '.' is returned unchanged.
    const bool number = !value.isEmpty() && (value[0].isDigit() || value[0] == QLatin1Char('-'));
    return number ? ShownNumberText(value) : value;
}

} // namespace

// The dialogs are reached only through the ask_, files_ and details_ callables, so every action
// below asks through them. build() must come first, then the timer and the watcher, because
// reload() stops reloadTimer_, feeds watcher_ and fills the widgets build() made.
LibraryWindow::LibraryWindow(PreampSession& session, QString folder, QWidget* parent)
    : QWidget(parent, Qt::Window), session_(session), library_(std::move(folder)),
      history_(library_.folder()) {
    setObjectName(QStringLiteral("LibraryWindow"));
    setWindowTitle(tr("Profile Library"));
    ask_ = [this](const QString& title, const QString& text) {
        return QMessageBox::question(this, title, text) == QMessageBox::Yes;
    };
    // Saving gives at most one path, and an empty list when the dialog is cancelled; opening may
    // give several paths, or none on cancel.
    files_ = [this](bool save, const QString& suggested) {
        const QString filter = tr("Preamp profiles (*.pmprf)");
        if (save) {
            const QString path =
                QFileDialog::getSaveFileName(this, tr("Export Profile"), suggested, filter);
            return path.isEmpty() ? QStringList() : QStringList{path};
        }
        return QFileDialog::getOpenFileNames(this, tr("Import Profiles"), QString(), filter);
    };
    details_ = [this](const QString& title, const Details& start) {
        return EditDetails(this, title, start);
    };
    build();
    reloadTimer_ = new QTimer(this);
    reloadTimer_->setSingleShot(true);
    reloadTimer_->setInterval(kReloadDelayMs);
    connect(reloadTimer_, &QTimer::timeout, this, &LibraryWindow::reload);
    watcher_ = new QFileSystemWatcher(this);
    // Each change restarts the single-shot timer, so a burst of changes closer together than
    // kReloadDelayMs leads to one reload after the last of them. qOverload<> picks the start()
    // that takes no interval.
    connect(watcher_, &QFileSystemWatcher::directoryChanged, reloadTimer_,
            qOverload<>(&QTimer::start));
    reload();
}

LibraryWindow::~LibraryWindow() {
    // The trial is a child of this window and would go with it; it is closed first while the
    // window still stands.
    if (trial_) trial_->close();
}

QPushButton* LibraryWindow::makeButton(const QString& text, const char* name,
                                       void (LibraryWindow::*slot)()) {
    auto* b = new QPushButton(text, this);
    b->setObjectName(QLatin1String(name));
    connect(b, &QPushButton::clicked, this, slot);
    return b;
}

// The library's page: the search, the list of entries, adding and the file actions, and
// the set lists for the stage. Made in the order a screen reader meets them.
QWidget* LibraryWindow::buildLibraryPage() {
    // The builders run in screen-reader order. Each returns a layout that has no parent yet and is
    // placed in the left column below; buildProfileList sets list_ itself instead.
    QHBoxLayout* searchRow = buildSearchRow();
    buildProfileList();
    QHBoxLayout* addButtons = buildAddButtons();
    QHBoxLayout* fileButtons = buildFileButtons();
    QHBoxLayout* stageRow = buildStageRow();

    auto* left = new QWidget(this);
    auto* leftLayout = new QVBoxLayout(left);
    leftLayout->setContentsMargins(0, 0, 0, 0);
    leftLayout->addLayout(searchRow);
    leftLayout->addWidget(list_, 1);
    leftLayout->addLayout(addButtons);
    leftLayout->addLayout(fileButtons);
    leftLayout->addLayout(stageRow);
    return left;
}

QHBoxLayout* LibraryWindow::buildSearchRow() {
    auto* searchLabel = new QLabel(tr("&Search:"), this);
    search_ = new QLineEdit(this);
    search_->setObjectName(QStringLiteral("txtSearch"));
    search_->setAccessibleName(tr("Search the library"));
    search_->setClearButtonEnabled(true);
    searchLabel->setBuddy(search_);
    // The search looks through what is loaded: typing reads no file.
    connect(search_, &QLineEdit::textChanged, this, [this] { applySearch(); });
    auto* searchRow = new QHBoxLayout;
    searchRow->addWidget(searchLabel);
    searchRow->addWidget(search_, 1);
    return searchRow;
}

void LibraryWindow::buildProfileList() {
    list_ = new QTreeWidget(this);
    list_->setObjectName(QStringLiteral("lstProfiles"));
    list_->setAccessibleName(tr("Library profiles"));
    list_->setHeaderLabels({tr("Name"), tr("Model"), tr("Guitar"), tr("Changed")});
    list_->setRootIsDecorated(false);
    list_->setAllColumnsShowFocus(true);
    list_->setUniformRowHeights(true);
    // The names get the room they need (up to a limit); the other columns what is left.
    list_->header()->setSectionResizeMode(0, QHeaderView::Interactive);
    list_->header()->setStretchLastSection(true);
    // Fires whenever the current row changes while signals are not blocked. fillList blocks them
    // and relies on applySearch calling showEntry afterwards.
    connect(list_, &QTreeWidget::currentItemChanged, this, [this] { showEntry(); });
    // Lets eventFilter see the list's FocusIn, which triggers tellCurrentRow.
    list_->installEventFilter(this);
}

QHBoxLayout* LibraryWindow::buildAddButtons() {
    addButton_ = new QPushButton(tr("&Add Preamp Profile…"), this);
    addButton_->setObjectName(QStringLiteral("cmdAdd"));
    // Both add buttons go through addPreampProfile; the flag chooses between the user profile
    // (false) and the factory profile (true).
    connect(addButton_, &QPushButton::clicked, this, [this] { addPreampProfile(false); });
    addFactoryButton_ = new QPushButton(tr("Add &Factory Profile…"), this);
    addFactoryButton_->setObjectName(QStringLiteral("cmdAddFactory"));
    connect(addFactoryButton_, &QPushButton::clicked, this, [this] { addPreampProfile(true); });
    auto* addButtons = new QHBoxLayout;
    addButtons->addWidget(addButton_);
    addButtons->addWidget(addFactoryButton_);
    addButtons->addStretch();
    return addButtons;
}

QHBoxLayout* LibraryWindow::buildFileButtons() {
    importButton_ = makeButton(tr("&Import Files…"), "cmdImport", &LibraryWindow::importFiles);
    exportButton_ = makeButton(tr("E&xport…"), "cmdExport", &LibraryWindow::exportSelected);
    renameButton_ = makeButton(tr("Re&name…"), "cmdRename", &LibraryWindow::renameSelected);
    deleteButton_ = makeButton(tr("&Delete"), "cmdDelete", &LibraryWindow::deleteSelected);
    auto* fileButtons = new QHBoxLayout;
    for (QPushButton* b : {importButton_, exportButton_, renameButton_, deleteButton_})
        fileButtons->addWidget(b);
    return fileButtons;
}

// A set list of the library on stage.
QHBoxLayout* LibraryWindow::buildStageRow() {
    auto* setListLabel = new QLabel(tr("Set list:"), this);
    setLists_ = new QComboBox(this);
    setLists_->setObjectName(QStringLiteral("cmbSetLists"));
    setLists_->setAccessibleName(tr("Set list"));
    setListLabel->setBuddy(setLists_);
    stageButton_ = makeButton(tr("On Sta&ge…"), "cmdStage", &LibraryWindow::openStage);
    stageButton_->setToolTip(tr("Show the set list full screen and switch its songs with a "
                                "pedal or the keyboard; nothing is stored"));
    auto* stageRow = new QHBoxLayout;
    stageRow->addWidget(setListLabel);
    stageRow->addWidget(setLists_, 1);
    stageRow->addWidget(stageButton_);
    return stageRow;
}

// Beside the pages: the entry's name, its response curves, the comparison and Try, and
// its values.
QWidget* LibraryWindow::buildEntryView() {
    title_ = new QLabel(this);
    title_->setObjectName(QStringLiteral("lblProfile"));
    title_->setWordWrap(true);
    // Plain text keeps a name containing '<' or '&' from being read as markup.
    title_->setTextFormat(Qt::PlainText);
    QFont bold = title_->font();
    bold.setBold(true);
    title_->setFont(bold);

    buildCurvePlots();

    auto* valuesLabel = new QLabel(tr("&Values:"), this);
    values_ = new QListWidget(this);
    values_->setObjectName(QStringLiteral("lstValues"));
    values_->setAccessibleName(tr("Values"));
    valuesLabel->setBuddy(values_);

    QHBoxLayout* compareRow = buildCompareRow();

    auto* right = new QWidget(this);
    auto* rightLayout = new QVBoxLayout(right);
    rightLayout->setContentsMargins(0, 0, 0, 0);
    rightLayout->addWidget(title_);
    rightLayout->addWidget(plots_, 3);
    rightLayout->addWidget(curveCaption_);
    rightLayout->addLayout(compareRow);
    rightLayout->addWidget(valuesLabel);
    rightLayout->addWidget(values_, 2);
    return right;
}

// The tabs of the three response plots, and the caption under them.
void LibraryWindow::buildCurvePlots() {
    plots_ = new QTabWidget(this);
    plots_->setObjectName(QStringLiteral("tabCurves"));
    plots_->setAccessibleName(tr("Response curves"));
    // Each plot becomes a tab of plots_ and is its child; the tab text carries the Alt key and the
    // accessible name is spoken separately.
    auto plot = [this](const QString& tab, const char* name, const QString& accessible) {
        auto* p = new ResponsePlot(plots_);
        p->setObjectName(QLatin1String(name));
        p->setAccessibleName(accessible);
        plots_->addTab(p, tab);
        return p;
    };
    mixPlot_ = plot(tr("&Mix"), "plotMix", tr("Mix response"));
    tonePlot_ = plot(tr("T&one"), "plotTone", tr("Tone response"));
    curvePlot_ = plot(tr("EQ C&urve"), "plotCurve", tr("EQ curve response"));
    for (ResponsePlot* p : {mixPlot_, tonePlot_, curvePlot_})
        connect(p, &ResponsePlot::columnsChanged, this, [this] {
            // When a plot's column count changes, the curves are recomputed from the stored
            // shownA_, shownB_ and caption, so their points match the new width. When nothing is
            // shown, shownA_ is empty and nothing is drawn.
            if (shownA_) showCurves(*shownA_, shownB_ ? &*shownB_ : nullptr, shownCaption_);
        });
    curveCaption_ = new QLabel(this);
    curveCaption_->setObjectName(QStringLiteral("lblCurves"));
    curveCaption_->setWordWrap(true);
}

QHBoxLayout* LibraryWindow::buildCompareRow() {
    auto* compareLabel = new QLabel(tr("Compare &with:"), this);
    compareWith_ = new QComboBox(this);
    compareWith_->setObjectName(QStringLiteral("cmbCompareWith"));
    compareWith_->setAccessibleName(tr("Compare with"));
    DescribeByCurrentEntry(compareWith_);
    // Sized to at least 16 characters rather than to its longest entry, so a long profile name
    // does not widen the compare row.
    compareWith_->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    compareWith_->setMinimumContentsLength(16);
    compareLabel->setBuddy(compareWith_);
    compareButton_ = makeButton(tr("&Compare"), "cmdCompare", &LibraryWindow::compareSelected);
    tryButton_ = makeButton(tr("&Try on the Preamp"), "cmdTry", &LibraryWindow::trySelected);
    auto* compareRow = new QHBoxLayout;
    compareRow->addWidget(compareLabel);
    compareRow->addWidget(compareWith_, 1);
    compareRow->addWidget(compareButton_);
    compareRow->addWidget(tryButton_);
    return compareRow;
}

// The history's page: what every store replaced, by day, with Put Back.
QWidget* LibraryWindow::buildHistoryPage() {
    historyList_ = new QTreeWidget(this);
    historyList_->setObjectName(QStringLiteral("lstHistory"));
    historyList_->setAccessibleName(tr("Store history"));
    historyList_->setHeaderLabels({tr("Time"), tr("Profile"), tr("Replaced by")});
    historyList_->setAllColumnsShowFocus(true);
    historyList_->setUniformRowHeights(true);
    historyList_->header()->setStretchLastSection(true);
    connect(historyList_, &QTreeWidget::currentItemChanged, this, [this] { showSnapshot(); });
    putBackButton_ = makeButton(tr("&Put Back"), "cmdPutBack", &LibraryWindow::putBackSelected);
    putBackButton_->setToolTip(tr("Store this snapshot in the preamp again; what the preamp "
                                  "holds now is kept in the history first"));
    nameSnapshotButton_ =
        makeButton(tr("Name as &Entry…"), "cmdNameSnapshot", &LibraryWindow::nameSelectedSnapshot);
    nameSnapshotButton_->setToolTip(tr("Keep this snapshot as a library profile of its own"));
    auto* history = new QWidget(this);
    auto* historyLayout = new QVBoxLayout(history);
    historyLayout->setContentsMargins(0, 0, 0, 0);
    historyLayout->addWidget(historyList_, 1);
    auto* historyButtons = new QHBoxLayout;
    historyButtons->addWidget(putBackButton_);
    historyButtons->addWidget(nameSnapshotButton_);
    historyButtons->addStretch();
    historyLayout->addLayout(historyButtons);
    return history;
}

// The trying bar: shown only while a profile is tried.
void LibraryWindow::buildTryBar() {
    tryBar_ = new QFrame(this);
    tryBar_->setObjectName(QStringLiteral("barTrying"));
    tryBar_->setFrameShape(QFrame::StyledPanel);
    tryBar_->setAutoFillBackground(true);
    // The alternate base colour sets the bar apart from the window while a trial runs.
    tryBar_->setBackgroundRole(QPalette::AlternateBase);
    tryLabel_ = new QLabel(tryBar_);
    tryLabel_->setObjectName(QStringLiteral("lblTrying"));
    tryLabel_->setTextFormat(Qt::PlainText);
    keepButton_ = makeButton(tr("&Keep"), "cmdKeep", &LibraryWindow::keepTried);
    backButton_ = makeButton(tr("&Back"), "cmdBack", &LibraryWindow::backFromTrial);
    abButton_ = makeButton(tr("A/B (F&5)"), "cmdAB", &LibraryWindow::switchAB);
    keepButton_->setToolTip(tr("Store the tried profile as the preamp's user profile"));
    backButton_->setToolTip(tr("Play the stored user profile again and end trying"));
    abButton_->setToolTip(tr("Switch between the tried and the stored profile (F5)"));
    auto* barLayout = new QHBoxLayout(tryBar_);
    barLayout->addWidget(tryLabel_, 1);
    barLayout->addWidget(abButton_);
    barLayout->addWidget(keepButton_);
    barLayout->addWidget(backButton_);
    // Stays hidden until updateActions finds an active trial.
    tryBar_->hide();
    // F5 works anywhere in the window, even while the bar is hidden; switchAB returns at once when
    // no trial is active.
    auto* ab = new QShortcut(QKeySequence(Qt::Key_F5), this);
    connect(ab, &QShortcut::activated, this, &LibraryWindow::switchAB);
}

void LibraryWindow::build() {
    // Made in the order a screen reader meets them.
    QWidget* left = buildLibraryPage();
    QWidget* right = buildEntryView();
    QWidget* history = buildHistoryPage();
    buildSides(left, history);

    auto* split = new QSplitter(this);
    split->setChildrenCollapsible(false);
    split->addWidget(sides_);
    split->addWidget(right);
    // Equal stretch factors share extra width evenly between the tabs and the entry view.
    split->setStretchFactor(0, 1);
    split->setStretchFactor(1, 1);

    buildTryBar();
    buildMessageLine();
    CloseOnEscapeOrCtrlW(this, QStringLiteral("actCloseLibrary"));

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(tryBar_);
    layout->addWidget(split, 1);
    layout->addWidget(status_);
    // Runs last, because it reads every widget pointer the builders set, the trying bar's buttons
    // included.
    setScreenOrder();
    resize(1000, 640);
}

// The library and history pages as tabs; a page chosen shows its selection.
void LibraryWindow::buildSides(QWidget* library, QWidget* history) {
    sides_ = new QTabWidget(this);
    sides_->setObjectName(QStringLiteral("tabSides"));
    sides_->setAccessibleName(tr("Library or history"));
    sides_->addTab(library, tr("&Library"));
    sides_->addTab(history, tr("&History"));
    connect(sides_, &QTabWidget::currentChanged, this, [this](int page) {
        // Page 1 is the history, page 0 the library. Each shows its own selection on the right.
        if (page == 1)
            showSnapshot();
        else
            showEntry();
        // Chosen with its Alt key, a page takes the focus to its list: the focus would
        // otherwise stay behind on the page just hidden.
        const QWidget* focus = QApplication::focusWidget();
        // Focus moves only when no widget has it, when the focused widget went with the hidden
        // page, or when the tab bar itself holds it; focus elsewhere stays where it is.
        if (!focus || !focus->isVisible() || focus == sides_->tabBar())
            (page == 1 ? static_cast<QWidget*>(historyList_) : list_)->setFocus();
    });
}

// The message line under everything, and what a screen reader is told of it.
void LibraryWindow::buildMessageLine() {
    status_ = new QLabel(this);
    status_->setObjectName(QStringLiteral("lblMessage"));
    status_->setWordWrap(true);
    status_->setAccessibleName(tr("Library message"));
    // Selectable by mouse and keyboard, so that a message can be copied.
    status_->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    announcer_ = new Announcer(this);
    announcer_->setObjectName(QStringLiteral("lblMessage_said"));
}

// Screen order: search, list, add, file actions, set lists, the curves, compare, try,
// values.
void LibraryWindow::setScreenOrder() {
    // Widgets on the hidden tab page, and the buttons of the hidden trying bar, cannot take focus;
    // Tab passes over them.
    QWidget* order[] = {search_,
                        list_,
                        addButton_,
                        addFactoryButton_,
                        importButton_,
                        exportButton_,
                        renameButton_,
                        deleteButton_,
                        setLists_,
                        stageButton_,
                        historyList_,
                        putBackButton_,
                        nameSnapshotButton_,
                        plots_,
                        compareWith_,
                        compareButton_,
                        tryButton_,
                        values_,
                        abButton_,
                        keepButton_,
                        backButton_};
    // Links each widget to the next: 21 widgets give 20 pairs. Writing the bound as i + 1 < size
    // avoids subtracting from an unsigned size.
    for (size_t i = 0; i + 1 < std::size(order); ++i)
        setTabOrder(order[i], order[i + 1]);
}

void LibraryWindow::setConnected(bool connected) {
    // Stored first, because fillCompareChoices and updateActions both read connected_.
    connected_ = connected;
    if (!connected && check_) {
        // The store was under way: the verdict could only list every field unconfirmed.
        check_->disconnect(this);
        check_->deleteLater();
        check_ = nullptr;
        say(tr("The preamp went away while \"%1\" was being stored: until it is switched off "
               "it may play part of it, and it has kept either its previous user profile or "
               "all of \"%1\".")
                .arg(keptName_));
    }
    // A running trial is told of the loss so that it can end itself.
    if (!connected && trial_) trial_->connectionLost();
    fillCompareChoices();
    updateActions();
}

void LibraryWindow::reload() {
    // A direct reload, for example after an add or a rename, makes a pending timer reload
    // unnecessary.
    reloadTimer_->stop();
    QString problem;
    try {
        // The list read so far is handed back to library_.entries. A failure empties the list and
        // keeps its text.
        entries_ = library_.entries(entries_);
    } catch (const LibraryError& error) {
        entries_.clear();
        problem = error.text();
    }
    try {
        snapshots_ = history_.snapshots();
    } catch (const LibraryError& error) {
        snapshots_.clear();
        // A history failure is shown only when the library read had none, so the player hears one
        // message.
        if (problem.isEmpty()) problem = error.text();
    }
    // Runs after reading, so that a folder that has just appeared is watched from now on.
    watchFolder();
    fillList();
    fillHistory();
    fillCompareChoices();
    fillSetLists();
    if (!problem.isEmpty()) say(problem);
}

void LibraryWindow::fillSetLists() {
    // The current choice is kept by its text. The blocker keeps clear() and addItems() from
    // reporting index changes along the way.
    const QString keep = setLists_->currentText();
    const QSignalBlocker quiet(setLists_);
    setLists_->clear();
    try {
        setLists_->addItems(SetLists(library_.folder()).names());
    } catch (const LibraryError& error) {
        say(error.text());
    }
    // A name that no longer exists leaves the box at the first item; Qt makes the first item
    // current when items are added to an empty box.
    const int at = setLists_->findText(keep);
    if (at >= 0) setLists_->setCurrentIndex(at);
    // Only an empty box carries the hint on how to make a set list; otherwise the description is
    // cleared.
    setLists_->setAccessibleDescription(
        setLists_->count() == 0 ? tr("No set list yet: harlowe-preamp setlist create makes one")
                                : QString());
    updateActions();
}

void LibraryWindow::setStageOpener(StageFn fn) {
    openStage_ = std::move(fn);
    updateActions();
}

void LibraryWindow::openStage() {
    // Does nothing without an opener or without any set list to choose.
    if (!openStage_ || setLists_->currentIndex() < 0) return;
    openStage_(setLists_->currentText());
}

void LibraryWindow::watchFolder() {
    // The folder itself once it is there; until then the folder that will hold it, so that
    // the first entry the command line stores shows too.
    QString watched = library_.folder();
    // Climbs to the nearest existing ancestor. For a missing "/home/u/lib/profiles" whose parent
    // "/home/u/lib" exists, the parent is watched. At the root, absolutePath returns the path
    // itself and the loop stops.
    while (!QFileInfo(watched).isDir() && QFileInfo(watched).absolutePath() != watched)
        watched = QFileInfo(watched).absolutePath();
    QStringList wanted{watched};
    // The history's own folder too: a store from the command line shows at once.
    if (QFileInfo(history_.folder()).isDir()) wanted << history_.folder();
    // And the set lists', so that one made from a terminal can go on stage at once.
    const QString setLists = SetLists(library_.folder()).folder();
    if (QFileInfo(setLists).isDir()) wanted << setLists;
    const QStringList now = watcher_->directories();
    // The watcher is rewritten only when its list differs from the wanted one, order included; an
    // unchanged set costs nothing on each reload.
    if (now == wanted) return;
    if (!now.isEmpty()) watcher_->removePaths(now);
    watcher_->addPaths(wanted);
}

void LibraryWindow::fillList() {
    // The selected row's path is read before the list is cleared, so that the same file can be
    // selected again.
    const QString keep = selectedFile();
    // Rows that share a name show their file as well: each acts on its own file.
    QHash<QString, int> named;
    for (const LibraryEntry& e : entries_)
        ++named[e.name];
    // Updates stay off and signals blocked while the list is rebuilt. No currentItemChanged fires
    // here; applySearch at the end calls showEntry once.
    list_->setUpdatesEnabled(false);
    const QSignalBlocker quiet(list_);
    list_->clear();
    QList<QTreeWidgetItem*> items;
    items.reserve(static_cast<qsizetype>(entries_.size()));
    QTreeWidgetItem* current = nullptr;
    for (const LibraryEntry& e : entries_) {
        const QString modelText = e.state == LibraryEntry::State::Good      ? ModelName(e.model)
                                  : e.state == LibraryEntry::State::Damaged ? tr("damaged")
                                  : e.state == LibraryEntry::State::Unreadable
                                      ? tr("unreadable")
                                      : tr("not a profile");
        auto* item = new QTreeWidgetItem;
        // Only a usable entry can count as another model's; a damaged or unreadable one shows its
        // state instead.
        const bool other = e.usable() && OtherModel(e.model, session_.modelImage);
        item->setText(0, named.value(e.name) > 1 ? tr("%1 (file %2)").arg(e.name, e.fileName())
                                                 : e.name);
        item->setText(1, other ? tr("%1 (other model)").arg(modelText) : modelText);
        item->setText(2, e.guitar);
        item->setText(3, QLocale().toString(e.changed.toLocalTime(), QLocale::ShortFormat));
        // The profile path in UserRole is the key that selectedFile, selectFile and selected use
        // to find a row's entry.
        item->setData(0, Qt::UserRole, e.profilePath);
        // A usable entry's tooltip repeats its name, which a narrow column may cut; any other
        // entry's tooltip gives its problem.
        item->setToolTip(0, e.usable() ? item->text(0) : e.problem);
        // Entries that cannot be tried as they are get a greyed, italic model column.
        if (!e.usable() || other) {
            item->setForeground(1, palette().brush(QPalette::Disabled, QPalette::Text));
            QFont f = item->font(1);
            f.setItalic(true);
            item->setFont(1, f);
        }
        if (e.profilePath == keep) current = item;
        items << item;
    }
    // All rows are added in one call instead of one at a time.
    list_->addTopLevelItems(items);
    if (current) list_->setCurrentItem(current);
    const QFontMetrics metrics(list_->font());
    // The name column fits the widest name up to 32 average characters, plus 3 characters of room.
    // With 7-pixel characters the limit is 224; a widest name of 150 pixels gives a column of 150
    // + 21 = 171. Measuring stops once the limit is reached.
    const int limit = metrics.averageCharWidth() * 32;
    int nameWidth = metrics.horizontalAdvance(list_->headerItem()->text(0));
    for (const QTreeWidgetItem* item : std::as_const(items)) {
        nameWidth = std::max(nameWidth, metrics.horizontalAdvance(item->text(0)));
        if (nameWidth >= limit) break;
    }
    list_->header()->resizeSection(0, std::min(nameWidth, limit) + 3 * metrics.averageCharWidth());
    // Model and Guitar fit their contents; Changed is the last section and stretches.
    for (int c = 1; c < 3; ++c)
        list_->resizeColumnToContents(c);
    list_->setUpdatesEnabled(true);
    applySearch();
}

void LibraryWindow::applySearch() {
    // The rows stay; those that do not match are hidden, so typing builds nothing.
    const QString filter = search_->text().trimmed();
    list_->setUpdatesEnabled(false);
    QTreeWidgetItem* firstShown = nullptr;
    // Row i stands for entries_[i], because fillList adds one row per entry in order. The loop is
    // bounded by both counts.
    for (int i = 0; i < list_->topLevelItemCount() && i < static_cast<int>(entries_.size()); ++i) {
        const LibraryEntry& e = entries_[static_cast<size_t>(i)];
        const bool shown = filter.isEmpty() || e.name.contains(filter, Qt::CaseInsensitive) ||
                           e.guitar.contains(filter, Qt::CaseInsensitive) ||
                           e.notes.contains(filter, Qt::CaseInsensitive);
        QTreeWidgetItem* item = list_->topLevelItem(i);
        // A row's hidden state is set only when it changes.
        if (item->isHidden() == shown) item->setHidden(!shown);
        if (shown && !firstShown) firstShown = item;
    }
    list_->setUpdatesEnabled(true);
    QTreeWidgetItem* current = list_->currentItem();
    // A current row that the filter hid gives way to the first row still shown; when no row is
    // shown, nothing is current.
    if (!current || current->isHidden()) list_->setCurrentItem(firstShown);
    if (!firstShown) list_->setCurrentItem(nullptr);
    showEntry();
}

void LibraryWindow::selectEntry(const QString& name) {
    // With duplicate names, the first matching entry in entries_ order is selected.
    for (const LibraryEntry& e : entries_)
        if (e.name == name) return selectFile(e.profilePath);
}

void LibraryWindow::selectFile(const QString& profilePath) {
    // Each row whose stored path matches becomes current in turn, so the last match wins.
    for (int i = 0; i < list_->topLevelItemCount(); ++i)
        if (list_->topLevelItem(i)->data(0, Qt::UserRole).toString() == profilePath)
            list_->setCurrentItem(list_->topLevelItem(i));
}

QString LibraryWindow::selectedFile() const {
    // Gives an empty path before the list exists or when no row is current.
    const QTreeWidgetItem* item = list_ ? list_->currentItem() : nullptr;
    return item ? item->data(0, Qt::UserRole).toString() : QString();
}

QString LibraryWindow::selectedName() const {
    const std::optional<LibraryEntry> e = selected();
    return e ? e->name : QString();
}

// Returns a copy of the entry behind the current row, or nothing when no row is current or its
// path is no longer in entries_.
std::optional<LibraryEntry> LibraryWindow::selected() const {
    const QString path = selectedFile();
    for (const LibraryEntry& e : entries_)
        if (e.profilePath == path) return e;
    return std::nullopt;
}

void LibraryWindow::showEntry() {
    // The history page shows its own selection on the right.
    if (sides_->currentIndex() == 1) return updateActions();
    const std::optional<LibraryEntry> e = selected();
    values_->clear();
    updateActions();
    if (!e) {
        title_->setText(entries_.empty() ? tr("The library is empty. Add the preamp's profile or "
                                              "import profile files.")
                                         : tr("No profile selected."));
        // Heard with the list, which is otherwise silent when it holds nothing.
        list_->setAccessibleDescription(title_->text());
        for (ResponsePlot* p : {mixPlot_, tonePlot_, curvePlot_})
            p->setCurves({});
        // Without a shown profile, a later column change redraws nothing.
        shownA_.reset();
        curveCaption_->clear();
        return;
    }
    list_->setAccessibleDescription(QString());
    QString head = e->name;
    // The title is the name, then the guitar after a dash, then a line for a problem or a model
    // mismatch, then one for a metadata problem.
    if (!e->guitar.isEmpty()) head += QStringLiteral(" — ") + e->guitar;
    if (!e->usable())
        head += QLatin1Char('\n') + e->problem;
    else if (OtherModel(e->model, session_.modelImage))
        head += QLatin1Char('\n') + tr("A profile for the %1 model; this preamp is %2.")
                                        .arg(ModelName(e->model), ModelName(session_.modelImage));
    if (!e->metaProblem.isEmpty()) head += QLatin1Char('\n') + e->metaProblem;
    title_->setText(head);
    if (!e->notes.isEmpty()) values_->addItem(tr("Notes: %1").arg(e->notes));
    // Unusable entries show their notes and title but no values or curves.
    if (!e->usable()) {
        for (ResponsePlot* p : {mixPlot_, tonePlot_, curvePlot_})
            p->setCurves({});
        shownA_.reset();
        curveCaption_->clear();
        return;
    }
    for (const auto& [field, value] : MainValues(e->settings))
        values_->addItem(field + QStringLiteral(": ") + ShownValue(value));
    showCurves(e->settings, nullptr, QString());
}

void LibraryWindow::showCurves(const PreampSettings& a, const PreampSettings* b,
                               const QString& caption) {
    // Kept so that a change in the plots' width can redraw the same curves.
    shownA_ = a;
    shownB_ = b ? std::optional(*b) : std::nullopt;
    shownCaption_ = caption;
    // b may be null; each draw function skips a null side, so a single profile gives one solid
    // curve per filter.
    const std::array<const PreampSettings*, 2> sides = {&a, b};
    drawMix(sides);
    drawTone(sides);
    drawCurve(sides);
    curveCaption_->setText(caption);
    curveCaption_->setVisible(!caption.isEmpty());
}

// The three plots are drawn as the editors draw them: a point at every pixel column and at
// each filter's own frequency, so a narrow notch shows at its full depth. The profile
// compared with (sides[1], if any) is dashed, in the first one's colours and legend.
void LibraryWindow::drawMix(const std::array<const PreampSettings*, 2>& sides) {
    QVector<double> marks;
    // The fifth filter of each of the two pickups, for both sides, adds its own frequency to the
    // plot points, so its peak or notch is sampled exactly.
    for (const PreampSettings* r : sides)
        if (r) marks << r->bridgeFilt[4].filterFreq << r->faceFilt[4].filterFreq;
    const QVector<double> hz = PlotFrequencies(mixPlot_->columns(), marks);
    QVector<ResponsePlot::Curve> curves;
    for (int side = 0; side < 2; ++side) {
        if (!sides[side]) continue;
        const PreampSettings& r = *sides[side];
        // Colour 1 is the bridge and colour 2 the face on both sides; only the line style tells
        // them apart.
        curves << SideCurve(side, tr("Bridge, clockwise"), Filter(r.bridgeFilt[4], hz), 1, hz)
               << SideCurve(side, tr("Face, clockwise"), Filter(r.faceFilt[4], hz), 2, hz);
    }
    mixPlot_->setCurves(curves);
}

void LibraryWindow::drawTone(const std::array<const PreampSettings*, 2>& sides) {
    QVector<double> marks;
    for (const PreampSettings* r : sides)
        if (r) marks << r->svFilters[1].freq << r->svFilters[2].freq;
    const QVector<double> hz = PlotFrequencies(tonePlot_->columns(), marks);
    QVector<ResponsePlot::Curve> curves;
    for (int side = 0; side < 2; ++side) {
        if (!sides[side]) continue;
        const PreampSettings& r = *sides[side];
        // ToneAt gives the tone settings with every control at its maximum (true) or its minimum
        // (false); the plot draws the summed response.
        curves << SideCurve(side, tr("All at max"), ToneResponseDb(ToneAt(r, true), hz).sum, 1, hz)
               << SideCurve(side, tr("All at min"), ToneResponseDb(ToneAt(r, false), hz).sum, 2,
                            hz);
    }
    tonePlot_->setCurves(curves);
}

void LibraryWindow::drawCurve(const std::array<const PreampSettings*, 2>& sides) {
    QVector<double> marks;
    for (const PreampSettings* r : sides)
        if (r) marks << r->brfaFilt[0].filterFreq << r->brfaFilt[4].filterFreq;
    const QVector<double> hz = PlotFrequencies(curvePlot_->columns(), marks);
    QVector<ResponsePlot::Curve> curves;
    for (int side = 0; side < 2; ++side) {
        if (!sides[side]) continue;
        const PreampSettings& r = *sides[side];
        curves << SideCurve(side, tr("Anti-clockwise"), Filter(r.brfaFilt[0], hz), 1, hz)
               << SideCurve(side, tr("Clockwise"), Filter(r.brfaFilt[4], hz), 2, hz);
    }
    curvePlot_->setCurves(curves);
}

void LibraryWindow::fillCompareChoices() {
    // The choice is kept by its data, a path or a preamp marker, rather than its text, which can
    // change when a duplicate name adds the file name.
    const QString current = compareWith_->currentData().toString();
    QHash<QString, int> named;
    for (const LibraryEntry& e : entries_)
        ++named[e.name];
    // Built aside and handed over whole: thousands of entries one by one would each tell
    // the box.
    auto* model = new QStandardItemModel(compareWith_);
    const auto add = [model](const QString& text, const QString& data) {
        auto* item = new QStandardItem(text);
        item->setData(data, Qt::UserRole);
        model->appendRow(item);
    };
    // The preamp's profiles come first, and only while connected and loaded; their data starts
    // with a control character, which sets them apart from the file paths of the entries.
    if (connected_ && session_.profiles[1])
        add(tr("The preamp's user profile"), QStringLiteral("\x01user"));
    if (connected_ && session_.profiles[0])
        add(tr("The preamp's factory profile"), QStringLiteral("\x01factory"));
    // Only usable entries can be compared, so unreadable ones never appear here.
    for (const LibraryEntry& e : entries_)
        if (e.usable())
            add(named.value(e.name) > 1 ? tr("%1 (file %2)").arg(e.name, e.fileName()) : e.name,
                e.profilePath);
    compareWith_->setModel(model); // the box deletes the model it owned
    const int at = compareWith_->findData(current);
    // The earlier choice is selected again if it is still offered.
    if (at >= 0) compareWith_->setCurrentIndex(at);
}

void LibraryWindow::setPutBack(PutBackFn fn) {
    putBack_ = std::move(fn);
    updateActions();
}

void LibraryWindow::showHistory() {
    // Choosing the tab fires currentChanged, which shows the selected snapshot; when the history
    // is already shown, nothing changes.
    sides_->setCurrentIndex(1);
}

// Days newest first, each with its snapshots newest first: "Today", "Yesterday", then the
// date in the player's words.
void LibraryWindow::fillHistory() {
    // The selected snapshot is remembered by its file path, which survives the rebuild.
    const QString keep = selectedSnapshot() ? selectedSnapshot()->profilePath : QString();
    const QSignalBlocker quiet(historyList_);
    historyList_->clear();
    // Read once, so that every row is compared with the same day.
    const QDate today = QDate::currentDate();
    QTreeWidgetItem* day = nullptr;
    QDate dayShown;
    QTreeWidgetItem* current = nullptr;
    for (size_t i = 0; i < snapshots_.size(); ++i) {
        const Snapshot& s = snapshots_[i];
        const QDateTime local = s.taken.toLocalTime();
        // A day row starts whenever a snapshot's local date differs from the one before it, so the
        // days follow the order of snapshots_.
        if (!day || local.date() != dayShown) {
            dayShown = local.date();
            const QString name = dayShown == today ? tr("Today")
                                 : dayShown == today.addDays(-1)
                                     ? tr("Yesterday")
                                     : QLocale().toString(dayShown, QLocale::LongFormat);
            day = new QTreeWidgetItem(historyList_, {name});
            // Selectable like the rows under it, so that the arrows show where they are.
            day->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable);
            QFont bold = day->font(0);
            bold.setBold(true);
            day->setFont(0, bold);
            // The date spans all three columns.
            day->setFirstColumnSpanned(true);
        }
        // Time, profile and cause. An unusable snapshot adds its problem to the cause after a
        // dash.
        auto* row = new QTreeWidgetItem(
            day, {QLocale().toString(local.time(), QLocale::ShortFormat),
                  s.profile == 0 ? tr("Factory") : tr("User"),
                  s.usable ? s.cause.text() : s.cause.text() + QStringLiteral(" — ") + s.problem});
        // The index into snapshots_ that selectedSnapshot and selectSnapshot read back.
        row->setData(0, Qt::UserRole, static_cast<int>(i));
        // A screen reader moving through the rows hears the day with the time: the day's
        // own row may be far above.
        //: a store's day and time in the history: "Today, 14:05"
        row->setData(0, Qt::AccessibleTextRole, tr("%1, %2").arg(day->text(0), row->text(0)));
        row->setToolTip(2, row->text(2)); // the whole of it where the column cuts it short
        if (s.profilePath == keep) current = row;
    }
    // Each day tells how many stores it holds, also when it is folded.
    for (int d = 0; d < historyList_->topLevelItemCount(); ++d) {
        QTreeWidgetItem* group = historyList_->topLevelItem(d);
        // For example, a day holding three rows is described as "3 snapshots".
        group->setData(0, Qt::AccessibleDescriptionRole, snapshotCount(group->childCount()));
    }
    // Days are shown unfolded, and the first two columns are fitted after all rows exist.
    historyList_->expandAll();
    historyList_->resizeColumnToContents(0);
    historyList_->resizeColumnToContents(1);
    if (snapshots_.empty()) {
        historyList_->setAccessibleDescription(
            tr("No store has replaced anything yet. Before every store, what the preamp held "
               "is kept here."));
    } else {
        historyList_->setAccessibleDescription(QString());
    }
    // A remembered snapshot that no longer exists gives way to the first row of the newest day;
    // day is set only when at least one snapshot exists.
    if (!current && day) current = historyList_->topLevelItem(0)->child(0);
    historyList_->setCurrentItem(current);
    // The right side changes only while the history page is shown.
    if (sides_->currentIndex() == 1) showSnapshot();
}

QString LibraryWindow::snapshotCount(int n) {
    // "%n" takes the count n. One gives the singular text; every other count, zero included, gives
    // the plural.
    return n == 1 ? tr("%n snapshot", nullptr, n) : tr("%n snapshots", nullptr, n);
}

std::optional<Snapshot> LibraryWindow::selectedSnapshot() const {
    const QTreeWidgetItem* item = historyList_ ? historyList_->currentItem() : nullptr;
    // A day row or an empty selection gives nothing, and so does an index outside the current
    // snapshots_.
    if (!item || !item->parent()) return std::nullopt;
    const int i = item->data(0, Qt::UserRole).toInt();
    if (i < 0 || i >= static_cast<int>(snapshots_.size())) return std::nullopt;
    return snapshots_[size_t(i)];
}

// Searches every day's rows for the stored index and makes the match current.
void LibraryWindow::selectSnapshot(int index) {
    for (int d = 0; d < historyList_->topLevelItemCount(); ++d) {
        QTreeWidgetItem* day = historyList_->topLevelItem(d);
        for (int r = 0; r < day->childCount(); ++r)
            if (day->child(r)->data(0, Qt::UserRole).toInt() == index)
                historyList_->setCurrentItem(day->child(r));
    }
}

void LibraryWindow::showSnapshot() {
    // Buttons are updated even while the library page is shown, because the put-back state depends
    // on this selection.
    updateActions();
    if (sides_->currentIndex() != 1) return;
    values_->clear();
    const std::optional<Snapshot> s = selectedSnapshot();
    if (!s) {
        const QTreeWidgetItem* day = historyList_->currentItem();
        // The title is the empty history's description, or a day's name with its count ("Today: 3
        // snapshots"), or the nothing-selected text.
        title_->setText(snapshots_.empty() ? historyList_->accessibleDescription()
                        : day ? tr("%1: %2").arg(day->text(0), snapshotCount(day->childCount()))
                              : tr("No snapshot selected."));
        for (ResponsePlot* p : {mixPlot_, tonePlot_, curvePlot_})
            p->setCurves({});
        shownA_.reset();
        curveCaption_->clear();
        return;
    }
    title_->setText(tr("What the %1 profile held before %2, %3")
                        .arg(s->profile == 0 ? tr("factory") : tr("user"), s->cause.text(),
                             SnapshotTimeText(s->taken)) +
                    (s->usable ? QString() : QLatin1Char('\n') + s->problem));
    // An unusable snapshot shows its title and problem but no values or curves.
    if (!s->usable) {
        for (ResponsePlot* p : {mixPlot_, tonePlot_, curvePlot_})
            p->setCurves({});
        shownA_.reset();
        return;
    }
    for (const auto& [field, value] : MainValues(s->settings))
        values_->addItem(field + QStringLiteral(": ") + ShownValue(value));
    showCurves(s->settings, nullptr, QString());
}

void LibraryWindow::putBackSelected() {
    const std::optional<Snapshot> s = selectedSnapshot();
    // Nothing happens without a selected snapshot or without a put-back handler.
    if (!s || !putBack_) return;
    const QString which = s->profile == 0 ? tr("factory") : tr("user");
    if (!ask_(tr("Put Back"),
              tr("Store the %1 profile as it was before %2 (%3)? What the preamp holds now is "
                 "kept in the history first.")
                  .arg(which, s->cause.text(), SnapshotTimeText(s->taken))))
        return;
    // The message appears only when the handler accepted the request; the ellipsis says the store
    // is still under way.
    if (putBack_(*s))
        say(tr("Putting back the %1 profile of %2…").arg(which, SnapshotTimeText(s->taken)));
}

void LibraryWindow::nameSelectedSnapshot() {
    const std::optional<Snapshot> s = selectedSnapshot();
    if (!s) return;
    // The details dialog opens with empty fields; only the name typed is passed on.
    const std::optional<Details> d = details_(tr("Name the Snapshot"), {});
    if (!d) return;
    try {
        // The snapshot becomes a library entry. The library is reread so that its list shows the
        // entry.
        const LibraryEntry e = history_.name(*s, d->name, library_);
        reload();
        say(tr("\"%1\" added to the library.").arg(e.name));
    } catch (const LibraryError& error) {
        say(error.text());
    }
}

void LibraryWindow::updateActions() {
    // Skipped when called before the history page's buttons exist.
    if (putBackButton_) {
        const std::optional<Snapshot> s = selectedSnapshot();
        const bool trying = trial_ && trial_->active();
        // Put Back needs a usable snapshot, a handler, a connection, no trial running, and the
        // preamp's profile of the snapshot's kind loaded.
        putBackButton_->setEnabled(s && s->usable && putBack_ && connected_ && !trying &&
                                   session_.profiles[size_t(s->profile)] != nullptr);
        nameSnapshotButton_->setEnabled(s && s->usable);
    }
    const std::optional<LibraryEntry> e = selected();
    const bool usable = e && e->usable();
    const bool trying = trial_ && trial_->active();
    const bool haveUser = connected_ && session_.profiles[1] != nullptr;
    addButton_->setEnabled(haveUser && !trying);
    // The factory button appears only in factory mode, and is enabled only while connected with
    // the factory profile loaded.
    addFactoryButton_->setVisible(session_.factoryMode);
    addFactoryButton_->setEnabled(connected_ && session_.profiles[0] && !trying);
    exportButton_->setEnabled(e.has_value());
    renameButton_->setEnabled(e.has_value() && !trying);
    deleteButton_->setEnabled(e.has_value() && !trying);
    // The history page compares its snapshot; only a library entry is tried.
    const bool onHistory = sides_->currentIndex() == 1;
    const std::optional<Snapshot> snapshot = onHistory ? selectedSnapshot() : std::nullopt;
    // The history page compares its snapshot and the library page its entry; either way there must
    // be something to compare with.
    compareButton_->setEnabled((onHistory ? snapshot && snapshot->usable : usable) &&
                               compareWith_->count() > 0);
    // Trying needs the preamp playing its user profile (active profile 1). When it is not, the
    // tooltip says so; otherwise the tooltip is cleared.
    tryButton_->setEnabled(!onHistory && usable && haveUser && !trying &&
                           session_.activeProfile == 1);
    tryButton_->setToolTip(haveUser && session_.activeProfile != 1
                               ? tr("Switch the preamp to its user profile first")
                               : QString());
    // The trying bar shows exactly while a trial is active.
    tryBar_->setVisible(trying);
    if (stageButton_) stageButton_->setEnabled(openStage_ && setLists_->count() > 0);
}

void LibraryWindow::say(const QString& text) {
    // An empty text clears the message line without saying anything.
    status_->setText(text);
    // The message answers what the player just did, wherever the focus is: a screen
    // reader does not read a label's new text by itself.
    if (!text.isEmpty()) announcer_->say(text);
}

bool LibraryWindow::eventFilter(QObject* watched, QEvent* event) {
    // The list given the focus again (by Tab, or the window back after a dialog that
    // added or renamed an entry): its selected row is told, not only the list.
    if (watched == list_ && event->type() == QEvent::FocusIn)
        QTimer::singleShot(0, this, &LibraryWindow::tellCurrentRow);
    return QWidget::eventFilter(watched, event);
}

// The list's selected row as the focus, for a screen reader: Qt tells a row only when it
// becomes the current one while the list has the focus, and a row chosen while a dialog
// had it would go unsaid.
void LibraryWindow::tellCurrentRow() {
    QTreeWidgetItem* item = list_->currentItem();
    // Stops when no row is current, when the list has lost the focus meanwhile, or when no
    // accessibility client is listening.
    if (!item || !list_->hasFocus() || !QAccessible::isActive()) return;
    QAccessibleInterface* tree = QAccessible::queryAccessibleInterface(list_);
    QAccessibleTableInterface* table = tree ? tree->tableInterface() : nullptr;
    // The row's first cell is found through the table interface; its position among the tree's
    // children becomes the child of the Focus event.
    QAccessibleInterface* cell =
        table ? table->cellAt(list_->indexOfTopLevelItem(item), 0) : nullptr;
    const int child = cell ? tree->indexOfChild(cell) : -1;
    if (child < 0) return;
    QAccessibleEvent focus(list_, QAccessible::Focus);
    focus.setChild(child);
    QAccessible::updateAccessibility(&focus);
}

QString LibraryWindow::message() const {
    return status_->text();
}

void LibraryWindow::addPreampProfile(bool factory) {
    // Slot 0 holds the factory profile and slot 1 the user profile; the factory one is used only
    // in factory mode.
    const std::shared_ptr<ProfileSettings> source = session_.profiles[factory ? 0 : 1];
    if (!source || (factory && !session_.factoryMode)) return;
    const std::optional<Details> d =
        details_(factory ? tr("Add the Factory Profile") : tr("Add the Preamp's Profile"), {});
    if (!d) return;
    try {
        // Notes come before guitar in the details argument.
        const LibraryEntry added =
            library_.add(d->name, source->settings(), {d->notes, d->guitar}, factory);
        // The search is cleared so that the new entry is not hidden by a filter before it is
        // selected.
        search_->clear();
        reload();
        selectFile(added.profilePath);
        say(tr("\"%1\" added to the library.").arg(added.name));
    } catch (const LibraryError& e) {
        say(e.text());
    }
}

void LibraryWindow::importFiles() {
    const QStringList paths = files_(false, QString());
    QStringList done, refused;
    QString last;
    // Each file is imported on its own: a refusal is collected and the rest still go in. The last
    // one imported is selected afterwards.
    for (const QString& path : paths) {
        try {
            const LibraryEntry imported = library_.importFile(path);
            last = imported.profilePath;
            done << imported.name;
        } catch (const LibraryError& e) {
            refused << e.text();
        }
    }
    reload();
    if (!last.isEmpty()) selectFile(last);
    QString text;
    // Two imported and one refused gives "Imported: A, B." followed by the refusal's text;
    // refusals are joined by spaces.
    if (!done.isEmpty()) text = tr("Imported: %1.").arg(done.join(QStringLiteral(", ")));
    if (!refused.isEmpty())
        text += (text.isEmpty() ? QString() : QStringLiteral(" ")) + refused.join(QLatin1Char(' '));
    if (!text.isEmpty()) say(text);
}

void LibraryWindow::exportSelected() {
    const std::optional<LibraryEntry> e = selected();
    if (!e) return;
    // The save dialog suggests the entry's own file name; a cancel leaves nothing to do.
    const QStringList target = files_(true, QFileInfo(e->profilePath).fileName());
    if (target.isEmpty()) return;
    try {
        library_.exportEntry(*e, target.front());
        say(tr("\"%1\" exported to %2.").arg(e->name, QDir::toNativeSeparators(target.front())));
    } catch (const LibraryError& error) {
        say(error.text());
    }
}

void LibraryWindow::renameSelected() {
    const std::optional<LibraryEntry> e = selected();
    if (!e) return;
    const std::optional<Details> d = details_(tr("Rename"), {e->name, e->guitar, e->notes});
    if (!d) return;
    try {
        // The name first: a rename that is refused changes nothing, its notes included.
        LibraryEntry now = *e;
        // The normalised name is compared, so a name that normalises to the current one renames
        // nothing.
        const QString newName = ProfileLibrary::normalName(d->name);
        if (newName != e->name) {
            library_.rename(*e, newName);
            now = library_.find(newName).value_or(now);
        }
        // Details are written only when the guitar or the notes changed.
        if (d->guitar != e->guitar || d->notes != e->notes)
            library_.setDetails(now, {d->notes, d->guitar});
        reload();
        selectFile(now.profilePath);
        say(newName == e->name ? tr("\"%1\" changed.").arg(e->name)
                               : tr("\"%1\" is now \"%2\".").arg(e->name, newName));
    } catch (const LibraryError& error) {
        // The folder is reread after a failure too, so the list shows whatever steps did complete.
        reload();
        say(error.text());
    }
}

void LibraryWindow::deleteSelected() {
    const std::optional<LibraryEntry> e = selected();
    // Nothing happens without a selection, or when the player declines.
    if (!e || !ask_(tr("Delete"), tr("Delete \"%1\" from the library?").arg(e->name))) return;
    try {
        const LibraryRemoval removal = library_.remove(*e);
        reload();
        // The message says whether the file went to the trash folder, and why it was deleted
        // outright when the trash could not take it.
        say(removal.trashed ? tr("\"%1\" moved to the trash (%2).")
                                  .arg(e->name, QDir::toNativeSeparators(removal.trashFolder))
                            : tr("\"%1\" deleted: the trash could not take it (%2).")
                                  .arg(e->name, removal.whyDeleted));
    } catch (const LibraryError& error) {
        say(error.text());
    }
}

void LibraryWindow::compareSelected() {
    // On the history page the selected snapshot is compared, otherwise the entry.
    std::optional<LibraryEntry> e;
    if (sides_->currentIndex() == 1) {
        const std::optional<Snapshot> s = selectedSnapshot();
        if (!s || !s->usable) return;
        // A snapshot is compared as a temporary entry named after its time, carrying its settings
        // and model; the usable() check below applies to it as to any entry.
        e.emplace();
        e->name = tr("the snapshot of %1").arg(SnapshotTimeText(s->taken));
        e->settings = s->settings;
        e->model = s->model;
    } else {
        e = selected();
    }
    if (!e || !e->usable()) return;
    const QString with = compareWith_->currentData().toString();
    PreampSettings other;
    QString otherName;
    // A preamp choice takes its profile from the session, named by the box's text; any other data
    // is an entry's path.
    if (with == QStringLiteral("\x01user") || with == QStringLiteral("\x01factory")) {
        const int index = with == QStringLiteral("\x01user") ? 1 : 0;
        if (!session_.profiles[index]) return;
        other = session_.profiles[index]->settings();
        otherName = compareWith_->currentText();
    } else {
        std::optional<LibraryEntry> o;
        for (const LibraryEntry& candidate : entries_)
            if (candidate.profilePath == with) o = candidate;
        if (!o || !o->usable()) return;
        other = o->settings;
        otherName = o->name;
    }
    // An empty change list means the two sound the same. Otherwise a header counts the
    // differences, for example "3 fields differ, "A" → B:", and one line follows per field.
    const std::vector<ProfileChange> changes = CompareProfiles(e->settings, other);
    values_->clear();
    values_->addItem(changes.empty() ? tr("\"%1\" and %2 sound the same.").arg(e->name, otherName)
                                     : CountText(static_cast<int>(changes.size()),
                                                 tr("%n field differs, \"%1\" → %2:", nullptr, 1),
                                                 tr("%n fields differ, \"%1\" → %2:", nullptr,
                                                    static_cast<int>(changes.size())))
                                           .arg(e->name, otherName));
    for (const ProfileChange& c : changes)
        values_->addItem(c.field + QLatin1Char(' ') + ShownValue(c.from) + QStringLiteral(" → ") +
                         ShownValue(c.to));
    // A model difference is listed apart from the field changes.
    if (e->model != other.model)
        values_->addItem(tr("Model %1 → %2").arg(ModelName(e->model), ModelName(other.model)));
    // The profile chosen in the list is drawn solid and the other one dashed, with a caption
    // saying which is which.
    showCurves(e->settings, &other, tr("Solid: \"%1\"; dashed: %2.").arg(e->name, otherName));
}

bool LibraryWindow::confirmOtherModel(const LibraryEntry& e, const QString& action) {
    // Gives true without asking when the models match; otherwise the player decides, with the
    // action's verb in the question.
    if (!OtherModel(e.model, session_.modelImage)) return true;
    return ask_(tr("Other Model"),
                tr("\"%1\" is a profile for the %2 model; this preamp is %3. Its bridge+face "
                   "and microphone settings are left as the preamp has them. %4 it anyway?")
                    .arg(e.name, ModelName(e.model), ModelName(session_.modelImage), action));
}

void LibraryWindow::trySelected() {
    const std::optional<LibraryEntry> shown = selected();
    // Trying needs a usable selection, a connection and no trial already open.
    if (!shown || !shown->usable() || trial_ || !connected_) return;
    // The file as it is now: what is tried, and later kept, is what the window shows.
    const std::optional<LibraryEntry> e = library_.entryAt(shown->profilePath);
    if (!e || !e->usable() || e->bytes != shown->bytes) {
        reload();
        say(!e ? tr("\"%1\" is no longer in the library.").arg(shown->name)
               : tr("\"%1\" changed in the library; it is shown as it is now.").arg(e->name));
        return;
    }
    if (!confirmOtherModel(*e, tr("Try"))) return;
    // Kept for keepTried, which asks about the model again with the entry as it was tried.
    trialEntry_ = e;
    auto* trial = new ProfileTrial(session_, e->name, e->bytes, this);
    connect(trial, &ProfileTrial::ended, this, &LibraryWindow::trialEnded);
    connect(trial, &ProfileTrial::switched, this, [this](ProfileTrial::Playing playing) {
        // A switch reported after the trial has ended is ignored.
        if (!trial_) return;
        tryLabel_->setText(
            playing == ProfileTrial::Playing::Tried
                ? tr("Trying \"%1\" (A). The stored profile is unchanged.").arg(trial_->name())
                : tr("Playing the stored profile (B) while trying \"%1\".").arg(trial_->name()));
        tryBar_->setAccessibleDescription(tryLabel_->text());
    });
    // Set before start(), so that a switch reported during start() finds trial_ and updates the
    // bar's label.
    trial_ = trial;
    if (!trial->start()) {
        trial->deleteLater();
        say(tr("The preamp cannot try a profile now."));
        return;
    }
    // One line per change sent: a lastSent of "a\nb\n" counts 2.
    const int lines =
        static_cast<int>(std::count(trial->lastSent().begin(), trial->lastSent().end(), '\n'));
    say(CountText(lines, tr("%n change sent; nothing is stored until Keep.", nullptr, 1),
                  tr("%n changes sent; nothing is stored until Keep.", nullptr, lines)));
    updateActions();
    // Focus goes to A/B, the first thing a player does while trying.
    abButton_->setFocus();
}

void LibraryWindow::switchAB() {
    if (!trial_ || !trial_->active()) return;
    // toggle() returns how many changes it sent, which the message counts.
    const int lines = trial_->toggle();
    say(CountText(lines, tr("%n change sent.", nullptr, 1),
                  tr("%n changes sent.", nullptr, lines)));
}

bool LibraryWindow::endTrialForEditor() {
    // Gives true only when it ended an active trial itself; the editor can then tell whether
    // anything changed.
    if (!trial_ || !trial_->active()) return false;
    const QString name = trial_->name();
    trial_->back();
    say(tr("Trying \"%1\" ended so that the editor shows what the preamp plays: the stored "
           "user profile.")
            .arg(name));
    return true;
}

void LibraryWindow::backFromTrial() {
    if (trial_) trial_->back();
}

void LibraryWindow::keepTried() {
    if (!trial_ || !trial_->active()) return;
    // The profile as it was tried, whatever has become of its file since.
    if (trialEntry_ && !confirmOtherModel(*trialEntry_, tr("Keep"))) return;
    // Remembered for setConnected's message if the connection drops while the store is checked.
    keptName_ = trial_->name();
    // A refusal is told here; a store that goes ahead reports through the trial's ended signal.
    if (!trial_->keep()) say(tr("\"%1\" was not stored.").arg(trial_->name()));
}

void LibraryWindow::trialEnded(ProfileTrial::Outcome outcome, const QString& text) {
    // trial_ is cleared before the buttons are updated, so they show no trial. The object is
    // deleted later because this runs inside its own signal.
    ProfileTrial* trial = trial_;
    trial_ = nullptr;
    if (trial) trial->deleteLater();
    updateActions();
    say(text);
    tryButton_->setFocus();
    // Only a kept trial is checked against what the preamp answers.
    if (outcome == ProfileTrial::Outcome::Kept) verifyKeep();
}

void LibraryWindow::verifyKeep() {
    const std::shared_ptr<ProfileSettings> user = session_.profiles[1];
    if (!user) return;
    // Apply's verification: the preamp's answers compared with what was stored.
    auto* check = new ApplyCheck(
        session_, user->allSettingsText(), ProfileValueRequests(),
        [](const ProfileSettings& s) { return s.allSettingsText(); }, 5000, this);
    check_ = check;
    // The verdict is added to the current message, the trial's ending text, and the check deletes
    // itself when it finishes.
    connect(check, &ApplyCheck::finished, this, [this, check](const QString& verdict, bool) {
        say(message() + QLatin1Char(' ') + verdict);
        check->deleteLater();
    });
    check->start();
}

void LibraryWindow::closeEvent(QCloseEvent* event) {
    if (trial_ && trial_->active()) {
        // Closing the window closes an active trial. Its message goes to the main window through
        // showMessage, when one is set, because this window is about to go.
        trial_->close();
        // The main window shows what happened: this one is going.
        if (session_.showMessage)
            session_.showMessage(tr("Profile Library").toStdString(), message().toStdString());
    }
    // The window always closes; nothing here refuses it.
    event->accept();
}

} // namespace hpm
