// SPDX-FileCopyrightText: 2026 The Harlowe Digital Preamp Manager developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The pictures of the main window, drawn in code so that the artwork lives with the
// program and every element sits exactly on the hit box that reacts to it.
#include <QImage>
#include <QRect>
#include <QString>
#include <array>
#include <memory>
#include <thread>

namespace hpm {

// Where the control plate's elements lie, in picture pixels. The main window places its
// hit boxes on these rectangles and the artwork draws the elements inside them.
namespace PlateLayout {
inline constexpr int Width = 694;
inline constexpr int Height = 706;
inline constexpr QRect MixB_F{66, 166, 107, 106};      // left knob
inline constexpr QRect Volume{294, 165, 107, 107};     // middle knob
inline constexpr QRect MixOrCurve{521, 165, 106, 106}; // right knob
inline constexpr QRect Led{211, 194, 49, 49};
inline constexpr QRect Usb{418, 67, 107, 78};
inline constexpr QRect Tone{172, 370, 351, 213}; // the three slider slots
// Not part of the artwork: the wood below the plate, left of the information frame, where
// the window shows the level meters.
inline constexpr QRect StatusStrip{28, 614, 520, 88};
// The row below the plate's lowest printing and fittings (the lower screws and their
// shadows): what the window lays on the wood may cover the plate's edge below it, never
// more.
inline constexpr int PrintBottom = 600;
} // namespace PlateLayout

namespace Artwork {

// 0 the wooden background, 1 the blank control plate (holes and slots, no printing),
// 2 the two-way plate, 3 the three-way plate; each Width by Height pixels.
QImage picture(int index);

// All four, in index order, drawn for a screen of the given device pixel ratio: the
// images have that many pixels per picture pixel and say so (QImage::devicePixelRatio).
std::array<QImage, 4> pictures(double devicePixelRatio = 1.0);

// The four pictures for one screen, drawn on a thread of their own from the moment this
// is made, in the order a start needs them: the wood (the waiting window), the blank
// plate (the read-back), then the printed plates. Drawing them all takes several times
// as long as a bare window takes to appear; on a thread it overlaps the window's own
// start. Asking for a picture waits only if it is not drawn yet. Made and asked from the
// thread of the application; the thread ends before this goes.
class PictureSet {
public:
    // With a cache folder the board's grain, the most costly part and the same at every
    // start, is drawn once and kept there as a picture file.
    explicit PictureSet(double devicePixelRatio, const QString& cacheFolder = {});
    ~PictureSet();
    PictureSet(const PictureSet&) = delete;
    PictureSet& operator=(const PictureSet&) = delete;

    double devicePixelRatio() const { return devicePixelRatio_; }
    // The plates are drawn once this is called (or one of them is asked for): until the
    // window has shown, the thread draws the wood alone and leaves the processor to the
    // window's own start.
    void drawPlates();
    // Index as picture(); waits for it when it is still being drawn.
    QImage picture(int index) const;

private:
    struct Shared;
    double devicePixelRatio_;
    std::shared_ptr<Shared> shared_;
    std::thread worker_;
};

} // namespace Artwork
} // namespace hpm
