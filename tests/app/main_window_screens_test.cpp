// SPDX-FileCopyrightText: 2026 The Harlowe Digital Preamp Manager developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The main window on the screens of a laptop (1366 by 768) and of a 1920 by 1080 screen
// at 150 %: the whole window fits with its frame, the parts still sit on their artwork,
// and the artwork is drawn at the screen's pixels.
#include "FakeSerialPort.h"
#include "app/HitBox.h"
#include "app/LevelMeter.h"
#include "app/MainWindow.h"
#include "link/SerialLink.h"

#include <QApplication>
#include <QGroupBox>
#include <QScreen>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace hpm::test {
namespace {

TEST(PlateScale, FullSizeOnADesktopSmallerWhereTheScreenIsShort) {
    struct Row {
        QSize available;
        double scale;
    };
    const Row rows[] = {
        {{1920, 1080}, 1.0}, {{1366, 768}, 1.0}, {{1366, 728}, 0.97}, {{1280, 720}, 0.96},
        {{1280, 680}, 0.9},  {{640, 420}, 0.53}, {{300, 200}, 0.5},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(std::to_string(row.available.width()) + "x" +
                     std::to_string(row.available.height()));
        EXPECT_DOUBLE_EQ(MainWindow::plateScaleFor(row.available), row.scale);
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
        // The parts keep their places on the smaller artwork.
        auto* volume = form.findChild<QWidget*>(QStringLiteral("hitBoxVolume"));
        const double k = form.plateScale();
        EXPECT_NEAR(volume->x(), 294 * k, 1);
        EXPECT_NEAR(volume->width(), 107 * k, 1);
        // The picture has as many pixels as the screen shows of it.
        EXPECT_EQ(form.image(2).devicePixelRatio(), screen->devicePixelRatio());
        EXPECT_NEAR(form.image(2).width(), 694 * k * screen->devicePixelRatio(), 1);
        // The meters and the information frame stay inside the window.
        for (const char* name : {"LevelStrip", "FrameInfo"}) {
            auto* w = form.findChild<QWidget*>(QString::fromLatin1(name));
            ASSERT_NE(w, nullptr) << name;
            const QRect inWindow(w->mapTo(&form, QPoint(0, 0)), w->size());
            EXPECT_TRUE(form.rect().contains(inWindow)) << name;
        }
    }
}

} // namespace
} // namespace hpm::test
