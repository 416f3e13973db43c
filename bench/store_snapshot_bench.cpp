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
// the preamp has answered a question queued behind the store. The read-back of one
// profile is timed too: what a store would cost on top when no verified read-back is
// at hand. The order of the two kinds alternates from round to round.
//
// Usage: store_snapshot_bench [--runs N]
// The simulator is found through HPM_BIN_DIR or next to this program.
#include "BenchArgs.h"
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

#include <chrono>
#include <cstdio>
#include <memory>

namespace {

using Clock = std::chrono::steady_clock;

template <typename F> bool Wait(F done) {
    QDeadlineTimer deadline(120000);
    while (!done() && !deadline.hasExpired())
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 50);
    return done();
}

struct Bench {
    std::unique_ptr<hpm::PreampConnection> connection;
    bool readBack = false;
    int answers = 0; // "set options" replies: the question queued behind a store

    bool connect(const QString& device) {
        connection =
            std::make_unique<hpm::PreampConnection>(std::make_unique<hpm::QtSerialPortSeam>(
                QStringList{device}, [] { return std::vector<hpm::FoundSerialPort>(); }));
        connection->link().setMaxPorts(1);
        QObject::connect(connection.get(), &hpm::PreampConnection::readBackFinished,
                         [this] { readBack = true; });
        QObject::connect(connection.get(), &hpm::PreampConnection::lineReceived,
                         [this](const std::string& l) {
                             if (l.rfind("set options ", 0) == 0) ++answers;
                         });
        connection->setEnabled(true);
        return Wait([this] { return readBack; });
    }
    hpm::PreampSession& session() { return connection->session(); }

    double timed(const std::function<void()>& f) {
        const int before = answers;
        const auto start = Clock::now();
        f();
        session().transmit("get options");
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
    std::printf("latency  store ms  with snapshot ms  extra  one profile's read-back ms\n");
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
        QObject::connect(b.connection.get(), &hpm::PreampConnection::readBackFinished, &guard,
                         &hpm::StoreGuard::profilesReadBack);
        guard.profilesReadBack();
        const auto beforeStore = b.session().beforeStore;

        std::vector<double> alone, kept, reads;
        int next = 0;
        auto store = [&](bool withSnapshot) {
            b.session().beforeStore = withSnapshot ? beforeStore : nullptr;
            const QString file = files[next++ % 2];
            return b.timed([&] { b.session().profiles[1]->load(file); });
        };
        for (int r = 0; r < runs; ++r) {
            const bool first = r % 2 == 0;
            (first ? kept : alone).push_back(store(first));
            (first ? alone : kept).push_back(store(!first));
            reads.push_back(b.readUserProfile());
        }
        b.session().beforeStore = beforeStore;
        const double a = hpm::bench::Median(alone);
        const double k = hpm::bench::Median(kept);
        std::printf("%4s ms  %8.2f  %16.2f  %+5.1f %%  %26.2f\n", latency, a, k,
                    100.0 * (k - a) / a, hpm::bench::Median(reads));
        b.connection->setEnabled(false);
        sim.stop();
    }
    return 0;
}
