// SPDX-FileCopyrightText: 2026 The Harlowe Digital Preamp Manager developers
// SPDX-License-Identifier: GPL-3.0-or-later

// What scanning for a preamp costs while none is plugged in: the real link (SerialLink over
// QSerialPort, its 33 ms timer) steps through port numbers 1 to 31 for a while, and the
// process's CPU time is compared with the time that passed.
//
// watched: the port list is read at start and again only when a device comes or goes
//          (udev's monitor, or inotify on /dev where no udev daemon runs);
// polled:  the earlier way, for comparison: the list is asked of the system during the
//          scan, at the start of every round and for every number it may hold.
//
// Usage: port_scan_bench [--seconds N] [--mode both|watched|polled]   (N default 60)
// Both modes run one after the other in the same process; the figure to compare is the
// CPU share of each and their ratio.
#include "common/Helpers.h"
#include "link/PortWatcher.h"
#include "link/QtSerialPortSeam.h"
#include "link/SerialLink.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QTimer>

#include <cstdio>
#include <cstring>
#include <memory>
#include <string>
#include <sys/resource.h>

namespace {

double cpuSeconds() {
    rusage u{};
    getrusage(RUSAGE_SELF, &u);
    const auto secs = [](const timeval& t) { return t.tv_sec + t.tv_usec / 1e6; };
    return secs(u.ru_utime) + secs(u.ru_stime);
}

struct Result {
    double cpuShare = 0; // percent of one core
    long ticks = 0;
    long listReads = 0;
    QString watcher;
};

Result scan(bool watched, int seconds) {
    long listReads = 0;
    auto finder = [&listReads] {
        ++listReads;
        return hpm::QtSerialPortSeam::systemPorts();
    };
    std::unique_ptr<hpm::QtSerialPortSeam> seam =
        watched ? std::make_unique<hpm::QtSerialPortSeam>(QStringList{}, finder,
                                                          hpm::SystemPortWatcher())
                : std::make_unique<hpm::QtSerialPortSeam>(QStringList{}, finder);
    Result r;
    r.watcher = seam->watcher() ? seam->watcher()->kind() : QStringLiteral("none");
    hpm::SerialLink link(std::move(seam), &hpm::DayClock);
    link.setChallenge("hpm");
    link.setAnswer("HPM-v1");
    QObject::connect(&link, &hpm::SerialLink::status, [&r](const QString&) { ++r.ticks; });

    QEventLoop loop;
    QTimer::singleShot(seconds * 1000, &loop, &QEventLoop::quit);
    QElapsedTimer wall;
    const double cpu0 = cpuSeconds();
    wall.start();
    link.setEnabled(true);
    loop.exec();
    link.setEnabled(false);
    const double cpu = cpuSeconds() - cpu0;
    r.cpuShare = 100.0 * cpu / (wall.nsecsElapsed() / 1e9);
    r.listReads = listReads;
    return r;
}

void print(const char* mode, const Result& r, int seconds) {
    std::printf("%-8s CPU %6.3f %% of a core   %ld scan steps (%.1f/s)   port list read %ld "
                "times   (watcher: %s)\n",
                mode, r.cpuShare, r.ticks, double(r.ticks) / seconds, r.listReads,
                qPrintable(r.watcher));
    std::fflush(stdout);
}

} // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    int seconds = 60;
    std::string mode = "both";
    for (int i = 1; i < argc; ++i) {
        if (!std::strcmp(argv[i], "--seconds") && i + 1 < argc)
            seconds = std::max(1, std::atoi(argv[++i]));
        else if (!std::strcmp(argv[i], "--mode") && i + 1 < argc)
            mode = argv[++i];
        else {
            std::fputs("usage: port_scan_bench [--seconds N] [--mode both|watched|polled]\n",
                       stderr);
            return 2;
        }
    }
    std::printf("scanning with no preamp for %d s per mode\n", seconds);
    Result watched, polled;
    if (mode == "both" || mode == "polled") print("polled", polled = scan(false, seconds), seconds);
    if (mode == "both" || mode == "watched")
        print("watched", watched = scan(true, seconds), seconds);
    if (mode == "both" && watched.cpuShare > 0)
        std::printf("polled / watched CPU: %.1f\n", polled.cpuShare / watched.cpuShare);
    return 0;
}
