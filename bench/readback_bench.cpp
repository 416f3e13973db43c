// SPDX-FileCopyrightText: 2026 The Harlowe Digital Preamp Manager developers
// SPDX-License-Identifier: GPL-3.0-or-later

// How much the program adds to the read-back beyond the preamp's own reply time.
//
// Program run: the real link (QSerialPort, timer, clock), the message routing and the
// settings model read both profiles from the simulator over a pseudo-terminal, timed from
// the moment "id" is written to the moment the read-back has finished. Every line the
// link writes in that span is recorded.
// Bare run: a plain loop (file descriptor + poll, no Qt, no settings model) writes the
// same lines, less the link's resends, to a fresh simulator with the same options but
// without lost replies, each after the reply to the one before.
//
// The round trips from "id" to the end of the read-back are compared with the fewest the
// options allow: "id", "get options", "set profile 0", "get profile", the list, "set
// profile 1", "get profile", the list. With --drop-every, each resend is timed from the
// write of the line whose reply was lost.
//
// Each round trip on its own: the program's is the span from one write to the next (the
// preamp's reply and everything the program does with it before it writes again), the
// bare loop's from its write to the reply. Also shown: the program's reaction, from the
// read that brought a reply to the next write.
//
// --window: the same connection drives a real main window (offscreen unless
// QT_QPA_PLATFORM says otherwise), shown, with its read-back bar in sight; the window's
// own share of each round trip is what this mode shows. Latency 0 unless given.
//
// Usage: readBack_bench [--runs N] [--model 2|3] [--options N] [--latency-ms N]
//                       [--drop-every N] [--window]
// The simulator is found through HPM_BIN_DIR or next to this program.
#include "BarePty.h"
#include "BenchArgs.h"
#include "app/MainWindow.h"
#include "common/Helpers.h"
#include "link/QtSerialPortSeam.h"
#include "link/SerialLink.h"
#include "link/SerialPortSeam.h"
#include "session/PreampConnection.h"
#include "session/PreampSession.h"
#include "session/ReadBack.h"
#include "sim/process/SimProcess.h"

#include <QApplication>
#include <QDeadlineTimer>
#include <QEventLoop>
#include <QProgressBar>
#include <QTemporaryDir>
#include <QTimer>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <functional>
#include <optional>
#include <poll.h>
#include <string>
#include <termios.h>
#include <unistd.h>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;
using hpm::bench::IntOption;
using hpm::bench::Median;
using hpm::bench::Option;
using hpm::bench::Percentile;

// Passes everything to the real port and notes each line written from "id" on.
class RecordingSeam : public hpm::SerialPortSeam {
public:
    explicit RecordingSeam(std::unique_ptr<hpm::SerialPortSeam> inner) : inner_(std::move(inner)) {
        connect(inner_.get(), &SerialPortSeam::readyRead, this, &SerialPortSeam::readyRead);
        connect(inner_.get(), &SerialPortSeam::portLost, this, &SerialPortSeam::portLost);
    }
    bool open(int n) override { return inner_->open(n); }
    void close() override { inner_->close(); }
    bool isOpen() const override { return inner_->isOpen(); }
    bool write(const std::string& data) override {
        if (!recording_ && data == "id\n") {
            recording_ = true;
            start = Clock::now();
        }
        if (recording_ && !stopped) {
            written.push_back(data.substr(0, data.size() - 1));
            writtenAt.push_back(Clock::now());
        } else if (stopped && !pollSeen) {
            // Still queued when the plate was enabled: an edit made then waits behind it.
            if (data == "peaks\n") {
                pollSeen = true;
                if (onPoll) onPoll();
            } else {
                ++afterPlate;
            }
        }
        return inner_->write(data);
    }
    std::string readAll() override {
        std::string data = inner_->readAll();
        if (recording_ && !stopped && !data.empty()) readAt.push_back(Clock::now());
        return data;
    }

    Clock::time_point start;
    std::vector<std::string> written;
    std::vector<Clock::time_point> writtenAt;
    std::vector<Clock::time_point> readAt; // each read that brought data, from "id" on
    bool stopped = false;
    size_t afterPlate = 0; // lines written after the read-back, before the first poll
    bool pollSeen = false;
    std::function<void()> onPoll;

private:
    std::unique_ptr<hpm::SerialPortSeam> inner_;
    bool recording_ = false;
};

double Seconds(Clock::duration d) {
    return std::chrono::duration<double>(d).count();
}

struct ProgramResult {
    double seconds = 0;
    std::vector<std::string> lines;   // written from "id" to the end of the read-back
    std::vector<double> resendDelays; // seconds from a write to its resend
    std::vector<double> roundTrips;   // seconds from a write to the next (resends left out)
    std::vector<double> reactions;    // seconds from the read of a reply to the next write
    size_t afterPlate = 0;
    size_t reports = 0;    // read-back progress reports
    size_t barInSight = 0; // of them, those after which the window's bar was visible
};

