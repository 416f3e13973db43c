// SPDX-FileCopyrightText: 2026 The Harlowe Digital Preamp Manager developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/artwork/Artwork.h"

#include <QConicalGradient>
#include <QDir>
#include <QFont>
#include <QFontMetricsF>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>
#include <QSaveFile>
#include <algorithm>
#include <atomic>
#include <cmath>
#include <condition_variable>
#include <cstdint>
#include <mutex>
#include <numbers>
#include <stdexcept>
#include <vector>

namespace hpm::Artwork {
namespace {

using PlateLayout::Height;
using PlateLayout::Width;

// ---------------------------------------------------------------- noise
// Hash-based value noise: the same picture on every start, no random state kept.

uint32_t hash2(int x, int y, uint32_t seed) {
    // Mixes the two coordinates and the seed into 32 bits with multiplies and xor-shifts. The same
    // (x, y, seed) always gives the same value, which keeps the wood identical from one start to
    // the next. The unsigned casts make negative coordinates wrap instead of overflowing a signed
    // int.
    uint32_t h = static_cast<uint32_t>(x) * 374761393u + static_cast<uint32_t>(y) * 668265263u +
                 seed * 2246822519u;
    h = (h ^ (h >> 13)) * 1274126177u;
    return h ^ (h >> 16);
}

double lattice(int x, int y, uint32_t seed) {
    // Dividing by the largest uint32_t value maps the hash onto 0..1, both ends included.
    return static_cast<double>(hash2(x, y, seed)) / 4294967295.0;
}

double smooth(double t) {
    // The cubic 3t² − 2t³ keeps 0 and 1 in place and has zero slope at both, so interpolated noise
    // shows no creases along the lattice lines. For example, t = 0.25 gives 0.15625 and t = 0.5
    // gives 0.5.
    return t * t * (3.0 - 2.0 * t);
}

double valueNoise(double x, double y, uint32_t seed) {
    // Taking floor before the cast keeps negative inputs in the right cell: x = -0.3 gives cell -1
    // and fraction 0.7, where a plain cast would give cell 0 and a negative fraction.
    const double fx = std::floor(x);
    const double fy = std::floor(y);
    const int ix = static_cast<int>(fx);
    const int iy = static_cast<int>(fy);
    const double tx = smooth(x - fx);
    const double ty = smooth(y - fy);
    const double a = lattice(ix, iy, seed);
    const double b = lattice(ix + 1, iy, seed);
    const double c = lattice(ix, iy + 1, seed);
    const double d = lattice(ix + 1, iy + 1, seed);
    // Bilinear blend of the four corner values with the smoothed fractions: first along x on the
    // lower and upper rows, then between those two rows along y. The result stays within the
    // corners' range, so within 0..1.
    return (a + (b - a) * tx) + ((c + (d - c) * tx) - (a + (b - a) * tx)) * ty;
}

double fbm(double x, double y, uint32_t seed, int octaves) {
    double sum = 0, amp = 0.5, norm = 0;
    // Each octave raises the frequency by 2.03, so the lattices of successive octaves do not line
    // up, and halves the weight. The seed moves on by 101 per octave so that no octave repeats
    // another.
    for (int i = 0; i < octaves; ++i) {
        sum += amp * valueNoise(x, y, seed + static_cast<uint32_t>(i) * 101u);
        norm += amp;
        x *= 2.03;
        y *= 2.03;
        amp *= 0.5;
    }
    // Dividing by the summed weights brings the result back to 0..1 for any count of octaves;
    // three octaves weigh 0.5 + 0.25 + 0.125 = 0.875.
    return sum / norm;
}

double smoothstep(double e0, double e1, double x) {
    // Gives 0 up to e0, 1 from e1 on and the smooth curve in between. With e0 = 0.45 and e1 =
    // 0.98, x = 0.715 lies halfway and gives 0.5.
    const double t = std::clamp((x - e0) / (e1 - e0), 0.0, 1.0);
    return smooth(t);
}

struct Rgb {
    double r, g, b;
};

Rgb mixRgb(Rgb a, Rgb b, double t) {
    return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t};
}

QRgb toRgb(Rgb c) {
    // Each channel is clamped to 0..255 before 0.5 is added and the value truncated, so 127.6
    // becomes 128 and values that are too bright or negative saturate rather than wrap.
    auto ch = [](double v) { return static_cast<int>(std::clamp(v, 0.0, 255.0) + 0.5); };
    return qRgb(ch(c.r), ch(c.g), ch(c.b));
}

// ---------------------------------------------------------------- shadows

// A soft shadow of a shape: the shape in black, blurred by three box passes.
QImage softShadow(const QPainterPath& shape, int radius, int alpha, QPoint& topLeft) {
    // The box grows by three radii on every side because each of the three blur passes spreads the
    // shape by one radius; with radius 2, a 10 by 10 shape gets a 22 by 22 buffer.
    const QRect box = shape.boundingRect().toAlignedRect().adjusted(-3 * radius, -3 * radius,
                                                                    3 * radius, 3 * radius);
    topLeft = box.topLeft();
    const int w = box.width();
    const int h = box.height();
    // Only the mask's alpha is kept, as doubles, so the repeated passes lose nothing to rounding.
    std::vector<double> a(static_cast<size_t>(w) * h, 0.0);
    {
        QImage mask(w, h, QImage::Format_ARGB32_Premultiplied);
        mask.fill(Qt::transparent);
        QPainter p(&mask);
        p.setRenderHint(QPainter::Antialiasing);
        p.translate(-box.topLeft());
        p.fillPath(shape, Qt::black);
        p.end();
        for (int y = 0; y < h; ++y) {
            const auto* line = reinterpret_cast<const QRgb*>(mask.constScanLine(y));
            for (int x = 0; x < w; ++x)
                a[static_cast<size_t>(y) * w + x] = qAlpha(line[x]);
        }
    }
    // Each pass is a sliding box sum over n = 2·radius + 1 samples, run horizontally from a into
    // tmp and then vertically from tmp back into a. Three box passes in a row approach a Gaussian
    // blur.
    std::vector<double> tmp(a.size());
    const double n = 2.0 * radius + 1.0;
    for (int pass = 0; pass < 3; ++pass) {
        for (int y = 0; y < h; ++y) { // horizontal
            double acc = 0;
            // The window is primed with the samples from -radius to radius, with indices clamped,
            // so pixels beyond the border count as copies of the border pixel.
            for (int x = -radius; x <= radius; ++x)
                acc += a[static_cast<size_t>(y) * w + std::clamp(x, 0, w - 1)];
            for (int x = 0; x < w; ++x) {
                tmp[static_cast<size_t>(y) * w + x] = acc / n;
                // Each step adds the sample entering at x + radius + 1 and drops the one leaving
                // at x − radius, both clamped, so each output costs two additions whatever the
                // radius.
                acc += a[static_cast<size_t>(y) * w + std::min(x + radius + 1, w - 1)] -
                       a[static_cast<size_t>(y) * w + std::max(x - radius, 0)];
            }
        }
        for (int x = 0; x < w; ++x) { // vertical
            double acc = 0;
            for (int y = -radius; y <= radius; ++y)
                acc += tmp[static_cast<size_t>(std::clamp(y, 0, h - 1)) * w + x];
            for (int y = 0; y < h; ++y) {
                a[static_cast<size_t>(y) * w + x] = acc / n;
                acc += tmp[static_cast<size_t>(std::min(y + radius + 1, h - 1)) * w + x] -
                       tmp[static_cast<size_t>(std::max(y - radius, 0)) * w + x];
            }
        }
    }
    QImage out(w, h, QImage::Format_ARGB32_Premultiplied);
    for (int y = 0; y < h; ++y) {
        auto* line = reinterpret_cast<QRgb*>(out.scanLine(y));
        for (int x = 0; x < w; ++x) {
            // The blurred coverage (0..255) is scaled by the wanted opacity, so full coverage with
            // alpha 170 gives 170. Black stays black when premultiplied; only the alpha carries
            // the shadow.
            const int v = static_cast<int>(a[static_cast<size_t>(y) * w + x] * alpha / 255.0);
            line[x] = qPremultiply(qRgba(0, 0, 0, std::clamp(v, 0, 255)));
        }
    }
    return out;
}

void dropShadow(QPainter& p, const QPainterPath& shape, QPointF offset, int radius, int alpha) {
    // Drawn before the shape it belongs to, the shadow ends up beneath it. The offset pushes it
    // down and right, as from light at the upper left.
    QPoint topLeft;
    const QImage s = softShadow(shape, radius, alpha, topLeft);
    p.drawImage(QPointF(topLeft) + offset, s);
}

// ---------------------------------------------------------------- type

const QColor Ink(236, 230, 214); // the plate's printing: warm off-white

QFont plateFont(double pixelSize, int weight, double spacing = 0) {
    // The style hint lets Qt fall back to some sans-serif face when this family cannot be found;
    // hinting is switched off for all of the plate's type.
    QFont f(QStringLiteral("DejaVu Sans"));
    f.setStyleHint(QFont::SansSerif);
    // The size is rounded to a whole pixel: 15.4 becomes 15.
    f.setPixelSize(static_cast<int>(std::lround(pixelSize)));
    f.setWeight(static_cast<QFont::Weight>(weight));
    if (spacing != 0) f.setLetterSpacing(QFont::AbsoluteSpacing, spacing);
    f.setHintingPreference(QFont::PreferNoHinting);
    return f;
}

void centredText(QPainter& p, QPointF centre, const QString& text, const QFont& font,
                 const QColor& colour = Ink) {
    p.setFont(font);
    const QFontMetricsF fm(font);
    const double w = fm.horizontalAdvance(text);
    // Centres horizontally on the advance width and vertically on half of ascent minus descent,
    // which puts the middle of the letters' height on centre.y.
    const QPointF base(centre.x() - w / 2, centre.y() + (fm.ascent() - fm.descent()) / 2);
    // The dark copy drawn one pixel lower comes first, so only its lower edge shows beneath the
    // ink drawn after it.
    p.setPen(QColor(0, 0, 0, 150)); // a faint dark edge lifts the ink off the brushed metal
    p.drawText(base + QPointF(0, 1), text);
    p.setPen(colour);
    p.drawText(base, text);
}

QPointF polar(QPointF c, double radius, double degrees) {
    // Angles count counter-clockwise from 3 o'clock. The y part is subtracted because screen y
    // grows downwards, so 90 degrees points straight up.
    const double r = degrees * std::numbers::pi / 180.0;
    return {c.x() + radius * std::cos(r), c.y() - radius * std::sin(r)};
}

// ---------------------------------------------------------------- wood

// A slowly changing quantity sampled every few pixels and interpolated in between:
// the broad features of the wood need no per-pixel noise, and the picture is drawn at
// every start.
class CoarseField {
public:
    template <typename F>
    CoarseField(int width, int height, int step, F f)
        : step_(step), cols_(width / step + 2), rows_(height / step + 2) {
        values_.resize(static_cast<size_t>(cols_) * rows_);
        for (int j = 0; j < rows_; ++j)
            for (int i = 0; i < cols_; ++i)
                values_[static_cast<size_t>(j) * cols_ + i] = f(i * step, j * step);
    }
    double at(int x, int y) const {
        // Integer division finds the cell and the remainder gives the fraction, so x and y must
        // not be negative. The blend is linear, not smoothed as in valueNoise.
        const int i = x / step_;
        const int j = y / step_;
        const double tx = static_cast<double>(x - i * step_) / step_;
        const double ty = static_cast<double>(y - j * step_) / step_;
        const double a = v(i, j), b = v(i + 1, j), c = v(i, j + 1), d = v(i + 1, j + 1);
        return (a + (b - a) * tx) + ((c + (d - c) * tx) - (a + (b - a) * tx)) * ty;
    }

private:
    double v(int i, int j) const { return values_[static_cast<size_t>(j) * cols_ + i]; }
    int step_, cols_, rows_;
    std::vector<double> values_;
};

QImage woodImage() {
    // Five coarse fields hold the slowly changing parts of the grain; only the fibre noise and the
    // colour are worked out at every pixel.
    QImage img(Width, Height, QImage::Format_RGB32);
    const Rgb light{188, 122, 68};
    const Rgb mid{152, 88, 44};
    const Rgb dark{88, 44, 20};
    const Rgb deep{58, 28, 12};
    // The grain runs across the picture and wanders slowly, as in a quartered board.
    const CoarseField warp(Width, Height, 3, [](int x, int y) {
        const double w = fbm(x / 260.0, y / 110.0, 11, 4);
        // Shifts the ring position by up to about ±45 pixels of noise plus a 7 pixel sine, so the
        // horizontal rings wander up and down along the board.
        return (w - 0.5) * 90.0 + 7.0 * std::sin(x / 140.0 + w * 4.0);
    });
    const CoarseField spacing(Width, Height, 8, [](int x, int y) {
        // Ring spacing lies between 10 and 16 pixels and changes only over hundreds of pixels.
        return 10.0 + 6.0 * fbm(x / 500.0, y / 300.0, 23, 2);
    });
    // Broad tone changes across the board (figure), and a little chatoyance.
    const CoarseField figure(Width, Height, 8, [](int x, int y) {
        return smoothstep(0.25, 0.8, fbm(x / 320.0, y / 140.0, 53, 3));
    });
    const CoarseField flameWarp(Width, Height, 3,
                                [](int x, int y) { return fbm(x / 60.0, y / 60.0, 61, 2) * 9.0; });
    const CoarseField lateDepth(Width, Height, 3, [](int x, int y) {
        return 0.55 + 0.45 * fbm(x / 90.0, y / 40.0, 31, 3);
    });
    for (int y = 0; y < Height; ++y) {
        auto* line = reinterpret_cast<QRgb*>(img.scanLine(y));
        for (int x = 0; x < Width; ++x) {
            // t is the pixel's height along the warped grain. Dividing it by the local spacing
            // counts rings, and the fractional part places the pixel within one ring, 0 at the
            // ring's start.
            const double t = y + warp.at(x, y);
            const double ringPos = t / spacing.at(x, y);
            const double ring = ringPos - std::floor(ringPos);
            // Only the later part of each ring darkens. ring = 0.3 gives edge 0 (the light part),
            // while ring = 0.98 gives the full dark band, which lateDepth then scales between 0.55
            // and 1.
            const double edge = smoothstep(0.45, 0.98, ring);
            const double late = edge * std::sqrt(edge) * lateDepth.at(x, y);
            // Fine fibres: streaks stretched along the grain.
            const double fibre = fbm(x / 45.0, t / 1.3, 41, 3);
            const double flame = 0.5 + 0.5 * std::sin(x / 9.0 + flameWarp.at(x, y));

            // The colour is built in layers. figure chooses between mid and light; the ring's dark
            // band pulls up to 62 % towards dark; dense fibres pull up to 22 % towards deep. Flame
            // and fibre then brighten or dim the result by a few percent.
            Rgb c = mixRgb(mid, light, figure.at(x, y));
            c = mixRgb(c, dark, 0.62 * late);
            c = mixRgb(c, deep, 0.22 * smoothstep(0.55, 0.85, fibre));
            const double sheen = 1.0 + 0.05 * (flame - 0.5) + 0.10 * (fibre - 0.5);
            c = {c.r * sheen, c.g * sheen, c.b * sheen};
            // Oil finish: darker towards the edges, like light falling on the middle.
            const double dx = (x - Width * 0.45) / (Width * 0.75);
            const double dy = (y - Height * 0.40) / (Height * 0.75);
            const double vignette = 1.0 - 0.45 * std::min(1.0, dx * dx + dy * dy);
            c = {c.r * vignette, c.g * vignette, c.b * vignette};
            line[x] = toRgb(c);
        }
    }
    return img;
}

// ---------------------------------------------------------------- the plate

const QRectF PlateRect(26, 34, 642, 574);
constexpr double PlateRadius = 22;

QPointF knobCentre(const QRect& r) {
    return {r.x() + r.width() / 2.0, r.y() + r.height() / 2.0};
}

double sliderX(int i) { // Treble, Mid, Bass from left to right
    const QRect& t = PlateLayout::Tone;
    // The tone area is split into three equal columns, and each slider stands at the middle of
    // one: at 1/6, 3/6 and 5/6 of the width for i = 0, 1 and 2.
    return t.x() + t.width() * (1.0 + 2.0 * i) / 6.0;
}
constexpr double SlotTop = 392;
constexpr double SlotBottom = 548;
constexpr double SlotWidth = 10;
const QRectF UsbCutout(444, 72, 56, 52);

void drawScrew(QPainter& p, QPointF c, double angle) {
    QPainterPath head;
    head.addEllipse(c, 9, 9);
    // The head's shadow is drawn first, so the head covers the part of it that lies under the
    // head.
    dropShadow(p, head, {1.5, 2.5}, 2, 170);
    // The gradient's centre is moved up and left so the highlight lies on the side facing the
    // light.
    QRadialGradient g(c + QPointF(-3, -3), 12);
    g.setColorAt(0, QColor(236, 236, 232));
    g.setColorAt(0.6, QColor(160, 160, 158));
    g.setColorAt(1, QColor(92, 92, 92));
    p.setPen(QPen(QColor(40, 40, 40), 0.8));
    p.setBrush(g);
    p.drawEllipse(c, 9, 9);
    // Phillips cross, set at a random-looking angle as screws are.
    p.save();
    // Translating to the centre and rotating lets both arms of the cross be drawn as rectangles
    // centred on the origin; save and restore undo the transform for the drawings that follow.
    p.translate(c);
    p.rotate(angle);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(45, 45, 45));
    p.drawRoundedRect(QRectF(-6, -1.3, 12, 2.6), 1, 1);
    p.drawRoundedRect(QRectF(-1.3, -6, 2.6, 12), 1, 1);
    p.restore();
}

