#include "EditorDialog.h"

#include "Binding.h"
#include "Logging.h"
#include "PreampSession.h"
#include "clsSettings.h"
#include "frmQdialog.h"
#include "usrSlider_dB.h"

#include <QFrame>
#include <QHBoxLayout>
#include <QPushButton>
#include <QShowEvent>
#include <QTabBar>
#include <QToolButton>
#include <QVBoxLayout>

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
    tabsVolCtrl = new QTabBar(tabStrip_);
    tabsVolCtrl->setObjectName(QStringLiteral("tabsVolCtrl"));
    tabsVolCtrl->setDrawBase(false);
    tabsVolCtrl->setExpanding(false);
    for (const char* caption : {"Edit", "User", "Factory"})
        tabsVolCtrl->addTab(QString::fromLatin1(caption));
    stripLayout->addWidget(tabsVolCtrl);

    auto* pane = new QFrame(tabStrip_);
    pane->setObjectName(QStringLiteral("tabsVolCtrlPane"));
    pane->setFrameShape(QFrame::StyledPanel);
    auto* paneLayout = new QVBoxLayout(pane);
    paneLayout->setContentsMargins(10, 10, 10, 10);
    content_ = new QVBoxLayout;
    content_->setSpacing(8);
    paneLayout->addLayout(content_, 1);

    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    cmdApplyVol = new QPushButton(QStringLiteral("Apply"), pane);
    cmdApplyVol->setObjectName(QStringLiteral("cmdApplyVol"));
    cmdApplyVol->setDefault(true); // Enter
    cmdApplyVol->setAutoDefault(true);
    cmdCancelVol = new QPushButton(QStringLiteral("Close"), pane);
    cmdCancelVol->setObjectName(QStringLiteral("cmdCancelVol"));
    cmdCancelVol->setAutoDefault(false);
    buttons->addWidget(cmdApplyVol);
    buttons->addWidget(cmdCancelVol);
    paneLayout->addLayout(buttons);
    stripLayout->addWidget(pane, 1);

    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    outer->addWidget(tabStrip_);
    // The window's client area just holds the tab strip.
    outer->setSizeConstraint(QLayout::SetFixedSize);

    connect(tabsVolCtrl, &QTabBar::currentChanged, this, [this] {
        // Selecting "Edit" before the first showing is part of opening, not a click.
        if (loaded_ && !unloaded_) guarded("tab selection", [this] { selectTab(); });
    });
    connect(cmdApplyVol, &QPushButton::clicked, this,
            [this] { guarded("Apply", [this] { apply(); }); });
    // Esc and the close box end in reject() as well.
    connect(cmdCancelVol, &QPushButton::clicked, this, &QDialog::reject);
}

EditorDialog::~EditorDialog() = default;

void EditorDialog::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    if (!loaded_ && !event->spontaneous()) {
        loaded_ = true;
        guarded("opening", [this] { formLoad(); });
    }
}

void EditorDialog::formLoad() {
    // Each opening starts from the stored user values: edits left unapplied at the last
    // closing are dropped here.
    const std::shared_ptr<clsSettings> user = session_.Profiles[1];
    const std::shared_ptr<clsSettings> work = session_.Profiles[2];
    if (user && work) quietly([&] { work->Received(groupText(*user), true); });
    {
        const QSignalBlocker quiet(tabsVolCtrl);
        tabsVolCtrl->setCurrentIndex(0);
    }
    selectTab();
}

void EditorDialog::selectTab() {
    const int k = std::max(0, tabsVolCtrl->currentIndex());
    unbind();
    boundSettings_ = session_.Profiles[static_cast<size_t>(2 - k)];
    if (!boundSettings_) return; // no preamp identified: nothing to show
    quietly([this] { bindControls(*boundSettings_, QStringLiteral("yes")); });
    afterBind();
    if (!traits_.tabChangeEnablesAndSends) return;
    setEditingEnabled(k == 0);
    session_.Transmit(groupText(*boundSettings_));
}

void EditorDialog::unbind() {
    if (boundSettings_) quietly([this] { bindControls(*boundSettings_, QString()); });
}

void EditorDialog::sendChange(const QWidget* control, const std::string& command) {
    // Values put in by binding or by the settings model are not the player's moves.
    if (quiet_ || ControlTag(control).isEmpty() || !boundSettings_) return;
    guarded("change", [&] {
        const std::shared_ptr<clsSettings> keep = boundSettings_;
        keep->Received(command, false);
    });
}

void EditorDialog::sendChange(const QWidget* control, const std::string& first,
                              const std::string& second) {
    if (quiet_ || ControlTag(control).isEmpty() || !boundSettings_) return;
    guarded("change", [&] {
        const std::shared_ptr<clsSettings> keep = boundSettings_;
        keep->Received(first, false);
        keep->Received(second, false);
    });
}

void EditorDialog::apply() {
    const std::shared_ptr<clsSettings> user = session_.Profiles[1];
    if (!boundSettings_ || !user) return;
    const std::string group = groupText(*boundSettings_);
    if (traits_.applyStoresSilently) {
        quietly([&] { user->Received(group, true); });
        session_.Transmit(group);
    } else {
        user->Received(group, false);
    }
    session_.Transmit("saveall");
    if (traits_.closeAfterApply) reject(); // leaves through the closing steps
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
    const std::shared_ptr<clsSettings> user = session_.Profiles[1];
    if (session_.ActiveProfile == 1 && user) session_.Transmit(groupText(*user));
}

QWidget* EditorDialog::withQButton(usrSlider_dB* qSlider) {
    auto* box = new QWidget;
    auto* layout = new QVBoxLayout(box);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(2);
    layout->addWidget(qSlider, 1);
    auto* button = new QToolButton(box);
    button->setObjectName(qSlider->objectName() + QStringLiteral("_bw"));
    button->setText(QStringLiteral("BW…"));
    button->setToolTip(QStringLiteral("Enter this Q as a bandwidth in octaves"));
    button->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    layout->addWidget(button);
    // The button follows its slider's enabled state (a disabled frame disables both). A Q
    // accepted there moves the slider, which sends it as a drag would.
    connect(button, &QToolButton::clicked, this, [this, qSlider] {
        if (ControlTag(qSlider).isEmpty()) return;
        frmQdialog* q = frmQdialog::openForValue(qSlider->Value(), this);
        connect(q, &frmQdialog::qAccepted, qSlider, &usrSlider_dB::setValue);
    });
    return box;
}

void EditorDialog::reportError(const char* what, const std::exception& e) {
    // A failed step ends its handler only; the dialog stays open in the state reached.
    qCWarning(lcDialogs, "%s: %s: %s", metaObject()->className(), what, e.what());
}

} // namespace hpm
