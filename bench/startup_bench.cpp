// SPDX-FileCopyrightText: 2026 The Harlowe Digital Preamp Manager developers
// SPDX-License-Identifier: GPL-3.0-or-later

// How long the main window takes from exec to showing, against a bare Qt window of the
// same size in the same run. Each round starts one program, takes the time at which the X
// server maps its first top-level window (without a window manager every top-level is a
// child of the root window, and its MapNotify is told to anyone who listens there), and
// ends the program. The two kinds take turns, so that a busy machine weighs on both.
//
// Run it on a display of its own, for example:
//   xvfb-run -a -s '-screen 0 1366x768x24' build-bench/bench/startup_bench --runs 15
// Options: --runs N (default 11), --demo (start the window with its simulated preamp).
#include "BenchArgs.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QProcess>
#include <QStringList>
#include <QTemporaryDir>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <poll.h>
#include <xcb/xcb.h>

namespace {

// Milliseconds from starting the program to the mapping of its first window, or -1.
double TimeToMap(xcb_connection_t* x, const QString& program, const QStringList& arguments,
                 const QProcessEnvironment& env) {
    // Nothing left over from the round before.
    while (xcb_generic_event_t* e = xcb_poll_for_event(x))
        std::free(e);
    QProcess p;
    p.setProcessEnvironment(env);
    p.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    QElapsedTimer clock;
    clock.start();
    p.start(program, arguments);
    double ms = -1;
    const int fd = xcb_get_file_descriptor(x);
    while (ms < 0 && clock.elapsed() < 20000) {
        pollfd pfd{fd, POLLIN, 0};
        ::poll(&pfd, 1, 50);
        while (xcb_generic_event_t* e = xcb_poll_for_event(x)) {
            if ((e->response_type & 0x7f) == XCB_MAP_NOTIFY && ms < 0)
                ms = double(clock.nsecsElapsed()) / 1e6;
            std::free(e);
        }
        if (p.state() == QProcess::NotRunning) break;
    }
    p.terminate();
    if (!p.waitForFinished(5000)) {
        p.kill();
        p.waitForFinished(5000);
    }
    return ms;
}

} // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    const QStringList args = QCoreApplication::arguments();
    const int runs = hpm::bench::IntOption(args, "--runs", 11);
    const bool demo = args.contains(QStringLiteral("--demo"));

    xcb_connection_t* x = xcb_connect(nullptr, nullptr);
    if (xcb_connection_has_error(x)) {
        std::fprintf(stderr, "startup_bench: no X display (run it under xvfb-run)\n");
        return 1;
    }
    xcb_screen_t* screen = xcb_setup_roots_iterator(xcb_get_setup(x)).data;
    const uint32_t mask = XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY;
    xcb_change_window_attributes(x, screen->root, XCB_CW_EVENT_MASK, &mask);
    xcb_flush(x);

    // A home of its own: no settings, library or single-instance lock of the person's.
    QTemporaryDir home;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    for (const char* name : {"HOME", "XDG_CONFIG_HOME", "XDG_DATA_HOME", "XDG_RUNTIME_DIR",
                             "XDG_CACHE_HOME"})
        env.insert(QString::fromLatin1(name), home.path());
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));

    const QString dir = QCoreApplication::applicationDirPath();
    const QString window = dir + QStringLiteral("/harlowe-preamp-manager");
    const QStringList windowArgs = demo ? QStringList{QStringLiteral("--demo")} : QStringList{};
    std::vector<double> bare, program, ratios;
    // One round of each first, not counted: the disk cache and the font cache warm up.
    TimeToMap(x, dir + QStringLiteral("/bare_window"), {}, env);
    TimeToMap(x, window, windowArgs, env);
    for (int i = 0; i < runs; ++i) {
        const double b = TimeToMap(x, dir + QStringLiteral("/bare_window"), {}, env);
        const double w = TimeToMap(x, window, windowArgs, env);
        if (b <= 0 || w <= 0) {
            std::fprintf(stderr, "startup_bench: a window did not show (bare %.1f, program %.1f)\n",
                         b, w);
            return 1;
        }
        bare.push_back(b);
        program.push_back(w);
        ratios.push_back(w / b);
    }
    std::printf("runs: %d%s\n", runs, demo ? " (--demo)" : "");
    std::printf("bare Qt window, exec to map: median %.1f ms (%.1f to %.1f)\n",
                hpm::bench::Median(bare), hpm::bench::Percentile(bare, 0),
                hpm::bench::Percentile(bare, 1));
    std::printf("main window,    exec to map: median %.1f ms (%.1f to %.1f)\n",
                hpm::bench::Median(program), hpm::bench::Percentile(program, 0),
                hpm::bench::Percentile(program, 1));
    std::printf("ratio (median of the rounds' ratios): %.2f\n", hpm::bench::Median(ratios));
    xcb_disconnect(x);
    return 0;
}
