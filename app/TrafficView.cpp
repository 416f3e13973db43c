// SPDX-FileCopyrightText: 2026 The Harlowe Digital Preamp Manager developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/TrafficView.h"

#include "common/FileWrite.h"
#include "common/qt/WidgetHelpers.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QCoreApplication>
#include <QFileDialog>
#include <QFontDatabase>
#include <QHBoxLayout>
#include <QLabel>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include <algorithm>

namespace hpm {

namespace {
// The link's poll while nothing else is outstanding.
constexpr const char* kKeepAlive = "peaks";
} // namespace

TrafficView::TrafficView(LineTraffic& traffic, std::function<int64_t()> msSinceConnect,
                         QWidget* parent)
    : QWidget(parent, Qt::Window), traffic_(traffic), clock_(std::move(msSinceConnect)) {
    setObjectName(QStringLiteral("TrafficView"));
    setWindowTitle(tr("Preamp Traffic"));

    textView_ = new QPlainTextEdit(this);
    textView_->setObjectName(QStringLiteral("txtTraffic"));
    textView_->setReadOnly(true);
    textView_->setLineWrapMode(QPlainTextEdit::NoWrap);
    textView_->setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));
    // The text edit keeps at most as many lines as the log holds, so both drop their oldest lines
    // the same way once full.
    textView_->setMaximumBlockCount(int(log_.capacity()));

    hideKeepAliveBox_ = new QCheckBox(tr("&Hide keep-alive"), this);
    hideKeepAliveBox_->setObjectName(QStringLiteral("chkHideKeepAlive"));
    // Checked at start: the keep-alive poll and the status line answering it are hidden until the
    // player unticks the box.
    hideKeepAliveBox_->setChecked(true);
    pauseButton_ = new QPushButton(tr("&Pause"), this);
    pauseButton_->setObjectName(QStringLiteral("cmdPause"));
    pauseButton_->setCheckable(true);
    copyButton_ = new QPushButton(tr("&Copy"), this);
    copyButton_->setObjectName(QStringLiteral("cmdCopy"));
    saveButton_ = new QPushButton(tr("&Save…"), this);
    saveButton_->setObjectName(QStringLiteral("cmdSave"));
    countLabel_ = new QLabel(this);

    auto* bar = new QHBoxLayout;
    bar->addWidget(hideKeepAliveBox_);
    bar->addWidget(countLabel_, 1);
    bar->addWidget(pauseButton_);
    bar->addWidget(copyButton_);
    bar->addWidget(saveButton_);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(textView_, 1);
    layout->addLayout(bar);
    resize(560, 420);

    CloseOnEscapeOrCtrlW(this, QStringLiteral("actCloseTraffic"));

    // Lines come in bursts of hundreds during a read-back: the view catches up a few
    // times a second instead of once a line.
    refresh_.setInterval(100);
    connect(&refresh_, &QTimer::timeout, this, &TrafficView::flush);
    // Toggling redraws the whole log, because flush only appends lines that arrived after the last
    // flush.
    connect(hideKeepAliveBox_, &QCheckBox::toggled, this, &TrafficView::rebuild);
    connect(copyButton_, &QPushButton::clicked, this,
            [this] { QApplication::clipboard()->setText(shownText()); });
    connect(saveButton_, &QPushButton::clicked, this, &TrafficView::save);
}

void TrafficView::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    // The connection is made only while the view is shown, and only once, since a second show
    // without a hide between them finds listening_ already set.
    if (!listening_)
        listening_ = connect(&traffic_, &LineTraffic::line, this,
                             [this](LineDirection direction, const std::string& line) {
                                 if (direction == LineDirection::Sent)
                                     lineWritten(line);
                                 else
                                     lineReceived(line);
                             });
    // The refresh timer runs only while the view is shown, and so does the listening.
    refresh_.start();
}

void TrafficView::hideEvent(QHideEvent* event) {
    QWidget::hideEvent(event);
    // Lines that pass while the view is hidden are never logged, so the log holds only traffic
    // seen while the view was open.
    disconnect(listening_);
    listening_ = {};
    refresh_.stop();
}

