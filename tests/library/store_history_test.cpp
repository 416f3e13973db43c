// SPDX-FileCopyrightText: 2026 The Harlowe Digital Preamp Manager developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The history's rules and the store guard's bookkeeping, without a preamp: the guard hears
// the lines a link would write and receive through the session's traffic.
#include "RecordingSession.h"
#include "library/ProfileLibrary.h"
#include "library/StoreGuard.h"
#include "library/StoreHistory.h"
#include "profile_support.h"
#include "settings/ProfileFile.h"
#include "settings/ProfileSettings.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace hpm;

namespace {

std::string Bytes(int n) {
    PreampSettings rec = test::DistinctRecord(2);
    rec.levels[4].low -= n;
    return SignedProfileBytes(rec, false);
}

class History : public testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(dir.isValid()); }
    QString library() const { return dir.filePath("library"); }
    QTemporaryDir dir;
};

TEST_F(History, TheSameBytesAreKeptOnceAndEachProfileHasItsOwnLine) {
    StoreHistory h(library());
    const StoreCause load{StoreCause::Kind::Load, "club.pmprf"};
    const Snapshot a = h.record(Bytes(1), 2, 1, load);
    const Snapshot again = h.record(Bytes(1), 2, 1, {StoreCause::Kind::Apply, "Tone Controls"});
    EXPECT_EQ(again.profilePath, a.profilePath);
    // The factory profile holding the same values is another snapshot.
    const Snapshot factory = h.record(SignedProfileBytes(ParseProfile(Bytes(1)), true), 2, 0, load);
    EXPECT_NE(factory.profilePath, a.profilePath);
    h.record(Bytes(2), 2, 1, load);
    const std::vector<Snapshot> all = h.snapshots();
    ASSERT_EQ(all.size(), 3u);
    EXPECT_EQ(all[0].bytes.toStdString(), Bytes(2)); // newest first
    EXPECT_EQ(all[2].cause.kind, StoreCause::Kind::Load);
    EXPECT_EQ(all[2].cause.detail, QStringLiteral("club.pmprf"));
    EXPECT_EQ(all[1].profile, 0);
}

TEST_F(History, KeepsTheNewestTwoHundredOrNinetyDaysWhicheverKeepsMore) {
    StoreHistory h(library());
    const QDateTime now = QDateTime::currentDateTimeUtc();
    const StoreCause cause{StoreCause::Kind::Apply, "Volume Level"};
    // 150 from long ago, then 120 of the last days: the 200 newest stay, and every one of
    // the last 90 days, however many.
    for (int i = 0; i < 150; ++i)
        h.record(Bytes(i), 2, 1, cause, now.addDays(-400).addSecs(i));
    for (int i = 0; i < 120; ++i)
        h.record(Bytes(1000 + i), 2, 1, cause, now.addDays(-10).addSecs(i));
    EXPECT_EQ(h.snapshots().size(), 200u);
    for (int i = 0; i < 100; ++i)
        h.record(Bytes(2000 + i), 2, 1, cause, now.addSecs(-1000 + i));
    const std::vector<Snapshot> all = h.snapshots();
    EXPECT_EQ(all.size(), 220u);
    EXPECT_GE(all.back().taken, now.addDays(-StoreHistory::kKeepDays));
    // A named snapshot is the library's and no longer the history's to remove.
    ProfileLibrary lib(library());
    h.name(all.back(), "Kept for good", lib);
    EXPECT_TRUE(lib.find("Kept for good").has_value());
    EXPECT_EQ(h.snapshots().size(), 219u);
}

