// SPDX-FileCopyrightText: 2026 The Harlowe Digital Preamp Manager developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/HitBox.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>

namespace hpm::mainwindow {

namespace {

// What a screen reader meets on the plate: a button (or a menu button) that can be
// pressed, or the LED as an indicator.
class HitBoxAccessible : public QAccessibleWidget {
public:
    explicit HitBoxAccessible(HitBox* box) : QAccessibleWidget(box) {}

    QAccessible::Role role() const override {
        const auto* box = static_cast<const HitBox*>(widget());
        if (!box->isClickable()) return QAccessible::Indicator;
        return box->opensMenu() ? QAccessible::ButtonMenu : QAccessible::Button;
    }
    QStringList actionNames() const override {
        const auto* box = static_cast<const HitBox*>(widget());
        QStringList names;
        if (box->isClickable() && box->isEnabled())
            names << (box->opensMenu() ? showMenuAction() : pressAction());
        return names + QAccessibleWidget::actionNames();
    }
    void doAction(const QString& action) override {
        auto* box = static_cast<HitBox*>(widget());
        if ((action == pressAction() || action == showMenuAction()) && box->isClickable() &&
            box->isEnabled())
            box->click();
        else
            QAccessibleWidget::doAction(action);
    }
    QStringList keyBindingsForAction(const QString& action) const override {
        if (action == pressAction() || action == showMenuAction()) return {QStringLiteral("Space")};
        return QAccessibleWidget::keyBindingsForAction(action);
    }
    int childCount() const override { return shownMenu() ? 1 : 0; }
    QAccessibleInterface* child(int index) const override {
        QMenu* menu = shownMenu();
        return menu && index == 0 ? QAccessible::queryAccessibleInterface(menu) : nullptr;
    }
    int indexOfChild(const QAccessibleInterface* child) const override {
        QMenu* menu = shownMenu();
        return menu && child && child->object() == menu ? 0 : -1;
    }

private:
    QMenu* shownMenu() const {
        QMenu* menu = static_cast<const HitBox*>(widget())->menu();
        return menu && menu->isVisible() ? menu : nullptr;
    }
};

QAccessibleInterface* hitBoxAccessible(const QString& className, QObject* object) {
    if (className == QLatin1String(HitBox::staticMetaObject.className()) && object &&
        object->isWidgetType())
        return new HitBoxAccessible(static_cast<HitBox*>(object));
    return nullptr;
}

} // namespace

HitBox::HitBox(QWidget* parent) : QAbstractButton(parent) {
    static const bool factoryInstalled = [] {
        QAccessible::installFactory(hitBoxAccessible);
        return true;
    }();
    (void)factoryInstalled;
    setMouseTracking(true); // moves must reach the box to fall through to the plate
    setFocusPolicy(Qt::StrongFocus);
    connect(this, &QAbstractButton::clicked, this, &HitBox::clickedNow);
}

void HitBox::setClickable(bool clickable) {
    clickable_ = clickable;
    updateCursor();
}

void HitBox::setOutline(Outline outline) {
    outline_ = outline;
    update();
}

bool HitBox::event(QEvent* e) {
    // A disabled plate is still being filled in: it offers nothing, not even a hint.
    if (e->type() == QEvent::ToolTip && !isEnabled()) return true;
    if (e->type() == QEvent::EnabledChange) updateCursor();
    return QAbstractButton::event(e);
}

void HitBox::paintEvent(QPaintEvent*) {
    if (!hasFocus()) return;
    // Two rings, dark under light, so that the mark shows on the black plate, the bright
    // lettering and the wood alike.
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    p.setBrush(Qt::NoBrush);
    constexpr qreal half = MarkWidth / 2.0;
    const QRectF outer = QRectF(rect()).adjusted(half, half, -half, -half);
    QPainterPath path;
    if (outline_ == Outline::Round)
        path.addEllipse(outer);
    else
        path.addRoundedRect(outer, 8, 8);
    p.setPen(QPen(QColor(20, 14, 6), MarkWidth));
    p.drawPath(path);
    p.setPen(QPen(QColor(255, 196, 64), 2.5));
    p.drawPath(path);
}

void HitBox::mouseReleaseEvent(QMouseEvent* e) {
    releasedAt_ = e->globalPosition().toPoint();
    QAbstractButton::mouseReleaseEvent(e);
    releasedAt_.reset();
    e->accept();
}

void HitBox::mouseMoveEvent(QMouseEvent* e) {
    if (onMouseMove) {
        onMouseMove();
        e->accept();
    } else if (e->buttons() & Qt::LeftButton) {
        QAbstractButton::mouseMoveEvent(e); // a press under way follows the mouse
    } else {
        e->ignore();
    }
}

void HitBox::keyPressEvent(QKeyEvent* e) {
    // Enter presses the part as Space does, as it does a dialog's buttons.
    if ((e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter) &&
        e->modifiers() == Qt::NoModifier) {
        click();
        e->accept();
        return;
    }
    QAbstractButton::keyPressEvent(e);
}

void HitBox::focusInEvent(QFocusEvent* e) {
    QAbstractButton::focusInEvent(e);
    update();
    if (onFocusChange) onFocusChange(true);
}

void HitBox::focusOutEvent(QFocusEvent* e) {
    QAbstractButton::focusOutEvent(e);
    update();
    if (onFocusChange) onFocusChange(false);
}

void HitBox::updateCursor() {
    setCursor(clickable_ && isEnabled() ? Qt::PointingHandCursor : Qt::ArrowCursor);
}

void HitBox::clickedNow() {
    if (!clickable_ || !onClick) return;
    // A key or a screen reader has no mouse position: a menu opens under the part.
    onClick(releasedAt_ ? *releasedAt_ : mapToGlobal(QPoint(0, height())));
}

} // namespace hpm::mainwindow
