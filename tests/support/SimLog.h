// SPDX-FileCopyrightText: 2026 The Harlowe Digital Preamp Manager developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// What the simulator program received, from the file named with its --log option.
#include <QString>
#include <string>
#include <vector>

namespace hpm::test {

// The lines in the log, in order, without their line ends; empty lines are left out, and
// so is a last line whose line end the simulator has not written yet.
std::vector<std::string> SimLogLines(const QString& path);

} // namespace hpm::test
