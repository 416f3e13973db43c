// SPDX-FileCopyrightText: 2026 The Harlowe Digital Preamp Manager developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "common/qt/MenuAccess.h"

#include <QAccessible>
#include <QAccessibleInterface>
#include <QAccessibleWidget>
#include <QAction>
#include <QKeySequence>
#include <QMenu>
#include <QPointer>
#include <QTimer>

namespace hpm {

namespace {

// These are the property names MakeMenuAccessible sets on a menu: menuAccessible takes over only
// menus whose kTellShortcuts property is true, and reads the owner widget from kOwner.
const char kTellShortcuts[] = "hpmMakeMenuAccessible";
const char kOwner[] = "hpmMenuOwner";

// The caption without its mnemonic marks ("&&" stays one "&").
QString Stripped(QString caption) {
    // Each "&&" is parked as U+0001 while the single marks are removed, then turned back into one
    // "&": "Save && &Quit" becomes "Save & Quit".
    caption.replace(QLatin1String("&&"), QString(QChar(0x1)));
    caption.remove(QLatin1Char('&'));
    return caption.replace(QChar(0x1), QLatin1Char('&'));
}

// The key binding an item reports: "mnemonic;;accelerator", either part empty when the
// item has none.
QString MenuItemKeyBinding(const QString& caption, const QKeySequence& shortcut) {
    // For "&Open" with Ctrl+O this gives, for example, the native texts of Alt+O and Ctrl+O joined
    // by ";;"; a caption with no mark gives an empty first part.
    const QKeySequence mnemonic = QKeySequence::mnemonic(caption);
    return mnemonic.toString(QKeySequence::NativeText) + QLatin1String(";;") +
           shortcut.toString(QKeySequence::NativeText);
}

// It stands for one action of a marked menu; both pointers are QPointers, so once the menu or the
// action is destroyed the interface reports itself invalid and answers with empty values.
class MenuItemAccessible : public QAccessibleInterface, public QAccessibleActionInterface {
public:
    MenuItemAccessible(QMenu* menu, QAction* action) : menu_(menu), action_(action) {}

    bool isValid() const override { return menu_ && action_; }
    QObject* object() const override { return action_; }
    QWindow* window() const override { return menu_ ? menu_->windowHandle() : nullptr; }
    // This is the menu's interface, a MenuAccessible for a marked menu, so the item and its menu
    // point at each other.
    QAccessibleInterface* parent() const override {
        return menu_ ? QAccessible::queryAccessibleInterface(menu_.data()) : nullptr;
    }
    QAccessibleInterface* child(int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface*) const override { return -1; }
    QAccessibleInterface* childAt(int, int) const override { return nullptr; }

    QAccessible::Role role() const override {
        return action_ && action_->isSeparator() ? QAccessible::Separator : QAccessible::MenuItem;
    }
    QString text(QAccessible::Text t) const override {
        if (!action_) return {};
        if (t == QAccessible::Name) return Stripped(action_->text());
        // Only the shortcut is told here; the mnemonic reaches a screen reader through
        // keyBindingsForAction.
        if (t == QAccessible::Accelerator) return action_->shortcut().toString(QKeySequence::NativeText);
        if (t == QAccessible::Help) return action_->whatsThis();
        return {};
    }
    void setText(QAccessible::Text, const QString&) override {}
    QRect rect() const override {
        if (!isValid()) return {};
        // actionGeometry is relative to the menu, so its corner is mapped to screen coordinates.
        const QRect r = menu_->actionGeometry(action_);
        return {menu_->mapToGlobal(r.topLeft()), r.size()};
    }
    QAccessible::State state() const override {
        QAccessible::State s;
        if (!isValid()) {
            s.invalid = true;
            return s;
        }
        if (!menu_->isVisible() || !action_->isVisible()) s.invisible = true;
        if (!action_->isEnabled()) s.disabled = true;
        if (!action_->isSeparator()) s.focusable = true;
        // The item the menu has highlighted counts as focused; separators never do.
        if (menu_->activeAction() == action_ && !action_->isSeparator()) s.focused = true;
        if (action_->isCheckable()) {
            s.checkable = true;
            s.checked = action_->isChecked();
        }
        if (action_->menu()) s.hasPopup = true;
        return s;
    }
    void* interface_cast(QAccessible::InterfaceType type) override {
        return type == QAccessible::ActionInterface ? static_cast<QAccessibleActionInterface*>(this)
                                                    : nullptr;
    }

    // Separators and disabled items offer no action, so a screen reader cannot press them.
    QStringList actionNames() const override {
        if (!action_ || action_->isSeparator() || !action_->isEnabled()) return {};
        return {pressAction()};
    }
    void doAction(const QString& name) override {
        if (name != pressAction() || !action_ || !action_->isEnabled()) return;
        // The menu is hidden first, so the action triggers with its menu already closed.
        if (menu_) menu_->hide();
        action_->trigger();
    }
    QStringList keyBindingsForAction(const QString& name) const override {
        if (name != pressAction() || !action_) return {};
        const QString binding = MenuItemKeyBinding(action_->text(), action_->shortcut());
        // With neither a mnemonic nor a shortcut, both parts are empty and the text is just ";;",
        // so no binding is reported.
        return binding == QLatin1String(";;") ? QStringList() : QStringList{binding};
    }

private:
    QPointer<QMenu> menu_;
    QPointer<QAction> action_;
};

class MenuAccessible : public QAccessibleWidget {
public:
    MenuAccessible(QMenu* menu, QWidget* owner)
        : QAccessibleWidget(menu, QAccessible::PopupMenu), owner_(owner) {}

