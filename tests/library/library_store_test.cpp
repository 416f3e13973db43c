// SPDX-FileCopyrightText: 2026 The Harlowe Digital Preamp Manager developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The library folder's rules: names with any characters stay inside the folder and come
// back unchanged, files dropped in by hand are listed (damaged and foreign ones as such),
// and every write replaces a file whole or not at all.
#include "library/ProfileLibrary.h"
#include "profile_support.h"
#include "settings/ProfileFile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonDocument>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <csignal>
#include <sys/fsuid.h>
#include <sys/resource.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <sys/un.h>
#include <unistd.h>

using namespace hpm;
using hpm::test::DistinctRecord;
using hpm::test::ReadAll;
using hpm::test::WriteAll;

namespace {

// Each test gets a fresh temporary directory holding the library folder and a data folder; `lib`
// is built from folder() while the fixture is constructed, which works only because `dir` is
// declared, and so constructed, before it.
class Library : public testing::Test {
protected:
    void SetUp() override {
        // Without the temporary directory every path below would point nowhere, so the test stops
        // here rather than failing in confusing ways.
        ASSERT_TRUE(dir.isValid());
        // The desktop's trash of this test, not of the machine.
        qputenv("XDG_DATA_HOME", QFile::encodeName(dir.filePath(QStringLiteral("data"))));
        // The data folder exists before any removal, so the tests can look for trashed files under
        // data/Trash inside it.
        QDir().mkpath(dir.filePath(QStringLiteral("data")));
    }
    QString folder() const { return dir.filePath(QStringLiteral("library")); }
    // Every name in the library folder, hidden and special files included but not . and .., so a
    // count also catches temporaries or leftovers that a write may have left behind.
    QStringList files() const {
        return QDir(folder()).entryList(QDir::AllEntries | QDir::Hidden | QDir::System |
                                        QDir::NoDotAndDotDot);
    }
    QTemporaryDir dir;
    ProfileLibrary lib{folder()};
};

// Every write in this scope stops after `bytes` bytes (as on a full disk), whoever runs
// the test.
class FullDisk {
public:
    explicit FullDisk(rlim_t bytes) {
        ::getrlimit(RLIMIT_FSIZE, &old_);
        // With SIGXFSZ left at its default, a write past the limit would end the whole test
        // process; ignored, the write instead returns short or fails, which is what the library
        // has to handle.
        signal_ = std::signal(SIGXFSZ, SIG_IGN);
        struct rlimit small = old_;
        // Only the soft limit is lowered and the hard limit is kept, which is what lets the
        // destructor raise it back without privilege.
        small.rlim_cur = bytes;
        ::setrlimit(RLIMIT_FSIZE, &small);
    }
    // Undoes the constructor: the saved limit first, then the saved handler.
    ~FullDisk() {
        ::setrlimit(RLIMIT_FSIZE, &old_);
        std::signal(SIGXFSZ, signal_);
    }

private:
    // The limits as they were on entry, restored on exit.
    struct rlimit old_ {};
    void (*signal_)(int) = nullptr;
};

// File permissions apply in this scope even when the test runs as root: the thread's
// file-system identity is nobody's meanwhile.
class AsNobody {
public:
    // Only root passes over permission bits, so only then does the identity change; setfsuid and
    // setfsgid touch the file-access checks alone, so the effective uid stays 0 and the destructor
    // can switch back.
    AsNobody() {
        if (::geteuid() == 0) ::setfsuid(65534), ::setfsgid(65534);
    }
    // The effective uid was never changed, so this test gives the same answer as in the
    // constructor and only a scope that switched switches back.
    ~AsNobody() {
        if (::geteuid() == 0) ::setfsuid(0), ::setfsgid(0);
    }
};

// The contents of the file outside the library; comparing it afterwards shows that no write went
// through a link into it.
std::string Victim() {
    return "a file outside the library";
}

TEST_F(Library, NamesWithAnyCharactersStayInTheFolderAndComeBackUnchanged) {
    // Separators, parent references, a leading dot or dash, glob characters, non-ASCII up to a
    // character outside the BMP, control characters, 300 characters, and 120 two-byte characters
    // (240 bytes in UTF-8) followed by a percent sequence.
    const QString names[] = {
        QStringLiteral("Club, cedar top"),
        QStringLiteral("../../outside"),
        QStringLiteral("a/b\\c"),
        QStringLiteral(".hidden"),
        QStringLiteral("-dash"),
        QStringLiteral("100% *?[x]"),
        QStringLiteral("Dreadnought \u00e9t\u00e9 \u65e5\u672c \U0001F3B8"),
        QStringLiteral("line\nbreak\ttab"),
        QString(300, QLatin1Char('x')),
        QString(120, QChar(0x00e9)) + QStringLiteral("%2F"),
    };
    PreampSettings rec = DistinctRecord(2);
    for (const QString& name : names) {
        SCOPED_TRACE(name.toStdString());
        // A different level for each name gives each entry different bytes, so a file read back
        // can only match the record it was added with.
        rec.levels[4].low -= 1; // each entry a profile of its own
        const LibraryEntry added = lib.add(name, rec, {QStringLiteral("notes"), {}});
        const QFileInfo file(added.profilePath);
        // Whatever the name holds, the file lands directly in the library folder, never in a
        // subfolder or above it.
        EXPECT_EQ(file.absolutePath(), QFileInfo(folder()).absoluteFilePath());
        EXPECT_FALSE(file.fileName().startsWith(QLatin1Char('.')));
        // 255 bytes is the usual file-name limit on Linux file systems, so the 300-character name
        // has to be brought under it and still come back unchanged.
        EXPECT_LE(QFile::encodeName(file.fileName()).size(), 255);
        const std::optional<LibraryEntry> found = lib.find(name);
        ASSERT_TRUE(found);
        EXPECT_EQ(found->name, name);
        EXPECT_EQ(found->notes, QStringLiteral("notes"));
        EXPECT_TRUE(found->usable()) << found->problem.toStdString();
        // The file holds exactly the signed bytes of the record, signature included.
        EXPECT_EQ(ReadAll(found->profilePath), SignedProfileBytes(rec, false));
    }
    EXPECT_EQ(lib.entries().size(), std::size(names));
    // Two files per entry, the profile and its notes file, and nothing more.
    EXPECT_EQ(files().size(), 2 * static_cast<qsizetype>(std::size(names)));
    EXPECT_THROW(lib.add(names[0], rec, {}), LibraryError) << "a name is taken once";
    // A name of nothing but spaces counts as no name.
    EXPECT_THROW(lib.add(QStringLiteral("  "), rec, {}), LibraryError);
}

TEST_F(Library, FilesDroppedInByHandAreListedAndOnlyGoodOnesAreUsable) {
    ASSERT_TRUE(QDir().mkpath(folder()));
    const std::string good = SignedProfileBytes(DistinctRecord(3), false);
    // A NaN in the first real makes an otherwise well-formed file damaged.
    std::string nan = good;
    test::PutReal(nan, 0, std::nan(""));
    std::string edited = good;
    test::PutReal(edited, 56, -3.0); // the microphone level, which the signature covers
    std::string otherModel = good;
    // The byte right after the signature is changed; the case list expects this file to be listed
    // as foreign, not damaged.
    otherModel[kSignatureOffset + kSignatureLength] = 9;
    struct Case {
        const char* file;
        std::string bytes;
        LibraryEntry::State state;
        const char* name;
    };
    // Length alone separates two cases: cut to 1000 bytes the file is damaged, one byte too long
    // it is foreign.
    const Case cases[] = {
        {"Stage%2FLive.pmprf", good, LibraryEntry::State::Good, "Stage/Live"},
        // A leading ':' names Qt's resources to QDir, never a file of the folder.
        {":colon.pmprf", good, LibraryEntry::State::Good, ":colon"},
        {"cut.pmprf", good.substr(0, 1000), LibraryEntry::State::Damaged, "cut"},
        {"nan.pmprf", nan, LibraryEntry::State::Damaged, "nan"},
        {"edited.pmprf", edited, LibraryEntry::State::Damaged, "edited"},
        {"long.pmprf", good + "x", LibraryEntry::State::Foreign, "long"},
        {"notes.pmprf", "just some text\n", LibraryEntry::State::Damaged, "notes"},
        {"model.pmprf", otherModel, LibraryEntry::State::Foreign, "model"},
    };
    for (const Case& c : cases)
        ASSERT_TRUE(WriteAll(folder() + QLatin1Char('/') + QLatin1String(c.file), c.bytes));
    // A named pipe would block a plain open; a folder holds no profile.
    ASSERT_EQ(
        ::mkfifo(QFile::encodeName(QDir(folder()).filePath(QStringLiteral("pipe.pmprf"))), 0600),
        0);
    ASSERT_TRUE(QDir(folder()).mkdir(QStringLiteral("folder.pmprf")));
    // Metadata that is not JSON leaves the profile usable, named after its file.
    ASSERT_TRUE(WriteAll(QDir(folder()).filePath(QStringLiteral("cut.json")), "{broken"));
    // A name in Latin-1 bytes, which Qt cannot spell: listed, but not usable.
    ASSERT_TRUE(WriteAll(QDir(folder()).filePath(QStringLiteral("x")), good));
    // The Latin-1 name cannot be passed through a QString unchanged, so the rename goes through
    // POSIX with the raw bytes.
    ASSERT_EQ(::rename(QFile::encodeName(QDir(folder()).filePath(QStringLiteral("x"))).constData(),
                       (QFile::encodeName(folder()) + "/caf\xe9.pmprf").constData()),
              0);

    const std::vector<LibraryEntry> list = lib.entries();
    // The cases plus the pipe, the folder and the Latin-1 file; cut.json adds no entry of its own
    // because it belongs to cut.pmprf.
    ASSERT_EQ(list.size(), std::size(cases) + 3);
    // Found by prefix, since its full name cannot be spelled in Qt.
    const auto unspelled = std::find_if(list.begin(), list.end(), [](const LibraryEntry& e) {
        return e.name.startsWith(QLatin1String("caf"));
    });
    ASSERT_NE(unspelled, list.end());
    EXPECT_EQ(unspelled->state, LibraryEntry::State::Unreadable);
    EXPECT_TRUE(unspelled->problem.contains(QLatin1String("UTF-8")));
    for (const Case& c : cases) {
        SCOPED_TRACE(c.file);
        const std::optional<LibraryEntry> e = lib.find(QString::fromUtf8(c.name));
        ASSERT_TRUE(e);
        EXPECT_EQ(e->state, c.state) << e->problem.toStdString();
        // A problem text goes with every unusable entry and with no usable one.
        EXPECT_EQ(e->usable(), e->problem.isEmpty());
    }
    // The model is read from the file itself, not from its name.
    EXPECT_EQ(lib.find(QStringLiteral("Stage/Live"))->model, 3);
    // Broken notes are reported apart in metaProblem while the profile stays Good.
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

    // Without a name given, the imported entry is named after the file, less its suffix.
    const LibraryEntry imported = lib.importFile(outside);
    EXPECT_EQ(imported.name, QStringLiteral("Home studio"));
    EXPECT_EQ(ReadAll(imported.profilePath), bytes);

    // A name containing a slash is renamed to like any other, since names are turned into file
    // names before use.
    lib.rename(QStringLiteral("Home studio"), QStringLiteral("Home / studio"));
    EXPECT_FALSE(lib.find(QStringLiteral("Home studio")));
    const std::optional<LibraryEntry> renamed = lib.find(QStringLiteral("Home / studio"));
    ASSERT_TRUE(renamed);
    // The creation time moves with the entry, so the notes were carried over rather than made
    // anew.
    EXPECT_EQ(renamed->created, imported.created);
    // Only the two files under the new name remain.
    EXPECT_EQ(files().size(), 2);

    const QString exported = dir.filePath(QStringLiteral("out.pmprf"));
    // An existing file at the export target is replaced, not appended to.
    ASSERT_TRUE(WriteAll(exported, "old"));
    lib.exportEntry(QStringLiteral("Home / studio"), exported);
    EXPECT_EQ(ReadAll(exported), bytes);

    EXPECT_TRUE(lib.remove(QStringLiteral("Home / studio")).trashed);
    EXPECT_TRUE(lib.entries().empty());
    EXPECT_EQ(files().size(), 0);
    // Both files of the entry land in the trash of this test's own data folder.
    EXPECT_EQ(QDir(dir.filePath(QStringLiteral("data/Trash/files"))).entryList(QDir::Files).size(),
              2);
    // The name is gone, so a second removal is refused.
    EXPECT_THROW(lib.remove(QStringLiteral("Home / studio")), LibraryError);
}

// The notes file keeps times to the second, as the command line's JSON prints them; a file
// written with milliseconds is read all the same.
TEST_F(Library, TimesAreKeptToTheSecondAndOlderNotesFilesStillRead) {
    const LibraryEntry added = lib.add(QStringLiteral("Stage"), DistinctRecord(2), {});
    const QJsonObject kept =
        QJsonDocument::fromJson(QByteArray::fromStdString(ReadAll(added.metaPath))).object();
    // Seconds and a Z, with no fraction.
    EXPECT_TRUE(QRegularExpression(QStringLiteral("^\\d{4}-\\d\\d-\\d\\dT\\d\\d:\\d\\d:\\d\\dZ$"))
                    .match(kept[QStringLiteral("created")].toString())
                    .hasMatch())
        << kept[QStringLiteral("created")].toString().toStdString();
    // The JSON the library builds for an entry is the object it wrote, so both paths format times
    // alike.
    EXPECT_EQ(LibraryEntryJson(added), kept);
    // Equal to what add returned, so the time add reports is already cut to the second.
    EXPECT_EQ(lib.find(QStringLiteral("Stage"))->created, added.created);

    const QString old = QDir(folder()).filePath(QStringLiteral("old"));
    ASSERT_TRUE(
        WriteAll(old + QLatin1String(".pmprf"), SignedProfileBytes(DistinctRecord(3), false)));
    ASSERT_TRUE(WriteAll(old + QLatin1String(".json"),
                         R"({"name": "Old", "created": "2025-03-01T20:15:07.250Z",
                             "changed": "2025-03-02T08:00:00.999Z"})"));
    const std::optional<LibraryEntry> e = lib.find(QStringLiteral("Old"));
    ASSERT_TRUE(e);
    // A fraction in an older file is read and kept in memory.
    EXPECT_EQ(e->created, QDateTime(QDate(2025, 3, 1), QTime(20, 15, 7, 250), Qt::UTC));
    // Written out again, 08:00:00.999 becomes 08:00:00: the fraction is dropped, not rounded up.
    EXPECT_EQ(LibraryEntryJson(*e)[QStringLiteral("changed")].toString(),
              QStringLiteral("2025-03-02T08:00:00Z"));
}

TEST_F(Library, AFailedWriteLeavesWhatWasThere) {
    const PreampSettings rec = DistinctRecord(2);
    const LibraryEntry first = lib.add(QStringLiteral("first"), rec, {});
    const std::string before = ReadAll(first.profilePath);
    const std::string metaBefore = ReadAll(first.metaPath);
    {
        // Every write in this scope stops after 100 bytes.
        FullDisk disk(100);
        EXPECT_THROW(lib.add(QStringLiteral("second"), rec, {}), LibraryError);
        EXPECT_THROW(lib.setDetails(QStringLiteral("first"), {QStringLiteral("new notes"), {}}),
                     LibraryError);
        EXPECT_THROW(lib.rename(QStringLiteral("first"), QStringLiteral("third")), LibraryError);
    }
    // The first entry's files are byte for byte as before, though setDetails and rename both tried
    // to rewrite them.
    EXPECT_EQ(ReadAll(first.profilePath), before);
    EXPECT_EQ(ReadAll(first.metaPath), metaBefore);
    // No temporary or half-written file is left in the folder.
    EXPECT_EQ(files().size(), 2) << files().join(u' ').toStdString();
    EXPECT_EQ(lib.entries().size(), 1u);
}

TEST_F(Library, WritesIntoTheFolderNeverFollowALink) {
    const QString outside = dir.filePath(QStringLiteral("outside.txt"));
    ASSERT_TRUE(WriteAll(outside, Victim()));
    const QString source = dir.filePath(QStringLiteral("source.pmprf"));
    ASSERT_TRUE(WriteAll(source, SignedProfileBytes(DistinctRecord(2), false)));
    lib.add(QStringLiteral("kept"), DistinctRecord(2), {});
    // Replaces whatever is at the name with a symbolic link to the outside file.
    const auto link = [&](const char* name) {
        const QString at = QDir(folder()).filePath(QLatin1String(name));
        QFile::remove(at);
        return QFile::link(outside, at);
    };
    // A notes file that is a link: a new entry of that name, a rename to it, and new
    // notes for an entry whose notes file became one are all refused.
    ASSERT_TRUE(link("taken.json"));
    EXPECT_THROW(lib.importFile(source, QStringLiteral("taken")), LibraryError);
    EXPECT_THROW(lib.add(QStringLiteral("taken"), DistinctRecord(2), {}), LibraryError);
    EXPECT_THROW(lib.rename(QStringLiteral("kept"), QStringLiteral("taken")), LibraryError);
    // The refused rename left "kept" where it was.
    EXPECT_TRUE(lib.find(QStringLiteral("kept")));
    ASSERT_TRUE(link("kept.json"));
    EXPECT_THROW(lib.setDetails(QStringLiteral("kept"), {QStringLiteral("notes"), {}}),
                 LibraryError);
    // A profile file that is a link is a taken name.
    ASSERT_TRUE(link("other.pmprf"));
    EXPECT_THROW(lib.importFile(source, QStringLiteral("other")), LibraryError);
    // The outside file was never written through any of the links.
    EXPECT_EQ(ReadAll(outside), Victim());
    // The refused writes also left the link itself in place.
    EXPECT_TRUE(QFileInfo(QDir(folder()).filePath(QStringLiteral("taken.json"))).isSymLink());
}

TEST_F(Library, ExportWritesARegularFileOrNothing) {
    const std::string bytes = SignedProfileBytes(DistinctRecord(2), false);
    const LibraryEntry e = lib.add(QStringLiteral("kept"), DistinctRecord(2), {});
    const QString pipe = dir.filePath(QStringLiteral("pipe"));
    ASSERT_EQ(::mkfifo(QFile::encodeName(pipe), 0600), 0);
    const QString socket = dir.filePath(QStringLiteral("socket"));
    {
        // Binding creates the socket node on disk, and it stays there after the socket is closed.
        const int fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
        sockaddr_un address{};
        address.sun_family = AF_UNIX;
        std::strncpy(address.sun_path, QFile::encodeName(socket).constData(),
                     sizeof address.sun_path - 1);
        ASSERT_EQ(::bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof address), 0);
        ::close(fd);
    }
    // A device node of the test's own (a copy of the null device where it may be made),
    // never the system's: a writer that got this wrong would replace it.
    const QString device = dir.filePath(QStringLiteral("device"));
    // Making a character device needs privilege; without it the third case uses the pipe again.
    const bool haveDevice = ::mknod(QFile::encodeName(device), S_IFCHR | 0600, makedev(1, 3)) == 0;
    const QString folderTarget = dir.filePath(QStringLiteral("folder"));
    ASSERT_TRUE(QDir().mkpath(folderTarget));
    const QString regular = dir.filePath(QStringLiteral("regular.pmprf"));
    ASSERT_TRUE(WriteAll(regular, "old"));
    const QString viaLink = dir.filePath(QStringLiteral("link.pmprf"));
    ASSERT_TRUE(QFile::link(regular, viaLink));
    struct Case {
        QString target;
        bool written;
        const char* says;
    };
    const Case cases[] = {
        {pipe, false, "not a regular file"},
        {socket, false, "not a regular file"},
        {haveDevice ? device : pipe, false, "not a regular file"},
        {folderTarget, false, "is a folder"},
        {dir.filePath(QStringLiteral("new.pmprf")), true, ""},
        {viaLink, true, ""}, // the link stays; the file it names is replaced
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.target.toStdString());
        // Left zeroed when the target does not exist, as for new.pmprf.
        struct stat before {};
        ::stat(QFile::encodeName(c.target), &before);
        try {
            lib.exportEntry(e, c.target);
            EXPECT_TRUE(c.written);
            EXPECT_EQ(ReadAll(c.target), bytes);
        } catch (const LibraryError& error) {
            EXPECT_FALSE(c.written);
            EXPECT_TRUE(error.text().contains(QLatin1String(c.says))) << error.what();
            struct stat after {};
            ASSERT_EQ(::stat(QFile::encodeName(c.target), &after), 0);
            // A refused export leaves the target's type and device number as they were, so nothing
            // was put in its place.
            EXPECT_EQ(after.st_mode, before.st_mode);
            EXPECT_EQ(after.st_rdev, before.st_rdev);
        }
    }
    // The link still exists and the regular file it names now holds the profile.
    EXPECT_TRUE(QFileInfo(viaLink).isSymLink());
    EXPECT_EQ(ReadAll(regular), bytes);
}