void drawPlateBody(QPainter& p) {
    QPainterPath plate;
    plate.addRoundedRect(PlateRect, PlateRadius, PlateRadius);
    // The plate's shadow falls on the wood first, 4 pixels right and 9 down, and the plate is
    // painted over it.
    dropShadow(p, plate, {4, 9}, 9, 200);

    // Brushed, dark anodised aluminium.
    const QRect area = PlateRect.toAlignedRect();
    // The brushed metal goes into an image of its own, the size of the plate's bounding box, and
    // is then drawn clipped to the rounded outline so its square corners stay hidden.
    QImage metal(area.size(), QImage::Format_RGB32);
    for (int y = 0; y < area.height(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(metal.scanLine(y));
        const double v = static_cast<double>(y) / area.height();
        const Rgb top{64, 66, 70};
        const Rgb bottom{38, 39, 43};
        const Rgb base = mixRgb(top, bottom, v);
        for (int x = 0; x < area.width(); ++x) {
            // streak changes slowly along x but differs from row to row, which draws the
            // horizontal brushing lines. fine is grit that varies at every pixel, and sheen is a
            // broad highlight peaking at 35 % of the width.
            const double streak = valueNoise(x / 70.0, y * 0.9, 71) - 0.5;
            const double fine = lattice(x, y, 83) - 0.5;
            const double sheen = 0.10 * std::exp(-std::pow((x - area.width() * 0.35) / 260.0, 2));
            const double k = 1.0 + 0.09 * streak + 0.05 * fine + sheen;
            line[x] = toRgb({base.r * k, base.g * k, base.b * k});
        }
    }
    p.save();
    p.setClipPath(plate);
    p.drawImage(area.topLeft(), metal);
    p.restore();

    // Bevel: light catches the upper left edge, the lower right falls into shade.
    QLinearGradient bevel(PlateRect.topLeft(), PlateRect.bottomRight());
    bevel.setColorAt(0, QColor(255, 255, 255, 110));
    bevel.setColorAt(0.5, QColor(255, 255, 255, 25));
    bevel.setColorAt(1, QColor(0, 0, 0, 160));
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(QBrush(bevel), 2.0));
    // The bevel stroke lies 1.5 pixels inside the edge, with a radius smaller by the same amount;
    // the dark outline drawn next sits on the edge itself.
    p.drawRoundedRect(PlateRect.adjusted(1.5, 1.5, -1.5, -1.5), PlateRadius - 1.5,
                      PlateRadius - 1.5);
    p.setPen(QPen(QColor(10, 10, 10, 200), 1.0));
    p.drawRoundedRect(PlateRect.adjusted(0.5, 0.5, -0.5, -0.5), PlateRadius, PlateRadius);

    const double inset = 22;
    // The four screws sit 22 pixels in from each corner, each with its own angle for the cross.
    drawScrew(p, PlateRect.topLeft() + QPointF(inset, inset), 20);
    drawScrew(p, PlateRect.topRight() + QPointF(-inset, inset), 65);
    drawScrew(p, PlateRect.bottomLeft() + QPointF(inset, -inset), 110);
    drawScrew(p, PlateRect.bottomRight() + QPointF(-inset, -inset), 5);
}

