// SPDX-FileCopyrightText: 2026 The Harlowe Digital Preamp Manager developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The one writer of numbers for command text, profile signatures and slider texts.
#include <cstdint>
#include <string>

namespace hpm {

// Shortest plain decimal form with at most 15 significant digits: "." always, no
// exponent, no thousands separators, no trailing zeros, no "." for whole numbers,
// "0" before the "." below 1, never "-0". Locale-independent.
// Non-finite values and magnitudes below 1E-15 are written as "0"; magnitudes of 1E200
// and above as 1E200 with its sign, so that every text written can be read back.
std::string NumberText(double value);

// Decimal digits of an integer, "-" for negatives.
std::string IntText(long long value);

} // namespace hpm
