// SPDX-FileCopyrightText: 2026 The Harlowe Digital Preamp Manager developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The small "Information" frame that shows over the plate's bottom right corner while
// the mouse rests on the LED or the LED has the focus: the peak levels and the battery.
#include <QGroupBox>

class QLabel;

namespace hpm {

class InfoFrame : public QGroupBox {
    Q_OBJECT
public:
    enum class Line { MixedPeak, OutputPeak, Battery, ProcessingPeak, MemoryPeak };

    explicit InfoFrame(QWidget* parent);

    // Its size, the same on every screen: its letters fit their lines (fitFont).
    static constexpr int FixedWidth = 137;
    static constexpr int FixedHeight = 81;

    // The label of a line; the processor's and the memory's are kept up to date for a
    // later look but never shown: the frame has no room for them.
    QLabel* line(Line which) const { return lines_[static_cast<int>(which)]; }

    // Shrinks the font until the widest line fits the frame. Measuring loads fonts, a
    // noticeable part of the window's start, and the frame shows only once a preamp
    // answers: the window asks for it once it stands, and a first show does it at the
    // latest.
    void fitFont();

protected:
    void showEvent(QShowEvent* event) override;

private:
    QLabel* lines_[5] = {};
    QFont baseFont_;
    bool fitted_ = false;
};

} // namespace hpm
