// SPDX-FileCopyrightText: 2026 The Harlowe Digital Preamp Manager developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// Words for a screen reader alone: an answer that comes while the player's attention is
// elsewhere ("Stored in the preamp", a library's status, the levels asked for). Qt 6.4
// has no announcement event, and a screen reader ignores a label's new text or an alert
// event on it; what it does speak is a notification that appears. So this is an empty
// notification, no pixel in size, that is shown anew with each message as its name: the
// sighted player sees nothing of it.
#include <QString>
#include <QWidget>

namespace hpm {

class Announcer : public QWidget {
    Q_OBJECT
public:
    explicit Announcer(QWidget* parent);
    // Tells the words now; the same words again are told again (a second Apply).
    void say(const QString& words);
    QString lastWords() const { return lastWords_; }

signals:
    // The words went out as a notification (while the window shows).
    void said(const QString& words);

private:
    QString lastWords_;
};

} // namespace hpm
