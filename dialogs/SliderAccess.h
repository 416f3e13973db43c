// SPDX-FileCopyrightText: 2026 The Harlowe Digital Preamp Manager developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// How a screen reader meets a DecibelSlider: its track is a value control named with its
// group ("Midrange minimum", "Face Q factor", "Clockwise frequency") whose value is the
// real value in its units ("-40 dB", "300 Hz", "Q 0.707"), not the track's inner
// position.
#include <QString>

namespace hpm {

class DecibelSlider;

// Makes every DecibelSlider's track answer a screen reader as above; idempotent.
void InstallSliderAccessibility();

// The name: the slider's own accessible name when it has one, else its group (the
// enclosing frame's caption, or the dialog's) and its title.
QString SliderAccessibleName(const DecibelSlider& slider);
// The words of a frame's caption that tell its group: "Midrange Control" is "Midrange",
// "Face Parameters (Intention: ...)" is "Face", "Volume Level" is "Volume".
QString GroupWord(QString caption);

// The value as it is read out: the number and its unit, or "Q" and the number.
QString SliderValueText(const DecibelSlider& slider);

} // namespace hpm