// A round hole through the plate with the potentiometer's bushing and shaft in it.
void drawKnobHole(QPainter& p, QPointF c) {
    // Hexagonal nut.
    QPolygonF nut;
    // Six corners 60 degrees apart, starting at 30 degrees, so that one corner points straight up.
    for (int i = 0; i < 6; ++i)
        nut << polar(c, 17, 30 + 60.0 * i);
    QPainterPath nutPath;
    nutPath.addPolygon(nut);
    nutPath.closeSubpath();
    dropShadow(p, nutPath, {1.5, 3}, 3, 180);
    QLinearGradient ng(c + QPointF(-17, -17), c + QPointF(17, 17));
    ng.setColorAt(0, QColor(210, 210, 206));
    ng.setColorAt(0.5, QColor(140, 140, 138));
    ng.setColorAt(1, QColor(80, 80, 80));
    p.setPen(QPen(QColor(30, 30, 30), 0.8));
    p.setBrush(ng);
    p.drawPolygon(nut);
    // Threaded bushing.
    QRadialGradient bg(c + QPointF(-3, -3), 13);
    bg.setColorAt(0, QColor(200, 196, 186));
    bg.setColorAt(1, QColor(110, 104, 94));
    p.setBrush(bg);
    p.drawEllipse(c, 10.5, 10.5);
    // Draws thread rings at radii 7.5 and 9 only; 10.5 is the bushing's own outline.
    for (double r = 7.5; r < 10.5; r += 1.5) {
        p.setPen(QPen(QColor(60, 56, 50, 120), 0.6));
        p.setBrush(Qt::NoBrush);
        p.drawEllipse(c, r, r);
    }
    // Knurled shaft end with its slot.
    QRadialGradient sg(c + QPointF(-1.5, -1.5), 7);
    sg.setColorAt(0, QColor(240, 238, 232));
    sg.setColorAt(1, QColor(130, 128, 122));
    p.setPen(QPen(QColor(40, 40, 40), 0.8));
    p.setBrush(sg);
    p.drawEllipse(c, 6, 6);
    p.setPen(QPen(QColor(50, 50, 50), 1.6));
    p.drawLine(c + QPointF(0, -5.5), c + QPointF(0, 5.5));
}