std::optional<ProgramResult> runProgram(const QString& device, bool window) {
    auto seam = std::make_unique<RecordingSeam>(
        std::make_unique<hpm::QtSerialPortSeam>(QStringList{device}));
    RecordingSeam* rec = seam.get();
    hpm::PreampConnection connection(std::move(seam));
    connection.link().setMaxPorts(1);

    // The window, when asked for, draws from the same connection as it would in use.
    QTemporaryDir config;
    std::unique_ptr<hpm::MainWindow> form;
    QProgressBar* bar = nullptr;
    if (window) {
        form = std::make_unique<hpm::MainWindow>(connection, config.path());
        bar = form->findChild<QProgressBar*>(QStringLiteral("barReadback"));
    }

    QEventLoop loop;
    std::optional<Clock::time_point> end;
    ProgramResult result;
    QObject::connect(&connection.router(), &hpm::MessageRouter::readBackProgress,
                     [&](int profile, int, int) {
                         if (profile < 0) return;
                         ++result.reports;
                         if (bar && bar->isVisible()) ++result.barInSight;
                     });
    QObject::connect(&connection.router(), &hpm::MessageRouter::readBackFinished, [&] {
        end = Clock::now();
        rec->stopped = true;
    });
    rec->onPoll = [&loop] { loop.quit(); };
    QTimer::singleShot(600000, &loop, &QEventLoop::quit);
    if (form)
        form->startUp(); // shows the window, then enables the link
    else
        connection.setEnabled(true);
    loop.exec();
    connection.setEnabled(false);
    if (!end) return std::nullopt;
    if (!rec->pollSeen) return std::nullopt;
    result.seconds = Seconds(*end - rec->start);
    result.lines = rec->written;
    result.afterPlate = rec->afterPlate;
    auto read = rec->readAt.begin();
    for (size_t i = 1; i < rec->written.size(); ++i) {
        const double gap = Seconds(rec->writtenAt[i] - rec->writtenAt[i - 1]);
        // A line written twice in a row is the link's resend after a time-out.
        if (rec->written[i] == rec->written[i - 1]) {
            result.resendDelays.push_back(gap);
            continue;
        }
        result.roundTrips.push_back(gap);
        // The last read before this write, after the write before it: its reply.
        std::optional<Clock::time_point> reply;
        for (; read != rec->readAt.end() && *read <= rec->writtenAt[i]; ++read)
            if (*read >= rec->writtenAt[i - 1]) reply = *read;
        if (reply) result.reactions.push_back(Seconds(rec->writtenAt[i] - *reply));
    }
    return result;
}

struct BareResult {
    double seconds = 0;
    std::vector<double> roundTrips;
};

// After the handshake, the same lines as the program, each after the reply to the one
// before.
std::optional<BareResult> runBare(const QString& device, const std::vector<std::string>& lines) {
    hpm::bench::BarePty pty(device.toStdString());
    if (!pty.ok()) return std::nullopt;
    BareResult result;
    const auto start = Clock::now();
    for (const std::string& line : lines) {
        const auto trip = pty.roundTrip(line);
        if (!trip) return std::nullopt;
        result.roundTrips.push_back(*trip);
    }
    result.seconds = Seconds(Clock::now() - start);
    return result;
}

void PrintSpread(const char* what, const std::vector<double>& v) {
    if (v.empty()) return;
    std::printf("%s median %.1f us (p10 %.1f, p90 %.1f)", what, Median(v) * 1e6,
                Percentile(v, 0.1) * 1e6, Percentile(v, 0.9) * 1e6);
}

} // namespace

