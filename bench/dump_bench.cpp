// SPDX-FileCopyrightText: 2026 The Harlowe Digital Preamp Manager developers
// SPDX-License-Identifier: GPL-3.0-or-later

// What the command "harlowe-preamp dump" costs beyond the preamp's own reply time.
//
// Command run: the program is started against a simulator with a per-reply latency (a
// real preamp over USB answers in 1 to 2 ms) and timed from its start to its exit: Qt's
// start, the port scan, the handshake, the identification, the read-back of both
// profiles and the output. The simulator logs every line the program sent.
// Bare run: a plain loop (BarePty.h) sends exactly those lines to a fresh simulator
// with the same options, each after the reply to the one before: the same round trips
// with nothing else around them.
//
// Usage: dump_bench [--runs N] [--model 2|3] [--options N] [--latency-ms N] [--format F]
// The programs are found through HPM_BIN_DIR or next to this one.
#include "BarePty.h"
#include "BenchArgs.h"
#include "sim/process/SimProcess.h"

#include <QCoreApplication>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <optional>

namespace {

using hpm::bench::IntOption;
using hpm::bench::Median;
using hpm::bench::Option;

using Clock = std::chrono::steady_clock;

struct CommandResult {
    double seconds = 0;
    std::vector<std::string> lines; // what the program wrote to the preamp
};

std::vector<std::string> LoggedLines(const QString& path) {
    QFile f(path);
    std::vector<std::string> lines;
    if (!f.open(QIODevice::ReadOnly)) return lines;
    for (const QByteArray& l : f.readAll().split('\n'))
        if (!l.isEmpty()) lines.push_back(l.toStdString());
    return lines;
}

std::optional<CommandResult> RunCommand(const QStringList& simArgs, const QString& format) {
    QTemporaryDir dir;
    const QString log = dir.filePath("wire.log");
    hpm::SimProcess sim;
    if (!sim.start(simArgs + QStringList{"--log", log})) {
        std::fprintf(stderr, "cannot start the simulator: %s\n", qPrintable(sim.errorText()));
        return std::nullopt;
    }
    QProcess cli;
    cli.setStandardOutputFile(QProcess::nullDevice());
    const auto start = Clock::now();
    cli.start(hpm::SimProcess::programDir() + "/harlowe-preamp",
              {"dump", "--profile", "both", "--format", format, "--port", sim.path(), "--no-scan"});
    if (!cli.waitForFinished(120000) || cli.exitCode() != 0) {
        std::fprintf(stderr, "the dump failed: %s\n", cli.readAllStandardError().constData());
        return std::nullopt;
    }
    const double seconds = std::chrono::duration<double>(Clock::now() - start).count();
    sim.stop(); // the log is complete once the simulator has gone
    return CommandResult{seconds, LoggedLines(log)};
}

} // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments();
    const int runs = IntOption(args, "--runs", 7);
    const QString model = Option(args, "--model", "3");
    const QString options = Option(args, "--options", "0");
    const QString latency = Option(args, "--latency-ms", "1");
    const QString format = Option(args, "--format", "json");
    const QStringList simArgs{"--model", model, "--options", options, "--latency-ms", latency};
    std::printf("dump --profile both --format %s: model %s, options %s, simulator latency %s ms, "
                "%d runs\n",
                qPrintable(format), qPrintable(model), qPrintable(options), qPrintable(latency),
                runs);

    std::vector<double> commandTimes, bareTimes, ratios;
    for (int r = 0; r < runs; ++r) {
        const auto command = RunCommand(simArgs, format);
        if (!command) return 1;
        hpm::SimProcess bareSim;
        if (!bareSim.start(simArgs)) return 1;
        const auto bare = hpm::bench::RunBareLoop(bareSim.path().toStdString(), command->lines);
        bareSim.stop();
        if (!bare) {
            std::fprintf(stderr, "the bare loop lost the simulator\n");
            return 1;
        }
        std::printf("  run %d: %zu round trips, dump %.1f ms, bare loop %.1f ms, ratio %.3f\n",
                    r + 1, command->lines.size(), command->seconds * 1e3, *bare * 1e3,
                    command->seconds / *bare);
        std::fflush(stdout);
        commandTimes.push_back(command->seconds);
        bareTimes.push_back(*bare);
        ratios.push_back(command->seconds / *bare);
    }
    // The machine may be busy: the fastest run of each kind shows best what it costs.
    const double bestCommand = *std::min_element(commandTimes.begin(), commandTimes.end());
    const double bestBare = *std::min_element(bareTimes.begin(), bareTimes.end());
    std::printf("median: dump %.1f ms, bare loop %.1f ms, ratio %.3f\n", Median(commandTimes) * 1e3,
                Median(bareTimes) * 1e3, Median(ratios));
    std::printf("best:   dump %.1f ms, bare loop %.1f ms, ratio %.3f\n", bestCommand * 1e3,
                bestBare * 1e3, bestCommand / bestBare);
    return 0;
}
