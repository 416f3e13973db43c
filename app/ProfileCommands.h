// SPDX-FileCopyrightText: 2026 The Harlowe Digital Preamp Manager developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The profile commands of the USB socket's popup menu and the "back to the user profile"
// button. The main window owns one of these and calls it from its menu and button slots;
// nothing here throws.
#include <QString>

#include <cstdint>
#include <functional>

class QWidget;

namespace hpm {

struct PreampSession;

class ProfileCommands {
public:
    // The signature of ShowFileDialog, replaceable so that tests choose the file.
    using FileDialogFn = std::function<QString(QWidget* parent, int mode, bool& cancelled,
                                               uint32_t flags, const QString& initialPath,
                                               const QString& filter, int16_t filterIndex)>;
    // Shows a failure to the user (a warning box unless replaced).
    using MessageFn = std::function<void(const QString& title, const QString& text)>;

    ProfileCommands(PreampSession& session, QWidget* parent);

    void setFileDialog(FileDialogFn fn) { fileDialog_ = std::move(fn); }
    void setMessageBox(MessageFn fn) { messageBox_ = std::move(fn); }

    void loadProfile();         // "Load Profile": user profile, Load
    void saveProfile();         // "Save Profile": user profile, SaveAs as user profile
    void loadFactoryProfile();  // "Load Factory Profile": factory profile, LoadFactory
    void saveFactoryProfile();  // "Save Factory Profile": factory mode only
    void switchToUserProfile(); // userProfileButton

    static constexpr const char* kFilter =
        QT_TRANSLATE_NOOP("hpm::ProfileCommands", "Preamp profiles|*.pmprf");
    static constexpr const char* kDefaultName = "profile.pmprf";

private:
    enum class Op { Load, LoadFactory, SaveUser, SaveFactory };
    void run(int profileIndex, Op op);

    PreampSession& session_;
    QWidget* parent_;
    FileDialogFn fileDialog_;
    MessageFn messageBox_;
};

} // namespace hpm
