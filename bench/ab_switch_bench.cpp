// SPDX-FileCopyrightText: 2026 The Harlowe Digital Preamp Manager developers
// SPDX-License-Identifier: GPL-3.0-or-later

// What an A/B switch between a library profile and the stored one costs against loading
// a whole profile, with the simulator answering each line after 1 ms and after 2 ms (a
// real preamp over USB answers in about that).
//
// Both run through the real link over a pseudo-terminal. The tried profile differs from
// the stored one in three fields (a level, a crossover and a filter). Switch: the trial's
// toggle, which sends only those. Load: Load Profile's steps on the same file (every
// value and "saveall"). Each is timed from the call until the preamp has answered a
// marker line queued behind it, so both carry that one round trip alike.
//
// Usage: ab_switch_bench [--runs N]
// The simulator is found through HPM_BIN_DIR or next to this program.
#include "BenchArgs.h"
#include "BenchWait.h"
#include "common/Helpers.h"
#include "common/NumberText.h"
#include "library/ProfileLibrary.h"
#include "library/ProfileTrial.h"
#include "link/QtSerialPortSeam.h"
#include "link/SerialLink.h"
#include "session/PreampSession.h"
#include "settings/ProfileSettings.h"
#include "sim/process/SimProcess.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QTemporaryDir>

#include <chrono>
#include <cstdio>
#include <set>

namespace {

using Clock = std::chrono::steady_clock;

struct Bench {
    hpm::PreampSession session;
    std::unique_ptr<hpm::SerialLink> link;
    hpm::ProfileSettings* reading = nullptr;
    std::set<std::string> echoed;
    int markers = 0;
    bool up = false;

    bool connect(const QString& device) {
        link = std::make_unique<hpm::SerialLink>(
            std::make_unique<hpm::QtSerialPortSeam>(QStringList{device}), &hpm::DayClock);
        link->setChallenge("hpm");
        link->setAnswer("HPM-v1");
        link->setMaxPorts(1);
        QObject::connect(link.get(), &hpm::SerialLink::established, [this] { up = true; });
        QObject::connect(link.get(), &hpm::SerialLink::lineReceived, [this](const std::string& l) {
            if (l.rfind("set tunescope ", 0) == 0) echoed.insert(l);
            if (reading) reading->received(l, true);
        });
        session.modelImage = 3;
        session.send = [this](const std::string& t) { link->transmit(t); };
        session.showMessage = [](const std::string&, const std::string& text) {
            std::fprintf(stderr, "message: %s\n", text.c_str());
        };
        session.replaceProfiles();
        link->setEnabled(true);
        return wait([this] { return up; });
    }

    template <typename F> bool wait(F done) { return hpm::bench::WaitFor(done, 120000); }

    // Runs f, then waits until the preamp has answered a marker queued behind what f sent.
    double timed(const std::function<void()>& f) {
        const std::string marker = "set tunescope " + hpm::IntText(++markers);
        const auto start = Clock::now();
        f();
        link->transmit(marker);
        if (!wait([&] { return echoed.count(marker) > 0; })) return -1;
        return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
    }

    std::string requests() const {
        std::string r;
        for (int i = 0; i < hpm::kLevelSlots; ++i)
            r += "get level " + hpm::IntText(i) + "l\nget level " + hpm::IntText(i) + "h\n";
        for (int g = 0; g <= 4; ++g)
            for (int p = 0; p < (g == 4 ? 4 : 5); ++p)
                for (const char* v : {"t", "f", "q", "d"})
                    r += "get filter " + hpm::IntText(g) + "," + hpm::IntText(p) + v + "\n";
        for (int i = 0; i < 3; ++i)
            r += "get svfilt " + hpm::IntText(i) + "f\nget svfilt " + hpm::IntText(i) + "q\n";
        return r;
    }
};

} // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    const int runs = hpm::bench::IntOption(app.arguments(), "--runs", 9);
    std::printf("A/B switch (3 differing fields) against a whole profile load, %d runs each\n",
                runs);
    std::printf("latency  switch ms  load ms  load/switch\n");
    for (const char* latency : {"1", "2"}) {
        hpm::SimProcess sim;
        if (!sim.start({"--model", "3", "--latency-ms", latency})) {
            std::fprintf(stderr, "cannot start the simulator: %s\n", qPrintable(sim.errorText()));
            return 1;
        }
        Bench b;
        if (!b.connect(sim.path())) return 1;
        b.link->transmit("set profile 1");
        b.reading = b.session.profiles[1].get();
        b.timed([&] { b.link->transmit(b.requests()); });
        b.reading = nullptr;
        const hpm::PreampSettings stored = b.session.profiles[1]->settings();

        hpm::PreampSettings club = stored;
        club.levels[4].low -= 5;
        club.svFilters[1].freq += 40;
        club.faceFilt[4] = {4, 2400, 1.5, -3};
        QTemporaryDir dir;
        hpm::ProfileLibrary lib(dir.filePath("library"));
        const hpm::LibraryEntry entry = lib.add("Club", club, {});

        std::vector<double> switches, loads;
        for (int r = 0; r < runs; ++r) {
            hpm::ProfileTrial trial(b.session, entry.name, entry.bytes);
            trial.start();
            b.timed([] {});
            switches.push_back(b.timed([&] { trial.toggle(); })); // to the stored profile
            switches.push_back(b.timed([&] { trial.toggle(); })); // and to the tried one
            trial.back();
            b.timed([] {});
            loads.push_back(b.timed([&] { b.session.profiles[1]->load(entry.profilePath); }));
            // Back to the stored values for the next round.
            b.session.profiles[1]->replaceSettings(stored);
            b.timed([&] { b.link->transmit(b.session.profiles[1]->allSettingsText()); });
        }
        const double s = hpm::bench::Median(switches);
        const double l = hpm::bench::Median(loads);
        std::printf("%4s ms  %9.2f  %7.2f  %11.1f\n", latency, s, l, l / s);
        b.link->setEnabled(false);
        sim.stop();
    }
    return 0;
}
