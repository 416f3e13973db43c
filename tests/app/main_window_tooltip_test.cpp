// SPDX-FileCopyrightText: 2026 The Harlowe Digital Preamp Manager developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The window's tool tips as a desktop shows them. A plain-text tip is one line unless it
// is wider than the screen; on a small screen it would wrap anyway, so this test runs on
// a screen as wide as a desktop's (its own offscreen screen, set before the application
// starts).
#include "main_window_support.h"

#include <QHelpEvent>
#include <QLabel>
#include <QScreen>
#include <QTemporaryFile>
#include <QTextDocument>
#include <QToolTip>

namespace hpm::test {
namespace {

using ToolTipTest = MainWindowFixture;

// The tip shown for w, as the window system would ask for it.
QLabel* showTip(QWidget* w) {
    const QPoint at(w->width() / 2, w->height() / 2);
    QHelpEvent help(QEvent::ToolTip, at, w->mapToGlobal(at));
    QApplication::sendEvent(w, &help);
    for (QWidget* top : QApplication::topLevelWidgets())
        if (top->inherits("QTipLabel") && top->isVisible()) return qobject_cast<QLabel*>(top);
    return nullptr;
}

TEST_F(ToolTipTest, EveryTipFitsTheWindow) {
    ASSERT_GE(QApplication::primaryScreen()->geometry().width(), 1920);
    start();
    plateReady(); // the hit boxes give their tips only on a plate that can be used
    int tips = 0;
    for (QWidget* w : form->findChildren<QWidget*>()) {
        if (w->toolTip().isEmpty()) continue;
        SCOPED_TRACE(w->objectName().toStdString());
        QLabel* tip = showTip(w);
        ASSERT_NE(tip, nullptr);
        ++tips;
        EXPECT_LE(tip->width(), MainWindow::ClientWidth);
        QToolTip::hideText();
    }
    EXPECT_EQ(tips, 8); // the driver button, the six hit boxes and "Undo store"
}

// The driver button's tip, once a line of some 980 pixels, wraps onto a few lines and
// still says the same.
TEST_F(ToolTipTest, DriverButtonTipWrapsAndKeepsItsText) {
    start();
    QLabel* tip = showTip(child("driverButton"));
    ASSERT_NE(tip, nullptr);
    EXPECT_GE(tip->height(), 3 * QFontMetrics(tip->font()).height());
    QTextDocument shown;
    shown.setHtml(tip->text());
    EXPECT_EQ(shown.toPlainText(),
              QStringLiteral("We use the generic driver which is built into Windows but it will "
                             "not be used unless it is specified, ignore warnings (if any)... "
                             "(Don't click if driver already installed)."));
    QToolTip::hideText();
}

} // namespace
} // namespace hpm::test

int main(int argc, char** argv) {
    // An offscreen screen of 1920 by 1080 pixels, before the application picks its platform.
    QTemporaryFile config(QDir::tempPath() + QStringLiteral("/hpm-wide-screen-XXXXXX.json"));
    if (!config.open()) return 1;
    config.write(R"({"screens": [{"name": "Wide", "x": 0, "y": 0, "width": 1920,
                   "height": 1080, "logicalDpiX": 96, "logicalDpiY": 96, "dpr": 1}]})");
    config.flush();
    qputenv("QT_QPA_PLATFORM", "offscreen:configfile=" + QFile::encodeName(config.fileName()));
    QApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
