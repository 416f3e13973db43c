// SPDX-FileCopyrightText: 2026 The Harlowe Digital Preamp Manager developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Renders the program's icon from its own artwork: the volume knob of the control
// plate, on a rounded square of the plate's metal. Run at build time.
// Usage: hpm-render-icon OUTDIR SIZE... writes OUTDIR/SIZExSIZE/harlowe-preamp-manager.png
#include "app/artwork/Artwork.h"

#include <QDir>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <cstdio>

namespace {

// Rendered once at the size the crop has on the plate; the smaller icons are scaled down
// from it. Larger ones (up to kLargest) draw the crop enlarged, but the rounded square
// and its edge as lines at their own size, so that the outline stays sharp.
constexpr int kMaster = 128;
constexpr int kLargest = 256;

QImage masterIcon(int size = kMaster) {
    const QImage plate = hpm::Artwork::picture(2);
    const QPoint knob = hpm::PlateLayout::Volume.center();
    const QRect crop(knob.x() - kMaster / 2 + 1, knob.y() - kMaster / 2 + 6, kMaster, kMaster);

    QImage icon(size, size, QImage::Format_ARGB32_Premultiplied);
    icon.fill(Qt::transparent);
    QPainter p(&icon);
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::SmoothPixmapTransform);
    p.scale(qreal(size) / kMaster, qreal(size) / kMaster);
    QPainterPath square;
    square.addRoundedRect(QRectF(0.5, 0.5, kMaster - 1, kMaster - 1), 22, 22);
    p.setClipPath(square);
    p.drawImage(QPoint(0, 0), plate, crop);
    p.setClipping(false);
    p.setPen(QPen(QColor(196, 150, 80), 2.0)); // the brass edge of the plate's printing
    p.drawPath(square);
    return icon;
}

} // namespace

int main(int argc, char** argv) {
    QGuiApplication app(argc, argv); // the artwork's lettering needs the font database
    if (argc < 3) {
        std::fputs("usage: hpm-render-icon OUTDIR SIZE...\n", stderr);
        return 2;
    }
    const QDir out(QString::fromLocal8Bit(argv[1]));
    const QImage master = masterIcon();
    for (int i = 2; i < argc; ++i) {
        const int size = std::atoi(argv[i]);
        if (size < 8 || size > kLargest) {
            std::fprintf(stderr, "hpm-render-icon: size %s is not 8 to %d\n", argv[i], kLargest);
            return 2;
        }
        const QString dir = QStringLiteral("%1x%1").arg(size);
        if (!out.mkpath(dir)) return 1;
        const QImage icon = size > kMaster ? masterIcon(size)
                                           : master.scaled(size, size, Qt::IgnoreAspectRatio,
                                                           Qt::SmoothTransformation);
        const QString file = out.filePath(dir + QStringLiteral("/harlowe-preamp-manager.png"));
        if (!icon.save(file)) {
            std::fprintf(stderr, "hpm-render-icon: cannot write %s\n", qPrintable(file));
            return 1;
        }
    }
    return 0;
}
