// SPDX-FileCopyrightText: 2026 The Harlowe Digital Preamp Manager developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/InfoFrame.h"

#include "app/WindowLook.h"

#include <QEvent>
#include <QFontMetrics>
#include <QLabel>

namespace hpm {

namespace {

// A label that nobody can see tells a screen reader nothing: while the information frame
// is hidden its labels carry a fixed accessible name, so that a new text (four or five a
// second) raises no name change; shown, they are named by their text again.
class QuietWhileHidden : public QObject {
public:
    explicit QuietWhileHidden(QWidget* frame) : QObject(frame), frame_(frame) {
        frame->installEventFilter(this);
        quiet(true);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* e) override {
        if (watched == frame_ && (e->type() == QEvent::Show || e->type() == QEvent::Hide))
            quiet(e->type() == QEvent::Hide);
        return false;
    }

private:
    void quiet(bool hidden) {
        for (QLabel* label : frame_->findChildren<QLabel*>())
            label->setAccessibleName(hidden || label->isHidden() ? label->objectName() : QString());
    }
    QWidget* frame_;
};

constexpr int kWidth = 137;
constexpr int kHeight = 81;

} // namespace

InfoFrame::InfoFrame(QWidget* parent) : QGroupBox(QStringLiteral("Information"), parent) {
    setObjectName(QStringLiteral("FrameInfo"));
    setGeometry(555, 620, kWidth, kHeight);
    setStyleSheet(QStringLiteral(
        "QGroupBox#FrameInfo { background-color: rgba(22, 22, 24, 235);"
        " border: 1px solid #c49650; border-radius: 5px; margin-top: 0px; padding-top: 0px;"
        " color: #c49650; font-weight: bold; }"
        "QGroupBox#FrameInfo::title { subcontrol-origin: padding; subcontrol-position: top left;"
        " left: 7px; top: 1px; }"
        "QGroupBox#FrameInfo QLabel { color: #ece6d6; background: transparent; }"));
    // The lines' font starts from the frame's own, as it is before the style sheet makes
    // it bold for the title.
    baseFont_ = font();
    struct LineRow {
        Line line;
        const char* name;
        const char* text;
        int y;
        bool visible;
    };
    const LineRow rows[] = {
        {Line::MixedPeak, "lblPeakMixed", "Mixed Peak: -(infinity)dB", 16, true},
        {Line::OutputPeak, "lblPeakOut", "Output Peak: -(infinity)dB", 32, true},
        {Line::Battery, "lblBattery", "Batttery: nV", 56, true},
        {Line::ProcessingPeak, "lblPeakProc", "Audio Processing Peak Usage: x%", 40, false},
        {Line::MemoryPeak, "lblPeakMemory", "Audio Memory Block Peak: n", 40, false},
    };
    for (const LineRow& row : rows) {
        auto* label = new QLabel(QString::fromLatin1(row.text), this);
        label->setObjectName(QString::fromLatin1(row.name));
        label->move(8, row.y);
        label->setVisible(row.visible);
        lines_[static_cast<int>(row.line)] = label;
    }
    hide();
    new QuietWhileHidden(this);
}

void InfoFrame::fitFont() {
    if (fitted_) return;
    fitted_ = true;
    const QStringList widest = {QStringLiteral("Mixed Peak: -(infinity)dB"),
                                QStringLiteral("Output Peak: -(infinity)dB")};
    const QFont lineFont = mainwindow::fittingFont(baseFont_, 11, kWidth - 8 - 3, widest);
    QFont titleFont = lineFont;
    titleFont.setBold(true);
    setFont(titleFont);
    const int lineHeight = QFontMetrics(lineFont).height() + 1;
    for (QLabel* label : lines_) {
        label->setFont(lineFont);
        label->resize(kWidth - 8 - 2, lineHeight);
    }
}

void InfoFrame::showEvent(QShowEvent* event) {
    fitFont();
    QGroupBox::showEvent(event);
}

} // namespace hpm
