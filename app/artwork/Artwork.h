// SPDX-FileCopyrightText: 2026 The Harlowe Digital Preamp Manager developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The pictures of the main window, drawn in code so that the artwork lives with the
// program and every element sits exactly on the hit box that reacts to it.
#include <QImage>
#include <QRect>
#include <array>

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
} // namespace PlateLayout

namespace Artwork {

// 0 the wooden background, 1 the blank control plate (holes and slots, no printing),
// 2 the two-way plate, 3 the three-way plate; each Width by Height pixels.
QImage picture(int index);

// All four, in index order, drawn for a screen of the given device pixel ratio: the
// images have that many pixels per picture pixel and say so (QImage::devicePixelRatio).
std::array<QImage, 4> pictures(double devicePixelRatio = 1.0);

} // namespace Artwork
} // namespace hpm