// A snapshot file whose name begins with ':' (left by hand, or by another tool) is read
// from the history folder, never taken for one of Qt's resources.
TEST_F(History, AFileWhoseNameBeginsWithAColonIsReadFromTheFolder) {
    StoreHistory h(library());
    const Snapshot made = h.record(Bytes(1), 2, 1, {StoreCause::Kind::Apply, "Volume Level"},
                                   QDateTime(QDate(2026, 3, 1), QTime(10, 0), Qt::UTC));
    const QString odd = h.folder() + QStringLiteral("/:odd.pmprf");
    ASSERT_TRUE(QFile::rename(made.profilePath, odd));
    ASSERT_TRUE(QFile::rename(made.metaPath, h.folder() + QStringLiteral("/:odd.json")));

    const std::vector<Snapshot> all = h.snapshots();
    ASSERT_EQ(all.size(), 1u);
    EXPECT_EQ(all[0].profilePath, odd);
    EXPECT_TRUE(all[0].usable) << all[0].problem.toStdString();
    EXPECT_EQ(all[0].bytes.toStdString(), Bytes(1));
    EXPECT_EQ(all[0].taken, QDateTime(QDate(2026, 3, 1), QTime(10, 0), Qt::UTC));
    EXPECT_EQ(all[0].cause.detail, QStringLiteral("Volume Level"));
}

// The guard over a recording session: the link's lines are played by hand.
class Guard : public History {
protected:
    void SetUp() override {
        History::SetUp();
        rec.session.replaceProfiles();
        rec.session.profiles[1]->replaceSettings(test::DistinctRecord(2));
        rec.session.readBackWhole = {true, true};
        guard = std::make_unique<StoreGuard>(rec.session, library());
    }
    void line(bool written, const std::string& text) {
        if (written)
            emit rec.session.traffic.line(LineDirection::Sent, text);
        else
            emit rec.session.traffic.line(LineDirection::Received, text);
    }
    test::RecordingSession rec{2};
    std::unique_ptr<StoreGuard> guard;
};

TEST_F(Guard, NothingIsStoredWhatThePreampHoldsIsUnknown) {
    const QString why = rec.session.secureStore(1, {StoreCause::Kind::Apply, "Volume Level"});
    EXPECT_TRUE(why.startsWith("Not stored")) << why.toStdString();
    EXPECT_TRUE(guard->history().snapshots().empty());
    // --no-snapshot lets it through without a word.
    guard->setSnapshots(false);
    EXPECT_TRUE(rec.session.secureStore(1, {StoreCause::Kind::Restore, {}}).isEmpty());
}

TEST_F(Guard, AnAnsweredStoreClearsItsNoteAndAnUnansweredOneLeavesIt) {
    guard->profilesReadBack();
    const PreampSettings held = rec.session.profiles[1]->settings();
    struct Case {
        const char* answer; // nothing: the link goes away first
        bool noteLeft;
        bool nowKnownAsSent;
    };
    const Case cases[] = {{"ok", false, true}, {"err", false, false}, {nullptr, true, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.answer ? c.answer : "(lost)");
        rec.session.profiles[1]->replaceSettings(held);
        guard->profilesReadBack();
        ASSERT_TRUE(rec.session.secureStore(1, {StoreCause::Kind::Load, "a.pmprf"}).isEmpty());
        const QString note = guard->history().notePath();
        EXPECT_TRUE(QFile::exists(note));
        // What the store sends goes into the profile, then "saveall".
        PreampSettings sent = held;
        sent.levels[2].high += 1;
        rec.session.profiles[1]->replaceSettings(sent);
        line(true, "saveall");
        line(true, "saveall"); // a late answer makes the link write it again: one store
        if (c.answer)
            line(false, c.answer);
        else
            guard->connectionLost();
        EXPECT_EQ(QFile::exists(note), c.noteLeft);
        if (!c.answer) {
            const std::optional<InterruptedStore> left = guard->history().takeInterrupted();
            ASSERT_TRUE(left.has_value());
            EXPECT_EQ(left->cause.detail, QStringLiteral("a.pmprf"));
            EXPECT_TRUE(QFile::exists(left->snapshotPath));
            EXPECT_FALSE(guard->history().takeInterrupted().has_value()); // told once
            EXPECT_FALSE(guard->knows(1));
            continue;
        }
        // The next store keeps what the preamp holds now: what was sent, or after a
        // refusal what it held before.
        ASSERT_TRUE(rec.session.secureStore(1, {StoreCause::Kind::Apply, "Tone"}).isEmpty());
        EXPECT_EQ(ParseProfile(guard->lastSnapshot().bytes.toStdString()).levels[2].high,
                  (c.nowKnownAsSent ? sent : held).levels[2].high);
        line(true, "saveall");
        line(false, "ok");
    }
}

} // namespace
