// SPDX-FileCopyrightText: 2026 The Harlowe Digital Preamp Manager developers
// SPDX-License-Identifier: GPL-3.0-or-later

// harlowe-preamp library and diff with library names, run as a script runs them against
// the simulator program: exit statuses, output, and what reaches the library folder.
#include "RecordingSession.h"
#include "SimLog.h"
#include "library/ProfileCompare.h"
#include "library/ProfileLibrary.h"
#include "profile_support.h"
#include "settings/ProfileFile.h"
#include "sim/process/SimProcess.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <algorithm>
#include <sys/stat.h>
#include <sys/sysmacros.h>

namespace hpm {
namespace {

// Two minutes, handed to waitForFinished; a run that passes it fails that expectation, and the
// test goes on with whatever output the process left.
constexpr int kRunMs = 120000; // a limit for a stuck run, not a measure: the machine is shared

// status holds the exit code only for a normal exit and -1 otherwise, so a crashed run never
// matches an expected status such as 0 or 3.
struct Result {
    int status = -1;
    QByteArray out;
    QByteArray err;
};

// Each test gets a fresh temporary folder with config and data folders, and a model 2 simulator
// that logs what it receives to wire.log. run points the program at these folders through the XDG
// variables, so the library it writes is the test's own.
class CliLibrary : public testing::Test {
protected:
    // Any failed ASSERT here ends the test before its body runs. The folders are made before the
    // simulator starts.
    void SetUp() override {
        ASSERT_TRUE(dir.isValid());
        QDir(dir.path()).mkpath("config/harlowe-preamp-manager");
        QDir(dir.path()).mkpath("data");
        ASSERT_TRUE(sim.start({"--model", "2", "--log", dir.filePath("wire.log")}))
            << sim.errorText().toStdString();
    }

    // Only the simulator is scanned: no device of this machine is touched.
    // The options go first: what follows a "--" in args stays an operand.
    Result run(QStringList args) {
        // --port is added only while the simulator runs, so tests that stop it run with no port at
        // all, and --no-scan keeps the program from finding one.
        QStringList options;
        if (sim.running()) options << "--port" << sim.path();
        options << "--no-scan";
        // A caller's own --timeout wins: run({"library", "add", "Later", "--timeout", "1"}) keeps
        // its 1 and gets no 20.
        if (!args.contains("--timeout"))
            options << "--timeout"
                    << "20";
        args = options + args;
        QProcess p;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert("XDG_CONFIG_HOME", dir.filePath("config"));
        env.insert("XDG_DATA_HOME", dir.filePath("data"));
        p.setProcessEnvironment(env);
        // Relative operands such as "./amb" and "amb" resolve against the test's folder.
        p.setWorkingDirectory(dir.path());
        p.start(SimProcess::programDir() + "/harlowe-preamp", args);
        EXPECT_TRUE(p.waitForFinished(kRunMs)) << args.join(' ').toStdString();
        // Output is read only after the process has finished, so both streams are whole.
        return {p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1,
                p.readAllStandardOutput(), p.readAllStandardError()};
    }
    // The folder the program uses under XDG_DATA_HOME; the tests also open it directly through
    // ProfileLibrary to check what a command left there.
    QString library() const { return dir.filePath("data/harlowe-preamp-manager/library"); }
    // A good profile file outside the library, a different one for each n.
    QString profileFile(int n) {
        // Each n yields a different record: n = 1 lowers levels[4].low by 1, n = 2 by 2. Each
        // record is signed as a user profile. A second call with the same n overwrites the same
        // file.
        PreampSettings rec = test::DistinctRecord(2);
        rec.levels[4].low -= n;
        const QString path = dir.filePath(QStringLiteral("source-%1.pmprf").arg(n));
        EXPECT_TRUE(test::WriteAll(path, SignedProfileBytes(rec, false)));
        return path;
    }