TEST_F(Library, AFolderOrFileThatCannotBeReadSaysSo) {
    ::chmod(QFile::encodeName(dir.path()), 0755);
    lib.add(QStringLiteral("kept"), DistinctRecord(2), {});
    const LibraryEntry locked = lib.add(QStringLiteral("locked"), DistinctRecord(2), {});
    ::chmod(QFile::encodeName(locked.profilePath), 0);
    {
        AsNobody nobody;
        ::chmod(QFile::encodeName(folder()), 0755);
        const std::vector<LibraryEntry> list = lib.entries();
        // The locked entry is still listed, with a problem saying why it cannot be used.
        ASSERT_EQ(list.size(), 2u);
        EXPECT_EQ(list[1].state, LibraryEntry::State::Unreadable);
        EXPECT_TRUE(list[1].problem.contains(QStringLiteral("cannot be read"))) << list[1].problem.toStdString();
    }
    ::chmod(QFile::encodeName(folder()), 0300); // no listing
    {
        AsNobody nobody;
        // A folder that cannot be listed throws rather than reading as empty, for listing and
        // lookup alike.
        EXPECT_THROW(lib.entries(), LibraryError);
        EXPECT_THROW(lib.find(QStringLiteral("nothing")), LibraryError);
    }
    ::chmod(QFile::encodeName(folder()), 0755);
    // A library that is not there yet is empty, not unreadable.
    EXPECT_TRUE(ProfileLibrary(dir.filePath(QStringLiteral("none"))).entries().empty());
}

