// SPDX-FileCopyrightText: 2026 The Harlowe Digital Preamp Manager developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "dialogs/EditorDialog.h"

#include "common/logging/Logging.h"
#include "common/qt/Announcer.h"
#include "common/qt/ShownNumber.h"
#include "dialogs/ApplyCheck.h"
#include "dialogs/DecibelSlider.h"
#include "dialogs/EditHistory.h"
#include "dialogs/FilterControls.h"
#include "dialogs/QBandwidth.h"
#include "dialogs/QFactorDialog.h"
#include "dialogs/ResponsePlot.h"
#include "dialogs/SliderAccess.h"
#include "session/PreampSession.h"
#include "settings/ProfileSettings.h"
#include "settings/binding/Binding.h"

#include <QAccessible>
#include <QAction>
#include <QComboBox>
#include <QFrame>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QShowEvent>
#include <QSlider>
#include <QTabBar>
#include <QToolButton>
#include <QUndoStack>
#include <QVBoxLayout>
#include <algorithm>
#include <cmath>

namespace hpm {

EditorDialog::EditorDialog(PreampSession& session, Traits traits, QWidget* parent)
    : QDialog(parent), session_(session), traits_(traits) {
    setWindowFlag(Qt::WindowContextHelpButtonHint, false);

    // The tab strip is the whole client area: its tabs on top, and a pane below in which
    // the member's controls and the buttons stand. The controls are not pages of the
    // tabs, so they stay in view whichever profile is chosen.
    tabStrip_ = new QWidget(this);
    auto* stripLayout = new QVBoxLayout(tabStrip_);
    stripLayout->setContentsMargins(0, 0, 0, 0);
    stripLayout->setSpacing(0);
    buildProfileTabs(stripLayout);
    buildPane(stripLayout);

    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    outer->addWidget(tabStrip_);
    // The window's client area just holds the tab strip.
    outer->setSizeConstraint(QLayout::SetFixedSize);

    connect(profileTabs_, &QTabBar::currentChanged, this, [this] {
        // Selecting "Edit" before the first showing is part of opening, not a click.
        if (loaded_ && !unloaded_) guarded("tab selection", [this] { selectTab(); });
    });
    connect(applyButton_, &QPushButton::clicked, this,
            [this] { guarded("Apply", [this] { apply(); }); });
    // Esc and the close box end in reject() as well.
    connect(closeButton_, &QPushButton::clicked, this, &QDialog::reject);
}

// The tabs of the three profiles, with their keys.
void EditorDialog::buildProfileTabs(QVBoxLayout* stripLayout) {
    profileTabs_ = new QTabBar(tabStrip_);
    profileTabs_->setObjectName(QStringLiteral("profileTabs"));
    profileTabs_->setDrawBase(false);
    profileTabs_->setExpanding(false);
    // Alt+E, Alt+U, Alt+F choose a tab; Ctrl+PgUp and Ctrl+PgDn step through them.
    for (const QString& caption : {tr("&Edit"), tr("&User"), tr("&Factory")})
        profileTabs_->addTab(caption);
    auto* previousTab = new QAction(this);
    previousTab->setObjectName(QStringLiteral("actPreviousTab"));
    previousTab->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_PageUp));
    auto* nextTab = new QAction(this);
    nextTab->setObjectName(QStringLiteral("actNextTab"));
    nextTab->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_PageDown));
    for (auto [action, step] : {std::pair{previousTab, -1}, std::pair{nextTab, 1}}) {
        addAction(action);
        connect(action, &QAction::triggered, this, [this, step = step] {
            const int n = profileTabs_->count();
            profileTabs_->setCurrentIndex((profileTabs_->currentIndex() + step + n) % n);
        });
    }
    stripLayout->addWidget(profileTabs_);
}

