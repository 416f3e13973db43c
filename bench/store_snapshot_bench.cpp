// SPDX-FileCopyrightText: 2026 The Harlowe Digital Preamp Manager developers
// SPDX-License-Identifier: GPL-3.0-or-later

// What keeping the preamp's profile in the history adds to a store, with the simulator
// answering each line at once (0 ms) and after 1 ms (about USB pace).
//
// One connection through the real link and routing over a pseudo-terminal, read back as
// the window does on connecting. Each round loads a profile file (every value and
// "saveall") twice, alternating two files so that every snapshot differs from the one
// before and is really written: once with no store guard on the session (the store
// alone), once with the guard, which writes the snapshot of what the last verified store
// left and notes the store before anything is sent. Each is timed from the call until
// the preamp has answered a question queued behind the store. A third kind stores after
// the guard has forgotten what the preamp holds, as after a read-back that was not whole:
// the guard reads the user profile back first, as the window's does. The read-back of one
// profile is timed alone too, for what that third kind should cost on top. The order of
// the kinds alternates from round to round.
//
// Usage: store_snapshot_bench [--runs N]
// The simulator is found through HPM_BIN_DIR or next to this program.
#include "BenchArgs.h"
#include "BenchWait.h"
#include "library/ProfileLibrary.h"
#include "library/StoreGuard.h"
#include "link/QtSerialPortSeam.h"
#include "link/SerialLink.h"
#include "session/PreampConnection.h"
#include "settings/ProfileSettings.h"
#include "sim/process/SimProcess.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QLoggingCategory>
#include <QTemporaryDir>
#include <QTimer>

#include <chrono>
#include <cstdio>
#include <memory>

namespace {

using Clock = std::chrono::steady_clock;

template <typename F> bool Wait(F done) {
    return hpm::bench::WaitFor(done, 120000);
}

struct Bench {
    std::unique_ptr<hpm::PreampConnection> connection;
    bool readBack = false;
    // "set profile" replies: the question queued behind a store ("get profile": the
    // routing only notes the answer, where "get options" would start a read-back).
    int answers = 0;

    bool connect(const QString& device) {
        connection =
            std::make_unique<hpm::PreampConnection>(std::make_unique<hpm::QtSerialPortSeam>(
                QStringList{device}, [] { return std::vector<hpm::FoundSerialPort>(); }));
        connection->link().setMaxPorts(1);
        QObject::connect(&connection->router(), &hpm::MessageRouter::readBackFinished,
                         [this] { readBack = true; });
        QObject::connect(&connection->session().traffic, &hpm::LineTraffic::line,
                         [this](hpm::LineDirection direction, const std::string& l) {
                             if (direction == hpm::LineDirection::Received &&
                                 l.rfind("set profile ", 0) == 0)
                                 ++answers;
                         });
        connection->setEnabled(true);
        return Wait([this] { return readBack; });
    }
    hpm::PreampSession& session() { return connection->session(); }

    double timed(const std::function<void()>& f) {
        const auto start = Clock::now();
        f();
        // Counted from here: a read-back inside f has had its "set profile" answered.
        const int before = answers;
        session().transmit("get profile");
        if (!Wait([&] { return answers > before; })) return -1;
        return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
    }
    // The user profile read back once more, as a store without a verified one would need.
    double readUserProfile() {
        const auto start = Clock::now();
        readBack = false;
        session().readBackPending = true;
        session().transmit("get profile");
        if (!Wait([this] { return readBack; })) return -1;
        return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
    }
};

} // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    // The unguarded stores are what the guard's log would warn about; the bench knows.
    QLoggingCategory::setFilterRules(QStringLiteral("hpm.*=false"));
    const int runs = hpm::bench::IntOption(app.arguments(), "--runs", 15);
    std::printf("A store (Load Profile) with its snapshot against the store alone, %d runs each\n",
                runs);
    std::printf("latency  store ms  with snapshot ms  extra            unknown before ms  "
                "extra ms  one profile's read-back ms\n");
    for (const char* latency : {"0", "1"}) {
        hpm::SimProcess sim;
        if (!sim.start({"--model", "2", "--latency-ms", latency})) {
            std::fprintf(stderr, "cannot start the simulator: %s\n", qPrintable(sim.errorText()));
            return 1;
        }
        Bench b;
        if (!b.connect(sim.path())) return 1;
        QTemporaryDir dir;
        // Two files that differ from each other and from what the preamp holds.
        hpm::PreampSettings rec = b.session().profiles[1]->settings();
        QString files[2];
        for (int i = 0; i < 2; ++i) {
            rec.levels[4].low -= 1;
            files[i] = dir.filePath(QStringLiteral("club-%1.pmprf").arg(i));
            hpm::WriteFileAtomically(
                files[i], QByteArray::fromStdString(hpm::SignedProfileBytes(rec, false)));
        }
        hpm::StoreGuard guard(b.session(), dir.filePath("library"));
        QObject::connect(&b.connection->router(), &hpm::MessageRouter::readBackFinished, &guard,
                         &hpm::StoreGuard::profilesReadBack);
        guard.profilesReadBack();
        guard.setReadFirst(true);
        const auto beforeStore = b.session().beforeStore;

        std::vector<double> alone, kept, unknown, reads;
        int next = 0;
        enum class Kind { Alone, Kept, Unknown };
        auto store = [&](Kind kind) {
            b.session().beforeStore = kind == Kind::Alone ? nullptr : beforeStore;
            if (kind == Kind::Unknown) guard.forget(1);
            const QString file = files[next++ % 2];
            return b.timed([&] { b.session().profiles[1]->load(file); });
        };
        const Kind order[3] = {Kind::Alone, Kind::Kept, Kind::Unknown};
        for (int r = 0; r < runs; ++r) {
            for (int i = 0; i < 3; ++i) {
                const Kind kind = order[(r + i) % 3];
                (kind == Kind::Alone ? alone : kind == Kind::Kept ? kept : unknown)
                    .push_back(store(kind));
            }
            reads.push_back(b.readUserProfile());
        }
        b.session().beforeStore = beforeStore;
        const double a = hpm::bench::Median(alone);
        const double k = hpm::bench::Median(kept);
        const double u = hpm::bench::Median(unknown);
        std::printf("%4s ms  %8.2f  %16.2f  %+5.1f %% %+6.2f ms  %17.2f  %8.2f  %26.2f\n", latency,
                    a, k, 100.0 * (k - a) / a, k - a, u, u - a, hpm::bench::Median(reads));
        b.connection->setEnabled(false);
        sim.stop();
    }
    return 0;
}
