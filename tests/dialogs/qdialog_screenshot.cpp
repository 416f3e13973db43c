// SPDX-FileCopyrightText: 2026 The Harlowe Digital Preamp Manager developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Renders pictures of the Q and bandwidth dialog and of response plots, for the docs and
// for a look at the layout. Usage: qdialog_screenshot OUTDIR [--dark]
#include "../support/DarkPalette.h"
#include "../support/Screenshot.h"
#include "common/process/Translations.h"
#include "dialogs/FilterResponse.h"
#include "dialogs/QFactorDialog.h"
#include "dialogs/ResponsePlot.h"

#include <QApplication>
#include <QDir>
#include <QLineEdit>
#include <QPalette>
#include <QStyleFactory>
#include <QTest>
#include <cstdio>

namespace {} // namespace

// Needs an output directory; "--dark" adds the "-dark" suffix and the dark palette, and Fusion
// gives the same rendering on every platform.
int main(int argc, char** argv) {
    QApplication app(argc, argv);
    // In the language of LANGUAGE (or the locale), as the program itself starts.
    hpm::InstallTranslations(hpm::ChosenLanguage({}));
    const QStringList args = app.arguments();
    if (args.size() < 2) {
        std::fprintf(stderr, "usage: qdialog_screenshot OUTDIR [--dark]\n");
        return 2;
    }
    const QDir out(args[1]);
    const bool dark = args.contains(QStringLiteral("--dark"));
    const QString suffix = dark ? QStringLiteral("-dark") : QString();
    QApplication::setStyle(QStyleFactory::create(QStringLiteral("Fusion")));
    if (dark) QApplication::setPalette(hpm::test::DarkPalette());
    // Cleared by any failed save, which makes the program exit with 1.
    bool ok = true;

    // The line edit is the field the dialog reads its starting Q from and writes back to; it is
    // never shown itself.
    QLineEdit receiver(QStringLiteral("0.707"));
    hpm::QFactorDialog dialog;
    dialog.setReceiver(&receiver);
    dialog.show();
    (void)QTest::qWaitForWindowExposed(&dialog);
    ok &= hpm::test::SaveScreenshot(dialog, out.filePath("screenshot-qdialog" + suffix + ".png"));

    using hpm::ResponsePlot;
    // All curves are sampled on one 256-point grid from LogFrequencies, so the three plots share
    // their frequency points.
    const QVector<double> hz = hpm::LogFrequencies(256);
    ResponsePlot mix;
    // Each curve is a label, a magnitude curve in dB from MagnitudeDb for one filter, and a colour
    // index.
    mix.setCurves(
        {{QStringLiteral("Bridge"), hpm::MagnitudeDb({hpm::kParametricEq, 2500, 1.41, -6}, hz), 0},
         {QStringLiteral("Face"), hpm::MagnitudeDb({hpm::kHighPass, 350, 0.707, 0}, hz), 1}});
    mix.resize(mix.sizeHint());
    mix.show();
    ok &= hpm::test::SaveScreenshot(mix, out.filePath("screenshot-response-mix" + suffix + ".png"));

    ResponsePlot curve;
    // The optional fourth member draws the clockwise curve dashed so the two ends can be told
    // apart.
    curve.setCurves({{QStringLiteral("Anti-clockwise"),
                      hpm::MagnitudeDb({hpm::kLowShelf, 400, 0.707, 6}, hz), 0},
                     {QStringLiteral("Clockwise"), hpm::MagnitudeDb({hpm::kNotch, 3150, 2, 0}, hz),
                      2, Qt::DashLine}});
    curve.resize(curve.sizeHint());
    curve.show();
    ok &= hpm::test::SaveScreenshot(curve,
                                    out.filePath("screenshot-response-curve" + suffix + ".png"));

    // The first four numbers match the tone sliders' starting crossover values (320, 0.707, 4000,
    // 0.707). The result carries separate bass, mid, treble and sum curves.
    const hpm::ToneCurves tone = hpm::ToneResponseDb({320, 0.707, 4000, 0.707, -20, -12, -6}, hz);
    ResponsePlot tonePlot;
    tonePlot.setCurves({{QStringLiteral("Bass"), tone.bass, 0},
                        {QStringLiteral("Midrange"), tone.mid, 1},
                        {QStringLiteral("Treble"), tone.treble, 2},
                        {QStringLiteral("Sum"), tone.sum, ResponsePlot::kTextColour}});
    tonePlot.resize(tonePlot.sizeHint());
    tonePlot.show();
    ok &= hpm::test::SaveScreenshot(tonePlot,
                                    out.filePath("screenshot-response-tone" + suffix + ".png"));
    return ok ? 0 : 1;
}
