// SPDX-FileCopyrightText: 2026 The Harlowe Digital Preamp Manager developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Windows' port names: numbers read whatever the spelling, named ports first, then the
// system's in number order (COM10 after COM9), each port once.
#include "link/ComPorts.h"

#include <gtest/gtest.h>

namespace hpm {
namespace {

TEST(ComPorts, NumbersOfNames) {
    const std::pair<const char*, int> cases[] = {
        {"COM1", 1}, {"com12", 12}, {"\\\\.\\COM255", 255}, {" COM3 ", 3},       {"COM0", 0},
        {"COM", 0},  {"LPT1", 0},   {"COM1000", 0},         {"/dev/ttyACM0", 0}, {"COM5x", 0},
    };
    for (const auto& [name, number] : cases)
        EXPECT_EQ(ComNumber(QString::fromLatin1(name)), number) << name;
}

TEST(ComPorts, NamedFirstThenTheSystemsByNumberEachOnce) {
    EXPECT_EQ(
        ComPortList({"com7", "COM3", "\\\\.\\COM7"}, {"COM10", "COM9", "COM3", "LPT1", "COM2"}),
        (QStringList{"COM7", "COM3", "COM2", "COM9", "COM10"}));
    EXPECT_EQ(ComPortList({}, {}), QStringList());
    EXPECT_EQ(ComPortPath("com12"), QStringLiteral("\\\\.\\COM12"));
    EXPECT_EQ(ComPortPath("LPT1"), QString());
}

} // namespace
} // namespace hpm
