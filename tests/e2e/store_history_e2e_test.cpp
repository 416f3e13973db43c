// SPDX-FileCopyrightText: 2026 The Harlowe Digital Preamp Manager developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Every way of making the preamp store, against the simulator program over a real
// pseudo-terminal: Apply in an editor, Load Profile, Load Factory Profile, Keep of a tried
// library profile and the command line's restore. Each must first keep what the preamp
// held, byte for byte what a backup by the command line gives, in the library's history,
// before the simulator sees "saveall"; and when the history cannot be written, the store
// is not made at all.
#include "EventLoop.h"
#include "SimLog.h"
#include "cli/CliError.h"
#include "cli/PreampClient.h"
#include "cli/Progress.h"
#include "dialogs/EditorDialog.h"
#include "dialogs/VolumeEditor.h"
#include "library/ProfileLibrary.h"
#include "library/ProfileTrial.h"
#include "library/PutBack.h"
#include "library/StoreGuard.h"
#include "link/QtSerialPortSeam.h"
#include "link/SerialLink.h"
#include "session/PreampConnection.h"
#include "settings/ProfileFile.h"
#include "settings/ProfileSettings.h"
#include "settings/Requests.h"
#include "sim/process/SimProcess.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QPushButton>
#include <QScopeGuard>
#include <QTemporaryDir>
#include <QTimer>
#include <gtest/gtest.h>

#include <QLabel>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <csignal>
#include <functional>
#include <optional>
#include <sys/fsuid.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <thread>
#include <unistd.h>

using namespace hpm;
using hpm::test::WaitUntil;