void drawLedHole(QPainter& p, QPointF c) {
    // The gradient is centred above the middle, dark inside with a lighter rim, so the empty hole
    // reads as a recess in the plate.
    QRadialGradient g(c + QPointF(0, -3), 11);
    g.setColorAt(0, QColor(0, 0, 0));
    g.setColorAt(0.8, QColor(12, 12, 14));
    g.setColorAt(1, QColor(70, 72, 76));
    p.setPen(QPen(QColor(120, 122, 126, 160), 1.0));
    p.setBrush(g);
    p.drawEllipse(c, 10, 10);
}

void drawUsbCutout(QPainter& p) {
    QLinearGradient g(UsbCutout.topLeft(), UsbCutout.bottomLeft());
    g.setColorAt(0, QColor(0, 0, 0));
    g.setColorAt(1, QColor(22, 22, 24));
    p.setPen(Qt::NoPen);
    p.setBrush(g);
    p.drawRoundedRect(UsbCutout, 4, 4);
    // Edge of the cut: the lower lip catches the light.
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(QColor(150, 152, 158, 150), 1.0));
    // The lit lower lip is inset 4 pixels at each end, so it stops where the rounded corners
    // begin.
    p.drawLine(UsbCutout.bottomLeft() + QPointF(4, 0.5),
               UsbCutout.bottomRight() + QPointF(-4, 0.5));
    p.setPen(QPen(QColor(0, 0, 0, 200), 1.0));
    p.drawRoundedRect(UsbCutout.adjusted(-0.5, -0.5, 0.5, 0.5), 4, 4);
}

void drawSlot(QPainter& p, double x) {
    const QRectF slot(x - SlotWidth / 2, SlotTop, SlotWidth, SlotBottom - SlotTop);
    QLinearGradient g(slot.topLeft(), slot.topRight());
    g.setColorAt(0, QColor(0, 0, 0));
    g.setColorAt(0.7, QColor(14, 14, 16));
    g.setColorAt(1, QColor(40, 40, 44));
    p.setPen(Qt::NoPen);
    p.setBrush(g);
    p.drawRoundedRect(slot, SlotWidth / 2, SlotWidth / 2);
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(QColor(160, 162, 168, 110), 1.0));
    p.drawRoundedRect(slot.adjusted(-1, -1, 1, 1), SlotWidth / 2 + 1, SlotWidth / 2 + 1);
}

// ---------------------------------------------------------------- fitted parts

