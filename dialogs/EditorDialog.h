// SPDX-FileCopyrightText: 2026 The Harlowe Digital Preamp Manager developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The frame shared by every editor dialog. A tab strip chooses which of the three profiles
// the dialog shows ("Edit" the working copy, "User", "Factory"); the member's controls are
// bound to that profile, every movement goes to the preamp at once, "Apply" makes the shown
// group the user profile and has the preamp store it, and closing puts the preamp back on
// the user profile's values. The steps live here once; a member only says what its
// controls are, how they bind, what its group text is and which commands its controls make.
#include <QDialog>
#include <QPointer>
#include <QScopedValueRollback>
#include <QString>
#include <array>
#include <functional>
#include <memory>
#include <string>
#include <vector>

class QAction;
class QBoxLayout;
class QComboBox;
class QToolButton;
class QUndoStack;
class QHBoxLayout;
class QLabel;
class QPushButton;
class QTabBar;
class QVBoxLayout;
class QWidget;

namespace hpm {
class Announcer;
}

namespace hpm {

class ApplyCheck;
class EditHistory;
class ProfileSettings;
class DecibelSlider;
struct PreampSession;

class EditorDialog : public QDialog {
    Q_OBJECT
public:
    // How Apply stores the group, and the few other places where members differ.
    struct Traits {
        // true: the user profile takes the group with its controls following, and the
        // text is sent by the dialog itself; false: the user profile sends the text.
        bool applyStoresSilently = true;
        bool tabChangeEnablesAndSends = true;
        bool closeAfterApply = false;
    };

    EditorDialog(PreampSession& session, Traits traits, QWidget* parent = nullptr);
    ~EditorDialog() override;

    // The profile the controls show and edit; null while nothing is bound.
    ProfileSettings* boundSettings() const { return boundSettings_.get(); }
    // The profile tab strip: 0 "Edit", 1 "User", 2 "Factory".
    QTabBar* profileTabs() const { return profileTabs_; }
    QPushButton* applyButton() const { return applyButton_; }
    QPushButton* closeButton() const { return closeButton_; }
    // What the preamp said about the last Apply.
    QLabel* applyStatus() const { return applyStatus_; }
    // How long the check of an Apply waits for the preamp's answers.
    void setApplyCheckTimeout(int ms) { checkTimeoutMs_ = ms; }
    PreampSession& session() const { return session_; }
    // The "Edit" tab's history: one step per slider gesture, type choice or Q set.
    QUndoStack* history() const;
    QAction* undoAction() const { return undoAction_; }
    QAction* redoAction() const { return redoAction_; }

    // The tab selection: unbind, bind to the profile of the selected tab, enable the
    // controls on "Edit" only and send the group (as the member's traits say).
    void selectTab();

protected:
    // Binds every control to s when bind is true; unbinds them all when it is false.
    virtual void bindControls(ProfileSettings& s, bool bind) = 0;
    // The group as command text, one set command per line.
    virtual std::string groupText(const ProfileSettings& s) const = 0;
    // The "get" requests that ask the preamp for the group's values.
    virtual std::vector<std::string> groupRequests() const = 0;
    // Enables the editing controls on "Edit" and disables them on the other tabs.
    virtual void setEditingEnabled(bool on) = 0;
    // Runs after every bind; a member refreshes what follows the bound values.
    virtual void afterBind() {}
    // A field of the group (a request key: "level 4h", "filter 2,4f", "svfilt 1q") in the
    // player's words, for what Apply's check reports. The frame names every field in
    // general terms; a member names those it shows as its controls are titled.
    virtual QString fieldName(const std::string& key) const;
    // One number of a field as the controls show it: with its unit, a type by its name.
    static QString fieldValue(const std::string& key, const std::string& number);
    // The part of the dialog's state that a history step needs back before its control
    // moves (the mix dialog's knob end); 0 where there is none.
    virtual int undoContext() const { return 0; }
    virtual void setUndoContext(int) {}
    // The type codes of knob positions 0 and 4 that a filter type list serves, as the
    // bound profile holds them ({-1, -1} for a list of no filter).
    virtual std::array<int, 2> typeCodes(const QComboBox*) const { return {-1, -1}; }
    // Sends each knob position its own type code and shows the list as binding does.
    virtual void putTypeCodes(QComboBox*, const std::array<int, 2>&) {}

    // The change step of every control: when the control is bound, the bound profile
    // queues each command for the preamp and takes its value.
    void sendChange(const QWidget* control, const std::string& command);
    void sendChange(const QWidget* control, const std::string& first, const std::string& second);

    // The member's controls go into this layout, above the buttons.
    QVBoxLayout* contentLayout() const { return content_; }
    // A small button beside a Q slider that opens the Q and bandwidth editor on its value.
    QWidget* withQButton(DecibelSlider* qSlider);
    // Runs f with the change handlers silenced. A control bound to two slots (the filter
    // type list serves both knob positions) already carries its Tag when the second slot
    // gives it a value, so the Tag alone cannot keep binding from sending.
    template <typename F> void quietly(F&& f);
    // Runs f, keeping whatever it throws inside this event handler.
    template <typename F> void guarded(const char* what, F&& f);

    // A control argument for a binder: the control while binding, none while unbinding.
    static QWidget* slot(QWidget* control, bool bind) { return bind ? control : nullptr; }

    void showEvent(QShowEvent* event) override;
    // Tab follows the screen: the profile tabs, the controls, then the buttons. Runs at
    // the first showing, when the layout has placed everything.
    void nameBandwidthButtons();
    void orderTabChain();
    void done(int result) override;

signals:
    // The preamp's answer to an Apply, as it was told to a screen reader.
    void applyResultTold(const QString& text);

private:
    void buildProfileTabs(QVBoxLayout* stripLayout);
    void buildPane(QVBoxLayout* stripLayout);
    void buildHistory(QWidget* pane, QHBoxLayout* buttons);
    void tellApplyResult();
    void formLoad();
    void apply();
    void checkApply(const std::string& group);
    void changedSinceApply();
    void formUnload();
    void unbind();
    void reportError(const char* what, const std::exception& e);
    // Whether a move of this control is the player's on the "Edit" tab: a step of the
    // history.
    bool recording(const QWidget* control) const;
    void updateHistoryActions();

    PreampSession& session_;
    const Traits traits_;
    std::shared_ptr<ProfileSettings> boundSettings_;
    bool quiet_ = false;
    EditHistory* history_ = nullptr;
    QAction* undoAction_ = nullptr;
    QAction* redoAction_ = nullptr;
    bool loaded_ = false;
    bool unloaded_ = false;

    QWidget* tabStrip_ = nullptr; // the tab bar with its pane: the whole client area
    QTabBar* profileTabs_ = nullptr;
    QVBoxLayout* content_ = nullptr;
    QPushButton* applyButton_ = nullptr;
    QPushButton* closeButton_ = nullptr;
    QLabel* applyStatus_ = nullptr;
    Announcer* announcer_ = nullptr; // says Apply's answer to a screen reader
    QPointer<ApplyCheck> check_;
    bool changedSinceCheck_ = false; // an edit went out after the last Apply
    int checkTimeoutMs_ = 5000;
};

template <typename F> void EditorDialog::quietly(F&& f) {
    const QScopedValueRollback quiet(quiet_, true);
    f();
}

template <typename F> void EditorDialog::guarded(const char* what, F&& f) {
    try {
        f();
    } catch (const std::exception& e) {
        reportError(what, e);
    }
}

} // namespace hpm