    QTemporaryDir dir;
    SimProcess sim;
};

// The cases run in order and build on one another. The second add of one name is refused, and
// list, show, export and diff see the entry the first add made.
TEST_F(CliLibrary, EachActionEndsWithItsExitStatus) {
    const QString exported = dir.filePath("out.pmprf");
    const QString damaged = dir.filePath("damaged.pmprf");
    {
        QFile f(damaged);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("not a profile");
    }
    struct Case {
        QStringList args;
        int status;
        const char* out; // a piece of standard output, or nothing
    };
    // An empty out piece checks only the status, because contains("") always holds.
    const Case cases[] = {
        {{"library", "list"}, 0, ""},
        {{"library", "add", "Club, cedar top", "--notes", "small rooms"}, 0, ""},
        {{"library", "add", "Club, cedar top"}, 3, ""}, // taken
        {{"library", "list"}, 0, "Club, cedar top\ttwo-way\t"},
        {{"library", "show", "Club, cedar top"}, 0, "Volume Minimum\t"},
        {{"library", "show", "nothing like it"}, 3, ""},
        {{"library", "export", "Club, cedar top", exported}, 0, ""},
        {{"library", "import", exported, "--name", "Copy / 2"}, 0, "Copy / 2"},
        {{"library", "import", damaged}, 3, ""},
        {{"diff", "Club, cedar top", "Copy / 2"}, 0, ""},
        {{"diff", "Club, cedar top", "user"}, 0, ""},
        {{"diff", "Club, cedar top", "no such name"}, 3, ""},
        {{"library", "remove", "Copy / 2"}, 0, ""},
        {{"library", "remove", "Copy / 2"}, 3, ""},
        {{"library", "frobnicate"}, 1, ""},
        {{"library", "add"}, 1, ""},
        {{"library", "list", "--notes", "x"}, 1, ""},
        {{"library", "add", "--factory", "Factory"}, 3, ""}, // not in factory mode
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.args.join(' ').toStdString());
        const Result r = run(c.args);
        EXPECT_EQ(r.status, c.status) << r.err.toStdString();
        EXPECT_TRUE(r.out.contains(c.out)) << r.out.toStdString();
        // Every refusal begins with the program's name, as a script's log would show it.
        if (c.status != 0) {
            EXPECT_TRUE(r.err.startsWith("harlowe-preamp: ")) << r.err.toStdString();
        }
    }
    // The export is a whole profile file, not just any non-empty file.
    EXPECT_EQ(QFileInfo(exported).size(), static_cast<qint64>(kProfileFileSize));
    // "Copy / 2" was imported and removed again, so only "Club, cedar top" is left: its profile
    // and its notes.
    EXPECT_EQ(QDir(library()).entryList(QDir::Files).size(), 2); // the profile and its notes

    const Result json = run({"library", "list", "--format", "json"});
    ASSERT_EQ(json.status, 0);
    const QJsonArray all = QJsonDocument::fromJson(json.out).array();
    ASSERT_EQ(all.size(), 1);
    EXPECT_EQ(all[0].toObject()["name"].toString(), QStringLiteral("Club, cedar top"));
    EXPECT_EQ(all[0].toObject()["notes"].toString(), QStringLiteral("small rooms"));
    EXPECT_EQ(all[0].toObject()["model"].toInt(), 2);