namespace {

constexpr int kRunMs = 120000; // a limit for a stuck run, not a measure

QByteArray ReadAll(const QString& path) {
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// While it lives, file permissions count on this thread even for root: the thread's
// file-system identity is nobody's.
class AsNobody {
public:
    AsNobody() {
        if (::geteuid() == 0) ::setfsuid(65534), ::setfsgid(65534);
    }
    ~AsNobody() {
        if (::geteuid() == 0) ::setfsuid(0), ::setfsgid(0);
    }
};

class StoreWithSim;

// One way of storing: what it replaces (0 factory, 1 user), what the history says
// replaced it, and how the test makes it happen (false when the way itself says no).
struct StorePath {
    const char* name;
    int profile;
    const char* cause;
    bool inWindow; // through the window's connection; otherwise the command line
    std::function<bool(StoreWithSim&)> store;
};

// The fixture's parts are open to the table of ways below.
class StoreWithSim : public testing::TestWithParam<StorePath> {
public:
    void SetUp() override {
        ASSERT_TRUE(dir.isValid());
        // Readable for nobody, so that only the library's own permissions say no.
        ::chmod(QFile::encodeName(dir.path()).constData(), 0755);
        QDir(dir.path()).mkpath("config/harlowe-preamp-manager");
        QDir(dir.path()).mkpath("data");
        // Factory mode, so that the command line backs the factory profile up too.
        QFile marker(dir.filePath("config/harlowe-preamp-manager/wyrm.flg"));
        ASSERT_TRUE(marker.open(QIODevice::WriteOnly));
        // Replies at about USB pace: a "saveall" sent before the snapshot is written
        // would sit in the log well before the file exists.
        ASSERT_TRUE(sim.start(QStringList{"--model", "2", "--latency-ms", "2", "--log", log()} +
                              simOptions()))
            << sim.errorText().toStdString();
        QDir().mkpath(library());
    }

    // What a fixture asks of the simulator beyond the usual.
    virtual QStringList simOptions() const { return {}; }

    QString log() const { return dir.filePath("wire.log"); }
    QString library() const { return dir.filePath("data/harlowe-preamp-manager/library"); }
    QString history() const { return library() + "/history"; }
    QStringList snapshots() const {
        return QDir(history()).entryList({"*.pmprf"}, QDir::Files, QDir::Name);
    }

    struct Result {
        int status = -1;
        QByteArray out, err;
    };
    // The command line against the simulator only; `limitFileSize` stands in for a full
    // disk (root may write into a read-only folder).
    Result cli(QStringList args, bool limitFileSize = false) {
        QProcess p;
        startCli(p, args, limitFileSize);
        // The event loop runs meanwhile, so the watch on the log keeps looking.
        EXPECT_TRUE(WaitUntil([&] { return p.state() == QProcess::NotRunning; }, kRunMs));
        return {p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1,
                p.readAllStandardOutput(), p.readAllStandardError()};
    }
    void startCli(QProcess& p, QStringList args, bool limitFileSize = false) {
        args << "--port" << sim.path() << "--no-scan"
             << "--timeout"
             << "20";
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert("XDG_CONFIG_HOME", dir.filePath("config"));
        env.insert("XDG_DATA_HOME", dir.filePath("data"));
        p.setProcessEnvironment(env);
        if (limitFileSize)
            p.setChildProcessModifier([] {
                std::signal(SIGXFSZ, SIG_IGN);
                const struct rlimit small { 512, 512 };
                ::setrlimit(RLIMIT_FSIZE, &small);
            });
        p.start(SimProcess::programDir() + "/harlowe-preamp", args);
    }

    // The window's side: a connection to the simulator, read back, with its store guard.
    void connectWindow() {
        connection = std::make_unique<PreampConnection>(std::make_unique<QtSerialPortSeam>(
            QStringList{sim.path()}, [] { return std::vector<FoundSerialPort>(); }));
        connection->link().setMaxPorts(1);
        guard = std::make_unique<StoreGuard>(connection->session(), library());
        guard->setReadFirst(true); // as the window has it
        QObject::connect(&connection->router(), &MessageRouter::readBackFinished, guard.get(),
                         &StoreGuard::profilesReadBack);
        bool read = false;
        const QMetaObject::Connection once = QObject::connect(
            &connection->router(), &MessageRouter::readBackFinished, [&read] { read = true; });
        connection->setEnabled(true);
        ASSERT_TRUE(WaitUntil([&] { return read; }));
        QObject::disconnect(once);
    }
    // Waits until everything queued so far has reached the simulator.
    void drain() {
        const auto asked = [this] {
            const std::vector<std::string> lines = test::SimLogLines(log());
            return std::count(lines.begin(), lines.end(), "get options");
        };
        const auto n = asked();
        session().transmit("get options");
        EXPECT_TRUE(WaitUntil([&] { return asked() > n; }));
    }
    void disconnectWindow() {
        guard.reset();
        connection.reset();
    }
    PreampSession& session() { return connection->session(); }

    // A profile file unlike what the preamp holds: the backup with two values moved.
    QString changedFile(const QByteArray& backup, bool factory, const QString& name) {
        PreampSettings rec = ParseProfile(backup.toStdString());
        rec.levels[4].low -= 5;
        rec.svFilters[1].freq += 40;
        const std::string bytes = SignedProfileBytes(rec, factory);
        const QString path = dir.filePath(name);
        QFile f(path);
        EXPECT_TRUE(f.open(QIODevice::WriteOnly) &&
                    f.write(bytes.data(), qint64(bytes.size())) == qint64(bytes.size()));
        return path;
    }

    // Runs the way of storing, with the log watched: when "saveall" first shows in it,
    // whether the history held a new snapshot by then.
    bool storeWatched(const StorePath& path, int& snapshotsAtSaveall) {
        const int before = static_cast<int>(snapshots().size());
        snapshotsAtSaveall = -1;
        QTimer watch;
        QObject::connect(&watch, &QTimer::timeout, [&] {
            if (snapshotsAtSaveall >= 0) return;
            const std::vector<std::string> lines = test::SimLogLines(log());
            if (std::find(lines.begin(), lines.end(), "saveall") != lines.end())
                snapshotsAtSaveall = static_cast<int>(snapshots().size()) - before;
        });
        watch.start(1);
        const bool ok = path.store(*this);
        WaitUntil([&] { return snapshotsAtSaveall >= 0; }, 10000);
        return ok;
    }

    // What the preamp holds in the path's profile, by a backup the command line takes
    // first; and the files the store takes (`file`, `tried`), each a changed copy of it.
    // Empty when the backup failed.
    QByteArray backUpFirst(const StorePath& path) {
        const bool factory = path.profile == 0;
        QStringList args{"backup", dir.filePath("before.pmprf")};
        if (factory) args << "--factory";
        if (cli(args).status != 0) return {};
        const QByteArray before = ReadAll(dir.filePath("before.pmprf"));
        if (before.size() != qsizetype(kProfileFileSize)) return {};
        file = changedFile(before, factory, "club.pmprf");
        tried = ReadAll(changedFile(before, false, "tried.pmprf"));
        return before;
    }

    QTemporaryDir dir;
    SimProcess sim;
    std::unique_ptr<PreampConnection> connection;
    std::unique_ptr<StoreGuard> guard;
    QString file; // the profile file a load or restore takes
    QByteArray tried;
    bool readOnly = false;
};

const StorePath kPaths[] = {
    {"ApplyInAnEditor", 1, "apply", true,
     [](StoreWithSim& t) {
         VolumeEditor editor(t.session());
         editor.open();
         t.session().profiles[2]->received("set level 4l -52.5\n", true);
         editor.findChild<QPushButton*>("applyButton")->click();
         // The status line names a refusal at once; otherwise the check's verdict follows.
         QLabel* status = editor.findChild<QLabel*>("applyStatus");
         return WaitUntil([&] {
                    return status->text() == "Stored in the preamp" ||
                           status->text().startsWith("Not stored");
                }) &&
                status->text() == "Stored in the preamp";
     }},
    {"LoadProfile", 1, "load", true,
     [](StoreWithSim& t) { return t.session().profiles[1]->load(t.file); }},
    {"LoadFactoryProfile", 0, "load-factory", true,
     [](StoreWithSim& t) { return t.session().profiles[0]->loadFactory(t.file); }},
    {"KeepATriedProfile", 1, "keep", true,
     [](StoreWithSim& t) {
         ProfileTrial trial(t.session(), "Festival stage", t.tried);
         return trial.start() && trial.keep();
     }},
    {"RestoreFromTheCommandLine", 1, "restore", false,
     [](StoreWithSim& t) {
         const auto r = t.cli({"restore", t.file}, t.readOnly && ::geteuid() == 0);
         return r.status == 0;
     }},
};

TEST_P(StoreWithSim, KeepsWhatThePreampHeldBeforeItStores) {
    const StorePath& path = GetParam();
    const QByteArray before = backUpFirst(path);
    ASSERT_EQ(before.size(), qsizetype(kProfileFileSize));
    if (path.inWindow) connectWindow();
    if (HasFatalFailure()) return;

    int atSaveall = -1;
    ASSERT_TRUE(storeWatched(path, atSaveall));
    EXPECT_EQ(atSaveall, 1) << "\"saveall\" reached the preamp before the snapshot was written";

    const std::vector<Snapshot> kept = StoreHistory(library()).snapshots();
    ASSERT_EQ(kept.size(), 1u);
    EXPECT_EQ(kept[0].bytes, before) << "the snapshot is not what a backup gave";
    EXPECT_EQ(kept[0].profile, path.profile);
    EXPECT_STREQ(StoreCause::key(kept[0].cause.kind), path.cause);
    EXPECT_TRUE(QFile::exists(kept[0].metaPath));
    // Once the preamp has answered, no note of an unfinished store is left.
    const QString note = StoreHistory(library()).notePath();
    EXPECT_TRUE(WaitUntil([&] { return !QFile::exists(note); }, 20000));
}

TEST_P(StoreWithSim, AReadOnlyLibraryStopsTheStoreBeforeItIsSent) {
    const StorePath& path = GetParam();
    const QByteArray before = backUpFirst(path);
    ASSERT_EQ(before.size(), qsizetype(kProfileFileSize));
    if (path.inWindow) connectWindow();
    if (HasFatalFailure()) return;
    QString refused;
    if (guard)
        QObject::connect(guard.get(), &StoreGuard::storeRefused,
                         [&refused](const QString& why) { refused = why; });

    ASSERT_EQ(::chmod(QFile::encodeName(library()).constData(), 0555), 0);
    readOnly = true;
    bool stored = false;
    {
        std::optional<AsNobody> nobody;
        if (path.inWindow) nobody.emplace();
        stored = path.store(*this);
    }
    ::chmod(QFile::encodeName(library()).constData(), 0755);
    EXPECT_FALSE(stored);
    if (path.inWindow) {
        EXPECT_TRUE(refused.startsWith("Not stored")) << refused.toStdString();
        EXPECT_EQ(refused.count('\n'), 0);
        drain();
    }
    const std::vector<std::string> lines = test::SimLogLines(log());
    EXPECT_EQ(std::count(lines.begin(), lines.end(), "saveall"), 0);
    EXPECT_TRUE(snapshots().isEmpty());
}

// The window's ways when what the preamp holds is not known: the guard reads that profile
// back alone before anything of the store goes out, keeps what a backup gives, and leaves
// the working copy (an editor's change) as it was.
class UnknownBefore : public StoreWithSim {
public:
    // Whether the log, from line `from` on, shows the first request of a read-back list
    // before the first "saveall".
    bool readBackBeforeSaveall(size_t from) const {
        const std::vector<std::string> lines = test::SimLogLines(log());
        const auto start = lines.begin() + qsizetype(std::min(from, lines.size()));
        const auto saveall = std::find(start, lines.end(), "saveall");
        return saveall != lines.end() &&
               std::find(start, saveall, ReadBackCommands(0).front()) != saveall;
    }
};

TEST_P(UnknownBefore, ReadsThatProfileBackFirstAndKeepsWhatABackupGives) {
    const StorePath& path = GetParam();
    const QByteArray before = backUpFirst(path);
    ASSERT_EQ(before.size(), qsizetype(kProfileFileSize));
    connectWindow();
    if (HasFatalFailure()) return;
    guard->forget(path.profile);
    // An editor's change, not stored: it lives in the working copy only (Apply in an
    // editor makes it again and plays it).
    session().profiles[2]->received("set level 4l -52.5\n", true);
    const size_t mark = test::SimLogLines(log()).size();

    int atSaveall = -1;
    ASSERT_TRUE(storeWatched(path, atSaveall));
    EXPECT_EQ(atSaveall, 1) << "\"saveall\" reached the preamp before the snapshot was written";
    EXPECT_TRUE(readBackBeforeSaveall(mark)) << "the profile was not read back first";
    const std::vector<Snapshot> kept = StoreHistory(library()).snapshots();
    ASSERT_EQ(kept.size(), 1u);
    EXPECT_EQ(kept[0].bytes, before) << "the snapshot is not what a backup gave";
    EXPECT_EQ(kept[0].profile, path.profile);
    // The read-back left the change where it was. (A factory store is followed by the
    // connection's own read-back of both profiles, which starts the working copy afresh.)
    if (path.profile != 0) {
        EXPECT_EQ(session().profiles[2]->settings().levels[4].low, -52.5);
    }
}

// When that read cannot be whole (replies out of range, or the preamp gone in the middle
// of it), the store is not made and the player is told why in one line.
class FailedReadFirst : public UnknownBefore {
public:
    void expectNothingStored(bool killDuringRead) {
        const StorePath& path = GetParam();
        // The simulator cannot be backed up here: any well-signed profile will do.
        const QByteArray some =
            QByteArray::fromStdString(SignedProfileBytes(PreampSettings{}, false));
        file = changedFile(some, path.profile == 0, "club.pmprf");
        tried = ReadAll(changedFile(some, false, "tried.pmprf"));
        connectWindow();
        if (HasFatalFailure()) return;
        if (killDuringRead)
            guard->forget(path.profile);
        else // replies out of range at connecting leave what it holds unknown already
            EXPECT_FALSE(guard->knows(path.profile));
        QString refused;
        QObject::connect(guard.get(), &StoreGuard::storeRefused,
                         [&refused](const QString& why) { refused = why; });
        const size_t mark = test::SimLogLines(log()).size();
        QTimer watch;
        QObject::connect(&watch, &QTimer::timeout, [&] {
            const std::vector<std::string> lines = test::SimLogLines(log());
            if (std::find(lines.begin() + qsizetype(std::min(mark, lines.size())), lines.end(),
                          ReadBackCommands(0).front()) == lines.end())
                return;
            watch.stop();
            ::kill(pid_t(sim.pid()), SIGKILL);
        });
        if (killDuringRead) watch.start(1);
        EXPECT_FALSE(path.store(*this));
        EXPECT_TRUE(refused.startsWith("Not stored: what the preamp holds in its"))
            << refused.toStdString();
        EXPECT_EQ(refused.count('\n'), 0);
        if (!killDuringRead) drain();
        const std::vector<std::string> lines = test::SimLogLines(log());
        EXPECT_EQ(std::count(lines.begin(), lines.end(), "saveall"), 0);
        EXPECT_TRUE(snapshots().isEmpty());
    }
};

class RepliesOutOfRange : public FailedReadFirst {
public:
    QStringList simOptions() const override { return {"--out-of-range-every", "9"}; }
};

TEST_P(RepliesOutOfRange, LeaveWhatItHoldsUnknownAndNothingIsStored) {
    expectNothingStored(false);
}

class PreampGoneMidRead : public FailedReadFirst {};

TEST_P(PreampGoneMidRead, NothingIsStored) {
    expectNothingStored(true);
}

// Put Back of what a Load Profile replaced: the preamp holds the old values again (read
// back and compared, and what a backup by the command line then gives), and putting back
// was itself kept first.
class PutBackWithSim : public StoreWithSim {};

TEST_F(PutBackWithSim, PutsBackExactlyWhatWasHeldAndKeepsWhatItReplaces) {
    ASSERT_EQ(cli({"backup", dir.filePath("before.pmprf")}).status, 0);
    const QByteArray before = ReadAll(dir.filePath("before.pmprf"));
    file = changedFile(before, false, "club.pmprf");
    connectWindow();
    if (HasFatalFailure()) return;
    bool answered = false;
    QObject::connect(guard.get(), &StoreGuard::storeAnswered, [&answered] { answered = true; });
    ASSERT_TRUE(session().profiles[1]->load(file));
    ASSERT_TRUE(WaitUntil([&] { return answered; }));
    const Snapshot held = guard->lastSnapshot();
    ASSERT_EQ(held.bytes, before);

    PutBack back(session(), *guard, held);
    QObject::connect(&connection->router(), &MessageRouter::readBackFinished, &back,
                     &PutBack::readBackFinished);
    QString verdict;
    bool stored = false;
    QObject::connect(&back, &PutBack::finished, [&](bool ok, const QString& text) {
        stored = ok;
        verdict = text;
    });
    ASSERT_TRUE(back.start()) << back.refusal().toStdString();
    ASSERT_TRUE(WaitUntil([&] { return !verdict.isEmpty(); }));
    EXPECT_TRUE(stored);
    EXPECT_EQ(verdict, "Stored in the preamp");

    const std::vector<Snapshot> kept = StoreHistory(library()).snapshots();
    ASSERT_EQ(kept.size(), 2u);
    EXPECT_EQ(kept[0].cause.kind, StoreCause::Kind::PutBack);
    EXPECT_EQ(kept[0].bytes, ReadAll(file)) << "Put Back did not keep what Load Profile stored";
    disconnectWindow();
    ASSERT_EQ(cli({"backup", dir.filePath("after.pmprf")}).status, 0);
    EXPECT_EQ(ReadAll(dir.filePath("after.pmprf")), before);
}

// A store killed between its snapshot and the preamp's answer (the preamp takes seconds
// to store here) leaves the snapshot and the note of the unfinished store, told once.
class KilledMidStore : public StoreWithSim {
public:
    QStringList simOptions() const override { return {"--store-ms", "5000"}; }
};

TEST_F(KilledMidStore, LeavesTheSnapshotAndANoteToldOnce) {
    ASSERT_EQ(cli({"backup", dir.filePath("before.pmprf")}).status, 0);
    const QByteArray before = ReadAll(dir.filePath("before.pmprf"));
    file = changedFile(before, false, "club.pmprf");
    QProcess p;
    startCli(p, {"restore", file});
    const auto saveallSent = [this] {
        const std::vector<std::string> lines = test::SimLogLines(log());
        return std::find(lines.begin(), lines.end(), "saveall") != lines.end();
    };
    ASSERT_TRUE(WaitUntil(saveallSent, kRunMs)) << p.readAllStandardError().toStdString();
    ASSERT_EQ(p.state(), QProcess::Running) << "the store was answered before the kill";
    ::kill(static_cast<pid_t>(p.processId()), SIGKILL);
    ASSERT_TRUE(WaitUntil([&] { return p.state() == QProcess::NotRunning; }));

    StoreHistory history(library());
    const std::vector<Snapshot> kept = history.snapshots();
    ASSERT_EQ(kept.size(), 1u);
    EXPECT_EQ(kept[0].bytes, before);
    const std::optional<InterruptedStore> left = history.takeInterrupted();
    ASSERT_TRUE(left.has_value());
    EXPECT_EQ(left->snapshotPath, kept[0].profilePath);
    EXPECT_EQ(left->profile, 1);
    EXPECT_FALSE(history.takeInterrupted().has_value());
}

// The snapshot is flushed to the disk while the store's settings lines go out: only
// "saveall", and what is queued behind it, waits for the flush. A flush that fails (an
// I/O error, a disk that filled up) withdraws the store: its settings lines went, its
// "saveall" never does, and the player is told that nothing was stored.
class FlushWithSim : public StoreWithSim {
public:
    std::vector<std::string> linesSince(size_t mark) const {
        std::vector<std::string> lines = test::SimLogLines(log());
        lines.erase(lines.begin(), lines.begin() + qsizetype(std::min(mark, lines.size())));
        return lines;
    }
};

// A disk that fails the flush as an I/O error would.
void FailingFlush(const QString& file) {
    throw LibraryError(QStringLiteral("%1 cannot be written: Input/output error.").arg(file));
}

TEST_P(FlushWithSim, AFailedFlushLetsTheSettingsGoButNeverSaveall) {
    const StorePath& path = GetParam();
    ASSERT_EQ(backUpFirst(path).size(), qsizetype(kProfileFileSize));
    connectWindow();
    if (HasFatalFailure()) return;
    guard->history().setFlusher(FailingFlush);
    QString refused;
    QObject::connect(guard.get(), &StoreGuard::storeRefused,
                     [&refused](const QString& why) { refused = why; });
    const size_t mark = test::SimLogLines(log()).size();

    path.store(*this);
    ASSERT_TRUE(WaitUntil([&] { return !refused.isEmpty(); }));
    drain(); // what was queued behind the dropped "saveall" still goes
    EXPECT_TRUE(refused.startsWith("Not stored: what the preamp held could not be kept first."))
        << refused.toStdString();
    EXPECT_TRUE(refused.contains("profile is as it was")) << refused.toStdString();
    EXPECT_EQ(refused.count('\n'), 0);
    const std::vector<std::string> lines = linesSince(mark);
    EXPECT_EQ(std::count(lines.begin(), lines.end(), "saveall"), 0);
    EXPECT_TRUE(std::any_of(lines.begin(), lines.end(), [](const std::string& l) {
        return l.rfind("set level 4,", 0) == 0;
    })) << "the store's settings lines did not go";
    if (path.profile == 0) { // the switch back to the user profile follows all the same
        EXPECT_NE(std::find(lines.begin(), lines.end(), "set profile 1"), lines.end());
    }
    EXPECT_FALSE(QFile::exists(StoreHistory(library()).notePath()));
}

// The command line's restore, run in this process so that its flush can fail: refused in
// the guard's words with the status of a refusal, after the settings and without "saveall".
TEST_F(FlushWithSim, TheCommandLinesRestoreIsRefusedWhenTheFlushFails) {
    ASSERT_EQ(backUpFirst(kPaths[4]).size(), qsizetype(kProfileFileSize));
    cli::Progress progress(false);
    cli::ClientOptions options;
    options.ports = {sim.path()};
    options.scanUsb = false;
    options.libraryFolder = library();
    cli::PreampClient client(options, progress);
    client.storeGuard().history().setFlusher(FailingFlush);
    client.identify();
    client.readBack();
    const size_t mark = test::SimLogLines(log()).size();
    try {
        client.restore(ReadAll(file).toStdString(), file, false);
        ADD_FAILURE() << "the restore was taken as stored";
    } catch (const cli::CliError& e) {
        EXPECT_EQ(e.status(), cli::ExitStatus::FileRefused);
        EXPECT_EQ(std::string(e.what()).rfind("not stored: what the preamp held could not be "
                                              "kept first.",
                                              0),
                  0u)
            << e.what();
    }
    const std::vector<std::string> lines = linesSince(mark);
    EXPECT_EQ(std::count(lines.begin(), lines.end(), "saveall"), 0);
    EXPECT_TRUE(std::any_of(lines.begin(), lines.end(),
                            [](const std::string& l) { return l.rfind("set level 4,", 0) == 0; }));
}

TEST_F(FlushWithSim, SaveallAndWhatFollowsItWaitForTheFlush) {
    const StorePath& path = kPaths[2]; // Load Factory: "set profile 1" follows its "saveall"
    const QByteArray before = backUpFirst(path);
    ASSERT_EQ(before.size(), qsizetype(kProfileFileSize));
    connectWindow();
    if (HasFatalFailure()) return;
    // The real flush, once the test opens the way.
    auto open = std::make_shared<std::atomic<bool>>(false);
    const auto openOnExit = qScopeGuard([open] { *open = true; });
    guard->history().setFlusher([open, flush = guard->history().flusher()](const QString& file) {
        while (!*open)
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        flush(file);
    });
    const size_t mark = test::SimLogLines(log()).size();
    ASSERT_TRUE(path.store(*this));
    const std::string settings = session().profiles[0]->allSettingsText();
    const size_t settingsLines =
        QString::fromStdString(settings).split(QLatin1Char('\n'), Qt::SkipEmptyParts).size();
    const auto sent = [&](const char* line) {
        const std::vector<std::string> lines = linesSince(mark);
        return std::find(lines.begin(), lines.end(), line) - lines.begin();
    };
    const auto seen = [&](const char* line) {
        return sent(line) < qsizetype(linesSince(mark).size());
    };
    // "set profile 0" and every settings line reach the preamp (its status is polled
    // meanwhile); "saveall" and the switch back do not while the flush has not finished,
    // however long one waits for it.
    ASSERT_TRUE(WaitUntil([&] { return linesSince(mark).size() >= 1 + settingsLines; }));
    WaitUntil([&] { return seen("saveall") || seen("set profile 1"); }, 300);
    EXPECT_FALSE(seen("saveall"));
    EXPECT_FALSE(seen("set profile 1"));

    *open = true;
    ASSERT_TRUE(WaitUntil([&] { return seen("set profile 1"); }));
    EXPECT_GE(sent("saveall"), qsizetype(1 + settingsLines));
    EXPECT_LT(sent("saveall"), sent("set profile 1"));
    const std::vector<Snapshot> kept = StoreHistory(library()).snapshots();
    ASSERT_EQ(kept.size(), 1u);
    EXPECT_EQ(kept[0].bytes, before);
    EXPECT_TRUE(WaitUntil([&] { return !QFile::exists(StoreHistory(library()).notePath()); }));
}

const auto kName = [](const testing::TestParamInfo<StorePath>& info) {
    return std::string(info.param.name);
};
INSTANTIATE_TEST_SUITE_P(EveryWayOfStoring, StoreWithSim, testing::ValuesIn(kPaths), kName);
// The window's ways only: the command line reads back by itself before it stores.
INSTANTIATE_TEST_SUITE_P(WindowWays, UnknownBefore, testing::ValuesIn(kPaths, kPaths + 4), kName);
INSTANTIATE_TEST_SUITE_P(WindowWays, RepliesOutOfRange, testing::ValuesIn(kPaths, kPaths + 4),
                         kName);
INSTANTIATE_TEST_SUITE_P(WindowWays, PreampGoneMidRead, testing::ValuesIn(kPaths, kPaths + 4),
                         kName);
INSTANTIATE_TEST_SUITE_P(WindowWays, FlushWithSim, testing::ValuesIn(kPaths, kPaths + 4), kName);

} // namespace
