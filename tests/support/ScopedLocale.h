// SPDX-FileCopyrightText: 2026 The Harlowe Digital Preamp Manager developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The C library's locale switched for one scope: Qt puts a program into the user's locale,
// where the decimal mark may be a comma, and protocol and file text must not follow it.
#include <string>

namespace hpm::test {

class ScopedLocale {
public:
    // Switches every category to name (for example "de_DE.UTF-8"); active() tells whether
    // the machine has that locale. The locale before is back when the scope ends, also
    // when an assertion leaves it early.
    explicit ScopedLocale(const char* name);
    ~ScopedLocale();
    ScopedLocale(const ScopedLocale&) = delete;
    ScopedLocale& operator=(const ScopedLocale&) = delete;

    bool active() const { return active_; }

private:
    std::string previous_;
    bool active_ = false;
};

} // namespace hpm::test
