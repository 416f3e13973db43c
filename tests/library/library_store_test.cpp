// SPDX-FileCopyrightText: 2026 The Harlowe Digital Preamp Manager developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The library folder's rules: names with any characters stay inside the folder and come
// back unchanged, files dropped in by hand are listed (damaged and foreign ones as such),
// and every write replaces a file whole or not at all.
#include "ProfileFile.h"
#include "ProfileLibrary.h"
#include "profile_support.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <cmath>
#include <csignal>
#include <sys/resource.h>
#include <sys/stat.h>

using namespace hpm;
using hpm::test::DistinctRecord;
using hpm::test::ReadAll;
using hpm::test::WriteAll;

namespace {

class Library : public testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(dir.isValid());
        // The desktop's trash of this test, not of the machine.
        qputenv("XDG_DATA_HOME", QFile::encodeName(dir.filePath(QStringLiteral("data"))));
        QDir().mkpath(dir.filePath(QStringLiteral("data")));
    }
    QString folder() const { return dir.filePath(QStringLiteral("library")); }
    QStringList files() const {
        return QDir(folder()).entryList(QDir::AllEntries | QDir::Hidden | QDir::System |
                                        QDir::NoDotAndDotDot);
    }
    QTemporaryDir dir;
    ProfileLibrary lib{folder()};
};

TEST_F(Library, NamesWithAnyCharactersStayInTheFolderAndComeBackUnchanged) {
    const QString names[] = {
        QStringLiteral("Club, cedar top"),
        QStringLiteral("../../outside"),
        QStringLiteral("a/b\\c"),
        QStringLiteral(".hidden"),
        QStringLiteral(" leading space"),
        QStringLiteral("100% *?[x]"),
        QStringLiteral("Dreadnought \u00e9t\u00e9 \u65e5\u672c \U0001F3B8"),
        QStringLiteral("line\nbreak\ttab"),
        QString(300, QLatin1Char('x')),
        QString(120, QChar(0x00e9)) + QStringLiteral("%2F"),
    };
    PreampSettings rec = DistinctRecord(2);
    for (const QString& name : names) {
        SCOPED_TRACE(name.toStdString());
        rec.levels[4].low -= 1; // each entry a profile of its own
        const LibraryEntry added = lib.add(name, rec, {QStringLiteral("notes"), {}});
        const QFileInfo file(added.profilePath);
        EXPECT_EQ(file.absolutePath(), QFileInfo(folder()).absoluteFilePath());
        EXPECT_FALSE(file.fileName().startsWith(QLatin1Char('.')));
        EXPECT_LE(QFile::encodeName(file.fileName()).size(), 255);
        const std::optional<LibraryEntry> found = lib.find(name);
        ASSERT_TRUE(found);
        EXPECT_EQ(found->name, name);
        EXPECT_EQ(found->notes, QStringLiteral("notes"));
        EXPECT_TRUE(found->usable()) << found->problem.toStdString();
        EXPECT_EQ(ReadAll(found->profilePath), SignedProfileBytes(rec, false));
    }
    EXPECT_EQ(lib.entries().size(), std::size(names));
    EXPECT_EQ(files().size(), 2 * static_cast<qsizetype>(std::size(names)));
    EXPECT_THROW(lib.add(names[0], rec, {}), LibraryError) << "a name is taken once";
    EXPECT_THROW(lib.add(QStringLiteral("  "), rec, {}), LibraryError);
}

