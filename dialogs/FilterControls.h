// SPDX-FileCopyrightText: 2026 The Harlowe Digital Preamp Manager developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The controls that edit one filter, shared by the mix and EQ curve dialogs: the filter
// type list and the stored configurations of the level, frequency, Q and gain sliders.
#include "dialogs/DecibelSlider.h"

#include <array>
#include <optional>
#include <string>
#include <utility>

class QComboBox;
class QWidget;

namespace hpm {

class ProfileSettings;

// The eight filter types, "Not Used" first, each entry carrying its type code.
QComboBox* MakeFilterTypeList(const QString& objectName, QWidget* parent);
// The name the list gives a type code; empty for a code it does not have.
QString FilterTypeLabel(int code);
// The type code of the selected entry; none when nothing is selected.
std::optional<int> SelectedTypeCode(const QComboBox* list);

// The type codes that filter set `set` holds at knob positions 0 and 4; {-1, -1} for a set
// the profile does not have.
std::array<int, 2> FilterTypeCodes(const ProfileSettings& s, int set);
// The commands that give knob positions 0 and 4 of filter set `set` their own type codes.
std::pair<std::string, std::string> FilterTypeCommands(int set, const std::array<int, 2>& codes);

// Points of a response curve: about one a semitone across 20 Hz .. 20 kHz.
inline constexpr int kPlotPoints = 129;

DecibelSlider::Config LevelSliderConfig();              // "Level", -90 to 10 dB
DecibelSlider::Config FreqSliderConfig(int shownValue); // "Frequency", 350 to 24000 Hz
// title: English, translated in the context "FilterControls".
DecibelSlider::Config
QSliderConfig(const char* title = QT_TRANSLATE_NOOP("FilterControls",
                                                    "Q Factor")); // 0.07 to 14.14
// A frequency slider on a 10 Hz grid, page 100 Hz; shownValue is the inner position.
DecibelSlider::Config FreqSliderConfig(double min, double max, double ticks, int shownValue);
DecibelSlider::Config PowerSliderConfig(); // "Power", -90 to 10 dB

} // namespace hpm
