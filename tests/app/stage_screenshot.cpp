// SPDX-FileCopyrightText: 2026 The Harlowe Digital Preamp Manager developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Renders the stage view full screen against the simulator: a song taken by the preamp,
// a name too long for one line, the preamp unplugged, and a battery running low. Usage:
// stage_screenshot OUTDIR [--dark] (run it on the offscreen platform with a screen of the
// size wanted, tests/app/laptop-screens.json or wide-screen.json, and QT_SCALE_FACTOR).
#include "../support/DarkPalette.h"
#include "../support/Screenshot.h"
#include "app/MidiChoiceDialog.h"
#include "app/StageWindow.h"
#include "library/ProfileLibrary.h"
#include "library/SetList.h"
#include "link/QtSerialPortSeam.h"
#include "link/SerialLink.h"
#include "session/PreampConnection.h"
#include "settings/ProfileSettings.h"
#include "sim/process/SimProcess.h"

#include <QApplication>
#include <QDeadlineTimer>
#include <QDir>
#include <QScreen>
#include <QStyleFactory>
#include <QTemporaryDir>
#include <QTest>
#include <cstdio>

namespace {

bool Wait(const std::function<bool()>& done) {
    QDeadlineTimer deadline(60000);
    while (!done() && !deadline.hasExpired())
        QTest::qWait(20);
    return done();
}

} // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    if (argc < 2) {
        std::fputs("usage: stage_screenshot OUTDIR [--dark]\n", stderr);
        return 2;
    }
    QApplication::setStyle(QStyleFactory::create(QStringLiteral("Fusion")));
    const bool dark = app.arguments().contains(QStringLiteral("--dark"));
    if (dark) QApplication::setPalette(hpm::test::DarkPalette());
    const QDir out(QString::fromLocal8Bit(argv[1]));

    hpm::SimProcess sim;
    if (!sim.start({QStringLiteral("--model"), QStringLiteral("2")})) {
        std::fprintf(stderr, "the simulator did not start: %s\n", qPrintable(sim.errorText()));
        return 1;
    }
    hpm::PreampConnection connection(
        std::make_unique<hpm::QtSerialPortSeam>(QStringList{sim.path()}));
    connection.link().setMaxPorts(1);
    connection.setEnabled(true);
    const hpm::PreampSession& session = connection.session();
    if (!Wait(
            [&] { return session.profiles[1] && !session.readBackPending && session.modelImage; }))
        return 1;
    const hpm::PreampSettings stored = session.profiles[1]->settings();

    QTemporaryDir dir;
    hpm::ProfileLibrary library(dir.filePath(QStringLiteral("library")));
    hpm::SetList list{QStringLiteral("Friday at the Crown"), {}};
    const struct {
        const char* name;
        const char* notes;
    } songs[] = {
        {"Blackbird", ""},
        {"Fingerstyle, cedar", "Capo 2. Soft start, build at the bridge."},
        {"Slide in open D", "Tune down before; slide in the pocket."},
        {"Strumming, loud", ""},
        {"The Long and Winding Road to the Old Harbour, Unplugged Festival Version", "Encore"},
    };
    int n = 0;
    for (const auto& s : songs) {
        hpm::PreampSettings rec = stored;
        rec.levels[4].low -= 2 * ++n;
        rec.svFilters[1].freq += 20 * n;
        library.add(QString::fromUtf8(s.name), rec, {});
        list.songs.push_back({QString::fromUtf8(s.name), QString::fromUtf8(s.notes)});
    }
    list.songs.push_back({QStringLiteral("Left the library"), {}});

    hpm::StageWindow w(connection, list, hpm::SetLists::resolve(list, library));
    w.setAsk([](const QString&, const QString&) { return true; });
    w.showFullScreen();
    (void)QTest::qWaitForWindowExposed(&w);
    const QSize screen = w.screen()->geometry().size() * w.screen()->devicePixelRatio();
    const QString tag = QStringLiteral("%1x%2%3")
                            .arg(screen.width())
                            .arg(screen.height())
                            .arg(dark ? QStringLiteral("-dark") : QString());
    const auto taken = [&] {
        return Wait([&] { return w.stage().state() == hpm::SetListStage::State::Taken; });
    };
    const auto save = [&](const char* what) {
        QTest::qWait(300);
        return hpm::test::SaveScreenshot(
            w, out.filePath(QStringLiteral("stage-%1-%2.png").arg(QLatin1String(what), tag)));
    };
    int failures = 0;
    QTest::keyClick(&w, Qt::Key_PageDown);
    failures += !taken() || !save("song");
    {
        // The MIDI input's choice over the stage (on a machine without MIDI it says why).
        hpm::MidiChoiceDialog midi(w.midi(), &w);
        midi.show();
        (void)QTest::qWaitForWindowExposed(&midi);
        failures += !hpm::test::SaveScreenshot(
            midi, out.filePath(QStringLiteral("stage-midi-choice-%1.png").arg(tag)));
    }
    QTest::keyClick(&w, Qt::Key_5);
    QTest::keyClick(&w, Qt::Key_Return);
    failures += !taken() || !save("long-name");
    QTest::keyClick(&w, Qt::Key_Right);
    failures += !save("missing");
    QTest::keyClick(&w, Qt::Key_3);
    failures += !save("typing");
    QTest::keyClick(&w, Qt::Key_Return);
    failures += !taken();
    // A battery running low (below the profile's low mark of 7.2 V): the preamp's status
    // line says so. Drawn at once, before the simulator's next status line.
    QTest::qWait(300);
    emit connection.router().statusNumber(hpm::StatusField::Battery, 6.8);
    QApplication::sendPostedEvents();
    failures += !hpm::test::SaveScreenshot(
        w, out.filePath(QStringLiteral("stage-battery-low-%1.png").arg(tag)));
    sim.stop(); // the cable is kicked
    Wait([&] { return w.stage().state() == hpm::SetListStage::State::Away; });
    failures += !save("away");
    return failures;
}
