// SPDX-FileCopyrightText: 2026 The Harlowe Digital Preamp Manager developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Renders the program's icon from its own artwork: the volume knob of the control
// plate, on a rounded square of the plate's metal. Run at build time.
// Usage: hpm-render-icon OUTDIR SIZE... writes OUTDIR/SIZExSIZE/harlowe-preamp-manager.png
//        hpm-render-icon --ico FILE SIZE... writes one Windows icon file holding each size
#include "app/artwork/Artwork.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <cstdio>
#include <cstring>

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

QImage iconAt(const QImage& master, int size) {
    return size > kMaster
               ? masterIcon(size)
               : master.scaled(size, size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
}

void putLittleEndian(QByteArray& out, quint32 value, int bytes) {
    for (int i = 0; i < bytes; ++i)
        out.append(char((value >> (8 * i)) & 0xff));
}

// A Windows .ico whose images are PNG streams, as Windows has read them since Vista:
// a six-byte header, a sixteen-byte entry for each image, then the images.
bool writeIco(const QString& file, const QList<QImage>& images) {
    QList<QByteArray> pngs;
    for (const QImage& image : images) {
        QByteArray png;
        QBuffer buffer(&png);
        buffer.open(QIODevice::WriteOnly);
        if (!image.save(&buffer, "PNG")) return false;
        pngs << png;
    }
    QByteArray ico;
    putLittleEndian(ico, 0, 2);
    putLittleEndian(ico, 1, 2); // an icon, not a cursor
    putLittleEndian(ico, quint32(images.size()), 2);
    quint32 offset = quint32(6 + 16 * images.size());
    for (int i = 0; i < images.size(); ++i) {
        const int size = images[i].width();
        ico.append(char(size >= 256 ? 0 : size)); // 0 stands for 256
        ico.append(char(size >= 256 ? 0 : size));
        putLittleEndian(ico, 0, 2);  // no palette, reserved
        putLittleEndian(ico, 1, 2);  // planes
        putLittleEndian(ico, 32, 2); // bits a pixel
        putLittleEndian(ico, quint32(pngs[i].size()), 4);
        putLittleEndian(ico, offset, 4);
        offset += quint32(pngs[i].size());
    }
    for (const QByteArray& png : pngs)
        ico += png;
    QFile out(file);
    return out.open(QIODevice::WriteOnly) && out.write(ico) == ico.size();
}

bool sizeOk(const char* text, int& size) {
    size = std::atoi(text);
    if (size >= 8 && size <= kLargest) return true;
    std::fprintf(stderr, "hpm-render-icon: size %s is not 8 to %d\n", text, kLargest);
    return false;
}

} // namespace

int main(int argc, char** argv) {
    QGuiApplication app(argc, argv); // the artwork's lettering needs the font database
    if (argc < 3) {
        std::fputs("usage: hpm-render-icon OUTDIR SIZE... | --ico FILE SIZE...\n", stderr);
        return 2;
    }
    const QImage master = masterIcon();
    if (std::strcmp(argv[1], "--ico") == 0) {
        if (argc < 4) {
            std::fputs("usage: hpm-render-icon --ico FILE SIZE...\n", stderr);
            return 2;
        }
        QList<QImage> images;
        int size = 0;
        for (int i = 3; i < argc; ++i) {
            if (!sizeOk(argv[i], size)) return 2;
            images << iconAt(master, size);
        }
        if (writeIco(QString::fromLocal8Bit(argv[2]), images)) return 0;
        std::fprintf(stderr, "hpm-render-icon: cannot write %s\n", argv[2]);
        return 1;
    }
    const QDir out(QString::fromLocal8Bit(argv[1]));
    for (int i = 2; i < argc; ++i) {
        int size = 0;
        if (!sizeOk(argv[i], size)) return 2;
        const QString dir = QStringLiteral("%1x%1").arg(size);
        if (!out.mkpath(dir)) return 1;
        const QImage icon = iconAt(master, size);
        const QString file = out.filePath(dir + QStringLiteral("/harlowe-preamp-manager.png"));
        if (!icon.save(file)) {
            std::fprintf(stderr, "hpm-render-icon: cannot write %s\n", qPrintable(file));
            return 1;
        }
    }
    return 0;
}
