// SPDX-FileCopyrightText: 2026 The Harlowe Digital Preamp Manager developers
// SPDX-License-Identifier: GPL-3.0-or-later

// One "set " line read by the program's parser and by the simulated preamp's grammar: the
// two must take or refuse it alike and leave every value the program keeps the same.
#include "SetLineReadings.h"

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string bytes(reinterpret_cast<const char*>(data), size);
    const std::string disagreement = hpm::fuzz::CompareSetLine(hpm::fuzz::SetLineFromBytes(bytes));
    if (!disagreement.empty()) {
        std::fputs(disagreement.c_str(), stderr);
        std::abort();
    }
    return 0;
}