// The pane under the tabs: the member's controls, the Apply status and the buttons.
void EditorDialog::buildPane(QVBoxLayout* stripLayout) {
    auto* pane = new QFrame(tabStrip_);
    pane->setObjectName(QStringLiteral("profileTabsPane"));
    pane->setFrameShape(QFrame::StyledPanel);
    auto* paneLayout = new QVBoxLayout(pane);
    paneLayout->setContentsMargins(10, 10, 10, 10);
    content_ = new QVBoxLayout;
    content_->setSpacing(8);
    paneLayout->addLayout(content_, 1);

    auto* buttons = new QHBoxLayout;
    buildHistory(pane, buttons);
    buttons->addStretch(1);
    applyStatus_ = new QLabel(pane);
    applyStatus_->setObjectName(QStringLiteral("applyStatus"));
    applyStatus_->setWordWrap(true);
    applyStatus_->setTextInteractionFlags(Qt::TextSelectableByMouse);
    paneLayout->addWidget(applyStatus_);
    announcer_ = new Announcer(pane);
    announcer_->setObjectName(QStringLiteral("lblApplyStatus_said"));
    applyButton_ = new QPushButton(tr("&Apply"), pane);
    applyButton_->setObjectName(QStringLiteral("applyButton"));
    applyButton_->setDefault(true); // Enter
    applyButton_->setAutoDefault(true);
    closeButton_ = new QPushButton(tr("&Close"), pane);
    closeButton_->setObjectName(QStringLiteral("closeButton"));
    closeButton_->setAutoDefault(false);
    buttons->addWidget(applyButton_);
    buttons->addWidget(closeButton_);
    paneLayout->addLayout(buttons);
    stripLayout->addWidget(pane, 1);
}

// The "Edit" tab's history, with its Undo and Redo buttons at the start of the button row.
void EditorDialog::buildHistory(QWidget* pane, QHBoxLayout* buttons) {
    history_ = new EditHistory(
        this,
        {[this](const QWidget* control) { return recording(control); },
         [this] { return undoContext(); }, [this](int context) { setUndoContext(context); },
         [this](const QComboBox* list) { return typeCodes(list); },
         [this](QComboBox* list, const std::array<int, 2>& codes) { putTypeCodes(list, codes); }},
        this);
    undoAction_ = new QAction(tr("Undo"), this);
    undoAction_->setObjectName(QStringLiteral("actUndo"));
    undoAction_->setShortcuts({QKeySequence(Qt::CTRL | Qt::Key_Z)});
    undoAction_->setToolTip(tr("Undo the last change on the Edit tab (Ctrl+Z)"));
    redoAction_ = new QAction(tr("Redo"), this);
    redoAction_->setObjectName(QStringLiteral("actRedo"));
    redoAction_->setShortcuts(
        {QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z), QKeySequence(Qt::CTRL | Qt::Key_Y)});
    redoAction_->setToolTip(tr("Redo (Ctrl+Shift+Z or Ctrl+Y)"));
    addAction(undoAction_);
    addAction(redoAction_);
    // Alt+U chooses the "User" tab, so Undo takes Alt+N; the buttons show the mnemonics
    // (a tool button shows an action's icon text, which keeps them only when given).
    undoAction_->setIconText(tr("U&ndo"));
    redoAction_->setIconText(tr("&Redo"));
    for (QAction* action : {undoAction_, redoAction_}) {
        auto* button = new QToolButton(pane);
        button->setObjectName(QStringLiteral("cmd") + action->objectName().mid(3));
        button->setDefaultAction(action);
        buttons->addWidget(button);
    }
    connect(undoAction_, &QAction::triggered, this, [this] {
        guarded("undo", [this] {
            if (profileTabs_->currentIndex() == 0)
                history_->undo();
            else
                history_->closeOpenStep();
        });
    });
    connect(redoAction_, &QAction::triggered, this, [this] {
        guarded("redo", [this] {
            if (profileTabs_->currentIndex() == 0) history_->redo();
        });
    });
    connect(history_->stack(), &QUndoStack::indexChanged, this,
            &EditorDialog::updateHistoryActions);
    updateHistoryActions();
}

EditorDialog::~EditorDialog() {
    // The children go after this part of the object, and some signal on their way out
    // (the history clears itself): nothing of theirs may reach these handlers then.
    for (QObject* child : findChildren<QObject*>()) {
        disconnect(child, nullptr, this, nullptr);
        disconnect(child, nullptr, history_, nullptr);
    }
}

QUndoStack* EditorDialog::history() const {
    return history_->stack();
}

void EditorDialog::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    if (!loaded_ && !event->spontaneous()) {
        orderTabChain();
        nameBandwidthButtons();
        history_->watch();
        loaded_ = true;
        guarded("opening", [this] { formLoad(); });
    }
}

void EditorDialog::formLoad() {
    // Each opening starts from the stored user values: edits left unapplied at the last
    // closing are dropped here.
    const std::shared_ptr<ProfileSettings> user = session_.profiles[1];
    const std::shared_ptr<ProfileSettings> work = session_.profiles[2];
    history_->clear();
    if (user && work) quietly([&] { work->received(groupText(*user), true); });
    {
        const QSignalBlocker quiet(profileTabs_);
        profileTabs_->setCurrentIndex(0);
    }
    selectTab();
}

