// SPDX-FileCopyrightText: 2026 The Harlowe Digital Preamp Manager developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// One part of the plate's picture (a knob, the LED, the USB socket, the sliders) as a
// control: the mouse clicks it, Tab reaches it, Space or Enter presses it, and a screen
// reader finds it as a button with a name. It draws nothing but its focus mark; the
// artwork underneath is the picture.
#include <QAbstractButton>
#include <QMenu>
#include <QPoint>
#include <QPointer>
#include <functional>
#include <optional>

namespace hpm::mainwindow {

class HitBox : public QAbstractButton {
    Q_OBJECT
public:
    // The focus mark follows the part's outline: a ring round a knob or the LED, a
    // rounded box round the socket or the sliders.
    enum class Outline { Round, Box };

    explicit HitBox(QWidget* parent);

    // The focus mark's width inside the box's edge, the same at every plate size.
    static constexpr int MarkWidth = 5;

    // A part that opens something: a hand under the mouse, a button for a screen reader.
    // A part that only shows (the LED) is an indicator that still takes the focus.
    void setClickable(bool clickable);
    bool isClickable() const { return clickable_; }
    void setOutline(Outline outline);
    // The part opens a menu rather than a window; a screen reader says so.
    void setOpensMenu(bool opensMenu) { opensMenu_ = opensMenu; }
    bool opensMenu() const { return opensMenu_; }
    // The menu it opens, a screen reader's child of the part while it shows: the reader
    // finds the menu where it is and says which one it is in.
    void setMenu(QMenu* menu) { menu_ = menu; }
    QMenu* menu() const { return menu_; }

    // Where a menu that this part opens goes: at the mouse for a click, under the part
    // for a key or a screen reader's press.
    std::function<void(const QPoint& globalPos)> onClick;
    // A box with a move handler keeps the moves; one without lets them fall through to
    // the plate underneath.
    std::function<void()> onMouseMove;
    // The LED shows its information while it has the focus, as it does under the mouse.
    std::function<void(bool focused)> onFocusChange;

protected:
    bool event(QEvent* e) override;
    void paintEvent(QPaintEvent* e) override;
    void mouseReleaseEvent(QMouseEvent* e) override;
    void mouseMoveEvent(QMouseEvent* e) override;
    void keyPressEvent(QKeyEvent* e) override;
    void focusInEvent(QFocusEvent* e) override;
    void focusOutEvent(QFocusEvent* e) override;

private:
    void updateCursor();
    void clickedNow();

    bool clickable_ = false;
    bool opensMenu_ = false;
    Outline outline_ = Outline::Round;
    QPointer<QMenu> menu_;
    std::optional<QPoint> releasedAt_; // the mouse's global position of the click under way
};

} // namespace hpm::mainwindow
