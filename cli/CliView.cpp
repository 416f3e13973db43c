// SPDX-FileCopyrightText: 2026 The Harlowe Digital Preamp Manager developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "CliView.h"

#include <cstdio>

namespace hpm::cli {

void CliView::setStatusText(const QString& t) {
    if (verbose_ && t != status_)
        std::fprintf(stderr, "harlowe-preamp: %s\n", t.toLocal8Bit().constData());
    status_ = t;
}

} // namespace hpm::cli