void drawKnob(QPainter& p, QPointF c) {
    // The knurled ridges fill the ring between Cap + 3 and R − 1.2; the pointer runs over the same
    // ring.
    constexpr double R = 39;   // skirt
    constexpr double Cap = 29; // machined top
    QPainterPath outline;
    outline.addEllipse(c, R, R);
    dropShadow(p, outline, {5, 8}, 7, 210);

    // Skirt: black with a knurled rim.
    QRadialGradient skirt(c + QPointF(-8, -10), R * 1.4);
    skirt.setColorAt(0, QColor(70, 70, 72));
    skirt.setColorAt(0.7, QColor(26, 26, 28));
    skirt.setColorAt(1, QColor(8, 8, 10));
    p.setPen(QPen(QColor(0, 0, 0), 1.0));
    p.setBrush(skirt);
    p.drawEllipse(c, R, R);
    // 72 ridges, one every 5 degrees, all the way round the skirt.
    for (int i = 0; i < 72; ++i) {
        const double a = i * 5.0;
        // Ridges facing the light are lighter.
        const double lit = 0.5 + 0.5 * std::cos((a - 135) * std::numbers::pi / 180.0);
        p.setPen(QPen(QColor(140, 140, 145, static_cast<int>(40 + 90 * lit)), 1.1));
        p.drawLine(polar(c, Cap + 3, a), polar(c, R - 1.2, a));
    }
    // Pointer on the skirt, at mid travel.
    p.setPen(QPen(Ink, 3.0, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(polar(c, Cap + 3.5, 90), polar(c, R - 2.5, 90));

    // Machined aluminium top: concentric turning marks and a conical sheen.
    QConicalGradient top(c, 45);
    top.setColorAt(0.00, QColor(236, 236, 234));
    top.setColorAt(0.12, QColor(150, 152, 156));
    top.setColorAt(0.25, QColor(206, 207, 208));
    top.setColorAt(0.38, QColor(128, 130, 134));
    top.setColorAt(0.50, QColor(232, 232, 230));
    top.setColorAt(0.62, QColor(146, 148, 152));
    top.setColorAt(0.75, QColor(200, 201, 203));
    top.setColorAt(0.88, QColor(124, 126, 130));
    top.setColorAt(1.00, QColor(236, 236, 234));
    p.setPen(QPen(QColor(20, 20, 20), 1.2));
    p.setBrush(top);
    p.drawEllipse(c, Cap, Cap);
    // Twelve faint rings, 2.2 pixels apart, from radius 4 to 28.2.
    for (double r = 4; r < Cap; r += 2.2) {
        p.setPen(QPen(QColor(255, 255, 255, 22), 0.7));
        p.setBrush(Qt::NoBrush);
        p.drawEllipse(c, r, r);
    }
    // Chamfer of the cap.
    QLinearGradient ch(c + QPointF(-Cap, -Cap), c + QPointF(Cap, Cap));
    ch.setColorAt(0, QColor(255, 255, 255, 200));
    ch.setColorAt(1, QColor(0, 0, 0, 150));
    p.setPen(QPen(QBrush(ch), 1.6));
    p.drawEllipse(c, Cap - 1, Cap - 1);
    // Engraved index line on the cap.
    p.setPen(QPen(QColor(30, 30, 32), 2.4, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(polar(c, 8, 90), polar(c, Cap - 5, 90));
    p.setPen(QPen(QColor(255, 255, 255, 120), 1.0, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(polar(c, 8, 90) + QPointF(1.4, 0), polar(c, Cap - 5, 90) + QPointF(1.4, 0));
}

// Dots around a knob from 7:30 to 4:30, one every 27 degrees, the ends bigger.
void drawKnobScale(QPainter& p, QPointF c) {
    p.setPen(Qt::NoPen);
    p.setBrush(Ink);
    for (int i = 0; i <= 10; ++i) {
        // Runs from 225 degrees down to -45 in ten steps of 27, a sweep of 270 degrees. The two
        // end dots have radius 2.4, the middle one (i = 5, straight up) 2.0, and the rest 1.4.
        const double a = 225.0 - 27.0 * i;
        const double r = (i == 0 || i == 10) ? 2.4 : (i == 5 ? 2.0 : 1.4);
        p.drawEllipse(polar(c, 47, a), r, r);
    }
}

void drawBridgeFaceArrow(QPainter& p, QPointF c) {
    constexpr double R = 47;
    // The arc runs over the top of the knob from B (counter-clockwise end) to F.
    QPainterPath arc;
    // Qt's arc angles also count counter-clockwise, so the negative span of 255 runs the arc
    // clockwise from 222 degrees to -33.
    arc.arcMoveTo(QRectF(c.x() - R, c.y() - R, 2 * R, 2 * R), 222);
    arc.arcTo(QRectF(c.x() - R, c.y() - R, 2 * R, 2 * R), 222, -255);
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(QColor(0, 0, 0, 150), 2.2, Qt::SolidLine, Qt::FlatCap));
    p.drawPath(arc.translated(0, 1));
    p.setPen(QPen(Ink, 2.2, Qt::SolidLine, Qt::FlatCap));
    p.drawPath(arc);
    // Arrow head at the F end, along the direction of travel (clockwise).
    const double endA = 222 - 255;
    // The tip lies 9 degrees past the arc's end and the back 5 degrees short of it, so the head
    // covers the line's flat end. n is the head's direction turned a quarter turn, which makes its
    // base 0.84 times as wide as the head is long.
    const QPointF tip = polar(c, R, endA - 9);
    const QPointF back = polar(c, R, endA + 5);
    const QPointF dir = tip - back;
    const QPointF n(-dir.y(), dir.x());
    QPolygonF head;
    head << tip << back + n * 0.42 << back - n * 0.42;
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0, 0, 0, 150));
    p.drawPolygon(head.translated(0, 1));
    p.setBrush(Ink);
    p.drawPolygon(head);
    const QFont f = plateFont(15, QFont::Bold);
    // The letters sit just beyond the arc's two ends, B at 235 degrees and F at -55, each nudged
    // sideways and down.
    centredText(p, polar(c, R, 235) + QPointF(-2, 11), QStringLiteral("B"), f);
    centredText(p, polar(c, R, -55) + QPointF(3, 11), QStringLiteral("F"), f);
}

void drawLed(QPainter& p, QPointF c) {
    // Glow on the plate around the lens.
    QRadialGradient glow(c, 30);
    // The glow comes first, so the bezel and lens drawn next cover its middle and only the ring
    // around them tints the plate.
    glow.setColorAt(0, QColor(120, 255, 120, 110));
    glow.setColorAt(0.5, QColor(60, 220, 80, 35));
    glow.setColorAt(1, QColor(40, 200, 60, 0));
    p.setPen(Qt::NoPen);
    p.setBrush(glow);
    p.drawEllipse(c, 30, 30);
    // Chrome bezel.
    QLinearGradient bz(c + QPointF(-14, -14), c + QPointF(14, 14));
    bz.setColorAt(0, QColor(245, 245, 242));
    bz.setColorAt(0.5, QColor(150, 152, 156));
    bz.setColorAt(1, QColor(70, 72, 76));
    p.setPen(QPen(QColor(20, 20, 20), 0.8));
    p.setBrush(bz);
    p.drawEllipse(c, 13.5, 13.5);
    // Lens, lit.
    QRadialGradient lens(c + QPointF(-2, -2), 11);
    lens.setColorAt(0, QColor(225, 255, 215));
    lens.setColorAt(0.35, QColor(110, 240, 110));
    lens.setColorAt(1, QColor(20, 130, 40));
    p.setPen(QPen(QColor(10, 60, 20), 0.8));
    p.setBrush(lens);
    p.drawEllipse(c, 9, 9);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(255, 255, 255, 190));
    p.drawEllipse(c + QPointF(-3.2, -3.6), 2.6, 1.8);
}

// A USB type B receptacle seated in the cut-out.
void drawUsbSocket(QPainter& p) {
    // The shell is inset 7 pixels at the sides and 5 at the top and bottom of the cut-out; the
    // mouth is inset a further 5, and the tongue further still.
    const QRectF shell = UsbCutout.adjusted(7, 5, -7, -5);
    QLinearGradient sg(shell.topLeft(), shell.bottomRight());
    sg.setColorAt(0, QColor(232, 232, 228));
    sg.setColorAt(0.45, QColor(172, 174, 176));
    sg.setColorAt(1, QColor(96, 98, 102));
    p.setPen(QPen(QColor(30, 30, 30), 1.0));
    p.setBrush(sg);
    p.drawRoundedRect(shell, 2.5, 2.5);
    // The B-shaped opening: a square with its upper corners cut.
    const QRectF o = shell.adjusted(5, 5, -5, -5);
    const double cut = 7;
    QPolygonF mouth;
    // Six corners: the top edge is shortened by cut at each end and joined to the sides by
    // diagonals, giving a square with its upper corners clipped.
    mouth << QPointF(o.left() + cut, o.top()) << QPointF(o.right() - cut, o.top())
          << QPointF(o.right(), o.top() + cut) << o.bottomRight() << o.bottomLeft()
          << QPointF(o.left(), o.top() + cut);
    p.setPen(QPen(QColor(255, 255, 255, 90), 1.0));
    p.setBrush(QColor(10, 10, 12));
    p.drawPolygon(mouth);
    // The plastic tongue with its contacts.
    const QRectF t = o.adjusted(7, 8, -7, -7);
    QPolygonF tongue;
    const double tc = 3.5;
    tongue << QPointF(t.left() + tc, t.top()) << QPointF(t.right() - tc, t.top())
           << QPointF(t.right(), t.top() + tc) << t.bottomRight() << t.bottomLeft()
           << QPointF(t.left(), t.top() + tc);
    QLinearGradient tg(t.topLeft(), t.bottomLeft());
    tg.setColorAt(0, QColor(236, 234, 226));
    tg.setColorAt(1, QColor(176, 172, 160));
    p.setPen(QPen(QColor(60, 60, 60), 0.8));
    p.setBrush(tg);
    p.drawPolygon(tongue);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(200, 160, 60));
    for (int i = 0; i < 2; ++i) {
        // Two contacts, each 3 pixels wide. The first starts 3 pixels inside the tongue's left
        // edge; the second ends 3 pixels inside its right edge, since left + 3 + (width − 9) + 3 =
        // right − 3.
        p.drawRect(QRectF(t.left() + 3 + i * (t.width() - 9), t.top() + 4, 3, t.height() - 8));
    }
}

void drawUsbLabel(QPainter& p) {
    const QFont f = plateFont(10, QFont::Bold, 1.5);
    // Centred over the cut-out and placed 8 pixels above the bottom of the layout's USB area.
    centredText(p, QPointF(UsbCutout.center().x(), PlateLayout::Usb.bottom() - 8),
                QStringLiteral("USB"), f);
}

void drawFader(QPainter& p, double x) {
    // The cap is 42 by 26 and centred on the slot's middle: with the slot from 392 to 548 the
    // centre is 470, so the cap spans 457 to 483.
    const QRectF cap(x - 21, (SlotTop + SlotBottom) / 2 - 13, 42, 26);
    QPainterPath outline;
    outline.addRoundedRect(cap, 4, 4);
    dropShadow(p, outline, {3, 6}, 4, 200);
    QLinearGradient g(cap.topLeft(), cap.bottomLeft());
    g.setColorAt(0, QColor(92, 94, 98));
    g.setColorAt(0.45, QColor(46, 47, 50));
    g.setColorAt(0.55, QColor(30, 31, 34));
    g.setColorAt(1, QColor(58, 59, 62));
    p.setPen(QPen(QColor(0, 0, 0), 1.0));
    p.setBrush(g);
    p.drawRoundedRect(cap, 4, 4);
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(QColor(255, 255, 255, 60), 1.0));
    p.drawRoundedRect(cap.adjusted(1, 1, -1, -1), 3, 3);
    // Grip ridges and the white index line.
    for (int i = -2; i <= 2; ++i) {
        // Four ridges, at ±4.5 and ±9 pixels; the centre is left free for the index line.
        if (i == 0) continue;
        const double y = cap.center().y() + i * 4.5;
        p.setPen(QPen(QColor(0, 0, 0, 170), 1.0));
        p.drawLine(QPointF(cap.left() + 5, y), QPointF(cap.right() - 5, y));
        p.setPen(QPen(QColor(255, 255, 255, 45), 1.0));
        p.drawLine(QPointF(cap.left() + 5, y + 1), QPointF(cap.right() - 5, y + 1));
    }
    p.setPen(QPen(Ink, 2.0));
    p.drawLine(QPointF(cap.left() + 3, cap.center().y()),
               QPointF(cap.right() - 3, cap.center().y()));
}

