// SPDX-FileCopyrightText: 2026 The Harlowe Digital Preamp Manager developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "common/qt/Announcer.h"

#include <QAccessible>
#include <QAccessibleWidget>

namespace hpm {

namespace {

class AnnouncerAccessible : public QAccessibleWidget {
public:
    // The widget is exposed with the Notification role, and its accessible name carries the words.
    explicit AnnouncerAccessible(QWidget* w) : QAccessibleWidget(w, QAccessible::Notification) {}
    QAccessible::State state() const override {
        QAccessible::State s = QAccessibleWidget::state();
        // It is reported as never focusable, in line with its Qt::NoFocus policy.
        s.focusable = false;
        return s;
    }
};

QAccessibleInterface* announcerAccessible(const QString&, QObject* object) {
    if (auto* announcer = qobject_cast<Announcer*>(object)) return new AnnouncerAccessible(announcer);
    return nullptr;
}

} // namespace

Announcer::Announcer(QWidget* parent) : QWidget(parent) {
    // The static initializer installs the factory once per process, when the first Announcer is
    // built.
    static const bool factoryInstalled = [] {
        QAccessible::installFactory(announcerAccessible);
        return true;
    }();
    (void)factoryInstalled;
    setObjectName(QStringLiteral("announcer"));
    setFocusPolicy(Qt::NoFocus);
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setGeometry(0, 0, 0, 0);
    hide();
}

void Announcer::say(const QString& words) {
    lastWords_ = words;
    // Hidden first, so that every message is a notification that appears.
    hide();
    setAccessibleName(words);
    // Without a visible parent, the words are stored and set as the name, but nothing is shown or
    // emitted; the widget stays hidden from the hide() above.
    if (!parentWidget() || !parentWidget()->isVisible()) return;
    show();
    emit said(words);
}

} // namespace hpm
