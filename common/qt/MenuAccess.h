// SPDX-FileCopyrightText: 2026 The Harlowe Digital Preamp Manager developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// A popup menu and its items as a screen reader meets them.
// Qt 6.4 reports an item's shortcut ("Ctrl+L") as the only key binding of its action,
// which a screen reader takes for the mnemonic and leaves unsaid; here it is the
// binding's third part, the accelerator, which a screen reader speaks after the item's
// name. Each item is focusable, and its menu is its parent.
// Qt 6.4 also gives a popup menu the application as its parent, which does not count it
// among its children, so a screen reader takes the menu for a dead object and never says
// which menu it is in; here the menu's parent is the widget that opens it, and the menu
// is told as the focus when it opens, until an item is chosen.
class QMenu;
class QWidget;

namespace hpm {

// The menu and its items (those it holds now and those added later) get the interfaces
// above; owner, which must report the menu as its child while it shows, is its parent.
void MakeMenuAccessible(QMenu* menu, QWidget* owner);

} // namespace hpm