void drawSliderScale(QPainter& p, double x) {
    const double left = x - 30;
    const int ticks = 11;
    for (int i = 0; i < ticks; ++i) {
        // Eleven ticks from 6 pixels below the slot's top to 6 above its bottom, that is from 398
        // to 542, 14.4 pixels apart.
        const double y = SlotTop + 6 + (SlotBottom - SlotTop - 12) * i / (ticks - 1.0);
        // Ticks 0, 5 and 10 are major: thicker, and 5 pixels longer, reaching out to 30 pixels
        // from the slot's centre.
        const bool major = (i % 5) == 0;
        p.setPen(QPen(Ink, major ? 1.6 : 1.0));
        p.drawLine(QPointF(left + (major ? 0 : 5), y), QPointF(left + 13, y));
        p.setPen(QPen(Ink, major ? 1.6 : 1.0));
        // Each right-hand tick mirrors its left-hand one about x, since 2x − left is x + 30.
        p.drawLine(QPointF(2 * x - left - 13, y), QPointF(2 * x - left - (major ? 0 : 5), y));
    }
    const QFont f = plateFont(12, QFont::Bold);
    // A plus sign goes above the slot and a dash below it, for the two ends of the slider's
    // travel.
    centredText(p, QPointF(x, SlotTop - 11), QStringLiteral("+"), f);
    centredText(p, QPointF(x, SlotBottom + 10), QStringLiteral("\u2013"), f);
}

