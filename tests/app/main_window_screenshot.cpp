// SPDX-FileCopyrightText: 2026 The Harlowe Digital Preamp Manager developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Renders the README's pictures of the main window: before a preamp is found, and with a
// simulated two-way and three-way preamp connected (the information frame shown, as when
// the mouse rests on the LED). Usage: main_window_screenshot OUTDIR (HPM_BIN_DIR names the
// folder of harlowe-preamp-sim). With --dark the editors show in a dark palette. The
// screen, its scale and the font size come from the environment (QT_QPA_PLATFORM's
// offscreen configfile, QT_SCALE_FACTOR, QT_FONT_DPI).
#include "../support/DarkPalette.h"
#include "../support/Screenshot.h"
#include "app/MainWindow.h"
#include "app/StageWindow.h"
#include "app/TrafficView.h"
#include "common/process/Translations.h"
#include "dialogs/DecibelSlider.h"
#include "dialogs/MixEditor.h"
#include "library/ProfileLibrary.h"
#include "library/SetList.h"
#include "link/QtSerialPortSeam.h"
#include "settings/ProfileSettings.h"
#include "sim/process/SimProcess.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDeadlineTimer>
#include <QDir>
#include <QLabel>
#include <QMessageBox>
#include <QMouseEvent>
#include <QPalette>
#include <QProgressBar>
#include <QStyleFactory>
#include <QTabBar>
#include <QTemporaryDir>
#include <QTest>
#include <cstdio>

