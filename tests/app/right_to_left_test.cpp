// SPDX-FileCopyrightText: 2026 The Harlowe Digital Preamp Manager developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Right to left (-reverse, or a right-to-left language) the windows mirror, but the
// picture of the preamp with its parts and meters, and a response plot's frequency axis,
// stand as they do left to right: drawn and hit the same, pixel for pixel.
#include "app/HitBox.h"
#include "app/LevelMeter.h"
#include "app/PlateView.h"
#include "app/artwork/Artwork.h"
#include "dialogs/ResponsePlot.h"

#include <QApplication>
#include <QImage>
#include <QLinearGradient>
#include <QPainter>
#include <QPixmap>
#include <cmath>
#include <gtest/gtest.h>
#include <vector>

using namespace hpm;

namespace {

// The application's direction for one scope.
class Direction {
public:
    explicit Direction(Qt::LayoutDirection d) { QApplication::setLayoutDirection(d); }
    ~Direction() { QApplication::setLayoutDirection(Qt::LeftToRight); }
};

struct Plate {
    std::vector<QRect> parts;
    QImage image;
};

// A plate laid out as the window lays it, over a picture that is not symmetric.
Plate DrawPlate() {
    static const QPixmap picture = [] {
        QPixmap p(PlateLayout::Width, PlateLayout::Height);
        QPainter painter(&p);
        QLinearGradient ramp(0, 0, PlateLayout::Width, 0);
        ramp.setColorAt(0, Qt::black);
        ramp.setColorAt(1, Qt::white);
        painter.fillRect(p.rect(), ramp);
        return p;
    }();
    PlateView plate(nullptr);
    plate.picture = []() -> const QPixmap& { return picture; };
    plate.layOut(1.0, QSize(PlateLayout::Width, PlateLayout::Height), PlateLayout::Width - 140);
    plate.levels()->setMixedPeak(0.2);
    plate.levels()->setOutputPeak(0.05);
    plate.levels()->setBattery(8.2);
    Plate out;
    for (auto part : {PlateView::Part::Usb, PlateView::Part::MixB_F, PlateView::Part::Led,
                      PlateView::Part::Volume, PlateView::Part::MixOrCurve, PlateView::Part::Tone})
        out.parts.push_back(plate.part(part)->geometry());
    out.image = plate.grab().toImage();
    return out;
}

// A bass boost: +6 dB below 200 Hz, 0 dB above.
QImage DrawPlot(ResponsePlot& plot) {
    ResponsePlot::Curve boost;
    boost.colour = 1;
    for (int i = 0; i < 64; ++i) {
        const double hz = 20 * std::pow(1000.0, i / 63.0);
        boost.hz.push_back(hz);
        boost.db.push_back(hz < 200 ? 6 : 0);
    }
    plot.setCurves({boost});
    plot.resize(480, 240);
    return plot.grab().toImage();
}

// The highest row of column x in the curve's colour; -1 when it does not pass there.
int CurveTop(const QImage& image, int x, const QColor& colour) {
    for (int y = 0; y < image.height(); ++y) {
        const QColor c = image.pixelColor(x, y);
        if (std::abs(c.red() - colour.red()) + std::abs(c.green() - colour.green()) +
                std::abs(c.blue() - colour.blue()) <
            40)
            return y;
    }
    return -1;
}

} // namespace

TEST(RightToLeft, ThePlateItsPartsAndMetersStandAsOnThePreamp) {
    const Plate leftToRight = DrawPlate();
    const Direction reversed(Qt::RightToLeft);
    const Plate rightToLeft = DrawPlate();
    EXPECT_EQ(rightToLeft.parts, leftToRight.parts);
    EXPECT_TRUE(rightToLeft.image == leftToRight.image);
    // The USB socket stands right of the bridge/face knob, as on the preamp.
    EXPECT_GT(rightToLeft.parts[0].left(), rightToLeft.parts[1].right());
}

TEST(RightToLeft, APlotsFrequencyAxisRunsFromLowAtTheLeft) {
    ResponsePlot plainPlot;
    const QImage leftToRight = DrawPlot(plainPlot);
    const Direction reversed(Qt::RightToLeft);
    ResponsePlot plot;
    const QImage rightToLeft = DrawPlot(plot);
    EXPECT_TRUE(rightToLeft == leftToRight);
    // The boost is at the left: the curve stands higher there than at the right.
    const QColor colour = plot.curveColour(1);
    const int low = CurveTop(rightToLeft, rightToLeft.width() / 5, colour);
    const int high = CurveTop(rightToLeft, rightToLeft.width() * 4 / 5, colour);
    ASSERT_GE(low, 0);
    ASSERT_GE(high, 0);
    EXPECT_LT(low, high);
}
