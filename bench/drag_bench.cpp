// SPDX-FileCopyrightText: 2026 The Harlowe Digital Preamp Manager developers
// SPDX-License-Identifier: GPL-3.0-or-later

// A slider drag as the player makes it, and what the program adds to it.
//
// Program run: the real main window over the simulator's terminal (latency 1 ms, standing
// in for USB). Once both profiles are read, the EQ curve dialog opens and its Q slider is
// dragged across its whole track the way a mouse drag moves it: one Change per pixel, 60
// moves a second. Measured: from the last move to the preamp's answer to the last command.
// Bare run: the same command lines at the same pace written by a plain loop to a fresh
// simulator; measured from the last write to its answer.
// Also: the response plot's redraw (curves computed and painted), beside one round trip.
//
// Usage: drag_bench [--runs N] [--latency-ms N] [--traffic]   (--traffic: the traffic view open)
#include "BarePty.h"
#include "BenchArgs.h"
#include "BenchWait.h"
#include "app/MainWindow.h"
#include "common/NumberText.h"
#include "dialogs/DecibelSlider.h"
#include "dialogs/FilterControls.h"
#include "dialogs/FilterResponse.h"
#include "dialogs/ResponsePlot.h"
#include "link/QtSerialPortSeam.h"
#include "link/SerialLink.h"
#include "session/PreampSession.h"
#include "sim/process/SimProcess.h"

#include <QApplication>
#include <QDeadlineTimer>
#include <QImage>
#include <QPainter>
#include <QSlider>
#include <QTemporaryDir>
#include <QTimer>

#include <algorithm>
#include <cstdio>
#include <functional>
#include <vector>

