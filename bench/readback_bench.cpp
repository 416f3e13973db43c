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
// Usage: readback_bench [--runs N] [--model 2|3] [--options N] [--latency-ms N]
//                       [--drop-every N]
// The simulator is found through HPM_BIN_DIR or next to this program.
#include "BarePty.h"
#include "BenchArgs.h"
#include "Helpers.h"
#include "PreampConnection.h"
#include "PreampSession.h"
#include "QtSerialPortSeam.h"
#include "ReadBack.h"
#include "RtComm.h"
#include "SerialPortSeam.h"
#include "SimProcess.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QEventLoop>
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
    std::string readAll() override { return inner_->readAll(); }

    Clock::time_point start;
    std::vector<std::string> written;
    std::vector<Clock::time_point> writtenAt;
    bool stopped = false;
    size_t afterPlate = 0; // lines written after the read-back, before the first poll
    bool pollSeen = false;
    std::function<void()> onPoll;

private:
    std::unique_ptr<hpm::SerialPortSeam> inner_;
    bool recording_ = false;
};

struct ProgramResult {
    double seconds = 0;
    std::vector<std::string> lines;   // written from "id" to the end of the read-back
    std::vector<double> resendDelays; // seconds from a write to its resend
    size_t afterPlate = 0;
};

std::optional<ProgramResult> runProgram(const QString& device) {
    // The connection alone: the window is not what is measured.
    auto seam = std::make_unique<RecordingSeam>(
        std::make_unique<hpm::QtSerialPortSeam>(QStringList{device}));
    RecordingSeam* rec = seam.get();
    hpm::PreampConnection connection(std::move(seam));
    connection.link().setMaxPorts(1);

    QEventLoop loop;
    std::optional<Clock::time_point> end;
    QObject::connect(&connection, &hpm::PreampConnection::readbackFinished, [&] {
        end = Clock::now();
        rec->stopped = true;
    });
    rec->onPoll = [&loop] { loop.quit(); };
    QTimer::singleShot(600000, &loop, &QEventLoop::quit);
    connection.setEnabled(true);
    loop.exec();
    connection.setEnabled(false);
    if (!end) return std::nullopt;
    if (!rec->pollSeen) return std::nullopt;
    ProgramResult result{std::chrono::duration<double>(*end - rec->start).count(),
                         rec->written,
                         {},
                         rec->afterPlate};
    // A line written twice in a row is the link's resend after a time-out.
    for (size_t i = 1; i < rec->written.size(); ++i)
        if (rec->written[i] == rec->written[i - 1])
            result.resendDelays.push_back(
                std::chrono::duration<double>(rec->writtenAt[i] - rec->writtenAt[i - 1]).count());
    return result;
}

// After the handshake, the same lines as the program, each after the reply to the one
// before.
std::optional<double> runBare(const QString& device, const std::vector<std::string>& lines) {
    hpm::bench::BarePty pty(device.toStdString());
    if (!pty.ok()) return std::nullopt;
    return pty.roundTrips(lines);
}

} // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments();
    const int runs = IntOption(args, "--runs", 7);
    const QString model = Option(args, "--model", "3");
    const QString options = Option(args, "--options", "0");
    const QString latency = Option(args, "--latency-ms", "1");
    const QString dropEvery = Option(args, "--drop-every", "");
    const QStringList bareArgs{"--model", model, "--options", options, "--latency-ms", latency};
    QStringList simArgs = bareArgs;
    if (!dropEvery.isEmpty()) simArgs << "--drop-every" << dropEvery;
    const size_t listSize = hpm::ReadBackCommands(uint8_t(options.toInt())).size();
    const size_t fewest = 6 + 2 * listSize;
    std::printf("read-back: model %s, options %s, simulator latency %s ms, %s, %d runs\n"
                "fewest round trips from \"id\" to the plate: %zu\n",
                qPrintable(model), qPrintable(options), qPrintable(latency),
                dropEvery.isEmpty() ? "no reply lost"
                                    : qPrintable("no reply to every " + dropEvery + "th line"),
                runs, fewest);

    std::vector<double> programTimes, bareTimes, ratios;
    for (int r = 0; r < runs; ++r) {
        hpm::SimProcess sim;
        if (!sim.start(simArgs)) {
            std::fprintf(stderr, "cannot start the simulator: %s\n", qPrintable(sim.errorText()));
            return 1;
        }
        const auto program = runProgram(sim.path());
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
                    double(program->lines.size()) / program->seconds, *bare * 1e3,
                    program->seconds / *bare, program->afterPlate);
        if (!delays.empty()) {
            const size_t onTime = size_t(std::count_if(
                delays.begin(), delays.end(), [](double d) { return d >= 0.25 && d <= 0.30; }));
            // Each lost reply costs at least the quarter second the link waits for it.
            const double floor = *bare + 0.25 * double(delays.size());
            std::printf("         resent %.0f to %.0f ms after the write, %zu of %zu within "
                        "250-300 ms; bare loop + 250 ms a resend %.1f ms, ratio %.3f\n",
                        *std::min_element(delays.begin(), delays.end()) * 1e3,
                        *std::max_element(delays.begin(), delays.end()) * 1e3, onTime,
                        delays.size(), floor * 1e3, program->seconds / floor);
        }
        std::fflush(stdout);
        programTimes.push_back(program->seconds);
        bareTimes.push_back(*bare);
        ratios.push_back(program->seconds / *bare);
    }
    // The machine may be busy: the fastest run of each kind shows best what it costs.
    const double bestProgram = *std::min_element(programTimes.begin(), programTimes.end());
    const double bestBare = *std::min_element(bareTimes.begin(), bareTimes.end());
    std::printf("median: program %.1f ms, bare loop %.1f ms, ratio %.3f\n",
                Median(programTimes) * 1e3, Median(bareTimes) * 1e3, Median(ratios));
    std::printf("best:   program %.1f ms, bare loop %.1f ms, ratio %.3f (target <= 1.10)\n",
                bestProgram * 1e3, bestBare * 1e3, bestProgram / bestBare);
    return 0;
}
