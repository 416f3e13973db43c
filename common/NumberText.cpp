// SPDX-FileCopyrightText: 2026 The Harlowe Digital Preamp Manager developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "common/NumberText.h"

#include <charconv>
#include <cmath>
#include <cstdlib>

namespace hpm {

namespace {
constexpr double kSmallestWritten = 1e-15;
constexpr double kLargestWritten = 1e200;
} // namespace

std::string NumberText(double value) {
    if (!std::isfinite(value) || value == 0) return "0";
    // Outside what any preamp value comes near, plain notation would grow past what a
    // reader takes in one number (254 characters). Tiny values are noise and read as 0;
    // huge ones keep their sign and stop at 1E200.
    if (std::fabs(value) < kSmallestWritten) return "0";
    if (std::fabs(value) >= kLargestWritten)
        return (value < 0 ? "-1" : "1") + std::string(200, '0');

    // Round to 15 significant digits once, in scientific form, then lay the digits out
    // in plain notation. to_chars is exact and locale-free.
    char buf[64];
    auto res = std::to_chars(buf, buf + sizeof buf, value, std::chars_format::scientific, 14);
    std::string sci(buf, res.ptr);

    bool negative = false;
    size_t i = 0;
    if (sci[i] == '-') {
        negative = true;
        ++i;
    }
    std::string digits;
    for (; i < sci.size() && sci[i] != 'e'; ++i)
        if (sci[i] != '.') digits += sci[i];
    int exponent = std::atoi(sci.c_str() + i + 1);
    while (digits.size() > 1 && digits.back() == '0') digits.pop_back();

    std::string out;
    if (exponent >= 0) {
        size_t intLen = static_cast<size_t>(exponent) + 1;
        if (digits.size() <= intLen) {
            out = digits + std::string(intLen - digits.size(), '0');
        } else {
            out = digits.substr(0, intLen) + "." + digits.substr(intLen);
        }
    } else {
        out = "0." + std::string(static_cast<size_t>(-exponent - 1), '0') + digits;
    }
    return negative ? "-" + out : out;
}

std::string IntText(long long value) {
    char buf[32];
    auto res = std::to_chars(buf, buf + sizeof buf, value);
    return std::string(buf, res.ptr);
}

} // namespace hpm