void drawPrinting(QPainter& p, int model) {
    using namespace PlateLayout;
    // Brand, top left.
    const QFont brand = plateFont(30, QFont::Black, 6);
    p.setFont(brand);
    const QPointF brandAt(64, 104);
    // The name gets the same dark copy as centredText gives, but 1.5 pixels lower, to suit the
    // larger type.
    p.setPen(QColor(0, 0, 0, 150));
    p.drawText(brandAt + QPointF(0, 1.5), QStringLiteral("HARLOWE"));
    p.setPen(Ink);
    p.drawText(brandAt, QStringLiteral("HARLOWE"));
    // The rule spans the name's measured width, letter spacing included, starting 2 pixels in and
    // ending 6 short of the end.
    const double brandWidth = QFontMetricsF(brand).horizontalAdvance(QStringLiteral("HARLOWE"));
    p.setPen(QPen(QColor(196, 150, 80), 2.0)); // a thin brass rule under the name
    p.drawLine(brandAt + QPointF(2, 12), brandAt + QPointF(brandWidth - 6, 12));
    const QFont sub = plateFont(11, QFont::DemiBold, 4.2);
    p.setFont(sub);
    p.setPen(Ink);
    p.drawText(brandAt + QPointF(2, 32), QStringLiteral("DIGITAL PREAMP"));

    // Knob markings.
    drawBridgeFaceArrow(p, knobCentre(MixB_F));
    drawKnobScale(p, knobCentre(Volume));
    drawKnobScale(p, knobCentre(MixOrCurve));
    const QFont letter = plateFont(17, QFont::Bold);
    centredText(p, knobCentre(Volume) + QPointF(0, 50), QStringLiteral("V"), letter);
    // Model 3 puts M under the second scaled knob and any other model puts C; the badge below
    // makes the same choice between its two texts.
    centredText(p, knobCentre(MixOrCurve) + QPointF(0, 50),
                model == 3 ? QStringLiteral("M") : QStringLiteral("C"), letter);

    drawUsbLabel(p);

    // Tone section.
    const QString names[3] = {QStringLiteral("Treble"), QStringLiteral("Mid"),
                              QStringLiteral("Bass")};
    const QFont label = plateFont(14, QFont::Bold, 0.8);
    for (int i = 0; i < 3; ++i) {
        drawSliderScale(p, sliderX(i));
        centredText(p, QPointF(sliderX(i), Tone.bottom() - 6), names[i], label);
    }

    // Model badge, lower right.
    const QRectF badge(548, 520, 92, 40);
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(QColor(196, 150, 80), 2.0));
    p.drawRoundedRect(badge, 8, 8);
    centredText(p, badge.center(), model == 3 ? QStringLiteral("3 Way") : QStringLiteral("2 Way"),
                plateFont(20, QFont::Bold));
}

// QPainter follows an image's device pixel ratio from 1 up only: a picture with fewer
// pixels than the plate has (a smaller plate on a screen without scaling, 1366 by 768)
// would be drawn at full size and cut off. The painter is brought to the ratio here.
void paintAtRatio(QPainter& p, const QImage& img) {
    // Compares the painter's current horizontal scale with the image's ratio and makes up the
    // difference. At ratio 0.8 the painter starts at scale 1 and is scaled by 0.8; at ratio 2 the
    // two already agree and nothing changes.
    const qreal want = img.devicePixelRatio();
    const qreal have = p.deviceTransform().m11();
    if (!qFuzzyCompare(have, want)) p.scale(want / have, want / have);
}

// The plate as it comes from the machine shop: body, screws, cut-outs and slots.
QImage bareplate(const QImage& wood) {
    // The wood is converted to premultiplied ARGB so that the plate, its shadows and its
    // antialiased edges can be painted over it.
    QImage img = wood.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    QPainter p(&img);
    paintAtRatio(p, img);
    p.setRenderHint(QPainter::Antialiasing);
    // Order matters: the body and its shadow come first, then the cut-out and the slots on top of
    // the metal.
    drawPlateBody(p);
    drawUsbCutout(p);
    for (int i = 0; i < 3; ++i)
        drawSlot(p, sliderX(i));
    return img;
}

// model 0: the blank plate with its holes; 2 or 3: printed and fitted with its parts.
QImage plateImage(const QImage& bare, int model) {
    using namespace PlateLayout;
    // Paints on a copy, so one bare plate serves the blank plate and both printed plates.
    QImage img = bare;
    QPainter p(&img);
    paintAtRatio(p, img);
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::TextAntialiasing);
    // Model 0 gets the empty holes. Every other value gets the printing and the parts, not only 2
    // and 3: model 3 chooses M and the 3 Way badge, and any other the C and 2 Way.
    if (model == 0) {
        drawKnobHole(p, knobCentre(MixB_F));
        drawKnobHole(p, knobCentre(Volume));
        drawKnobHole(p, knobCentre(MixOrCurve));
        drawLedHole(p, knobCentre(Led));
    } else {
        // The printing goes down first, so the knobs, LED and faders, with their shadows, lie over
        // the lettering and the scales.
        drawPrinting(p, model);
        drawUsbSocket(p);
        drawLed(p, knobCentre(Led));
        drawKnob(p, knobCentre(MixB_F));
        drawKnob(p, knobCentre(Volume));
        drawKnob(p, knobCentre(MixOrCurve));
        for (int i = 0; i < 3; ++i)
            drawFader(p, sliderX(i));
    }
    p.end();
    // Converts back to opaque RGB32, the same format as the wood.
    return img.convertToFormat(QImage::Format_RGB32);
}

} // namespace

QImage picture(int index) {
    // Each call draws the wood afresh at one picture pixel a pixel, with no cache; indexes outside
    // 0..3 give a null image.
    switch (index) {
    case 0:
        return woodImage();
    case 1:
        return plateImage(bareplate(woodImage()), 0);
    case 2:
        return plateImage(bareplate(woodImage()), 2);
    case 3:
        return plateImage(bareplate(woodImage()), 3);
    default:
        return {};
    }
}