TEST_F(Library, RemoveSaysWhereTheEntryWentAndNeverLeavesAnEmptyTrashRecord) {
    const LibraryEntry first = lib.add(QStringLiteral("first"), DistinctRecord(2), {});
    lib.add(QStringLiteral("second"), DistinctRecord(2), {});
    const QString info = dir.filePath(QStringLiteral("data/Trash/info"));
    const LibraryRemoval trashed = lib.remove(QStringLiteral("first"));
    EXPECT_TRUE(trashed.trashed);
    EXPECT_EQ(trashed.trashFolder, dir.filePath(QStringLiteral("data/Trash/files")));
    // The trash's record is named after the profile file and holds its full original path in
    // encoded form.
    const std::string record =
        ReadAll(QDir(info).filePath(QFileInfo(first.profilePath).fileName() + ".trashinfo"));
    EXPECT_NE(record.find("Path=" + QFile::encodeName(first.profilePath).toStdString()),
              std::string::npos)
        << record;
    LibraryRemoval full;
    {
        // Ten bytes are too few for the trash record, so the removal must fall back and report why
        // the entry was deleted instead.
        FullDisk disk(10);
        full = lib.remove(QStringLiteral("second"));
    }
    EXPECT_FALSE(full.trashed);
    EXPECT_FALSE(full.whyDeleted.isEmpty());
    EXPECT_TRUE(lib.entries().empty());
    // No zero-length record is left in the trash's info folder.
    for (const QFileInfo& f : QDir(info).entryInfoList(QDir::Files | QDir::Hidden))
        EXPECT_GT(f.size(), 0) << f.fileName().toStdString();
}

