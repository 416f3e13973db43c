// SPDX-FileCopyrightText: 2026 The Harlowe Digital Preamp Manager developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/WindowLook.h"

#include <QFontMetrics>
#include <QGraphicsDropShadowEffect>
#include <QWidget>
#include <algorithm>

namespace hpm::mainwindow {

QString buttonStyleSheet() {
    return QStringLiteral(
        "QPushButton { color: #2a1a0e; background: qlineargradient(x1:0, y1:0, x2:0, y2:1,"
        " stop:0 #f3e6cc, stop:1 #d5bf95); border: 1px solid #5a3a1c; border-radius: 3px;"
        " padding: 0px; }"
        "QPushButton:hover { background: qlineargradient(x1:0, y1:0, x2:0, y2:1,"
        " stop:0 #fff4dc, stop:1 #e2cda3); }"
        "QPushButton:pressed { background: #c9b184; }");
}

void liftOffWood(QWidget* widget) {
    auto* shadow = new QGraphicsDropShadowEffect(widget);
    shadow->setBlurRadius(8);
    shadow->setOffset(1, 2);
    shadow->setColor(QColor(0, 0, 0, 220));
    widget->setGraphicsEffect(shadow);
}

QFont fittingFont(QFont font, int pixels, int width, const QStringList& texts) {
    const auto widest = [&](int size) {
        font.setPixelSize(size);
        const QFontMetrics fm(font);
        int w = 0;
        for (const QString& t : texts)
            w = std::max(w, fm.horizontalAdvance(t));
        return w;
    };
    // Text grows about in step with the font's size: one measurement finds the size to
    // try, and only a size that still does not fit costs another (each size loads a font
    // of its own, a noticeable part of the window's start).
    if (pixels <= 6) return font;
    const int full = widest(pixels);
    if (full <= width || pixels == 7) return font;
    int size = std::clamp(pixels * width / std::max(1, full), 7, pixels - 1);
    if (widest(size) <= width) {
        // Hinting makes the estimate a pixel or so off either way: the largest that fits.
        while (size + 1 < pixels && widest(size + 1) <= width)
            ++size;
    } else {
        while (size > 7 && widest(size - 1) > width)
            --size;
        size = std::max(7, size - 1);
    }
    font.setPixelSize(size);
    return font;
}

} // namespace hpm::mainwindow
