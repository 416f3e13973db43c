// SPDX-FileCopyrightText: 2026 The Harlowe Digital Preamp Manager developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// Small free functions for protocol text, display formatting, files and time.
// None of them depends on the user's locale.
#include <cstdint>
#include <string>
#include <string_view>

namespace hpm {

// Reads one number from the front of text and consumes it with the separators
// (",", ";", ":", "=", anything below "!") that follow it. Missing numbers read as 0.
// Throws OverflowError for a number run or separator run of 255 or more characters.
double TakeNumber(std::string& text);

// True when text begins with word (case-sensitive); the word is then cut off text.
bool MatchPrefix(std::string& text, std::string_view word);

// Non-negative value with at most `decimals` decimals, cut off (not rounded),
// trailing zeros and a trailing "." removed.
std::string FixedFormat(double value, int16_t decimals);

// Engineering notation for the status display: "1.5K", "250m", "0p". The micro sign is
// the Latin-1 byte 0xB5, like every other 8-bit text of the program.
std::string EngFormat(double value);

// Ten times the natural logarithm; 1E+38 for 0. Throws std::invalid_argument below 0.
double TenLog(double value);

// Rounds to 4 decimals (halves to even). Throws OverflowError beyond the 32-bit range.
double RoundTo4(double value);

// Rounds halves to the even neighbour (1.5 -> 2, 2.5 -> 2, -0.5 -> 0).
double RoundHalfEven(double value);

// Seconds that never decrease, even across midnight or when the clock is set back.
double DayClock();

// The state behind DayClock, usable on its own to feed it chosen platform readings.
class DayClockState {
public:
    double next(double secondsSinceMidnight);

private:
    double last_ = 0;
    double dayOffset_ = 0;
};

// True when the platform can tell the length of the file at path.
bool FileExists(const std::string& path);

} // namespace hpm