    // Without a preamp, add says so.
    sim.stop();
    // With the simulator stopped, run adds no --port. add must read the preamp, so it ends with
    // the no-preamp status 2.
    const Result none = run({"library", "add", "Later", "--timeout", "1"});
    EXPECT_EQ(none.status, 2) << none.err.toStdString();
}

TEST_F(CliLibrary, TryPlaysOnlyWhatDiffersAndStoresNothing) {
    ASSERT_EQ(run({"library", "add", "Stored"}).status, 0);
    // The stored entry is read through the library class itself, so the expected commands come
    // from the same values the program will compare.
    const std::optional<LibraryEntry> stored = ProfileLibrary(library()).find("Stored");
    ASSERT_TRUE(stored && stored->usable());
    // Three fields differ: one level, one state-variable filter's frequency and face filter 4.
    // ChangeCommands yields one line per changed field, hence the check for exactly 3.
    PreampSettings slide = stored->settings;
    slide.levels[4].low -= 4;
    slide.svFilters[1].freq += 30;
    slide.faceFilt[4] = {4, 2300, 1.5, -3};
    ProfileLibrary(library()).add("Slide", slide, {});
    const std::vector<std::string> want = test::SplitLines(ChangeCommands(stored->settings, slide));
    ASSERT_EQ(want.size(), 3u);

    // The line count before the run bounds the saveall count below to this run's lines.
    const size_t before = test::SimLogLines(dir.filePath("wire.log")).size();
    const Result r = run({"try", "Slide"});
    ASSERT_EQ(r.status, 0) << r.err.toStdString();
    EXPECT_EQ(r.out, "3 changes sent; nothing stored: the preamp plays its stored user profile "
                     "again when it is switched on\n");
    // What reached the preamp after its read-back: the three changes, then only questions
    // (the read-back of what it plays, which the command confirmed); never a store.
    const std::vector<std::string> all = test::SimLogLines(dir.filePath("wire.log"));
    std::vector<std::string> meant;
    // The last "set profile 1" marks the end of the read-back. base() of the found reverse
    // iterator points at the line after it, so the loop starts with the first change.
    const auto lastSwitch = std::find(all.rbegin(), all.rend(), "set profile 1");
    ASSERT_NE(lastSwitch, all.rend());
    for (auto it = lastSwitch.base(); it != all.end(); ++it)
        if (it->rfind("get ", 0) != 0 && *it != "peaks") meant.push_back(*it);
    EXPECT_EQ(meant, want);
    EXPECT_EQ(std::count(all.begin() + long(before), all.end(), "saveall"), 0);

    // The read-back reads what the preamp plays: back to the stored sound takes the same
    // three fields, and once there nothing is left to send.
    EXPECT_EQ(run({"try", "Stored"}).out.left(15), "3 changes sent;");
    EXPECT_EQ(run({"try", "Stored"}).out.left(15), "0 changes sent;");
    // An unknown profile is a refusal (3); a missing operand is a command-line error (1).
    for (const auto& [args, status] :
         std::vector<std::pair<QStringList, int>>{{{"try", "No such song"}, 3}, {{"try"}, 1}}) {
        const Result refused = run(args);
        EXPECT_EQ(refused.status, status) << args.join(' ').toStdString();
        EXPECT_TRUE(refused.err.startsWith("harlowe-preamp: ")) << refused.err.toStdString();
    }
}

TEST_F(CliLibrary, SetListsAreScriptedWithoutAPreamp) {
    ASSERT_EQ(run({"library", "import", profileFile(1), "--name", "Fingerstyle"}).status, 0);
    ASSERT_EQ(run({"library", "import", profileFile(2), "--name", "Slide"}).status, 0);
    // Every case below runs without any --port, so it could not reach a preamp.
    sim.stop(); // nothing of a set list talks to the preamp
    struct Case {
        QStringList args;
        int status;
        const char* out; // a piece of standard output, or nothing
    };
    // Traced: add Slide gives [Slide]; Fingerstyle --at 1 gives [Fingerstyle, Slide]; Slide encore
    // gives [Fingerstyle, Slide, Slide encore]; move 3 1 gives [Slide encore, Fingerstyle, Slide],
    // which show prints. Positions count from 1, so --at 9 and remove 0 are command-line errors.
    const Case cases[] = {
        {{"setlist", "create", "Friday"}, 0, ""},
        {{"setlist", "create", "Friday"}, 3, ""}, // taken
        {{"setlist", "add", "Friday", "Slide"}, 0, ""},
        {{"setlist", "add", "Friday", "Fingerstyle", "--notes", "capo 2", "--at", "1"}, 0, ""},
        {{"setlist", "add", "Friday", "Slide", "--notes", "encore"}, 0, ""}, // twice
        {{"setlist", "add", "Friday", "Not in the library"}, 3, ""},
        {{"setlist", "add", "Friday", "Slide", "--at", "9"}, 1, ""},
        {{"setlist", "move", "Friday", "3", "1"}, 0, ""},
        {{"setlist", "show", "Friday"}, 0, "1\tSlide\tencore\n2\tFingerstyle\tcapo 2\n3\tSlide\t\n"},
        {{"setlist", "remove", "Friday", "3"}, 0, ""},
        {{"setlist", "remove", "Friday", "0"}, 1, ""},
        {{"setlist", "rename", "Friday", "Friday / late"}, 0, ""},
        {{"setlist", "list"}, 0, "Friday / late\n"},
        {{"setlist", "show", "Friday"}, 3, ""},
        {{"setlist", "list", "--at", "2"}, 1, ""},
        {{"setlist", "frobnicate"}, 1, ""},
        {{"setlist", "show"}, 1, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.args.join(' ').toStdString());
        const Result r = run(c.args);
        EXPECT_EQ(r.status, c.status) << r.err.toStdString();
        EXPECT_TRUE(r.out.contains(c.out)) << r.out.toStdString();
        if (c.status != 0) EXPECT_TRUE(r.err.startsWith("harlowe-preamp: ")) << r.err.toStdString();
    }
    // A song whose profile left the library stays, and says so.
    ASSERT_EQ(run({"library", "remove", "Fingerstyle"}).status, 0);
    // After remove 3, two songs remain: Slide (encore) and Fingerstyle. Only the second lost its
    // library entry, so only it carries "missing", and it keeps its entry name.
    const Result json = run({"setlist", "show", "Friday / late", "--format", "json"});
    ASSERT_EQ(json.status, 0) << json.err.toStdString();
    const QJsonArray songs = QJsonDocument::fromJson(json.out).object()["songs"].toArray();
    ASSERT_EQ(songs.size(), 2);
    EXPECT_FALSE(songs[0].toObject().contains("missing"));
    EXPECT_EQ(songs[1].toObject()["entry"].toString(), QStringLiteral("Fingerstyle"));
    EXPECT_FALSE(songs[1].toObject()["missing"].toString().isEmpty());
}

// The history from the command line: a restore says where what it replaced went, the
// history lists and shows it, puts it back (keeping what that replaced in turn) and
// makes it a library profile of its own.
TEST_F(CliLibrary, TheHistoryKeepsListsPutsBackAndNamesWhatEachRestoreReplaced) {
    // The backup fixes the preamp's bytes before any restore, so the snapshot can be compared byte
    // for byte.
    ASSERT_EQ(run({"backup", dir.filePath("original.pmprf")}).status, 0);
    const QByteArray original = [&] {
        QFile f(dir.filePath("original.pmprf"));
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }();
    const QString club = profileFile(1);

    const Result restored = run({"restore", club});
    ASSERT_EQ(restored.status, 0) << restored.err.toStdString();
    const QString history = library() + "/history/";
    // The snapshot's path is taken from where the history folder first appears in the output to
    // its end.
    const qsizetype at = restored.out.indexOf(history.toUtf8());
    ASSERT_GE(at, 0) << restored.out.toStdString();
    const QString kept = QString::fromUtf8(restored.out.mid(at).trimmed());
    QFile keptFile(kept);
    ASSERT_TRUE(keptFile.open(QIODevice::ReadOnly));
    EXPECT_EQ(keptFile.readAll(), original);

    const Result list = run({"history", "list"});
    EXPECT_EQ(list.status, 0);
    EXPECT_EQ(list.out.count('\n'), 1);
    EXPECT_TRUE(list.out.startsWith("1\t")) << list.out.toStdString();
    EXPECT_TRUE(
        list.out.contains("\ttwo-way\tuser\trestore of source-1.pmprf from the command line\n"))
        << list.out.toStdString();
    const Result show = run({"history", "show", "1", "--format", "json"});
    const QJsonObject one = QJsonDocument::fromJson(show.out).object();
    EXPECT_EQ(one["file"].toString(), kept);
    EXPECT_EQ(one["replacedBy"].toString(), QStringLiteral("restore"));
    EXPECT_TRUE(one["values"].toObject().contains("Volume Minimum"));

    // Putting back keeps what the restore stored, and the preamp holds the original again.
    const Result back = run({"history", "restore", "1"});
    ASSERT_EQ(back.status, 0) << back.err.toStdString();
    EXPECT_TRUE(back.out.contains("kept in " + history.toUtf8())) << back.out.toStdString();
    ASSERT_EQ(run({"backup", dir.filePath("after.pmprf")}).status, 0);
    QFile after(dir.filePath("after.pmprf"));
    ASSERT_TRUE(after.open(QIODevice::ReadOnly));
    EXPECT_EQ(after.readAll(), original);
    const QJsonArray both =
        QJsonDocument::fromJson(run({"history", "list", "--format", "json"}).out).array();
    ASSERT_EQ(both.size(), 2);
    EXPECT_EQ(both[0].toObject()["replacedBy"].toString(), QStringLiteral("put-back"));

    // Named, a snapshot leaves the history for the library.
    const Result named = run({"history", "name", "2", "Before the club"});
    EXPECT_EQ(named.status, 0) << named.err.toStdString();
    // Naming moves the snapshot into the library, so the history shrinks back to one line.
    EXPECT_TRUE(run({"library", "list"}).out.startsWith("Before the club\ttwo-way"));
    EXPECT_EQ(run({"history", "list"}).out.count('\n'), 1);

    // Without a snapshot the restore says so and the history stays as it is.
    const Result bare = run({"restore", club, "--no-snapshot"});
    EXPECT_EQ(bare.status, 0) << bare.err.toStdString();
    EXPECT_TRUE(bare.out.startsWith("no snapshot")) << bare.out.toStdString();
    EXPECT_EQ(run({"history", "list"}).out.count('\n'), 1);

    struct Case {
        QStringList args;
        int status;
    };
    // Malformed numbers and missing operands are command-line errors (1). A number past the
    // history's end and a taken name are refusals (3). Every one is a single line on standard
    // error.
    const Case wrong[] = {
        {{"history"}, 1},
        {{"history", "frobnicate"}, 1},
        {{"history", "show", "0"}, 1},
        {{"history", "show", "one"}, 1},
        {{"history", "show", "7"}, 3},
        {{"history", "name", "1"}, 1},
        {{"history", "name", "1", "Before the club"}, 3}, // the name is taken
        {{"history", "list", "--no-snapshot"}, 1},
        {{"backup", dir.filePath("x.pmprf"), "--no-snapshot"}, 1},
    };
    for (const Case& c : wrong) {
        SCOPED_TRACE(c.args.join(' ').toStdString());
        const Result r = run(c.args);
        EXPECT_EQ(r.status, c.status) << r.err.toStdString();
        EXPECT_EQ(r.err.count('\n'), 1) << r.err.toStdString();
    }

    // A read-back that was not whole does not say what the preamp holds: nothing is stored.
    sim.stop();
    QFile::remove(dir.filePath("wire.log"));
    ASSERT_TRUE(sim.start(
        {"--model", "2", "--out-of-range-every", "5", "--log", dir.filePath("wire.log")}));
    const Result unsure = run({"restore", club});
    EXPECT_EQ(unsure.status, 3);
    EXPECT_TRUE(unsure.err.startsWith("harlowe-preamp: not stored")) << unsure.err.toStdString();
    EXPECT_EQ(unsure.err.count('\n'), 1);
    const std::vector<std::string> wire = test::SimLogLines(dir.filePath("wire.log"));
    EXPECT_EQ(std::count(wire.begin(), wire.end(), "saveall"), 0);
}

// Twelve processes import under one name at once, in three rounds with a new name each. Each uses
// a distinct source and its own index as notes, so the surviving entry shows whose it is.
TEST_F(CliLibrary, OfParallelImportsOfOneNameExactlyOneSucceedsWhole) {
    sim.stop(); // no preamp takes part
    constexpr int kRuns = 12;
    QStringList sources;
    for (int n = 0; n < kRuns; ++n)
        sources << profileFile(n);
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert("XDG_CONFIG_HOME", dir.filePath("config"));
    env.insert("XDG_DATA_HOME", dir.filePath("data"));
    for (int round = 0; round < 3; ++round) {
        SCOPED_TRACE(round);
        const QString name = QStringLiteral("Same name %1").arg(round);
        // QProcess cannot be copied or moved, so each is held by pointer in the vector.
        std::vector<std::unique_ptr<QProcess>> runs;
        for (int n = 0; n < kRuns; ++n) {
            auto& p = runs.emplace_back(std::make_unique<QProcess>());
            p->setProcessEnvironment(env);
            p->start(SimProcess::programDir() + "/harlowe-preamp",
                     {"library", "import", sources[n], "--name", name, "--notes",
                      QString::number(n)});
        }
        int winner = -1;
        for (int n = 0; n < kRuns; ++n) {
            ASSERT_TRUE(runs[n]->waitForFinished(kRunMs));
            const QByteArray err = runs[n]->readAllStandardError();
            if (runs[n]->exitCode() == 0) {
                EXPECT_EQ(winner, -1) << "two imports of one name succeeded";
                winner = n;
            } else {
                // Every loser must fail as a refusal naming the taken name, not with some other
                // error.
                EXPECT_EQ(runs[n]->exitCode(), 3) << err.toStdString();
                EXPECT_TRUE(err.contains("the library already has a")) << err.toStdString();
            }
        }
        ASSERT_GE(winner, 0);
        // The entry is the winner's: its profile and its notes, never a mix.
        const std::optional<LibraryEntry> kept = ProfileLibrary(library()).find(name);
        ASSERT_TRUE(kept);
        // Notes and profile both belong to the winner; a mix would show one run's notes with
        // another's bytes.
        EXPECT_EQ(kept->notes, QString::number(winner));
        EXPECT_EQ(test::ReadAll(kept->profilePath), test::ReadAll(sources[winner]));
    }
    // Three rounds of a profile plus notes make 6 files. Hidden files are counted too, so any file
    // a losing import left behind would show.
    EXPECT_EQ(QDir(library()).entryList(QDir::Files | QDir::Hidden).size(), 6);
}

TEST_F(CliLibrary, NamesReachTheTerminalEscapedAndEveryNameCanBeReached) {
    sim.stop();
    const QString source = profileFile(1);
    // The literal is split after \x07 because a hex escape takes every hex digit after it:
    // "\x07bell" would read \x07be as one escape.
    const char* const names[] = {"two\nlines", "tab\there", "\x1b]0;title\x07" "bell", "-dash",
                                 "nul\x01byte"};
    for (const char* name : names)
        ASSERT_EQ(run({"library", "import", source, "--name", name}).status, 0) << name;
    const Result list = run({"library", "list"});
    ASSERT_EQ(list.status, 0);
    // One line per name shows that the newline inside "two\nlines" reached the output escaped.
    EXPECT_EQ(list.out.count('\n'), static_cast<int>(std::size(names))) << list.out.toStdString();
    // The cast to unsigned char lets bytes from 0x80 up through. Only bytes below 0x20, other than
    // newline and tab, fail.
    for (const char c : list.out)
        EXPECT_TRUE(c == '\n' || c == '\t' || static_cast<unsigned char>(c) >= 0x20)
            << "a control character reached the terminal: " << int(c);
    EXPECT_TRUE(list.out.contains("two\\nlines\t")) << list.out.toStdString();
    EXPECT_TRUE(list.out.contains("\\x1b]0;title\\x07bell")) << list.out.toStdString();
    // "--" makes "-dash" an operand. run places its own options before args, so they never fall
    // after the "--".
    const Result show = run({"library", "show", "--", "-dash"});
    EXPECT_EQ(show.status, 0) << show.err.toStdString();
    EXPECT_TRUE(show.out.startsWith("name\t-dash\n")) << show.out.toStdString();
    const Result shown = run({"library", "show", "--", "two\nlines"});
    EXPECT_TRUE(shown.out.startsWith("name\ttwo\\nlines\n")) << shown.out.toStdString();
    // An entry dropped in by hand as ".pmprf" has the empty name, which reaches it.
    ASSERT_TRUE(QFile::copy(source, library() + "/.pmprf"));
    EXPECT_EQ(run({"library", "show", ""}).status, 0);
    const Result removed = run({"library", "remove", "--", "-dash"});
    EXPECT_EQ(removed.status, 0) << removed.err.toStdString();
    // The trash is the one under the test's XDG_DATA_HOME, not the user's.
    EXPECT_TRUE(removed.out.startsWith("moved to the trash: " + dir.filePath("data/Trash/files").toUtf8()))
        << removed.out.toStdString();
}

TEST_F(CliLibrary, RefusalsSayWhatWasMeant) {
    sim.stop();
    const QString source = profileFile(1);
    const QString pipe = dir.filePath("pipe");
    ASSERT_EQ(::mkfifo(QFile::encodeName(pipe), 0600), 0);
    // A device node of the test's own where one may be made, never the system's.
    const QString device = dir.filePath("device");
    // mknod usually needs privilege. Without it, haveDevice is false and the second case falls
    // back to the pipe.
    const bool haveDevice = ::mknod(QFile::encodeName(device), S_IFCHR | 0600, makedev(1, 3)) == 0;
    // "user" is also the name of the preamp's profile, and "amb" exists both as a library entry
    // and as a file in the working folder, so each operand is ambiguous in one way.
    ASSERT_EQ(run({"library", "import", source, "--name", "user"}).status, 0);
    ASSERT_EQ(run({"library", "import", source, "--name", "amb"}).status, 0);
    ASSERT_TRUE(QFile::copy(source, dir.filePath("amb")));
    struct Case {
        QStringList args;
        int status;
        const char* says; // a piece of standard error, or of standard output when status is 0
    };
    // " user " is trimmed to a taken name. The "library:" prefix and a "./" path each settle which
    // source is meant, and bare "amb" is refused.
    const Case cases[] = {
        {{"library", "export", "user", pipe}, 3, "is not a regular file; nothing was written"},
        {{"library", "export", "user", haveDevice ? device : pipe}, 3, "is not a regular file"},
        {{"library", "import", source, "--name", ""}, 1, "--name needs a name"},
        {{"library", "import", source, "--name", " user "}, 3,
         "the library already has a profile named \"user\"\n"},
        {{"diff", "library:user", source}, 0, ""},
        {{"diff", "amb", source}, 3, "both a file and a library profile"},
        {{"diff", "./amb", "library:amb"}, 0, ""},
        {{"diff", source, "nosuch"}, 3, "no such file, and the library has no profile"},
        {{"diff", source, "library:nosuch"}, 3, "the library has no profile named"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.args.join(' ').toStdString());
        const Result r = run(c.args);
        EXPECT_EQ(r.status, c.status) << r.err.toStdString();
        EXPECT_TRUE((c.status == 0 ? r.out : r.err).contains(c.says))
            << r.err.toStdString() << r.out.toStdString();
    }
    // The FIFO is still there and still a FIFO: the refused export did not replace it with a
    // regular file.
    struct stat st {};
    ASSERT_EQ(::stat(QFile::encodeName(pipe), &st), 0);
    EXPECT_TRUE(S_ISFIFO(st.st_mode));

    // A library folder that cannot be read is not an empty one.
    ASSERT_TRUE(QDir(library()).removeRecursively());
    // The library path is now a regular file. list and show must report that folder as unreadable
    // with status 3, not print an empty list.
    ASSERT_TRUE(test::WriteAll(library(), "not a folder"));
    for (const QStringList& args : {QStringList{"library", "list"},
                                    QStringList{"library", "list", "--format", "json"},
                                    QStringList{"library", "show", "user"}}) {
        const Result r = run(args);
        EXPECT_EQ(r.status, 3) << args.join(' ').toStdString();
        EXPECT_TRUE(r.err.contains("library folder")) << r.err.toStdString();
        EXPECT_TRUE(r.out.isEmpty()) << r.out.toStdString();
    }
}

} // namespace
} // namespace hpm

int main(int argc, char** argv) {
    // The application object is built before the tests run and lives until RUN_ALL_TESTS returns.
    QCoreApplication app(argc, argv);
    testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