void EditorDialog::selectTab() {
    const int k = std::max(0, profileTabs_->currentIndex());
    history_->closeOpenStep();
    updateHistoryActions();
    unbind();
    boundSettings_ = session_.profiles[static_cast<size_t>(2 - k)];
    if (!boundSettings_) return; // no preamp identified: nothing to show
    quietly([this] { bindControls(*boundSettings_, true); });
    history_->remember();
    afterBind();
    if (!traits_.tabChangeEnablesAndSends) return;
    setEditingEnabled(k == 0);
    session_.transmit(groupText(*boundSettings_));
}

void EditorDialog::unbind() {
    if (boundSettings_) quietly([this] { bindControls(*boundSettings_, false); });
}

void EditorDialog::sendChange(const QWidget* control, const std::string& command) {
    // Values put in by binding or by the settings model are not the player's moves.
    if (quiet_ || ControlTag(control).isEmpty() || !boundSettings_) return;
    guarded("change", [&] {
        const std::shared_ptr<ProfileSettings> keep = boundSettings_;
        keep->received(command, false);
    });
    changedSinceApply();
}

void EditorDialog::sendChange(const QWidget* control, const std::string& first,
                              const std::string& second) {
    if (quiet_ || ControlTag(control).isEmpty() || !boundSettings_) return;
    guarded("change", [&] {
        const std::shared_ptr<ProfileSettings> keep = boundSettings_;
        keep->received(first, false);
        keep->received(second, false);
    });
    changedSinceApply();
}

// What the last Apply's check said holds for what was applied; an edit after it (an undo
// too) makes the preamp run something that is not stored.
void EditorDialog::changedSinceApply() {
    if (!check_ && applyStatus_->text().isEmpty()) return; // nothing applied yet
    changedSinceCheck_ = true;
    if (!check_) applyStatus_->setText(tr("Changed since Apply"));
}

void EditorDialog::apply() {
    const std::shared_ptr<ProfileSettings> user = session_.profiles[1];
    if (!boundSettings_ || !user) return;
    // What the preamp holds is kept before anything of the store goes out; a store that
    // cannot keep it is not made, and the line above the buttons says why. When it must be
    // read back first, the stored values of this group play during that read: the preamp
    // plays the edits, which would otherwise be kept as what the store replaced. The
    // edited group goes out again just below.
    QString refusal;
    if (session_.learnHeld)
        refusal = session_.learnHeld(1, [&] { session_.transmit(groupText(*user)); });
    if (refusal.isEmpty())
        refusal = session_.secureStore(1, {StoreCause::Kind::Apply, windowTitle()});
    if (!refusal.isEmpty()) {
        check_ = nullptr;
        applyStatus_->setText(refusal);
        tellApplyResult();
        return;
    }
    const std::string group = groupText(*boundSettings_);
    if (traits_.applyStoresSilently) {
        quietly([&] { user->received(group, true); });
        session_.transmit(group);
    } else {
        user->received(group, false);
    }
    session_.transmit("saveall");
    if (traits_.closeAfterApply) {
        reject(); // leaves through the closing steps
        return;
    }
    checkApply(group);
}

// The preamp is asked for what it now holds; the answer shows under the controls. A check
// overtaken by a newer Apply is dropped.
void EditorDialog::checkApply(const std::string& group) {
    ApplyCheck* previous = check_;
    FieldWords words{
        [this](const std::string& key) { return fieldName(key); },
        [](const std::string& key, const std::string& number) { return fieldValue(key, number); }};
    auto* check = new ApplyCheck(
        session_, group, groupRequests(), [this](const ProfileSettings& s) { return groupText(s); },
        checkTimeoutMs_, this, std::move(words), true);
    check_ = check;
    changedSinceCheck_ = false;
    applyStatus_->setText(tr("Checking with the preamp…"));
    connect(check, &ApplyCheck::finished, this, [this, check](const QString& verdict, bool stored) {
        if (check == check_) {
            check_ = nullptr; // answered: the next edit speaks at once
            // Edits made while the preamp was asked are not part of what it stored.
            if (!changedSinceCheck_)
                applyStatus_->setText(verdict);
            else if (stored)
                applyStatus_->setText(tr("Changed since Apply"));
            else
                applyStatus_->setText(verdict + QStringLiteral(". ") + tr("Changed since Apply"));
            tellApplyResult();
        }
        check->deleteLater();
    });
    check->start(previous);
}

