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

constexpr int kWidth = InfoFrame::FixedWidth;
constexpr int kHeight = InfoFrame::FixedHeight;

} // namespace

InfoFrame::InfoFrame(QWidget* parent) : QGroupBox(tr("Information"), parent) {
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
        // What each line says before the preamp's first reading.
        {Line::MixedPeak, "lblPeakMixed", QT_TR_NOOP("Mixed Peak: -(infinity)dB"), 16, true},
        {Line::OutputPeak, "lblPeakOut", QT_TR_NOOP("Output Peak: -(infinity)dB"), 32, true},
        {Line::Battery, "lblBattery", QT_TR_NOOP("Batttery: nV"), 56, true},
        {Line::ProcessingPeak, "lblPeakProc", QT_TR_NOOP("Audio Processing Peak Usage: x%"), 40,
         false},
        {Line::MemoryPeak, "lblPeakMemory", QT_TR_NOOP("Audio Memory Block Peak: n"), 40, false},
    };
    for (const LineRow& row : rows) {
        auto* label = new QLabel(tr(row.text), this);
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
    const QStringList widest = {tr("Mixed Peak: -(infinity)dB"), tr("Output Peak: -(infinity)dB")};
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
