// SPDX-FileCopyrightText: 2026 The Harlowe Digital Preamp Manager developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The menu that the plate's USB socket opens: the profiles, the library, the traffic, the
// About box and the way out. The window connects its items; Ctrl+L and Ctrl+T are the
// window's own keys as well as the menu's.
#include <QMenu>

class QAction;

namespace hpm {

namespace mainwindow {
class HitBox;
} // namespace mainwindow

class SocketMenu : public QMenu {
    Q_OBJECT
public:
    // socket: the plate's part that opens the menu; a screen reader finds the menu there.
    SocketMenu(mainwindow::HitBox* socket, QWidget* parent);

    QAction* loadProfile = nullptr;
    QAction* saveProfile = nullptr;
    QAction* loadFactory = nullptr;
    QAction* saveFactory = nullptr; // shown in factory mode only
    QAction* library = nullptr;
    QAction* stage = nullptr;
    QAction* exit = nullptr;
    QAction* traffic = nullptr;
    QAction* about = nullptr;
};

} // namespace hpm