TEST_F(Library, NamesThatLookAlikeAreOneNameAndRowsThatShareANameKeepTheirOwnFile) {
    const PreampSettings rec = DistinctRecord(2);
    lib.add(QStringLiteral("Caf\u00e9"), rec, {});
    lib.add(QStringLiteral("x"), rec, {});
    // The decomposed é, a leading or trailing space, and the empty name all count as a name
    // already taken or no name.
    for (const QString& alike : {QStringLiteral("Cafe\u0301"), QStringLiteral("x "),
                                 QStringLiteral(" x"), QStringLiteral("")}) {
        SCOPED_TRACE(alike.toStdString());
        EXPECT_THROW(lib.add(alike, rec, {}), LibraryError);
    }
    // Looking up the decomposed spelling finds the composed entry.
    EXPECT_TRUE(lib.find(QStringLiteral("Cafe\u0301")));
    const QString source = dir.filePath(QStringLiteral("source.pmprf"));
    ASSERT_TRUE(WriteAll(source, SignedProfileBytes(rec, false)));
    EXPECT_THROW(lib.importFile(source, QString()), LibraryError) << "an empty name is no name";

    // A file manager's copy keeps the name in its notes file: two rows, two files.
    const LibraryEntry x = *lib.find(QStringLiteral("x"));
    // A copy of both files keeps "x" in its notes, so two rows share that name.
    ASSERT_TRUE(QFile::copy(x.profilePath, QDir(folder()).filePath(QStringLiteral("x (copy).pmprf"))));
    ASSERT_TRUE(QFile::copy(x.metaPath, QDir(folder()).filePath(QStringLiteral("x (copy).json"))));
    std::vector<LibraryEntry> twins;
    for (const LibraryEntry& e : lib.entries())
        if (e.name == QStringLiteral("x")) twins.push_back(e);
    ASSERT_EQ(twins.size(), 2u);
    // Of the two rows, the copy is whichever is not x.pmprf.
    const LibraryEntry& copy = twins[0].fileName() == QStringLiteral("x.pmprf") ? twins[1] : twins[0];
    EXPECT_EQ(copy.fileName(), QStringLiteral("x (copy).pmprf"));
    // Removing by entry removes that row's own files, not the first match for its name.
    lib.remove(copy);
    EXPECT_TRUE(QFileInfo::exists(x.profilePath));
    // The original row still resolves to its own file.
    EXPECT_EQ(lib.find(QStringLiteral("x"))->profilePath, x.profilePath);
}

