// SPDX-FileCopyrightText: 2026 The Harlowe Digital Preamp Manager developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The picture of the preamp's control plate with its parts: the USB socket, the knobs,
// the LED and the sliders, each a hit box that opens what it stands for, and the level
// meters on the wood below. Mouse tracking is on so that a move anywhere over the plate
// (outside the LED) reaches it and can hide the information frame.
#include <QPixmap>
#include <QPoint>
#include <QWidget>
#include <array>
#include <functional>

namespace hpm {

class LevelStrip;

namespace mainwindow {
class HitBox;
} // namespace mainwindow

class PlateView : public QWidget {
    Q_OBJECT
public:
    // In the order Tab visits them: the socket at the top, the row of knobs (and the LED
    // among them) from left to right, the sliders below.
    enum class Part { Usb, MixB_F, Led, Volume, MixOrCurve, Tone };

    explicit PlateView(QWidget* parent);

    // What it shows, asked for at each paint: a hidden plate never waits for its picture.
    std::function<const QPixmap&()> picture;

    mainwindow::HitBox* part(Part which) const { return parts_[static_cast<size_t>(which)]; }
    LevelStrip* levels() const { return levelStrip_; }

    // Lays the parts out for a plate drawn at `scale` over `area` (the window's client
    // area), the level meters on the wood left of stripRight.
    void layOut(double scale, const QSize& area, int stripRight);
    // The right knob is the midrange curve on the two-way plate (picture 2) and the
    // microphone mix on the three-way one (picture 3): its name follows the picture.
    void nameRightKnobFor(int picture);

signals:
    // A part that opens something was clicked or pressed; globalPos is where a menu goes.
    void partClicked(hpm::PlateView::Part part, const QPoint& globalPos);
    // The LED's information is wanted (the mouse rests on it, or it has the focus) or no
    // longer (the mouse moved elsewhere on the plate, or the focus left).
    void infoWanted(bool wanted);

protected:
    void paintEvent(QPaintEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;

private:
    std::array<mainwindow::HitBox*, 6> parts_{};
    LevelStrip* levelStrip_ = nullptr;
};

} // namespace hpm
