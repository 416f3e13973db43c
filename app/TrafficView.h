// SPDX-FileCopyrightText: 2026 The Harlowe Digital Preamp Manager developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// A window that shows every line the link writes and receives, with its time since the
// connection began. It listens only while it is open, so a closed view costs nothing.
#include "app/TrafficLog.h"
#include "session/PreampSession.h"

#include <QTimer>
#include <QWidget>
#include <functional>

class QCheckBox;
class QLabel;
class QPlainTextEdit;
class QPushButton;

namespace hpm {

class TrafficView : public QWidget {
    Q_OBJECT
public:
    // traffic: the link's lines (the session's); msSinceConnect: milliseconds since the
    // current connection began.
    TrafficView(LineTraffic& traffic, std::function<int64_t()> msSinceConnect,
                QWidget* parent = nullptr);

    const TrafficLog& log() const { return log_; }
    QPlainTextEdit* textView() const { return textView_; }
    QCheckBox* hideKeepAliveBox() const { return hideKeepAliveBox_; }
    QPushButton* pauseButton() const { return pauseButton_; }
    // The shown text as it would be copied or saved.
    QString shownText() const;
    // Writes the shown text to a file; false with a message box when it cannot, and the
    // file that was there before is kept.
    bool saveTo(const QString& path);

protected:
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private:
    void lineWritten(const std::string& line);
    void lineReceived(const std::string& line);
    void flush();
    void rebuild();
    void save();

    LineTraffic& traffic_;
    QMetaObject::Connection listening_;
    std::function<int64_t()> clock_;
    TrafficLog log_;
    uint64_t shown_ = 0; // the log's count of appended entries when the view last caught up
    QTimer refresh_;

    QPlainTextEdit* textView_ = nullptr;
    QCheckBox* hideKeepAliveBox_ = nullptr;
    QPushButton* pauseButton_ = nullptr;
    QPushButton* copyButton_ = nullptr;
    QPushButton* saveButton_ = nullptr;
    QLabel* countLabel_ = nullptr;
};

} // namespace hpm