TEST_F(Library, FilesDroppedInByHandAreListedAndOnlyGoodOnesAreUsable) {
    ASSERT_TRUE(QDir().mkpath(folder()));
    const std::string good = SignedProfileBytes(DistinctRecord(3), false);
    std::string nan = good;
    test::PutReal(nan, 0, std::nan(""));
    std::string edited = good;
    test::PutReal(edited, 56, -3.0); // the microphone level, which the signature covers
    std::string otherModel = good;
    otherModel[kSignatureOffset + kSignatureLength] = 9;
    struct Case {
        const char* file;
        std::string bytes;
        LibraryEntry::State state;
        const char* name;
    };
    const Case cases[] = {
        {"Stage%2FLive.pmprf", good, LibraryEntry::State::Good, "Stage/Live"},
        {"cut.pmprf", good.substr(0, 1000), LibraryEntry::State::Damaged, "cut"},
        {"nan.pmprf", nan, LibraryEntry::State::Damaged, "nan"},
        {"edited.pmprf", edited, LibraryEntry::State::Damaged, "edited"},
        {"long.pmprf", good + "x", LibraryEntry::State::Foreign, "long"},
        {"notes.pmprf", "just some text\n", LibraryEntry::State::Damaged, "notes"},
        {"model.pmprf", otherModel, LibraryEntry::State::Foreign, "model"},
    };
    for (const Case& c : cases)
        ASSERT_TRUE(WriteAll(QDir(folder()).filePath(QLatin1String(c.file)), c.bytes));
    // A named pipe would block a plain open; a folder holds no profile.
    ASSERT_EQ(
        ::mkfifo(QFile::encodeName(QDir(folder()).filePath(QStringLiteral("pipe.pmprf"))), 0600),
        0);
    ASSERT_TRUE(QDir(folder()).mkdir(QStringLiteral("folder.pmprf")));
    // Metadata that is not JSON leaves the profile usable, named after its file.
    ASSERT_TRUE(WriteAll(QDir(folder()).filePath(QStringLiteral("cut.json")), "{broken"));

    const std::vector<LibraryEntry> list = lib.entries();
    ASSERT_EQ(list.size(), std::size(cases) + 2);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.file);
        const std::optional<LibraryEntry> e = lib.find(QString::fromUtf8(c.name));
        ASSERT_TRUE(e);
        EXPECT_EQ(e->state, c.state) << e->problem.toStdString();
        EXPECT_EQ(e->usable(), e->problem.isEmpty());
    }
    EXPECT_EQ(lib.find(QStringLiteral("Stage/Live"))->model, 3);
    EXPECT_FALSE(lib.find(QStringLiteral("cut"))->metaProblem.isEmpty());
    for (const char* name : {"pipe", "folder"})
        EXPECT_EQ(lib.find(QLatin1String(name))->state, LibraryEntry::State::Foreign) << name;

    // A file that is not a good profile never gets in through Import either.
    EXPECT_THROW(lib.importFile(QDir(folder()).filePath(QStringLiteral("cut.pmprf")),
                                QStringLiteral("copy")),
                 LibraryError);
    EXPECT_FALSE(lib.find(QStringLiteral("copy")));
}

TEST_F(Library, ImportExportAndRenameKeepTheBytesAndRemoveUsesTheTrash) {
    const QString outside = dir.filePath(QStringLiteral("Home studio.pmprf"));
    const std::string bytes = SignedProfileBytes(DistinctRecord(2), false);
    ASSERT_TRUE(WriteAll(outside, bytes));

    const LibraryEntry imported = lib.importFile(outside);
    EXPECT_EQ(imported.name, QStringLiteral("Home studio"));
    EXPECT_EQ(ReadAll(imported.profilePath), bytes);

    lib.rename(QStringLiteral("Home studio"), QStringLiteral("Home / studio"));
    EXPECT_FALSE(lib.find(QStringLiteral("Home studio")));
    const std::optional<LibraryEntry> renamed = lib.find(QStringLiteral("Home / studio"));
    ASSERT_TRUE(renamed);
    EXPECT_EQ(renamed->created, imported.created);
    EXPECT_EQ(files().size(), 2);

    const QString exported = dir.filePath(QStringLiteral("out.pmprf"));
    ASSERT_TRUE(WriteAll(exported, "old"));
    lib.exportEntry(QStringLiteral("Home / studio"), exported);
    EXPECT_EQ(ReadAll(exported), bytes);

    EXPECT_TRUE(lib.remove(QStringLiteral("Home / studio")));
    EXPECT_TRUE(lib.entries().empty());
    EXPECT_EQ(files().size(), 0);
    EXPECT_EQ(QDir(dir.filePath(QStringLiteral("data/Trash/files"))).entryList(QDir::Files).size(),
              2);
    EXPECT_THROW(lib.remove(QStringLiteral("Home / studio")), LibraryError);
}

TEST_F(Library, AFailedWriteLeavesWhatWasThere) {
    const PreampSettings rec = DistinctRecord(2);
    const LibraryEntry first = lib.add(QStringLiteral("first"), rec, {});
    const std::string before = ReadAll(first.profilePath);
    const std::string metaBefore = ReadAll(first.metaPath);
    {
        // Every write stops after 100 bytes (as on a full disk), whoever runs the test.
        struct rlimit old {};
        ASSERT_EQ(::getrlimit(RLIMIT_FSIZE, &old), 0);
        const auto oldSignal = std::signal(SIGXFSZ, SIG_IGN);
        struct rlimit small = old;
        small.rlim_cur = 100;
        ASSERT_EQ(::setrlimit(RLIMIT_FSIZE, &small), 0);
        EXPECT_THROW(lib.add(QStringLiteral("second"), rec, {}), LibraryError);
        EXPECT_THROW(lib.setDetails(QStringLiteral("first"), {QStringLiteral("new notes"), {}}),
                     LibraryError);
        EXPECT_THROW(lib.rename(QStringLiteral("first"), QStringLiteral("third")), LibraryError);
        ::setrlimit(RLIMIT_FSIZE, &old);
        std::signal(SIGXFSZ, oldSignal);
    }
    EXPECT_EQ(ReadAll(first.profilePath), before);
    EXPECT_EQ(ReadAll(first.metaPath), metaBefore);
    EXPECT_EQ(files().size(), 2) << files().join(u' ').toStdString();
    EXPECT_EQ(lib.entries().size(), 1u);
}

} // namespace