namespace {

// Names the drawing of woodImage(): a new number whenever a change there alters a pixel,
// so that a board kept from an earlier drawing is never shown.
constexpr int kWoodRecipe = 1;

// The board at one picture pixel a pixel, from the cache folder when it holds it.
QImage keptWood(const QString& cacheFolder) {
    // With no cache folder, the board is simply drawn.
    if (cacheFolder.isEmpty()) return woodImage();
    // The file name carries the recipe number and the size, so a changed drawing or a different
    // size never picks up an older board.
    const QString path =
        QDir(cacheFolder)
            .filePath(QStringLiteral("wood-%1-%2x%3.png").arg(kWoodRecipe).arg(Width).arg(Height));
    QImage kept;
    // A file that fails to load, or has the wrong size, is ignored and overwritten below.
    if (kept.load(path, "PNG") && kept.size() == QSize(Width, Height))
        return kept.convertToFormat(QImage::Format_RGB32);
    QImage wood = woodImage();
    // A folder that cannot be written only costs the drawing at the next start.
    QDir().mkpath(cacheFolder);
    // QSaveFile writes to a temporary file and replaces the target only on commit. Commit is
    // skipped when opening or saving fails, so no half-written board is ever left under this name.
    QSaveFile file(path);
    if (file.open(QIODevice::WriteOnly) && wood.save(&file, "PNG")) file.commit();
    return wood;
}

// The board at the screen's own pixels.
QImage woodFor(double devicePixelRatio, const QString& cacheFolder = {}) {
    QImage wood = keptWood(cacheFolder); // the plates lie on the same board
    // At ratio 1 the board is used as it is. Otherwise it is stretched to the screen's pixels,
    // rounded up: a width of 701 at 1.5 gives 1052, from 1051.5.
    if (devicePixelRatio != 1.0) {
        // The grain is a texture and keeps its look when stretched or shrunk; the plate,
        // its lettering and its parts are drawn again at the screen's own pixels, so
        // strokes and type stay crisp at 1.5 and 2 times (and on a smaller plate).
        wood = wood.scaled(QSize(int(std::ceil(Width * devicePixelRatio)),
                                 int(std::ceil(Height * devicePixelRatio))),
                           Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
        // The ratio marks the image as covering the picture's own size in device-independent
        // pixels, and paintAtRatio reads it.
        wood.setDevicePixelRatio(devicePixelRatio);
    }
    return wood;
}

// Calls done(index, picture) for each picture in index order.
template <typename Done>
void drawAll(double devicePixelRatio, const QString& cacheFolder, Done done) {
    // The wood is loaded or drawn once and the bare plate made once; all three plate pictures are
    // then painted from it.
    const QImage wood = woodFor(devicePixelRatio, cacheFolder);
    done(0, wood);
    const QImage bare = bareplate(wood);
    done(1, plateImage(bare, 0));
    done(2, plateImage(bare, 2));
    done(3, plateImage(bare, 3));
}

} // namespace

std::array<QImage, 4> pictures(double devicePixelRatio) {
    std::array<QImage, 4> out;
    // Draws all four pictures on the calling thread, without a cache folder, and returns once the
    // last one is done.
    drawAll(devicePixelRatio, {},
            [&out](int i, const QImage& picture) { out[size_t(i)] = picture; });
    return out;
}

// State shared by a PictureSet and its worker thread. The shared_ptr keeps it alive for whichever
// of the two needs it longer, and the condition variable is always used with mutex held.
struct PictureSet::Shared {
    std::mutex mutex;
    std::condition_variable drawn;
    std::array<QImage, 4> pictures;
    // Written only by the worker, under the mutex; readers wait on drawn until it passes the index
    // they want.
    int count = 0; // pictures[0 .. count) are drawn
    // Set by drawPlates or by any request for a plate. Until then the worker stops after the wood;
    // once set, it never goes back to false.
    bool platesWanted = false;
    // Set by the destructor. The worker finds it at its next wait and gives up.
    std::atomic<bool> stop = false;
};

PictureSet::PictureSet(double devicePixelRatio, const QString& cacheFolder)
    : devicePixelRatio_(devicePixelRatio), shared_(std::make_shared<Shared>()) {
    // The worker gets its own copy of the shared_ptr and of the folder name, so it uses nothing
    // owned by the PictureSet object itself.
    worker_ = std::thread([shared = shared_, devicePixelRatio, cacheFolder] {
        try {
            // After each picture the worker publishes it, wakes any waiter, and then waits until
            // plates are wanted or a stop is asked for. Without a request only the wood is drawn;
            // after one, every later wait passes at once.
            drawAll(devicePixelRatio, cacheFolder, [&shared](int i, const QImage& picture) {
                std::unique_lock lock(shared->mutex);
                shared->pictures[size_t(i)] = picture;
                shared->count = i + 1;
                shared->drawn.notify_all();
                shared->drawn.wait(lock, [&] { return shared->platesWanted || shared->stop; });
                // Throwing leaves drawAll straight away, so the plates not yet drawn are skipped.
                if (shared->stop) throw std::runtime_error("no longer needed");
            });
        } catch (const std::exception&) {
            // Stopped, or out of memory: whoever waits gets an empty picture.
            const std::lock_guard lock(shared->mutex);
            // Marks all four pictures as done so that picture() never waits forever; any picture
            // not drawn stays a null QImage.
            shared->count = int(shared->pictures.size());
            shared->drawn.notify_all();
        }
    });
}

PictureSet::~PictureSet() {
    {
        const std::lock_guard lock(shared_->mutex);
        // Setting stop and notifying under the lock means the worker, whether already waiting or
        // about to wait, cannot miss the change.
        shared_->stop = true;
        shared_->drawn.notify_all();
    }
    // If the worker is in the middle of a picture, it finishes that one before its wait sees stop;
    // join returns only after that.
    worker_.join();
}

void PictureSet::drawPlates() {
    const std::lock_guard lock(shared_->mutex);
    shared_->platesWanted = true;
    shared_->drawn.notify_all();
}

QImage PictureSet::picture(int index) const {
    // The bounds are checked before locking, so -1 or 4 return a null image at once.
    if (index < 0 || index >= int(shared_->pictures.size())) return {};
    std::unique_lock lock(shared_->mutex);
    // Asking only for the wood leaves the plates undrawn; asking for any plate lets the worker go
    // on.
    if (index > 0) {
        shared_->platesWanted = true;
        shared_->drawn.notify_all();
    }
    // Blocks until the worker has published this picture or has given up on the set.
    shared_->drawn.wait(lock, [&] { return shared_->count > index; });
    return shared_->pictures[size_t(index)];
}

} // namespace hpm::Artwork
