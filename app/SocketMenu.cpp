// SPDX-FileCopyrightText: 2026 The Harlowe Digital Preamp Manager developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/SocketMenu.h"

#include "app/HitBox.h"
#include "common/qt/MenuAccess.h"

#include <QAction>

namespace hpm {

// Builds the socket's menu once; the window keeps the action pointers below and connects them.
SocketMenu::SocketMenu(mainwindow::HitBox* socket, QWidget* parent) : QMenu(parent) {
    setObjectName(QStringLiteral("mnu_hidden"));
    // A screen reader names the menu it is in and speaks each item's shortcut.
    MakeMenuAccessible(this, socket);
    setAccessibleName(tr("USB socket"));
    // The socket hit box is handed this menu to open.
    socket->setMenu(this);
    // The caption is marked with QT_TR_NOOP at each call and translated here at run time; the
    // object name stays untranslated.
    const auto item = [this](const char* name, const char* caption) {
        QAction* action = addAction(tr(caption));
        action->setObjectName(QString::fromLatin1(name));
        return action;
    };
    const auto separator = [this](const char* name) {
        addSeparator()->setObjectName(QString::fromLatin1(name));
    };
    loadProfile = item("mnu_load_profile", QT_TR_NOOP("Load Profile"));
    saveProfile = item("mnu_Save_profile", QT_TR_NOOP("Save Profile"));
    separator("mnu_sep3");
    loadFactory = item("mnu_load_factory2", QT_TR_NOOP("Load Factory Profile"));
    saveFactory = item("mnu_save_factory", QT_TR_NOOP("Save Factory Profile"));
    library = item("mnu_library", QT_TR_NOOP("Profile Library…"));
    // With the window as shortcut context, Ctrl+L works anywhere in the window, not only while the
    // menu is open.
    library->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_L));
    library->setShortcutContext(Qt::WindowShortcut);
    // Stage and About are added directly with their captions translated in place, not through the
    // helper.
    stage = addAction(tr("Set List on Stage…"));
    stage->setObjectName(QStringLiteral("mnu_stage"));
    separator("mnu_sep_3");
    exit = item("mnu_exit_program", QT_TR_NOOP("Exit Program"));
    separator("mnu_sep_traffic");
    traffic = item("mnu_traffic", QT_TR_NOOP("Show Traffic…"));
    traffic->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_T));
    traffic->setShortcutContext(Qt::WindowShortcut);
    separator("mnu_sep_about");
    about = addAction(tr("About Harlowe Digital Preamp Manager…"));
    about->setObjectName(QStringLiteral("mnu_about"));
    // The About role lets Qt move this item to the platform's own application menu where there is
    // one, such as on macOS.
    about->setMenuRole(QAction::AboutRole);
}

} // namespace hpm
