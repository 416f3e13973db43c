// SPDX-FileCopyrightText: 2026 The Harlowe Digital Preamp Manager developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ScopedLocale.h"

#include <clocale>

namespace hpm::test {

ScopedLocale::ScopedLocale(const char* name) {
    const char* now = std::setlocale(LC_ALL, nullptr);
    previous_ = now ? now : "C";
    active_ = std::setlocale(LC_ALL, name) != nullptr; // a refused name changes nothing
}

ScopedLocale::~ScopedLocale() {
    if (active_) std::setlocale(LC_ALL, previous_.c_str());
}

} // namespace hpm::test
