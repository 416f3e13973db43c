// SPDX-FileCopyrightText: 2026 The Harlowe Digital Preamp Manager developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Searching a library of many profiles in its window, and following its folder.
//
// A folder of N profiles (5,000 by default), each with its notes file, as the command line
// or a file manager leaves them. Measured in one run:
//   read   one full read of the folder (every profile and notes file): the baseline;
//   open   the window opening on the folder;
//   key    one character typed into the search (median of the keys of "Profile 01"),
//          and the whole word until the list has settled;
//   reread the same word with the folder read again on every key, as the window once did;
//   follow one profile added beside the others until the open window lists it.
// Each is also given as a ratio to "read".
//
// Usage: library_search_bench [--entries N] [--runs N]
#include "BenchArgs.h"
#include "BenchWait.h"
#include "app/LibraryWindow.h"
#include "library/ProfileLibrary.h"
#include "session/PreampSession.h"
#include "settings/ProfileFile.h"

#include <QApplication>
#include <QDeadlineTimer>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLineEdit>
#include <QTemporaryDir>

#include <cstdio>
#include <vector>

namespace {

using hpm::bench::IntOption;
using hpm::bench::Median;

double Ms(const QElapsedTimer& t) {
    return double(t.nsecsElapsed()) / 1e6;
}

bool Write(const QString& path, const QByteArray& bytes) {
    QFile f(path);
    return f.open(QIODevice::WriteOnly) && f.write(bytes) == bytes.size();
}

} // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    const QStringList args = app.arguments();
    const int entries = IntOption(args, "--entries", 5000);
    const int runs = IntOption(args, "--runs", 3);
    QTemporaryDir dir;
    const QString folder = dir.filePath(QStringLiteral("library"));
    QDir().mkpath(folder);
    hpm::PreampSettings rec;
    rec.model = 2;
    for (int i = 0; i < entries; ++i) {
        rec.levels[4].low = -double(i % 400) / 10;
        const QString stem = QStringLiteral("Profile %1").arg(i, 5, 10, QLatin1Char('0'));
        const std::string bytes = hpm::SignedProfileBytes(rec, false);
        QJsonObject meta{{QStringLiteral("name"), stem},
                         {QStringLiteral("guitar"), QStringLiteral("Guitar %1").arg(i % 37)},
                         {QStringLiteral("notes"), QStringLiteral("stage %1 hall").arg(i % 11)}};
        if (!Write(folder + QLatin1Char('/') + stem + QStringLiteral(".pmprf"),
                   QByteArray(bytes.data(), qsizetype(bytes.size()))) ||
            !Write(folder + QLatin1Char('/') + stem + QStringLiteral(".json"),
                   QJsonDocument(meta).toJson()))
            return 1;
    }
    hpm::PreampSession session;
    std::vector<double> read, open, key, settle, reread, follow;
    for (int run = 0; run < runs; ++run) {
        QElapsedTimer t;
        t.start();
        const auto all = hpm::ProfileLibrary(folder).entries();
        read.push_back(Ms(t));
        if (int(all.size()) != entries + run) return 2;

        t.restart();
        hpm::LibraryWindow window(session, folder);
        window.show();
        QCoreApplication::processEvents();
        open.push_back(Ms(t));
        auto* search = window.findChild<QLineEdit*>(QStringLiteral("txtSearch"));
        const QString typed = QStringLiteral("Profile 01");
        std::vector<double> keys;
        t.restart();
        for (int i = 0; i < typed.size(); ++i) {
            QElapsedTimer k;
            k.start();
            search->setText(typed.left(i + 1));
            QCoreApplication::processEvents();
            keys.push_back(Ms(k));
        }
        settle.push_back(Ms(t));
        key.push_back(Median(keys));

        // The window's way before: every key read the whole folder again.
        search->clear();
        t.restart();
        for (int i = 0; i < typed.size(); ++i) {
            (void)hpm::ProfileLibrary(folder).entries();
            search->setText(typed.left(i + 1));
            QCoreApplication::processEvents();
        }
        reread.push_back(Ms(t));

        // One more profile from outside; the window's watch picks it up.
        const std::string bytes = hpm::SignedProfileBytes(rec, false);
        const size_t before = window.entries().size();
        t.restart();
        Write(folder + QStringLiteral("/Added %1.pmprf").arg(run),
              QByteArray(bytes.data(), qsizetype(bytes.size())));
        hpm::bench::WaitFor([&] { return window.entries().size() != before; }, 10000);
        follow.push_back(Ms(t));
    }
    const double base = Median(read);
    std::printf("library of %d profiles, %d runs (medians)\n", entries, runs);
    std::printf("read    %9.1f ms  1.00 (baseline)\n", base);
    std::printf("open    %9.1f ms  %.2f\n", Median(open), Median(open) / base);
    std::printf("key     %9.1f ms  %.3f  (one character typed)\n", Median(key), Median(key) / base);
    std::printf("word    %9.1f ms  %.2f  (10 characters, settled)\n", Median(settle),
                Median(settle) / base);
    std::printf("reread  %9.1f ms  %.2f  (10 characters, the folder read on every key)\n",
                Median(reread), Median(reread) / base);
    std::printf("follow  %9.1f ms  %.2f  (a profile added until it is listed; includes the "
                "window's 150 ms wait for quiet)\n",
                Median(follow), Median(follow) / base);
    return 0;
}
