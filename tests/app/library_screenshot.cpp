// SPDX-FileCopyrightText: 2026 The Harlowe Digital Preamp Manager developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Renders the README's pictures of the profile library: the window with a selection, a
// comparison with the curves overlaid, the trying bar and the history. The profiles hold the
// simulator's values with a few changes. Usage: library_screenshot OUTDIR (run it with
// QT_SCALE_FACTOR and a style or palette of your choice; --dark picks a dark palette).
#include "../support/DarkPalette.h"
#include "../support/Screenshot.h"
#include "app/LibraryWindow.h"
#include "common/process/Translations.h"
#include "library/StoreHistory.h"
#include "session/PreampSession.h"
#include "settings/ProfileSettings.h"
#include "sim/SimStore.h"
#include "sim_record.h"

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QPalette>
#include <QScreen>
#include <QStyleFactory>
#include <QTemporaryDir>
#include <QTreeWidget>
#include <QTest>
#include <cstdio>

namespace {

bool save(QWidget& w, const QString& file) {
    QTest::qWait(200);
    return hpm::test::SaveScreenshot(w, file);
}

} // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    // In the language of LANGUAGE (or the locale), as the program itself starts.
    hpm::InstallTranslations(hpm::ChosenLanguage({}));
    if (argc < 2) {
        std::fputs("usage: library_screenshot OUTDIR [--dark]\n", stderr);
        return 2;
    }
    QApplication::setStyle(QStyleFactory::create(QStringLiteral("Fusion")));
    if (app.arguments().contains(QStringLiteral("--dark")))
        QApplication::setPalette(hpm::test::DarkPalette());
    const QDir out(QString::fromLocal8Bit(argv[1]));
    QTemporaryDir dir;
    qputenv("XDG_DATA_HOME", QFile::encodeName(dir.filePath(QStringLiteral("data"))));

    hpm::PreampSession session;
    session.modelImage = 2;
    session.activeProfile = 1;
    session.send = [](const std::string&) {};
    session.replaceProfiles();
    const hpm::PreampSettings stored = hpm::test::recordFromStore(hpm::seedStore(1), 2);
    session.profiles[1]->replaceSettings(stored);
    session.profiles[0]->replaceSettings(hpm::test::recordFromStore(hpm::seedStore(0), 2));

    hpm::ProfileLibrary lib(dir.filePath(QStringLiteral("library")));
    hpm::PreampSettings club = stored;
    club.levels[4].low = -52.5;
    club.levels[5].high = -6;
    club.svFilters[1].freq = 260;
    club.faceFilt[4] = {4, 2400, 1.5, -4};
    club.bridgeFilt[4] = {6, 5200, 0.7, 5};
    lib.add(QStringLiteral("Club, cedar top"), club,
            {QStringLiteral("Small rooms; less boom"), QStringLiteral("Cedar dreadnought")});
    hpm::PreampSettings festival = stored;
    festival.levels[4].high = -3;
    festival.brfaFilt[0] = {1, 120, 0.7, 0};
    lib.add(QStringLiteral("Festival stage"), festival, {{}, QStringLiteral("Jumbo, spruce")});
    lib.add(QStringLiteral("Home studio"), stored, {{}, QStringLiteral("Parlour")});
    lib.add(QStringLiteral("Three-way (borrowed)"),
            hpm::test::recordFromStore(hpm::seedStore(1), 3), {});

    hpm::LibraryWindow w(session, lib.folder());
    w.setConnected(true);
    const QSize screen = w.screen()->availableGeometry().size();
    w.resize(std::min(1000, screen.width() - 40), std::min(640, screen.height() - 60));
    w.show();
    (void)QTest::qWaitForWindowExposed(&w);
    const QString suffix =
        app.arguments().contains(QStringLiteral("--dark")) ? QStringLiteral("-dark") : QString();
    int failures = 0;
    w.selectEntry(QStringLiteral("Club, cedar top"));
    failures += !save(w, out.filePath(QStringLiteral("library-selection%1.png").arg(suffix)));

    auto* with = w.findChild<QComboBox*>(QStringLiteral("cmbCompareWith"));
    with->setCurrentIndex(with->findText(QStringLiteral("The preamp's user profile")));
    w.compareSelected();
    failures += !save(w, out.filePath(QStringLiteral("library-compare%1.png").arg(suffix)));

    w.selectEntry(QStringLiteral("Club, cedar top"));
    w.trySelected();
    failures += !save(w, out.filePath(QStringLiteral("library-trying%1.png").arg(suffix)));
    w.backFromTrial();

    // The history of a few evenings: what each store replaced, by day.
    hpm::StoreHistory history(lib.folder());
    const QDateTime now = QDateTime::currentDateTimeUtc();
    using Kind = hpm::StoreCause::Kind;
    struct Taken {
        int minutesAgo;
        int profile;
        Kind kind;
        const char* detail;
        const hpm::PreampSettings& held;
    };
    const Taken taken[] = {
        {3 * 24 * 60 + 75, 1, Kind::Load, "club.pmprf", stored},
        {3 * 24 * 60 + 40, 0, Kind::LoadFactory, "factory-2026.pmprf",
         session.profiles[0]->settings()},
        {24 * 60 + 30, 1, Kind::Restore, "club.pmprf", club},
        {24 * 60 + 12, 1, Kind::Keep, "Festival stage", stored},
        {50, 1, Kind::Apply, "Tone Controls", festival},
        {9, 1, Kind::Apply, "Volume Level", club},
        {2, 1, Kind::PutBack, "", stored},
    };
    for (const Taken& t : taken) {
        hpm::PreampSettings held = t.held;
        held.levels[6].low -= t.minutesAgo % 7; // each differs from the one before
        history.record(hpm::SignedProfileBytes(held, t.profile == 0), 2, t.profile,
                       {t.kind, t.kind == Kind::PutBack
                                    ? hpm::SnapshotTimeText(now.addSecs(-50 * 60))
                                    : QString::fromUtf8(t.detail)},
                       now.addSecs(-60 * t.minutesAgo));
    }
    w.reload();
    w.setPutBack([](const hpm::Snapshot&) { return false; }); // as the main window offers it
    w.showHistory();
    w.selectSnapshot(1);
    failures += !save(w, out.filePath(QStringLiteral("library-history%1.png").arg(suffix)));
    // A day's own row: the right side says how many stores that day holds.
    auto* days = w.findChild<QTreeWidget*>(QStringLiteral("lstHistory"));
    days->setCurrentItem(days->topLevelItem(1));
    failures += !save(w, out.filePath(QStringLiteral("library-history-day%1.png").arg(suffix)));
    return failures;
}