TEST_F(Library, ListingAgainReadsOnlyWhatChanged) {
    const LibraryEntry a = lib.add(QStringLiteral("a"), DistinctRecord(2), {});
    lib.add(QStringLiteral("b"), DistinctRecord(2), {});
    std::vector<LibraryEntry> first = lib.entries();
    // Changed only in this list, so it shows whether b is taken from the earlier list or read
    // again from disk.
    first[1].notes = QStringLiteral("as it was read");
    // "a" is replaced under the same name by another profile, as the command line would.
    PreampSettings other = DistinctRecord(2);
    other.levels[4].low -= 7;
    lib.remove(QStringLiteral("a"));
    lib.add(QStringLiteral("a"), other, {QStringLiteral("new"), {}});
    // Given the earlier listing, only entries whose files changed are read again.
    const std::vector<LibraryEntry> second = lib.entries(first);
    ASSERT_EQ(second.size(), 2u);
    const std::string otherBytes = SignedProfileBytes(other, false);
    // "a" was replaced under the same name, and the new bytes and notes are read.
    EXPECT_EQ(second[0].bytes.toStdString(), otherBytes);
    EXPECT_EQ(second[0].notes, QStringLiteral("new"));
    // b's notes are the ones set in memory, so b's files were not read again.
    EXPECT_EQ(second[1].notes, QStringLiteral("as it was read")) << "b was not read again";
    EXPECT_NE(second[0].bytes, a.bytes);
}

} // namespace