void TrafficView::lineWritten(const std::string& line) {
    // Paused lines are dropped, not kept for later. Without a clock every entry gets 0 ms. Only a
    // written line exactly equal to the poll text counts as keep-alive.
    if (!pauseButton_->isChecked()) log_.written(clock_ ? clock_() : 0, line, line == kKeepAlive);
}

void TrafficView::lineReceived(const std::string& line) {
    if (!pauseButton_->isChecked()) log_.received(clock_ ? clock_() : 0, line);
}

void TrafficView::flush() {
    const auto& entries = log_.entries();
    // Counted by lines appended, not by the log's size: a full log drops a line for each
    // new one and keeps its size.
    const size_t fresh =
        static_cast<size_t>(std::min<uint64_t>(log_.appended() - shown_, entries.size()));
    shown_ = log_.appended();
    const bool hide = hideKeepAliveBox_->isChecked();
    QString text;
    // With 20000 entries held, appended 20050 and shown_ 20010, fresh is 40 and the loop starts at
    // index 19960. When more lines arrived than the log holds, the min makes fresh the whole size,
    // so the loop starts at 0.
    for (size_t i = entries.size() - fresh; i < entries.size(); ++i) {
        if (hide && entries[i].keepAlive) continue;
        // The lines are joined without a trailing newline because appendPlainText starts its own
        // new paragraph.
        if (!text.isEmpty()) text += QLatin1Char('\n');
        text += TrafficLog::format(entries[i]);
    }
    // Nothing is appended when every fresh line was a hidden keep-alive line.
    if (!text.isEmpty()) textView_->appendPlainText(text);
    // The count is of entries held in the log, hidden keep-alive lines included, not of lines
    // shown.
    countLabel_->setText(tr("%n lines", nullptr, int(entries.size())));
}

void TrafficView::rebuild() {
    QString text = log_.text(!hideKeepAliveBox_->isChecked());
    // The trailing newline is cut so setPlainText leaves no empty last line, matching what flush
    // appends.
    if (text.endsWith(QLatin1Char('\n'))) text.chop(1);
    textView_->setPlainText(text);
    // Everything in the log is now on screen, so the next flush must not add any of it again.
    shown_ = log_.appended();
    textView_->moveCursor(QTextCursor::End);
}

// Copy and Save take their text from the log with the same keep-alive filter, not from the text
// edit, so each line ends with a newline.
QString TrafficView::shownText() const {
    return log_.text(!hideKeepAliveBox_->isChecked());
}

bool TrafficView::saveTo(const QString& path) {
    const QByteArray bytes = shownText().toUtf8();
    QString error;
    try {
        // A regular file or nothing, replaced whole: a full disk keeps the old file, and a
        // device or a pipe picked in the dialog is never replaced.
        WriteFileWhole(QFile::encodeName(path).toStdString(),
                       {bytes.constData(), static_cast<size_t>(bytes.size())},
                       WriteRule::NamedFile);
    } catch (const FileWriteError& e) {
        error = QCoreApplication::translate("FileError", e.reason().c_str());
    }
    // An empty error means the write went through.
    if (error.isEmpty()) return true;
    // Window-modal and not waited for: the view goes on showing the traffic meanwhile.
    auto* box = new QMessageBox(
        QMessageBox::Warning, windowTitle(),
        tr("Could not save %1: %2. The file as it was before is kept.").arg(path, error),
        QMessageBox::Ok, this);
    box->setObjectName(QStringLiteral("saveError"));
    box->setAttribute(Qt::WA_DeleteOnClose);
    // open() returns at once and the box deletes itself when it closes.
    box->open();
    return false;
}

void TrafficView::save() {
    const QString path = QFileDialog::getSaveFileName(
        this, tr("Save Traffic"), QStringLiteral("preamp-traffic.txt"), tr("Text files (*.txt)"));
    // A cancelled dialog gives an empty path, and nothing is written. The result of saveTo is not
    // needed here, because saveTo reports its own failure.
    if (!path.isEmpty()) saveTo(path);
}

} // namespace hpm
