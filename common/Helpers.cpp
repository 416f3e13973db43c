// SPDX-FileCopyrightText: 2026 The Harlowe Digital Preamp Manager developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "common/Helpers.h"

#include "common/Errors.h"

#include <charconv>
#include <chrono>
#include <cmath>
#include <ctime>
#include <stdexcept>
#include <sys/stat.h>

namespace hpm {

namespace {

// The cast makes bytes of 0x80 and above count as text rather than as spaces.
bool isSpaceOrControl(char c) { return static_cast<unsigned char>(c) < static_cast<unsigned char>('!'); }
bool isNumberChar(char c) { return (c >= '0' && c <= '9') || c == '-' || c == '.'; }
bool isSeparator(char c) {
    return c == ',' || c == ';' || c == ':' || c == '=' || isSpaceOrControl(c);
}

// The run and separator lengths were 8-bit counters in the protocol's first reader;
// keeping the limit makes a flood of digits an error instead of a silently odd value.
constexpr size_t kMaxRun = 255;

// Longest leading part of `run` that is a decimal number: optional "-", digits with at
// most one ".". Returns 0 when there is none.
double leadingNumber(std::string_view run) {
    // Examples: "-.5" becomes "-0.5" and gives -0.5; "12." gives 12; "1.2.3" stops at the second
    // dot and gives 1.2; "3-4" stops at the "-" and gives 3; a lone "-" gives 0.
    size_t i = 0;
    if (i < run.size() && run[i] == '-') ++i;
    bool dot = false;
    bool digit = false;
    size_t end = i;
    for (; end < run.size(); ++end) {
        char c = run[end];
        if (c >= '0' && c <= '9') {
            digit = true;
        } else if (c == '.' && !dot) {
            dot = true;
        } else {
            break;
        }
    }
    if (!digit) return 0;
    double value = 0;
    // from_chars does not take a lone trailing "." or a leading "." after "-" in every
    // library version, so normalise the text first.
    std::string text(run.substr(0, end));
    if (text.back() == '.') text.pop_back();
    size_t dotPos = text.find('.');
    if (dotPos != std::string::npos && (dotPos == 0 || text[dotPos - 1] == '-'))
        text.insert(dotPos, "0");
    std::from_chars(text.data(), text.data() + text.size(), value);
    return value;
}

} // namespace

double TakeNumber(std::string& text) {
    size_t pos = 0;
    while (pos < text.size() && isSpaceOrControl(text[pos])) ++pos;
    // Text holding only spaces or control characters is emptied, and 0 is returned.
    if (pos == text.size()) {
        text.clear();
        return 0;
    }
    size_t runEnd = pos;
    while (runEnd < text.size() && isNumberChar(text[runEnd])) ++runEnd;
    if (runEnd - pos >= kMaxRun) throw OverflowError("number text too long");
    // The run may hold more than one number, as in "3-4". Only the leading number is read, and the
    // whole run is removed with the separators.
    double value = leadingNumber(std::string_view(text).substr(pos, runEnd - pos));
    size_t sepEnd = runEnd;
    while (sepEnd < text.size() && isSeparator(text[sepEnd])) ++sepEnd;
    if (sepEnd - runEnd >= kMaxRun) throw OverflowError("separator run too long");
    text.erase(0, sepEnd);
    return value;
}

// The word is removed only on a match: text "logain 3" with word "logain" becomes " 3". An empty
// word never matches.
bool MatchPrefix(std::string& text, std::string_view word) {
    if (text.empty() || word.empty()) return false;
    if (text.compare(0, word.size(), word) != 0) return false;
    text.erase(0, word.size());
    return true;
}

namespace {

// Up to 15 significant digits in exponent form, as "1E+35" or "1.5E+20".
std::string exponentForm(double t) {
    char buf[64];
    // With 14 digits after the point, 1.5e20 comes out as "1.50000000000000e+20". The trailing
    // zeros and the point are then trimmed, and the exponent is padded to two digits, giving
    // "1.5E+20".
    auto res = std::to_chars(buf, buf + sizeof buf, t, std::chars_format::scientific, 14);
    std::string sci(buf, res.ptr);
    size_t e = sci.find('e');
    if (e == std::string::npos) return sci; // inf or nan: nothing sensible to lay out
    std::string mantissa = sci.substr(0, e);
    int exponent = std::atoi(sci.c_str() + e + 1);
    if (mantissa.find('.') != std::string::npos) {
        while (mantissa.back() == '0') mantissa.pop_back();
        if (mantissa.back() == '.') mantissa.pop_back();
    }
    std::string exp = std::to_string(std::abs(exponent));
    if (exp.size() < 2) exp.insert(0, "0");
    return mantissa + (exponent < 0 ? "E-" : "E+") + exp;
}

} // namespace

std::string FixedFormat(double value, int16_t decimals) {
    if (std::isnan(value)) return "0";
    int dec = decimals < 0 ? 0 : decimals;
    // The scaled value is floored, not rounded: 1.5 with 2 decimals gives 150, which becomes
    // "1.50" and then "1.5" once the trailing zeros are stripped.
    double t = std::floor(value * std::pow(10.0, dec));
    std::string s;
    if (std::fabs(t) >= 1e15) {
        s = exponentForm(t);
    } else {
        char buf[32];
        auto res = std::to_chars(buf, buf + sizeof buf, static_cast<long long>(t));
        s.assign(buf, res.ptr);
    }
    // Zeros are padded on the left so that a digit stays before the point: 0.05 with 3 decimals
    // gives "50", then "0050", then "0.050", and finally "0.05".
    if (s.size() <= static_cast<size_t>(dec)) s.insert(0, static_cast<size_t>(dec) + 1 - s.size(), '0');
    if (dec == 0) return s;
    s.insert(s.size() - static_cast<size_t>(dec), ".");
    while (!s.empty() && s.back() == '0') s.pop_back();
    if (!s.empty() && s.back() == '.') s.pop_back();
    return s;
}

// 4700 gives "4.7K". Zero falls into the first branch below 1e-9, so it comes out as "0p".
std::string EngFormat(double value) {
    bool negative = value < 0;
    double v = std::fabs(value);
    double scaled = v;
    const char* letter = "";
    if (v >= 1e6) {
        scaled = v / 1e6;
        letter = "M";
    } else if (v >= 1e3) {
        scaled = v / 1e3;
        letter = "K";
    } else if (v < 1e-9) {
        scaled = v * 1e12;
        letter = "p";
    } else if (v < 1e-6) {
        scaled = v * 1e9;
        letter = "n";
    } else if (v < 1e-3) {
        scaled = v * 1e6;
        letter = "\xB5";
    } else if (v < 1) {
        scaled = v * 1e3;
        letter = "m";
    }
    std::string out = FixedFormat(scaled, 3);
    if (negative) out.insert(0, "-");
    return out + letter;
}

double TenLog(double value) {
    if (value < 0) throw std::invalid_argument("logarithm of a negative number");
    // Zero returns the large value 1e38 instead of the logarithm's minus infinity.
    if (value == 0) return 1e38;
    return 10.0 * std::log(value);
}

// Under the default rounding mode, ties go to the even neighbour: 2.5 gives 2 and 3.5 gives 4.
double RoundHalfEven(double value) { return std::nearbyint(value); }

double RoundTo4(double value) {
    double scaled = RoundHalfEven(value * 10000.0);
    // The scaled value must fit a 32-bit integer, and the negated test also sends NaN here. For
    // example, 1.23456 becomes 12346 and returns 1.2346.
    if (!(scaled >= -2147483648.0 && scaled <= 2147483647.0))
        throw OverflowError("value too large to round");
    return scaled / 10000.0;
}

// Keeps the returned time from ever going back. If the last value was 86399.5 and the next reading
// is 0.2, a day is added and 86400.2 is returned. Any step back of the clock adds a whole day in
// the same way.
double DayClockState::next(double secondsSinceMidnight) {
    double t = secondsSinceMidnight + dayOffset_;
    while (t < last_) {
        dayOffset_ += 86400;
        t += 86400;
    }
    last_ = t;
    return t;
}

double DayClock() {
    // The state is shared by every call in the process, so the day offset builds up across
    // midnights.
    static DayClockState state;
    auto now = std::chrono::system_clock::now();
    std::time_t secs = std::chrono::system_clock::to_time_t(now);
    std::tm local{};
#ifdef _WIN32
    localtime_s(&local, &secs);
#else
    localtime_r(&secs, &local);
#endif
    auto frac = std::chrono::duration<double>(now - std::chrono::system_clock::from_time_t(secs)).count();
    double sinceMidnight = local.tm_hour * 3600.0 + local.tm_min * 60.0 + local.tm_sec + frac;
    return state.next(sinceMidnight);
}

// Returns false for an empty path, for a path stat cannot reach (such as a link to nothing) and
// for a folder. Any other kind of file counts as existing.
bool FileExists(const std::string& path) {
    if (path.empty()) return false;
    struct stat st {};
    if (::stat(path.c_str(), &st) != 0) return false;
    return !S_ISDIR(st.st_mode);
}

} // namespace hpm