// The answer to Apply comes while the player's attention is elsewhere (on a slider, or
// on the button): a screen reader is told of it as of an alert, not only as a changed
// label that it reads when the focus comes by.
void EditorDialog::tellApplyResult() {
    QAccessibleEvent alert(applyStatus_, QAccessible::Alert);
    QAccessible::updateAccessibility(&alert);
    // The alert event alone is not spoken: the answer goes out as a notification too.
    announcer_->say(applyStatus_->text());
    emit applyResultTold(applyStatus_->text());
}

// Each Q slider's "BW…" button is named for its slider, so that a screen reader tells
// them apart ("Face Q factor as a bandwidth"); the caption stays as it is.
void EditorDialog::nameBandwidthButtons() {
    for (QToolButton* button : findChildren<QToolButton*>()) {
        QString name = button->objectName();
        if (!name.endsWith(QLatin1String("_bw"))) continue;
        name.chop(3);
        if (const auto* slider = findChild<DecibelSlider*>(name))
            button->setAccessibleName(tr("%1 as a bandwidth").arg(SliderAccessibleName(*slider)));
    }
}

// Tab goes through the controls as they stand on the screen and then to the buttons: the
// profile tabs, the frames row by row (each frame's controls from left to right, a Q
// slider's bandwidth button after it), the response plot, then Undo, Redo, Apply and
// Close.
void EditorDialog::orderTabChain() {
    const QList<QWidget*> buttons = {findChild<QWidget*>(QStringLiteral("cmdUndo")),
                                     findChild<QWidget*>(QStringLiteral("cmdRedo")), applyButton_,
                                     closeButton_};
    struct Stop {
        QWidget* w;
        QRect frame; // the outermost frame it stands in, in dialog coordinates
        int column;  // the left edge of its column in that frame (a Q slider and its button)
        int top;
    };
    QList<Stop> stops;
    for (QWidget* w : findChildren<QWidget*>()) {
        if (w == profileTabs_ || buttons.contains(w) || !(w->focusPolicy() & Qt::TabFocus) ||
            w->window() != this)
            continue;
        QWidget* outer = w;
        for (QWidget* p = w->parentWidget(); p && p != this; p = p->parentWidget())
            if (qobject_cast<QGroupBox*>(p)) outer = p;
        QWidget* column = w;
        while (column != outer && column->parentWidget() != outer && column->parentWidget())
            column = column->parentWidget();
        stops.push_back({w, QRect(outer->mapTo(this, QPoint(0, 0)), outer->size()),
                         column->mapTo(this, QPoint(0, 0)).x(), w->mapTo(this, QPoint(0, 0)).y()});
    }
    // A plot comes after every control it draws: after all the controls, before the buttons.
    std::stable_sort(stops.begin(), stops.end(), [](const Stop& a, const Stop& b) {
        const bool aPlot = qobject_cast<ResponsePlot*>(a.w) != nullptr;
        const bool bPlot = qobject_cast<ResponsePlot*>(b.w) != nullptr;
        if (aPlot != bPlot) return bPlot;
        if (a.frame.top() != b.frame.top()) return a.frame.top() < b.frame.top();
        if (a.frame.left() != b.frame.left()) return a.frame.left() < b.frame.left();
        if (a.column != b.column) return a.column < b.column;
        return a.top < b.top;
    });
    QWidget* previous = profileTabs_;
    for (const Stop& stop : stops) {
        setTabOrder(previous, stop.w);
        previous = stop.w;
    }
    for (QWidget* button : buttons) {
        if (!button) continue;
        setTabOrder(previous, button);
        previous = button;
    }
}

