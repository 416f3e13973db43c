// SPDX-FileCopyrightText: 2026 The Harlowe Digital Preamp Manager developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ProcessSetup.h"

#include <csignal>

namespace hpm {

void PrepareProcess() {
    std::signal(SIGXFSZ, SIG_IGN);
}

} // namespace hpm