namespace {

bool waitFor(const std::function<bool()>& done, int ms) {
    QDeadlineTimer deadline(ms);
    while (!done() && !deadline.hasExpired())
        QTest::qWait(50);
    return done();
}

// Each editor of the model on its "Edit" and "Factory" tabs (and the mix dialog on both
// knob ends), as dialog-<editor>-<model>way-<tab>.png.
int saveEditors(hpm::MainWindow& w, const QDir& out, const char* model) {
    struct Editor {
        hpm::EditorKind kind;
        const char* name;
        bool micMix;
        bool onModel3; // else on model 2
    };
    const Editor editors[] = {
        {hpm::EditorKind::Volume, "volume", false, false},
        {hpm::EditorKind::Tone, "tone", false, false},
        {hpm::EditorKind::Mix, "mix", false, false},
        {hpm::EditorKind::Curve, "curve", false, false},
        {hpm::EditorKind::Mix, "micmix", true, true},
    };
    int failures = 0;
    const bool model3 = model[0] == '3';
    for (const Editor& e : editors) {
        if (e.onModel3 != model3) continue;
        w.session().micMixMode = e.micMix;
        w.openDialog(e.kind);
        QDialog* d = w.currentDialog();
        if (!d) {
            ++failures;
            continue;
        }
        (void)QTest::qWaitForWindowExposed(d);
        auto* tabs = d->findChild<QTabBar*>(QStringLiteral("profileTabs"));
        auto* knob = d->findChild<QTabBar*>(QStringLiteral("SSTab1"));
        for (int tab : {0, 2}) {
            tabs->setCurrentIndex(tab);
            for (int end = 0; end < (knob ? 2 : 1); ++end) {
                if (knob) knob->setCurrentIndex(end);
                QTest::qWait(200);
                const QString name = QStringLiteral("dialog-%1-%2way-%3%4.png")
                                         .arg(QLatin1String(e.name), QLatin1String(model))
                                         .arg(tab == 0 ? "edit" : "factory")
                                         .arg(knob ? (end == 0 ? "-ccw" : "-cw") : "");
                failures += !hpm::test::SaveScreenshot(*d, out.filePath(name));
            }
        }
        if (auto* bw = d->findChild<QAbstractButton*>(QStringLiteral("sldSvFiltQ_1_bw"))) {
            tabs->setCurrentIndex(0);
            bw->click();
            if (auto* q = d->findChild<QDialog*>(QStringLiteral("QFactorDialog"))) {
                (void)QTest::qWaitForWindowExposed(q);
                QTest::qWait(200);
                failures += !hpm::test::SaveScreenshot(
                    *q, out.filePath(QStringLiteral("dialog-q-bandwidth.png")));
                q->close();
            }
        }
        d->close();
        QTest::qWait(100);
    }
    return failures;
}

} // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    // In the language of LANGUAGE (or the locale), as the program itself starts.
    hpm::InstallTranslations(hpm::ChosenLanguage({}));
    if (argc < 2) {
        std::fputs("usage: main_window_screenshot OUTDIR [--dark]\n", stderr);
        return 2;
    }
    if (app.arguments().contains(QStringLiteral("--dark"))) {
        QApplication::setStyle(QStyleFactory::create(QStringLiteral("Fusion")));
        QApplication::setPalette(hpm::test::DarkPalette());
    }
    const QDir out(QString::fromLocal8Bit(argv[1]));
    QTemporaryDir config; // no factory marker, nothing of the user's touched
    // The library (and the stage view's set list) in there too.
    qputenv("XDG_DATA_HOME", config.filePath(QStringLiteral("data")).toLocal8Bit());
    int failures = 0;
    {
        // A device path that does not exist: the scan runs and finds nothing.
        hpm::PreampConnection connection(
            std::make_unique<hpm::QtSerialPortSeam>(QStringList{QStringLiteral("/dev/null/none")}));
        hpm::MainWindow w(connection, config.path());
        w.startUp();
        (void)QTest::qWaitForWindowExposed(&w);
        QTest::qWait(1500);
        failures += !hpm::test::SaveScreenshot(
            w, out.filePath(QStringLiteral("screenshot-disconnected.png")));
    }
    {
        // The read-back under way, at a slow preamp's pace.
        hpm::SimProcess sim;
        if (!sim.start({QStringLiteral("--model"), QStringLiteral("3"),
                        QStringLiteral("--latency-ms"), QStringLiteral("5")}))
            return 1;
        hpm::PreampConnection connection(
            std::make_unique<hpm::QtSerialPortSeam>(QStringList{sim.path()}));
        hpm::MainWindow w(connection, config.path());
        w.startUp();
        (void)QTest::qWaitForWindowExposed(&w);
        auto* bar = w.findChild<QProgressBar*>(QStringLiteral("barReadback"));
        if (!waitFor([&] { return bar->isVisible() && bar->value() > 60; }, 60000)) ++failures;
        failures += !hpm::test::SaveScreenshot(
            w, out.filePath(QStringLiteral("screenshot-readback-progress.png")));
    }
    for (const char* model : {"2", "3"}) {
        hpm::SimProcess sim;
        if (!sim.start({QStringLiteral("--model"), QString::fromLatin1(model)})) {
            std::fprintf(stderr, "simulator: %s\n", sim.errorText().toLocal8Bit().constData());
            return 1;
        }
        hpm::PreampConnection connection(
            std::make_unique<hpm::QtSerialPortSeam>(QStringList{sim.path()}));
        hpm::MainWindow w(connection, config.path());
        if (model[0] == '2') w.showTrafficView(); // the whole conversation, read-back and all
        w.startUp();
        (void)QTest::qWaitForWindowExposed(&w);
        QWidget* picture = w.findChild<QWidget*>(QStringLiteral("plateView"));
        if (!waitFor([&] { return picture->isVisible() && picture->isEnabled(); }, 60000)) {
            std::fprintf(stderr, "model %s: the read-back did not finish\n", model);
            ++failures;
            continue;
        }
        QWidget* led = w.findChild<QWidget*>(QStringLiteral("hitBoxLED"));
        // Straight to the LED: a cursor already resting there would make no move at all.
        const QPointF at = led->rect().center();
        QMouseEvent move(QEvent::MouseMove, at, at, led->mapToGlobal(at), Qt::NoButton,
                         Qt::NoButton, Qt::NoModifier);
        QApplication::sendEvent(led, &move);
        QTest::qWait(1500); // a few status reports
        failures += !hpm::test::SaveScreenshot(
            w,
            out.filePath(
                QStringLiteral("screenshot-connected-%1way.png").arg(QString::fromLatin1(model))));
        if (model[0] == '2') {
            // The keyboard's view: the volume knob has the focus and shows its mark.
            w.activateWindow();
            w.findChild<QWidget*>(QStringLiteral("hitBoxVolume"))->setFocus(Qt::TabFocusReason);
            QTest::qWait(300);
            failures += !hpm::test::SaveScreenshot(
                w, out.filePath(QStringLiteral("screenshot-keyboard-focus.png")));
        }
        failures += saveEditors(w, out, model);
        if (model[0] == '2') {
            QWidget* traffic = w.trafficView();
            // Some editing to show: the volume editor opened, moved, applied and closed.
            w.openDialog(hpm::EditorKind::Volume);
            QDialog* d = w.currentDialog();
            auto* minimum = d->findChild<hpm::DecibelSlider*>(QStringLiteral("sldOutputLevel_0"));
            for (double v : {-41.0, -43.5, -46.0, -50.0})
                minimum->setValue(v);
            d->findChild<QAbstractButton*>(QStringLiteral("applyButton"))->click();
            auto* status = d->findChild<QLabel*>(QStringLiteral("applyStatus"));
            waitFor([&] { return !status->text().startsWith(QStringLiteral("Checking")); }, 10000);
            failures += !hpm::test::SaveScreenshot(
                *d, out.filePath(QStringLiteral("dialog-volume-applied.png")));
            d->close();
            QTest::qWait(1000);
            failures += !hpm::test::SaveScreenshot(
                *traffic, out.filePath(QStringLiteral("screenshot-traffic.png")));
            traffic->close();

            // An editor opened while a song of the stage view plays: the song ends and the
            // window says so.
            const QString folder = hpm::ProfileLibrary::defaultFolder();
            hpm::PreampSettings song = w.session().profiles[1]->settings();
            song.levels[4].low -= 6;
            hpm::ProfileLibrary(folder).add(QStringLiteral("Cedar Ballad"), song, {});
            hpm::SetLists(folder).save(
                {QStringLiteral("Friday"), {{QStringLiteral("Cedar Ballad"), QString()}}});
            if (!w.showStage(QStringLiteral("Friday"))) {
                ++failures;
                continue;
            }
            hpm::StageWindow* stage = w.stageWindow();
            waitFor([&] { return stage->stage().state() == hpm::SetListStage::State::Taken; },
                    10000);
            w.openDialog(hpm::EditorKind::Volume);
            QTest::qWait(500);
            auto* told = w.findChild<QMessageBox*>(QStringLiteral("stageEndedBox"));
            if (told)
                failures += !hpm::test::SaveScreenshot(
                    *told, out.filePath(QStringLiteral("dialog-stage-ended-by-editor.png")));
            else
                ++failures;
            if (w.currentDialog()) w.currentDialog()->close();
        }
    }
    return failures == 0 ? 0 : 1;
}