QString EditorDialog::fieldName(const std::string& key) const {
    // "level 4h", "filter 2,4f", "svfilt 1q", "virtcent"
    const QString k = QString::fromLatin1(key);
    const QStringList words = k.split(QLatin1Char(' '));
    if (words.size() == 2 && !words[1].isEmpty()) {
        const QString arg = words[1].chopped(1);
        const QChar letter = words[1].back();
        if (words[0] == QLatin1String("level"))
            return letter == QLatin1Char('l') ? tr("Level %1 Minimum").arg(arg)
                                              : tr("Level %1 Maximum").arg(arg);
        if (words[0] == QLatin1String("filter")) {
            const QStringList at = arg.split(QLatin1Char(','));
            const QString what = letter == QLatin1Char('t')   ? tr("Filter Type")
                                 : letter == QLatin1Char('f') ? tr("Frequency")
                                 : letter == QLatin1Char('q') ? tr("Q Factor")
                                                              : tr("Power");
            if (at.size() == 2)
                return tr("Filter %1 at knob position %2: %3").arg(at[0], at[1], what);
        }
        if (words[0] == QLatin1String("svfilt"))
            return letter == QLatin1Char('f') ? tr("Crossover %1 Frequency").arg(arg)
                                              : tr("Crossover %1 Q").arg(arg);
    }
    if (k == QLatin1String("virtcent")) return tr("Virtual Centre");
    return k;
}

QString EditorDialog::fieldValue(const std::string& key, const std::string& number) {
    // The preamp's number text, shown in the locale's marks.
    const QString n = ShownNumberText(QString::fromLatin1(number));
    if (number == "?") return tr("nothing");
    const char letter = key.empty() ? '\0' : key.back();
    if (key.rfind("level ", 0) == 0) return n + QStringLiteral("dB");
    if (key.rfind("filter ", 0) == 0) {
        if (letter == 'f') return n + QStringLiteral("Hz");
        if (letter == 'd') return n + QStringLiteral("dB");
        if (letter == 't') {
            const QString name = FilterTypeLabel(int(std::lround(NumberAtStart(QString::fromLatin1(number)))));
            return name.isEmpty() ? n : QStringLiteral("\u201c%1\u201d").arg(name);
        }
    }
    if (key.rfind("svfilt ", 0) == 0 && letter == 'f') return n + QStringLiteral("Hz");
    return n;
}

void EditorDialog::done(int result) {
    if (!unloaded_) {
        unloaded_ = true;
        guarded("closing", [this] { formUnload(); });
    }
    QDialog::done(result);
}

void EditorDialog::formUnload() {
    unbind();
    boundSettings_.reset();
    // Unapplied edits are heard no longer: the preamp goes back to the stored values.
    const std::shared_ptr<ProfileSettings> user = session_.profiles[1];
    if (session_.activeProfile == 1 && user) session_.transmit(groupText(*user));
}

QWidget* EditorDialog::withQButton(DecibelSlider* qSlider) {
    auto* box = new QWidget;
    auto* layout = new QVBoxLayout(box);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(2);
    layout->addWidget(qSlider, 1);
    auto* button = new QToolButton(box);
    button->setObjectName(qSlider->objectName() + QStringLiteral("_bw"));
    //: short for bandwidth, on a small button beside a Q box
    button->setText(tr("BW…"));
    button->setToolTip(tr("Enter this Q as a bandwidth in octaves"));
    button->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    layout->addWidget(button);
    // The button follows its slider's enabled state (a disabled frame disables both). A Q
    // accepted there moves the slider, which sends it as a drag would.
    connect(button, &QToolButton::clicked, this, [this, qSlider] {
        if (ControlTag(qSlider).isEmpty()) return;
        // The dialog accepts the Q values this slider can take, and none else.
        const QRange range{std::min(qSlider->minimum(), qSlider->maximum()),
                           std::max(qSlider->minimum(), qSlider->maximum())};
        QFactorDialog* q = QFactorDialog::openForValue(qSlider->value(), this, range);
        connect(q, &QFactorDialog::qAccepted, qSlider, [this, qSlider](double value) {
            history_->closeOpenStep();                     // a Q set is a step of its own
            qSlider->setValue(qSlider->trackValue(value)); // as a drag to it would send
            history_->closeOpenStep();
        });
    });
    return box;
}

bool EditorDialog::recording(const QWidget* control) const {
    return !quiet_ && !unloaded_ && boundSettings_ && profileTabs_->currentIndex() == 0 &&
           !ControlTag(control).isEmpty();
}

void EditorDialog::updateHistoryActions() {
    const bool onEdit = profileTabs_->currentIndex() == 0;
    undoAction_->setEnabled(onEdit && history_->stack()->canUndo());
    redoAction_->setEnabled(onEdit && history_->stack()->canRedo());
}

void EditorDialog::reportError(const char* what, const std::exception& e) {
    // A failed step ends its handler only; the dialog stays open in the state reached.
    qCWarning(lcDialogs, "%s: %s: %s", metaObject()->className(), what, e.what());
}

} // namespace hpm
