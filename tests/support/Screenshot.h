// SPDX-FileCopyrightText: 2026 The Harlowe Digital Preamp Manager developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// How the screenshot programs save a picture: what the widget shows now, as a PNG, with
// a line on standard output that names the file or says that it could not be written.
#include <QPixmap>
#include <QString>
#include <QWidget>
#include <cstdio>

namespace hpm::test {

inline bool SaveScreenshot(QWidget& w, const QString& file) {
    const bool ok = w.grab().save(file);
    std::printf("%s %s\n", ok ? "wrote" : "FAILED", file.toLocal8Bit().constData());
    return ok;
}

} // namespace hpm::test
