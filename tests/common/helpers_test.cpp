// SPDX-FileCopyrightText: 2026 The Harlowe Digital Preamp Manager developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ScopedLocale.h"
#include "common/Errors.h"
#include "common/Helpers.h"
#include "common/NumberText.h"

#include <gtest/gtest.h>

#include <clocale>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <limits>

using namespace hpm;

// Each case pins the text NumberText must give: no more than 15 significant digits, so the binary
// noise in 707*0.001 rounds away, 1/3 stops at fifteen 3s and 999999999999999.9 carries up to
// 1000000000000000; never an exponent, so 1e20 is written out with its 20 zeros; and values below
// the last place kept (9e-16, the subnormal -5e-310), NaN and infinity all give "0", with no sign
// on negative zero.
TEST(NumberText, WritesPlainShortestDecimal) {
    struct Case {
        double value;
        const char* text;
    };
    const Case cases[] = {
        {0, "0"},
        {-0.0, "0"},
        {-6.5, "-6.5"},
        {0.707, "0.707"},
        {707 * 0.001, "0.707"}, // noise in the 17th digit must not show
        {1000, "1000"},
        {12.25, "12.25"},
        {0.1, "0.1"},
        {-0.5, "-0.5"},
        {1e-7, "0.0000001"},
        {123456.789, "123456.789"},
        {1.0 / 3, "0.333333333333333"},
        {-2.0 / 3, "-0.666666666666667"},
        {123456789012345.0, "123456789012345"},
        {1e20, "100000000000000000000"},
        {999999999999999.9, "1000000000000000"},
        {1e-15, "0.000000000000001"},
        {9e-16, "0"},
        {-5e-310, "0"},
        {std::numeric_limits<double>::quiet_NaN(), "0"},
        {std::numeric_limits<double>::infinity(), "0"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(NumberText(c.value), c.text) << c.text;
    // -1e300 comes back as -1 followed by 200 zeros, not 300, while 9.99e199, just under that
    // size, keeps all 200 of its digits.
    EXPECT_EQ(NumberText(-1e300), "-1" + std::string(200, '0'));
    EXPECT_EQ(NumberText(9.99e199).size(), 200u);
    EXPECT_EQ(IntText(-32768), "-32768");
    EXPECT_EQ(IntText(255), "255");
}

TEST(TakeNumber, WalksAlongValueLists) {
    struct Case {
        const char* in;
        double value;
        const char* rest;
    };
    // Blanks and the separators space, comma, semicolon, colon and '=' are skipped before and
    // after the value, and bytes below the space count as blanks. A second point or an inner minus
    // ends the value and the rest of that run is dropped: "1.2.3;x" gives 1.2 with "x" left, and
    // "1-2" gives 1 with nothing left. A letter stops the scan and stays, as in "4l-40". Text that
    // does not start with a number gives 0 and is left as it was.
    const Case cases[] = {
        {" 12.5 ,;: -3", 12.5, "-3"},
        {"-3", -3, ""},
        {"   ", 0, ""},
        {"", 0, ""},
        {"abc", 0, "abc"},
        {"1.2.3;x", 1.2, "x"},
        {"5\r\n", 5, ""},
        {".5", 0.5, ""},
        {"5.", 5, ""},
        {"-.5", -0.5, ""},
        {"-", 0, ""},
        {"--5", 0, ""},
        {"1-2", 1, ""},
        {"l-12", 0, "l-12"},
        {",5", 0, "5"},
        {"4l-40", 4, "l-40"},
        {"0,-20.5,-3", 0, "-20.5,-3"},
        {"\x01\x02 7=8", 7, "8"},
        {"\xB5", 0, "\xB5"}, // 8-bit characters are not blanks
    };
    for (const auto& c : cases) {
        std::string text = c.in;
        EXPECT_DOUBLE_EQ(TakeNumber(text), c.value) << c.in;
        EXPECT_EQ(text, c.rest) << c.in;
    }
}

// The limit counts every character the scan passes over, not only digits: 254 ones still parse,
// while 255 ones, or 255 commas between two numbers, throw OverflowError.
TEST(TakeNumber, RunsOf255CharactersOverflow) {
    std::string ok(254, '1');
    EXPECT_NO_THROW(TakeNumber(ok));
    std::string digits(255, '1');
    EXPECT_THROW(TakeNumber(digits), OverflowError);
    std::string separators = "1" + std::string(255, ',') + "2";
    EXPECT_THROW(TakeNumber(separators), OverflowError);
}

TEST(MatchPrefix, CutsOnlyAnExactCaseSensitivePrefix) {
    struct Case {
        const char* text;
        const char* word;
        bool match;
        const char* rest;
    };
    // The match is byte for byte from the first character: a capital letter or a leading space
    // fails, and an empty word never matches, even against "set ". On a failed match the text is
    // left unchanged.
    const Case cases[] = {
        {"set level 0", "set ", true, "level 0"},
        {"Set level", "set ", false, "Set level"},
        {"se", "set ", false, "se"},
        {"", "set ", false, ""},
        {"set ", "", false, "set "},
        {" bfm 1", "bfm ", false, " bfm 1"},
    };
    for (const auto& c : cases) {
        std::string text = c.text;
        EXPECT_EQ(MatchPrefix(text, c.word), c.match) << c.text;
        EXPECT_EQ(text, c.rest) << c.text;
    }
}

TEST(Formatting, FixedAndEngineeringNotation) {
    // FixedFormat cuts off extra digits rather than rounding them (0.069 with 2 places gives
    // "0.06", 7.9 with 0 gives "7") and writes no trailing zeros or bare point.
    EXPECT_EQ(FixedFormat(1.5, 2), "1.5");
    EXPECT_EQ(FixedFormat(250, 2), "250");
    EXPECT_EQ(FixedFormat(0.069, 2), "0.06");
    EXPECT_EQ(FixedFormat(0, 2), "0");
    EXPECT_EQ(FixedFormat(7.9, 0), "7");
    struct Case {
        double value;
        const char* text;
    };
    // EngFormat scales by powers of 1000 and adds a suffix letter; the mantissa is cut, not
    // rounded, so 999.9999 stays "999.999" rather than becoming "1K". Zero takes the smallest
    // suffix, "p", and micro is the single byte \xB5.
    const Case cases[] = {
        {1500, "1.5K"},        {0.25, "250m"},   {-0.5, "-500m"}, {3.5, "3.5"},
        {2e6, "2M"},           {0, "0p"},        {1000, "1K"},    {0.001, "1m"},
        {999.9999, "999.999"}, {2e-5, "20\xB5"}, {3e-9, "3n"},    {1e38, "1E.+35M"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(EngFormat(c.value), c.text) << c.value;
}

TEST(Numbers, TenLogAndRoundTo4) {
    // TenLog is ten times the natural logarithm, not a base-10 log: e gives 10. Zero gives 1e38 in
    // place of minus infinity, and a negative argument throws.
    EXPECT_DOUBLE_EQ(TenLog(1), 0);
    EXPECT_DOUBLE_EQ(TenLog(0), 1e38);
    EXPECT_NEAR(TenLog(std::exp(1.0)), 10, 1e-12);
    EXPECT_THROW(TenLog(-1), std::invalid_argument);
    EXPECT_DOUBLE_EQ(RoundTo4(1.23456), 1.2346);
    EXPECT_DOUBLE_EQ(RoundTo4(-0.00004), 0);
    // 1e6 is beyond the range RoundTo4 accepts, so it throws OverflowError.
    EXPECT_THROW(RoundTo4(1e6), OverflowError);
    // Ties go to the even neighbour: 2.5 and 1.5 both give 2, and -0.5 gives 0.
    EXPECT_DOUBLE_EQ(RoundHalfEven(2.5), 2);
    EXPECT_DOUBLE_EQ(RoundHalfEven(1.5), 2);
    EXPECT_DOUBLE_EQ(RoundHalfEven(-0.5), 0);
}

TEST(DayClock, NeverGoesBackAcrossMidnight) {
    DayClockState clock;
    EXPECT_DOUBLE_EQ(clock.next(86399.9), 86399.9);
    // A reading below the one before it is taken as the next day: 86400 is added, so 0.5 after
    // 86399.9 becomes 86400.5.
    EXPECT_DOUBLE_EQ(clock.next(0.5), 86400.5);
    EXPECT_DOUBLE_EQ(clock.next(10), 86410); // the offset stays
    EXPECT_GE(DayClock(), 0);
}

TEST(FileExists, OnlyFilesWhoseLengthCanBeRead) {
    auto dir = std::filesystem::temp_directory_path() / "hpm_fileexists_test";
    std::filesystem::create_directories(dir);
    auto file = dir / "a.txt";
    std::ofstream(file) << "x";
    EXPECT_TRUE(FileExists(file.string()));
    EXPECT_FALSE(FileExists((dir / "missing").string()));
    // A directory is not reported as existing, and neither is the empty path.
    EXPECT_FALSE(FileExists(dir.string()));
    EXPECT_FALSE(FileExists(""));
    std::filesystem::remove_all(dir);
}

// Protocol text must not follow the user's locale, which Qt switches to at start.
TEST(Locale, CommaDecimalLocaleChangesNothing) {
    const test::ScopedLocale german("de_DE.UTF-8");
    if (!german.active()) GTEST_SKIP() << "de_DE.UTF-8 not installed";
    char probe[16];
    std::snprintf(probe, sizeof probe, "%.1f", 0.5);
    EXPECT_STREQ(probe, "0,5"); // the locale really is active
    EXPECT_EQ(NumberText(-12.25), "-12.25");
    EXPECT_EQ(NumberText(0.707), "0.707");
    std::string text = "1.5,2";
    // Under this locale "1.5,2" could be read as 1,5; TakeNumber still reads 1.5 and treats the
    // comma as a separator.
    EXPECT_DOUBLE_EQ(TakeNumber(text), 1.5);
    EXPECT_EQ(EngFormat(1500), "1.5K");
    EXPECT_EQ(FixedFormat(0.069, 2), "0.06");
}
