// SPDX-FileCopyrightText: 2026 The Harlowe Digital Preamp Manager developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Renders the README's pictures of the waiting window with its demo offer and of the
// About box. Usage: about_screenshot OUTDIR [--dark] (QT_SCALE_FACTOR scales them).
#include "../support/DarkPalette.h"
#include "../support/Screenshot.h"
#include "app/MainWindow.h"
#include "common/process/Translations.h"
#include "link/QtSerialPortSeam.h"
#include "session/PreampConnection.h"

#include <QApplication>
#include <QDir>
#include <QMessageBox>
#include <QPalette>
#include <QStyleFactory>
#include <QTemporaryDir>
#include <QTest>
#include <cstdio>
#include <cstring>

namespace {} // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    // In the language of LANGUAGE (or the locale), as the program itself starts.
    hpm::InstallTranslations(hpm::ChosenLanguage({}));
    if (argc < 2) {
        std::fputs("usage: about_screenshot OUTDIR [--dark]\n", stderr);
        return 2;
    }
    const bool dark = argc > 2 && std::strcmp(argv[2], "--dark") == 0;
    if (dark) {
        QApplication::setStyle(QStyleFactory::create(QStringLiteral("Fusion")));
        QApplication::setPalette(hpm::test::DarkPalette());
    }
    QCoreApplication::setApplicationVersion(QStringLiteral(HPM_VERSION));
    const QDir out(QString::fromLocal8Bit(argv[1]));
    const QString suffix = dark ? QStringLiteral("-dark.png") : QStringLiteral(".png");
    QTemporaryDir config;
    int failures = 0;

    // A device path that does not exist: the scan runs and finds nothing.
    hpm::PreampConnection connection(
        std::make_unique<hpm::QtSerialPortSeam>(QStringList{QStringLiteral("/dev/null/none")}));
    hpm::MainWindow w(connection, config.path());
    w.startUp();
    w.setDemoStarter([] { return false; });
    (void)QTest::qWaitForWindowExposed(&w);
    QTest::qWait(1500);
    failures += !hpm::test::SaveScreenshot(
        w, out.filePath(QStringLiteral("screenshot-waiting-demo") + suffix));

    w.showAbout();
    auto* box = w.findChild<QMessageBox*>(QStringLiteral("aboutBox"));
    if (!box) return 1;
    (void)QTest::qWaitForWindowExposed(box);
    QTest::qWait(300);
    failures +=
        !hpm::test::SaveScreenshot(*box, out.filePath(QStringLiteral("screenshot-about") + suffix));
    box->close();
    return failures == 0 ? 0 : 1;
}
