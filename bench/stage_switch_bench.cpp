// SPDX-FileCopyrightText: 2026 The Harlowe Digital Preamp Manager developers
// SPDX-License-Identifier: GPL-3.0-or-later

// What a song switch on stage costs: from the pedal's key press on the stage view to the
// preamp's reply to the last line of the switch, against a bare client that writes the
// same lines on the same terminal, each after the reply to the one before, in the same
// run. The simulator answers each line after 1 ms (about what a real preamp over USB
// takes) and at once (0 ms), where whatever the program adds shows the most.
//
// The program side is the window's: a preamp connection (link, routing, read-back) and
// the stage view drawing on the offscreen platform. The set list alternates two songs
// that differ in three fields (a level, a crossover and a filter), so every press sends
// three lines. The bare client talks to a second simulator of the same latency and sends
// each switch's lines right after the program's switch, so that both meet the machine's
// load of the same moment.
//
// Usage: stage_switch_bench [--runs N] [--trace]
// --trace prints each switch's times on standard error, in ms from the key press: W a line
// written, R a line received, T the switch taken.
// The simulator is found through HPM_BIN_DIR or next to this program.
#include "BarePty.h"
#include "BenchArgs.h"
#include "BenchWait.h"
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
#include <QKeyEvent>
#include <QTemporaryDir>
#include <QTimer>

#include <chrono>
#include <cstdio>
#include <memory>

namespace {

using Clock = std::chrono::steady_clock;

template <typename F> bool Wait(F done, int ms = 120000) {
    return hpm::bench::WaitFor(done, ms);
}

struct Result {
    double program = -1, bare = -1; // medians, ms
};

Result Measure(const char* latency, int runs, bool trace) {
    Result result;
    hpm::SimProcess sim;
    if (!sim.start({"--model", "2", "--latency-ms", latency})) {
        std::fprintf(stderr, "cannot start the simulator: %s\n", qPrintable(sim.errorText()));
        return result;
    }
    hpm::SimProcess bareSim;
    if (!bareSim.start({"--model", "2", "--latency-ms", latency})) return result;
    hpm::bench::BarePty pty(bareSim.path().toStdString());
    if (!pty.ok()) return result;
    std::vector<double> bare;

    auto connection = std::make_unique<hpm::PreampConnection>(
        std::make_unique<hpm::QtSerialPortSeam>(QStringList{sim.path()}));
    connection->link().setMaxPorts(1);
    connection->setEnabled(true);
    const hpm::PreampSession& session = connection->session();
    if (!Wait([&] {
            return connection->link().connected() && session.profiles[1] &&
                   !session.readBackPending && session.modelImage != 0;
        })) {
        std::fprintf(stderr, "no read-back from the simulator\n");
        return result;
    }
    const hpm::PreampSettings stored = session.profiles[1]->settings();
    hpm::PreampSettings a = stored, b = stored;
    a.levels[4].low -= 5;
    a.svFilters[1].freq += 40;
    a.faceFilt[4] = {4, 2400, 1.5, -3};
    b.levels[4].low -= 7;
    b.svFilters[1].freq += 70;
    b.faceFilt[4] = {4, 2600, 1.2, -2};
    QTemporaryDir dir;
    hpm::ProfileLibrary library(dir.filePath("library"));
    library.add("A", a, {});
    library.add("B", b, {});
    hpm::SetList list{"Bench", {}};
    for (int i = 0; i <= runs; ++i)
        list.songs.push_back({i % 2 == 0 ? "A" : "B", {}});

    std::vector<double> program;
    {
        hpm::StageWindow view(*connection, list, hpm::SetLists::resolve(list, library));
        view.setAsk([](const QString&, const QString&) { return true; });
        view.show();
        hpm::SetListStage& stage = view.stage();
        // The moment the preamp's reply to the last line is handled, whatever the window
        // draws after it.
        Clock::time_point takenAt;
        QObject::connect(&stage.switcher(), &hpm::StageSwitcher::switchTaken,
                         [&takenAt] { takenAt = Clock::now(); });
        // Where the time goes, for --trace.
        std::vector<std::pair<char, Clock::time_point>> marks;
        if (trace) {
            QObject::connect(&connection->session().traffic, &hpm::LineTraffic::line,
                             [&marks](hpm::LineDirection direction, const std::string&) {
                                 marks.push_back({direction == hpm::LineDirection::Sent ? 'W' : 'R',
                                                  Clock::now()});
                             });
        }
        if (!Wait([&] { return stage.state() == hpm::SetListStage::State::Taken; })) return result;
        for (int r = 0; r < runs; ++r) {
            // The link's idle poll may stand between a press and its first line, as it
            // does on stage.
            Wait([] { return false; }, 30);
            marks.clear();
            const size_t from = stage.switcher().sent().size();
            const auto start = Clock::now();
            QKeyEvent press(QEvent::KeyPress, Qt::Key_PageDown, Qt::NoModifier);
            QCoreApplication::sendEvent(&view, &press);
            if (!Wait([&] { return stage.state() == hpm::SetListStage::State::Taken; }))
                return result;
            program.push_back(std::chrono::duration<double, std::milli>(takenAt - start).count());
            if (trace) {
                for (auto& [k, t] : marks)
                    std::fprintf(stderr, "%c%.3f ", k,
                                 std::chrono::duration<double, std::milli>(t - start).count());
                std::fprintf(stderr, "T%.3f\n", program.back());
            }
            marks.clear();
            const auto& all = stage.switcher().sent();
            const std::vector<std::string> lines(all.begin() + long(from), all.end());
            const std::optional<double> s = pty.roundTrips(lines);
            if (!s) return result;
            bare.push_back(*s * 1000);
        }
    }
    connection->setEnabled(false);
    connection.reset();

    result.program = hpm::bench::Median(program);
    result.bare = hpm::bench::Median(bare);
    sim.stop();
    bareSim.stop();
    return result;
}

} // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    const int runs = hpm::bench::IntOption(app.arguments(), "--runs", 21);
    const bool trace = app.arguments().contains(QStringLiteral("--trace"));
    std::printf("A song switch on the stage view (3 lines), key press to the last reply, "
                "against a bare client sending the same lines; median of %d\n",
                runs);
    std::printf("latency  stage ms  bare ms  stage/bare\n");
    for (const char* latency : {"1", "0"}) {
        const Result r = Measure(latency, runs, trace);
        if (r.program < 0 || r.bare <= 0) return 1;
        std::printf("%4s ms  %8.2f  %7.2f  %10.3f\n", latency, r.program, r.bare,
                    r.program / r.bare);
    }
    return 0;
}