    // When an owner was given and still exists, it is reported as the parent, so the popup sits
    // under its widget in the accessible tree; otherwise Qt's own parent is used.
    QAccessibleInterface* parent() const override {
        return owner_ ? QAccessible::queryAccessibleInterface(owner_.data())
                      : QAccessibleWidget::parent();
    }
    // Every action counts as a child, separators and hidden ones included, so child indexes match
    // the positions in menu()->actions().
    int childCount() const override { return int(menu()->actions().size()); }
    QAccessibleInterface* child(int index) const override {
        QAction* action = menu()->actions().value(index);
        return action ? QAccessible::queryAccessibleInterface(action) : nullptr;
    }
    int indexOfChild(const QAccessibleInterface* child) const override {
        auto* action = child ? qobject_cast<QAction*>(child->object()) : nullptr;
        return action ? int(menu()->actions().indexOf(action)) : -1;
    }
    QAccessibleInterface* childAt(int x, int y) const override {
        QAction* action = menu()->actionAt(menu()->mapFromGlobal(QPoint(x, y)));
        return action ? QAccessible::queryAccessibleInterface(action) : nullptr;
    }

    // Open with no item chosen yet, the menu itself has the focus.
    QAccessible::State state() const override {
        QAccessible::State s = QAccessibleWidget::state();
        s.focusable = true;
        // The menu is focused only while it shows and no item is highlighted; once an item is
        // active, that item's state carries the focus.
        s.focused = menu()->isVisible() && !menu()->activeAction();
        return s;
    }

private:
    QMenu* menu() const { return static_cast<QMenu*>(widget()); }
    QPointer<QWidget> owner_;
};

// The menu opened (by a click, a key or a screen reader) is told as the focus until an
// item is chosen: a screen reader then says which menu it is in, as Qt 6.4 leaves it
// unsaid.
class MenuShown : public QObject {
public:
    using QObject::QObject;

protected:
    // On Show, the check waits for the next event-loop turn. It does nothing when the menu has
    // been destroyed (the QPointer reads null), closed again or already highlights an item, as
    // when a keyboard opening lands on one.
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Show) {
            QPointer<QMenu> menu = qobject_cast<QMenu*>(watched);
            QTimer::singleShot(0, this, [menu] {
                if (!menu || !menu->isVisible() || menu->activeAction()) return;
                QAccessibleEvent focus(menu.data(), QAccessible::Focus);
                QAccessible::updateAccessibility(&focus);
            });
        }
        return QObject::eventFilter(watched, event);
    }
};

// This returns null for anything but a marked menu or an action whose QObject parent is a marked
// menu, which leaves those objects to Qt's default interfaces; an action shown in the menu but
// parented elsewhere keeps the default.
QAccessibleInterface* menuAccessible(const QString&, QObject* object) {
    if (auto* menu = qobject_cast<QMenu*>(object)) {
        if (!menu->property(kTellShortcuts).toBool()) return nullptr;
        return new MenuAccessible(menu, menu->property(kOwner).value<QWidget*>());
    }
    auto* action = qobject_cast<QAction*>(object);
    auto* menu = action ? qobject_cast<QMenu*>(action->parent()) : nullptr;
    if (!menu || !menu->property(kTellShortcuts).toBool()) return nullptr;
    return new MenuItemAccessible(menu, action);
}

} // namespace

void MakeMenuAccessible(QMenu* menu, QWidget* owner) {
    // The factory is installed once per process, on the first call, however many menus are made
    // accessible.
    static const bool factoryInstalled = [] {
        QAccessible::installFactory(menuAccessible);
        return true;
    }();
    (void)factoryInstalled;
    menu->setProperty(kOwner, QVariant::fromValue(owner));
    menu->setProperty(kTellShortcuts, true);
    menu->installEventFilter(new MenuShown(menu));
    // An interface Qt made for the menu before (a screen reader running while it was
    // built) gives way to this one.
    QList<QObject*> objects{menu};
    for (QAction* action : menu->actions()) objects << action;
    for (QObject* object : objects) {
        QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(object);
        // Deleting a cached interface makes the next query for that object go through the factory
        // again; interfaces of this file's own two types are kept, so a second call for the same
        // menu leaves them in place.
        if (iface && !dynamic_cast<MenuAccessible*>(iface) && !dynamic_cast<MenuItemAccessible*>(iface))
            QAccessible::deleteAccessibleInterface(QAccessible::uniqueId(iface));
    }
}

} // namespace hpm
