// SPDX-FileCopyrightText: 2026 The Harlowe Digital Preamp Manager developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The main window on the screens of a laptop (1366 by 768) and of a 1920 by 1080 screen
// at 150 %: the whole window fits with its frame, the parts still sit on their artwork,
// and the artwork is drawn at the screen's pixels.
#include "FakeSerialPort.h"
#include "app/HitBox.h"
#include "app/LevelMeter.h"
#include "app/MainWindow.h"
#include "app/artwork/Artwork.h"
#include "link/SerialLink.h"

#include <QApplication>
#include <QGroupBox>
#include <QScreen>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace hpm::test {
namespace {

TEST(PlateScale, FullSizeOnADesktopSmallerWhereTheScreenIsShort) {
    // 103: the meters' height in the test font, with their margins.
    struct Row {
        QSize available;
        int letters;
        double scale;
        QSize window;
    };
    const Row rows[] = {
        {{1920, 1080}, 103, 1.0, {694, 706}},
        {{1366, 768}, 103, 1.0, {694, 706}},
        {{1366, 728}, 103, 0.97, {673, 685}},
        {{1280, 720}, 103, 0.96, {666, 679}},
        // Shorter: the plate shrinks, its letters do not, and the window reaches below it.
        {{1280, 680}, 103, 0.89, {618, 637}},
        {{1280, 680}, 60, 0.9, {625, 635}},
        {{853, 480}, 103, 0.56, {389, 439}},
        {{640, 420}, 103, 0.5, {347, 403}},
        {{300, 200}, 103, 0.5, {347, 403}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(std::to_string(row.available.width()) + "x" +
                     std::to_string(row.available.height()) + " " + std::to_string(row.letters));
        const double scale = MainWindow::plateScaleFor(row.available, row.letters);
        EXPECT_DOUBLE_EQ(scale, row.scale);
        EXPECT_EQ(MainWindow::windowSizeFor(scale, row.letters), row.window);
    }
}

// A plate drawn with fewer pixels than the picture has (1366 by 768 without scaling, the
// plate at 0.97) is the whole plate shrunk, not its upper left part at full size.
TEST(PlateArtwork, DrawnAtAnyRatioItIsTheWholePlate) {
    QTemporaryDir cache; // the board's grain is drawn once
    Artwork::PictureSet full(1.0, cache.path());
    full.drawPlates();
    const QImage reference = full.picture(2);
    for (const double ratio : {0.7, 0.97, 1.5}) {
        SCOPED_TRACE(ratio);
        Artwork::PictureSet set(ratio, cache.path());
        set.drawPlates();
        const QImage drawn = set.picture(2).convertToFormat(QImage::Format_RGB32);
        const QImage expected =
            reference.scaled(drawn.size(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation)
                .convertToFormat(QImage::Format_RGB32);
        double difference = 0;
        for (int y = 0; y < drawn.height(); ++y)
            for (int x = 0; x < drawn.width(); ++x)
                difference += std::abs(qGray(drawn.pixel(x, y)) - qGray(expected.pixel(x, y)));
        EXPECT_LT(difference / (drawn.width() * drawn.height()), 6.0);
    }
}

TEST(MainWindowScreens, TheWindowFitsEachScreenWithItsFrame) {
    const QList<QScreen*> screens = QGuiApplication::screens();
    ASSERT_EQ(screens.size(), 2);
    for (QScreen* screen : screens) {
        SCOPED_TRACE(screen->name().toStdString());
        QTemporaryDir config;
        PreampConnection connection(std::make_unique<FakeSerialPort>());
        MainWindow form(connection, config.path());
        form.setScreen(screen);
        form.startUp();
        form.link().setEnabled(false);
        const QSize available = screen->availableGeometry().size();
        EXPECT_LE(form.height() + 40, available.height());
        EXPECT_LE(form.width() + 16, available.width());
        // The parts keep their places on the smaller artwork, each box grown by what its
        // focus mark (the same width at every size) would otherwise cover of the part.
        const double k = form.plateScale();
        for (const auto& [name, part] : {std::pair{"hitBoxVolume", PlateLayout::Volume},
                                         std::pair{"hitBoxUSB", PlateLayout::Usb},
                                         std::pair{"hitBoxTone", PlateLayout::Tone}}) {
            SCOPED_TRACE(name);
            const QRect box = form.findChild<QWidget*>(QString::fromLatin1(name))->geometry();
            const QRectF mark = QRectF(box).adjusted(
                mainwindow::HitBox::MarkWidth, mainwindow::HitBox::MarkWidth,
                -mainwindow::HitBox::MarkWidth, -mainwindow::HitBox::MarkWidth);
            const QRectF partInside = QRectF(part).adjusted(
                mainwindow::HitBox::MarkWidth, mainwindow::HitBox::MarkWidth,
                -mainwindow::HitBox::MarkWidth, -mainwindow::HitBox::MarkWidth);
            const QRectF scaledInside(partInside.topLeft() * k, partInside.bottomRight() * k);
            EXPECT_TRUE(mark.adjusted(-1, -1, 1, 1).contains(scaledInside));
            EXPECT_NEAR(box.center().x(), QRectF(part).center().x() * k, 1.5);
            EXPECT_NEAR(box.center().y(), QRectF(part).center().y() * k, 1.5);
        }
        // The picture has as many pixels as the screen shows of it.
        EXPECT_EQ(form.image(2).devicePixelRatio(), screen->devicePixelRatio());
        EXPECT_NEAR(form.image(2).width(), 694 * k * screen->devicePixelRatio(), 1);
        // The meters and the information frame stay inside the window.
        for (const char* name : {"LevelStrip", "FrameInfo"}) {
            auto* w = form.findChild<QWidget*>(QString::fromLatin1(name));
            ASSERT_NE(w, nullptr) << name;
            const QRect inWindow(w->mapTo(&form, QPoint(0, 0)), w->size());
            EXPECT_TRUE(form.rect().contains(inWindow)) << name;
            // ... and below the plate's printing: the tone sliders' names and the lower
            // screws stay in sight.
            EXPECT_GE(inWindow.top(), PlateLayout::PrintBottom * k) << name;
        }
    }
}

} // namespace
} // namespace hpm::test