namespace {

using hpm::bench::BarePty;
using hpm::bench::Clock;
using hpm::bench::IntOption;
using hpm::bench::Median;
using hpm::bench::Option;

double Seconds(Clock::duration d) {
    return std::chrono::duration<double>(d).count();
}

bool RunUntil(const std::function<bool()>& done, int ms) {
    return hpm::bench::WaitFor(done, ms);
}

struct DragResult {
    double tailSeconds = 0; // last move to the last command's answer
    std::vector<std::string> commands;
};

constexpr int kMoveMs = 1000 / 60;

std::optional<DragResult> RunProgram(const QString& device, bool trafficOpen) {
    QTemporaryDir config;
    hpm::PreampConnection connection(std::make_unique<hpm::QtSerialPortSeam>(QStringList{device}));
    hpm::MainWindow form(connection, config.path());
    if (trafficOpen) form.showTrafficView();
    form.link().setMaxPorts(1);
    std::vector<std::string> received;
    QObject::connect(&form.link(), &hpm::SerialLink::lineReceived, &form,
                     [&](const std::string& line) { received.push_back(line); });
    form.startUp();
    auto* picture = form.findChild<QWidget*>(QStringLiteral("plateView"));
    const hpm::PreampSession& session = form.session();
    if (!RunUntil(
            [&] {
                return session.modelImage != 0 && !session.readBackPending &&
                       picture->isVisible() && picture->isEnabled();
            },
            60000)) {
        std::fprintf(stderr, "the read-back did not finish\n");
        return std::nullopt;
    }
    // Whatever the read-back left queued goes first: the drag starts on a quiet link.
    form.link().transmit("set tunescope 7");
    auto answered = [&](const std::string& line) {
        return std::find(received.rbegin(), received.rend(), line) != received.rend();
    };
    if (!RunUntil([&] { return answered("set tunescope 7"); }, 60000)) {
        std::fprintf(stderr, "the link did not settle (%zu lines received, last %s)\n",
                     received.size(), received.empty() ? "" : received.back().c_str());
        return std::nullopt;
    }

    form.openDialog(hpm::EditorKind::Curve);
    QDialog* dialog = form.currentDialog();
    if (!dialog) {
        std::fprintf(stderr, "no dialog\n");
        return std::nullopt;
    }
    auto* q = dialog->findChild<hpm::DecibelSlider*>(QStringLiteral("sldFirstQ_0"));
    DragResult result;
    QObject::connect(q, &hpm::DecibelSlider::changed, q, [&](double v) {
        result.commands.push_back("set filter 2,0q" + std::string(hpm::NumberText(v)));
    });
    // One move per pixel of the track, from the bottom to the top.
    QSlider* track = q->track();
    const int pixels = std::max(1, track->height());
    const int steps = track->maximum() - track->minimum();
    Clock::time_point lastMove;
    for (int px = 0; px <= pixels; ++px) {
        if (px > 0) {
            const auto next = lastMove + std::chrono::milliseconds(kMoveMs);
            RunUntil([&] { return Clock::now() >= next; }, kMoveMs + 50);
        }
        track->setValue(track->minimum() + int(double(steps) * px / pixels));
        lastMove = Clock::now();
    }
    const std::string last = result.commands.back();
    if (!RunUntil([&] { return answered(last); }, 30000)) {
        std::fprintf(stderr, "the last command was not answered\n");
        return std::nullopt;
    }
    result.tailSeconds = Seconds(Clock::now() - lastMove);
    dialog->close();
    return result;
}

std::optional<double> RunBare(const QString& device, const std::vector<std::string>& commands) {
    BarePty pty(device.toStdString());
    if (!pty.ok()) return std::nullopt;
    std::optional<double> last;
    for (const std::string& line : commands) {
        const auto start = Clock::now();
        last = pty.roundTrip(line);
        if (!last) return std::nullopt;
        const auto next = start + std::chrono::milliseconds(kMoveMs);
        while (Clock::now() < next) {
        }
    }
    return last;
}

// Computing and painting the curve dialog's plot: two filters, 241 points, 360x190 pixels.
double RedrawSeconds(int rounds) {
    hpm::ResponsePlot plot;
    plot.resize(360, 190);
    QImage image(plot.size(), QImage::Format_ARGB32_Premultiplied);
    const QVector<double> freqs = hpm::LogFrequencies(hpm::kPlotPoints);
    const auto start = Clock::now();
    for (int i = 0; i < rounds; ++i) {
        const double q = 0.1 + 0.01 * i;
        plot.setCurves(
            {{QStringLiteral("Anti-clockwise"), hpm::MagnitudeDb({4, 2000, q, -6}, freqs), 0},
             {QStringLiteral("Clockwise"), hpm::MagnitudeDb({5, 300, q, 4}, freqs), 1}});
        QPainter painter(&image);
        plot.render(&painter);
    }
    return Seconds(Clock::now() - start) / rounds;
}

} // namespace

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    const QStringList args = app.arguments();
    const int runs = IntOption(args, "--runs", 3);
    const QString latency = Option(args, "--latency-ms", "1");
    const bool trafficOpen = args.contains(QStringLiteral("--traffic"));
    const QStringList simArgs{"--model", "2", "--latency-ms", latency};
    std::printf("Q slider drag at 60 moves a second, simulator latency %s ms, %d runs, traffic "
                "view %s\n",
                qPrintable(latency), runs, trafficOpen ? "open" : "closed");
    std::vector<double> program, bare, roundTrips;
    for (int r = 0; r < runs; ++r) {
        hpm::SimProcess sim;
        if (!sim.start(simArgs)) {
            std::fprintf(stderr, "cannot start the simulator: %s\n", qPrintable(sim.errorText()));
            return 1;
        }
        const auto drag = RunProgram(sim.path(), trafficOpen);
        sim.stop();
        if (!drag) {
            std::fprintf(stderr, "the drag did not finish\n");
            return 1;
        }
        hpm::SimProcess bareSim;
        if (!bareSim.start(simArgs)) return 1;
        const auto tail = RunBare(bareSim.path(), drag->commands);
        bareSim.stop();
        if (!tail) return 1;
        std::printf("  run %d: %zu commands; last move to last answer: program %.2f ms, bare "
                    "loop %.2f ms\n",
                    r + 1, drag->commands.size(), drag->tailSeconds * 1e3, *tail * 1e3);
        program.push_back(drag->tailSeconds);
        bare.push_back(*tail);
        roundTrips.push_back(*tail);
    }
    const double redraw = RedrawSeconds(200);
    const double trip = Median(roundTrips);
    std::printf("median: program %.2f ms, bare loop %.2f ms, ratio %.2f\n", Median(program) * 1e3,
                Median(bare) * 1e3, Median(program) / Median(bare));
    std::printf("plot redraw %.3f ms beside one round trip %.2f ms: ratio %.3f; beside one "
                "move of the drag (%d ms): ratio %.3f\n",
                redraw * 1e3, trip * 1e3, redraw / trip, kMoveMs, redraw * 1e3 / kMoveMs);
    return 0;
}