int main(int argc, char** argv) {
    // The window needs no display to be drawn: offscreen unless told otherwise.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    const QStringList args = app.arguments();
    const bool window = args.contains(QStringLiteral("--window"));
    const int runs = IntOption(args, "--runs", 7);
    const QString model = Option(args, "--model", "3");
    const QString options = Option(args, "--options", "0");
    const QString latency = Option(args, "--latency-ms", window ? "0" : "1");
    const QString dropEvery = Option(args, "--drop-every", "");
    const QStringList bareArgs{"--model", model, "--options", options, "--latency-ms", latency};
    QStringList simArgs = bareArgs;
    if (!dropEvery.isEmpty()) simArgs << "--drop-every" << dropEvery;
    const size_t listSize = hpm::ReadBackCommands(uint8_t(options.toInt())).size();
    const size_t fewest = 6 + 2 * listSize;
    std::printf("read-back%s: model %s, options %s, simulator latency %s ms, %s, %d runs\n"
                "fewest round trips from \"id\" to the plate: %zu\n",
                window ? " with the window shown" : " (routing only, no window)", qPrintable(model),
                qPrintable(options), qPrintable(latency),
                dropEvery.isEmpty() ? "no reply lost"
                                    : qPrintable("no reply to every " + dropEvery + "th line"),
                runs, fewest);

    std::vector<double> programTimes, bareTimes, ratios;
    std::vector<double> programTrips, bareTrips, reactions; // every run's round trips
    std::vector<double> tripRatios;                         // each run's ratio of medians
    std::vector<double> programTripMedians, bareTripMedians;
    for (int r = 0; r < runs; ++r) {
        hpm::SimProcess sim;
        if (!sim.start(simArgs)) {
            std::fprintf(stderr, "cannot start the simulator: %s\n", qPrintable(sim.errorText()));
            return 1;
        }
        const auto program = runProgram(sim.path(), window);
        sim.stop();
        if (!program) {
            std::fprintf(stderr, "the read-back did not finish\n");
            return 1;
        }
        std::vector<std::string> once = program->lines;
        once.erase(std::unique(once.begin(), once.end()), once.end());
        hpm::SimProcess bareSim;
        if (!bareSim.start(bareArgs)) return 1;
        const auto bare = runBare(bareSim.path(), once);
        bareSim.stop();
        if (!bare) {
            std::fprintf(stderr, "the bare loop lost the simulator\n");
            return 1;
        }
        const std::vector<double>& delays = program->resendDelays;
        std::printf("  run %d: %zu round trips (%zu resends, %zu beyond the fewest), program "
                    "%.1f ms (%.0f lines/s), bare loop %.1f ms, ratio %.3f; %zu lines still "
                    "queued at the plate\n",
                    r + 1, program->lines.size(), delays.size(),
                    once.size() > fewest ? once.size() - fewest : 0, program->seconds * 1e3,
                    double(program->lines.size()) / program->seconds, bare->seconds * 1e3,
                    program->seconds / bare->seconds, program->afterPlate);
        std::printf("         round trip:");
        PrintSpread(" program", program->roundTrips);
        PrintSpread(", bare loop", bare->roundTrips);
        std::printf(", ratio %.2f\n", Median(program->roundTrips) / Median(bare->roundTrips));
        PrintSpread("         program's reaction to a reply:", program->reactions);
        std::printf("\n");
        if (window)
            std::printf("         read-back bar in sight after %zu of %zu progress reports\n",
                        program->barInSight, program->reports);
        if (!delays.empty()) {
            const size_t onTime = size_t(std::count_if(
                delays.begin(), delays.end(), [](double d) { return d >= 0.25 && d <= 0.30; }));
            // Each lost reply costs at least the quarter second the link waits for it.
            const double floor = bare->seconds + 0.25 * double(delays.size());
            std::printf("         resent %.0f to %.0f ms after the write, %zu of %zu within "
                        "250-300 ms; bare loop + 250 ms a resend %.1f ms, ratio %.3f\n",
                        *std::min_element(delays.begin(), delays.end()) * 1e3,
                        *std::max_element(delays.begin(), delays.end()) * 1e3, onTime,
                        delays.size(), floor * 1e3, program->seconds / floor);
        }
        std::fflush(stdout);
        programTimes.push_back(program->seconds);
        bareTimes.push_back(bare->seconds);
        ratios.push_back(program->seconds / bare->seconds);
        programTrips.insert(programTrips.end(), program->roundTrips.begin(),
                            program->roundTrips.end());
        bareTrips.insert(bareTrips.end(), bare->roundTrips.begin(), bare->roundTrips.end());
        reactions.insert(reactions.end(), program->reactions.begin(), program->reactions.end());
        tripRatios.push_back(Median(program->roundTrips) / Median(bare->roundTrips));
        programTripMedians.push_back(Median(program->roundTrips));
        bareTripMedians.push_back(Median(bare->roundTrips));
    }
    // The machine may be busy: the fastest run of each kind shows best what it costs.
    const double bestProgram = *std::min_element(programTimes.begin(), programTimes.end());
    const double bestBare = *std::min_element(bareTimes.begin(), bareTimes.end());
    std::printf("median: program %.1f ms, bare loop %.1f ms, ratio %.3f\n",
                Median(programTimes) * 1e3, Median(bareTimes) * 1e3, Median(ratios));
    std::printf("best:   program %.1f ms, bare loop %.1f ms, ratio %.3f (target <= 1.10)\n",
                bestProgram * 1e3, bestBare * 1e3, bestProgram / bestBare);
    std::printf("round trip, all %zu runs:", programTimes.size());
    PrintSpread(" program", programTrips);
    PrintSpread(", bare loop", bareTrips);
    std::printf(", ratio of medians %.2f; median of the runs' ratios %.2f%s\n",
                Median(programTrips) / Median(bareTrips), Median(tripRatios),
                window ? " (target <= 2)" : "");
    PrintSpread("program's reaction to a reply:", reactions);
    std::printf("\n");
    // As above: the quietest run of each kind, by its median round trip.
    const double quietProgram =
        *std::min_element(programTripMedians.begin(), programTripMedians.end());
    const double quietBare = *std::min_element(bareTripMedians.begin(), bareTripMedians.end());
    std::printf("round trip, quietest run of each: program median %.1f us, bare loop median %.1f "
                "us, ratio %.2f%s\n",
                quietProgram * 1e6, quietBare * 1e6, quietProgram / quietBare,
                window ? " (target <= 2)" : "");
    return 0;
}
