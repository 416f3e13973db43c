// SPDX-FileCopyrightText: 2026 The Harlowe Digital Preamp Manager developers
// SPDX-License-Identifier: GPL-3.0-or-later

// What a response-plot redraw costs next to what a slider step costs anyway.
//
// Redraw: the tone section's three band curves are computed for one slider position
// (a bass level a quarter dB further each time, at 128 and at 256 frequencies) and the
// plot is painted into an image at its usual size, as a dialog does on every slider move.
// Baseline: one slider step's command ("set level 5l-20") written to the simulator over a
// pseudo-terminal with a per-reply latency standing in for USB, timed until its reply is
// in: one round trip, which every slider step costs.
//
// Usage: response_bench [--redraws N] [--round-trips N] [--latency-ms N]
// The simulator is found through HPM_BIN_DIR or next to this program.
#include "BarePty.h"
#include "BenchArgs.h"
#include "dialogs/FilterResponse.h"
#include "dialogs/ResponsePlot.h"
#include "sim/process/SimProcess.h"

#include <QApplication>
#include <QImage>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstdio>
#include <fcntl.h>
#include <optional>
#include <poll.h>
#include <string>
#include <termios.h>
#include <unistd.h>
#include <vector>

namespace {

using hpm::bench::IntOption;
using hpm::bench::Median;
using hpm::bench::Option;

using Clock = std::chrono::steady_clock;

double seconds(Clock::time_point from) {
    return std::chrono::duration<double>(Clock::now() - from).count();
}

// Mean seconds of one compute-and-paint, over `redraws` slider positions.
double timeRedraws(int points, int redraws, double* computeOnly) {
    const QVector<double> hz = hpm::LogFrequencies(points);
    hpm::ResponsePlot plot;
    plot.resize(plot.sizeHint());
    // Shown, as in a dialog: a hidden widget is sent a resize event at every render,
    // which would throw away the parts the plot keeps between slider steps.
    plot.show();
    QImage image(plot.size(), QImage::Format_ARGB32_Premultiplied);

    hpm::ToneSpec tone{320, 0.707, 4000, 0.707, -20, -12, -6};
    double checksum = 0;
    auto start = Clock::now();
    for (int i = 0; i < redraws; ++i) {
        tone.bassDb = -45 + (i % 120) * 0.25;
        const hpm::ToneCurves c = hpm::ToneResponseDb(tone, hz);
        checksum += c.bass[0];
    }
    *computeOnly = seconds(start) / redraws;

    start = Clock::now();
    for (int i = 0; i < redraws; ++i) {
        tone.bassDb = -45 + (i % 120) * 0.25;
        const hpm::ToneCurves c = hpm::ToneResponseDb(tone, hz);
        plot.setCurves({{QStringLiteral("Bass"), c.bass, 0},
                        {QStringLiteral("Midrange"), c.mid, 1},
                        {QStringLiteral("Treble"), c.treble, 2}});
        plot.render(&image);
    }
    const double each = seconds(start) / redraws;
    if (checksum == 1) std::printf("(unreachable: keeps the loop)\n");
    return each;
}

// Mean seconds of one slider-step command and its reply.
std::optional<double> timeRoundTrips(const QString& device, int roundTrips) {
    hpm::bench::BarePty pty(device.toStdString());
    if (!pty.ok()) return std::nullopt;
    const std::vector<std::string> warmUp(5, "set level 5l-20");
    if (!pty.roundTrips(warmUp)) return std::nullopt;
    const auto total =
        pty.roundTrips(std::vector<std::string>(size_t(roundTrips), "set level 5l-20"));
    if (!total) return std::nullopt;
    return *total / roundTrips;
}

} // namespace

int main(int argc, char** argv) {
    // Nothing is shown: the plot paints into an image, with or without a display.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    const QStringList args = app.arguments();
    const int redraws = IntOption(args, "--redraws", 2000, 10);
    const int roundTrips = IntOption(args, "--round-trips", 200, 10);
    const QString latency = Option(args, "--latency-ms", "1");

    constexpr int kBatches = 5;
    double redraw = 0;
    for (int points : {128, 256}) {
        std::vector<double> redrawTimes, computeTimes;
        for (int b = 0; b < kBatches; ++b) {
            double compute = 0;
            redrawTimes.push_back(timeRedraws(points, redraws / kBatches, &compute));
            computeTimes.push_back(compute);
        }
        redraw = Median(redrawTimes);
        std::printf("redraw, 3 tone curves of %d points computed and a 360x160 plot painted: "
                    "median %.1f us, best %.1f us; of which computing %.1f us\n",
                    points, redraw * 1e6,
                    *std::min_element(redrawTimes.begin(), redrawTimes.end()) * 1e6,
                    Median(computeTimes) * 1e6);
        std::fflush(stdout);
    }
    // The ratios below are for the larger of the two, 256 points.

    hpm::SimProcess sim;
    std::optional<double> roundTrip;
    if (sim.start({"--latency-ms", latency})) {
        roundTrip = timeRoundTrips(sim.path(), roundTrips);
        sim.stop();
    } else {
        std::fprintf(stderr, "cannot start the simulator: %s\n", qPrintable(sim.errorText()));
    }
    if (roundTrip) {
        std::printf("slider step round trip (simulator, latency %s ms, %d trips): %.3f ms\n",
                    qPrintable(latency), roundTrips, *roundTrip * 1e3);
        std::printf("ratio redraw / round trip: %.3f\n", redraw / *roundTrip);
    }
    std::printf("ratio redraw / 1 ms: %.3f\n", redraw / 1e-3);
    return roundTrip ? 0 : 1;
}
