// SPDX-FileCopyrightText: 2026 The Harlowe Digital Preamp Manager developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The program harlowe-preamp against the simulator program over pseudo-terminals: what
// a person at a terminal or a script sees, exit status, standard output and error.
#include "../sim/sim_record.h"
#include "EventLoop.h"
#include "NoAccess.h"
#include "PtyPeer.h"
#include "ReadBackOracle.h"
#include "json_edit.h"
#include "profile/ProfileJson.h"
#include "session/PreampSession.h"
#include "session/ReadBack.h"
#include "settings/ProfileFile.h"
#include "settings/ProfileSettings.h"
#include "sim/PreampSim.h"
#include "sim/process/SimProcess.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QSerialPort>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <csignal>
#include <grp.h>
#include <limits>
#include <sys/stat.h>
#include <unistd.h>

namespace hpm::cli {
namespace {

constexpr int kRunMs = 120000; // a limit for a stuck run, not a measure: the machine is shared

QByteArray ReadAll(const QString& path) {
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

struct Result {
    int status = -1;
    QByteArray out;
    QByteArray err;
};

class CliRun : public testing::Test {
public:
    void SetUp() override {
        ASSERT_TRUE(dir.isValid());
        // The program's own configuration folder (the factory-mode marker) lives here.
        QDir(dir.path()).mkpath("config/harlowe-preamp-manager");
    }

    QString file(const QString& name) const { return dir.filePath(name); }

    // Only the simulator is scanned: no device of this machine is touched.
    Result run(QStringList args) {
        if (sim.running()) args << "--port" << sim.path();
        args << "--no-scan";
        QProcess p;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert("XDG_CONFIG_HOME", file("config"));
        // The history of every restore goes to a library of the test's own.
        env.insert("XDG_DATA_HOME", file("data"));
        p.setProcessEnvironment(env);
        p.start(SimProcess::programDir() + "/harlowe-preamp", args);
        EXPECT_TRUE(p.waitForFinished(kRunMs)) << args.join(' ').toStdString();
        Result r{p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1,
                 p.readAllStandardOutput(), p.readAllStandardError()};
        return r;
    }

    void startSim(int model, int options, QStringList more = {}) {
        sim.stop();
        QFile::remove(log());
        ASSERT_TRUE(sim.start(QStringList{"--model", QString::number(model), "--options",
                                          QString::number(options), "--log", log()} +
                              more))
            << sim.errorText().toStdString();
    }

    QString log() const { return file("wire.log"); }
    QByteArray wire() const { return ReadAll(log()); }

    QTemporaryDir dir;
    SimProcess sim;
};

// One line on standard error that says what went wrong.
::testing::AssertionResult OneLine(const QByteArray& err, const char* cause) {
    if (err.count('\n') != 1 || !err.startsWith("harlowe-preamp: "))
        return ::testing::AssertionFailure() << "not one line: " << err.toStdString();
    if (!err.contains(cause))
        return ::testing::AssertionFailure() << "'" << cause << "' not in " << err.toStdString();
    return ::testing::AssertionSuccess();
}

// The lines as the program meant them: the link polls with "peaks" when idle and writes a
// line again when its reply is late (a busy machine).
QByteArray Meant(const QByteArray& wire) {
    QByteArrayList kept;
    for (const QByteArray& line : wire.split('\n'))
        if (line != "peaks" && (kept.isEmpty() || kept.back() != line)) kept << line;
    return kept.join('\n');
}

PreampSettings FromJson(const QJsonValue& v) {
    return ProfileFromJson(QJsonDocument(v.toObject()).toJson());
}

TEST_F(CliRun, InfoAndDumpShowWhatThePreampHolds) {
    for (const auto& [model, options] : {std::pair{2, 0}, {3, 3}, {3, 0}, {2, 3}}) {
        SCOPED_TRACE("model " + std::to_string(model) + ", options " + std::to_string(options));
        startSim(model, options);
        const Result info = run({"info"});
        ASSERT_EQ(info.status, 0) << info.err.toStdString();
        EXPECT_EQ(
            info.out.split('\n').mid(1, 3),
            (QList<QByteArray>{"model: ZEPH " + QByteArray::number(model) + " Way",
                               "options: " + QByteArray::number(options) +
                                   (options & 1 ? " (ADAU1372 codec" : " (TLV320AIC3254 codec") +
                                   (options & 2 ? ", extended group)" : ")"),
                               "active profile: 0 (factory)"}));
        EXPECT_FALSE(wire().contains("set profile")) << "info switched the preamp's profile";

        const Result json = run({"dump", "--profile", "both", "--format", "json"});
        ASSERT_EQ(json.status, 0) << json.err.toStdString();
        const QJsonObject both = QJsonDocument::fromJson(json.out).object();
        const QJsonObject user = both["user"].toObject();
        const PreampSettings seed = test::recordFromStore(seedStore(1), uint8_t(model));
        EXPECT_EQ(user["levels"]["output"]["low"].toDouble(), seed.levels[4].low);
        EXPECT_EQ(user["filters"]["microphone"][4]["freq"].toDouble(), seed.micFilt[4].filterFreq);
        EXPECT_EQ(user["signature"]["state"].toString(), "unsigned");
        for (int p = 0; p < 2; ++p) {
            const PreampSettings got = FromJson(both[p == 0 ? "factory" : "user"]);
            const PreampSettings want = test::expectedProfile(p, model, uint8_t(options));
            EXPECT_TRUE(got == want) << "profile " << p << ": " << test::differences(got, want);
        }

        // The text form carries the same values as "set" lines.
        const Result text = run({"dump"});
        ASSERT_EQ(text.status, 0) << text.err.toStdString();
        PreampSession session;
        session.modelImage = uint8_t(model);
        ProfileSettings applied(session);
        applied.received(text.out.toStdString(), true);
        const PreampSettings want = test::expectedProfile(1, model, uint8_t(options));
        EXPECT_TRUE(applied.settings() == want) << test::differences(applied.settings(), want);

        const Result again = run({"info"});
        EXPECT_TRUE(again.out.contains("active profile: 1 (user)")) << again.out.toStdString();
    }
}

// The preamp answers the request for the line-out gains, which names no channel, with
// one "set" line or with both channels: a backup and a dump are whole either way, and
// hold every channel the preamp sent.
TEST_F(CliRun, ABackupTakesTheLineOutChannelsThePreampSends) {
    using test::LineOutReply;
    for (const LineOutReply reply : {LineOutReply::FirstChannel, LineOutReply::BothChannels}) {
        const bool both = reply == LineOutReply::BothChannels;
        SCOPED_TRACE(both ? "both channels" : "first channel");
        startSim(2, 0, both ? QStringList{"--logain-both"} : QStringList{});
        const QString path = file(both ? "both.pmprf" : "first.pmprf");
        const Result backup = run({"backup", path});
        ASSERT_EQ(backup.status, 0) << backup.err.toStdString();
        EXPECT_EQ(backup.err, "");
        const PreampSettings saved = ParseProfile(ReadAll(path).toStdString());
        const PreampSettings want = test::expectedProfile(1, 2, 0, reply);
        EXPECT_EQ(saved.lineOutGain, want.lineOutGain);
        const Result dump = run({"dump", "--profile", "both"});
        EXPECT_EQ(dump.status, 0) << dump.err.toStdString();
        // What the preamp now holds compares equal to the backup, untold channel or not.
        const Result diff = run({"diff", path, "user"});
        EXPECT_EQ(diff.status, 0) << diff.out.toStdString() << diff.err.toStdString();
        const Result restore = run({"restore", path});
        EXPECT_EQ(restore.status, 0) << restore.err.toStdString();
    }
}

TEST_F(CliRun, RestoringABackupGivesBackTheOriginalValues) {
    startSim(2, 0);
    const QString original = file("original.pmprf");
    ASSERT_EQ(run({"backup", original}).status, 0);
    const PreampSettings saved = ParseProfile(ReadAll(original).toStdString());
    EXPECT_EQ(QFileInfo(original).size(), qint64(kProfileFileSize));
    EXPECT_EQ(saved.signature, ProfileSignature(saved, false)) << "not signed as a user profile";
    const Result before = run({"dump", "--format", "json"});
    ASSERT_EQ(before.status, 0);

    // The player changes the preamp: a changed copy of the profile goes in.
    const Result exported = run({"export", original});
    ASSERT_EQ(exported.status, 0) << exported.err.toStdString();
    QByteArray changed = test::SetJson(exported.out, "levels.output.low", -33.5);
    changed = test::SetJson(changed, "filters.face[4].freq", 4321);
    changed = test::SetJson(changed, "signature", QJsonObject{{"state", "user"}});
    QFile json(file("changed.json"));
    ASSERT_TRUE(json.open(QIODevice::WriteOnly) && json.write(changed) == changed.size());
    json.close();
    ASSERT_EQ(run({"import", file("changed.json"), file("changed.pmprf")}).status, 0);
    const Result restoreChanged = run({"restore", file("changed.pmprf")});
    ASSERT_EQ(restoreChanged.status, 0) << restoreChanged.err.toStdString();

    const Result diff = run({"diff", original, "user"});
    ASSERT_EQ(diff.status, 1) << diff.err.toStdString(); // they differ, as diff says it
    EXPECT_EQ(diff.out, QByteArray("levels.output.low\t") + RealJson(saved.levels[4].low).c_str() +
                            "\t-33.5\n" + "filters.face[4].freq\t" +
                            RealJson(saved.faceFilt[4].filterFreq).c_str() + "\t4321\n");

    const Result restore = run({"restore", original});
    ASSERT_EQ(restore.status, 0) << restore.err.toStdString();
    EXPECT_TRUE(restore.err.isEmpty()) << restore.err.toStdString();
    EXPECT_EQ(run({"dump", "--format", "json"}).out, before.out);
    EXPECT_EQ(run({"diff", original, "user"}).status, 0); // they agree
    // As the window's Load does it: the profile, then "saveall" so that the preamp keeps it.
    const QByteArray lastRestore = wire().mid(wire().lastIndexOf("set level 0,"));
    EXPECT_TRUE(lastRestore.contains("set filter 3,4,")) << lastRestore.left(400).toStdString();
    EXPECT_TRUE(lastRestore.contains("\nsaveall\n"));
}

TEST_F(CliRun, FactoryProfilesFollowTheWindowsRules) {
    startSim(3, 3);
    const QString factory = file("factory.pmprf");
    const Result refused = run({"backup", "--factory", factory});
    EXPECT_EQ(refused.status, 3);
    EXPECT_TRUE(OneLine(refused.err, "factory mode"));
    EXPECT_FALSE(QFile::exists(factory));
    EXPECT_TRUE(wire().isEmpty()) << "the preamp was asked although nothing could be saved";

    QFile marker(file("config/harlowe-preamp-manager/wyrm.flg"));
    ASSERT_TRUE(marker.open(QIODevice::WriteOnly));
    marker.close();
    ASSERT_EQ(run({"backup", "--factory", factory}).status, 0);
    ASSERT_EQ(run({"backup", file("user.pmprf")}).status, 0);

    const QByteArray wireBefore = wire();
    const Result notFactory = run({"restore", "--factory", file("user.pmprf")});
    EXPECT_EQ(notFactory.status, 3);
    EXPECT_TRUE(OneLine(notFactory.err, "File is not marked for Factory profile"));
    EXPECT_EQ(wire(), wireBefore) << "a refused file reached the preamp";

    const Result restored = run({"restore", "--factory", factory});
    ASSERT_EQ(restored.status, 0) << restored.err.toStdString();
    // The factory profile went in, and the preamp is back on the user profile.
    EXPECT_TRUE(Meant(wire().mid(wireBefore.size())).contains("set profile 0\nset level 0,"));
    const Result info = run({"info"});
    EXPECT_TRUE(info.out.contains("active profile: 1 (user)")) << info.out.toStdString();
}

TEST_F(CliRun, ARefusedOrUnreadableFileSendsNothing) {
    startSim(2, 0);
    ASSERT_EQ(run({"backup", file("good.pmprf")}).status, 0);
    QFile good(file("good.pmprf"));
    ASSERT_TRUE(good.open(QIODevice::ReadOnly));
    QByteArray bytes = good.readAll();
    bytes[3] = char(bytes[3] ^ 0x40); // a level that the signature covers
    QFile bad(file("bad.pmprf"));
    ASSERT_TRUE(bad.open(QIODevice::WriteOnly) && bad.write(bytes) == bytes.size());
    bad.close();

    startSim(2, 0); // a fresh log
    const Result refused = run({"restore", file("bad.pmprf")});
    EXPECT_EQ(refused.status, 3);
    EXPECT_TRUE(OneLine(refused.err, "File does not hold valid info."));
    const Result missing = run({"restore", file("missing.pmprf")});
    EXPECT_EQ(missing.status, 3);
    EXPECT_TRUE(OneLine(missing.err, "missing.pmprf"));
    EXPECT_TRUE(refused.out.isEmpty() && missing.out.isEmpty());
    EXPECT_TRUE(wire().isEmpty()) << wire().left(200).toStdString();
}

// A user profile file whose values differ from the simulator's in the levels and one
// filter, signed as a user profile.
void WriteChangedProfile(CliRun& t, const QString& from, const QString& to);

TEST_F(CliRun, ABackupWithRepliesOutOfRangeWritesNothing) {
    for (const char* every : {"5", "1"}) {
        SCOPED_TRACE(std::string("out of range every ") + every);
        startSim(2, 0, {"--out-of-range-every", every});
        const QString path = file("bad.pmprf");
        const Result backup = run({"backup", path});
        EXPECT_EQ(backup.status, 5);
        EXPECT_TRUE(OneLine(backup.err, "the user profile was not read back whole: "));
        EXPECT_TRUE(OneLine(backup.err, "nothing was written"));
        EXPECT_FALSE(QFile::exists(path));

        // dump shows what it has, and says so.
        const Result dump = run({"dump"});
        EXPECT_EQ(dump.status, 5);
        EXPECT_TRUE(OneLine(dump.err, " unread, "));
        EXPECT_TRUE(dump.out.contains("set level ")) << dump.out.left(200).toStdString();
        const Result diff = run({"diff", "factory", "user"});
        EXPECT_EQ(diff.status, 5);
        EXPECT_TRUE(OneLine(diff.err, "profile was not read back whole"));
    }
    const Result first = run({"backup", file("bad.pmprf")});
    // Every reply spoiled: every field of the profile is named as unread.
    EXPECT_TRUE(OneLine(first.err, "fields (Bridge Minimum, Bridge Maximum, Face Minimum, "
                                   "Face Maximum and "))
        << first.err.toStdString();
}

TEST_F(CliRun, ARestoreOfACutOrNotANumberFileSendsNothing) {
    startSim(2, 0);
    ASSERT_EQ(run({"backup", file("good.pmprf")}).status, 0);
    const QByteArray good = ReadAll(file("good.pmprf"));
    QFile cut(file("cut.pmprf"));
    ASSERT_TRUE(cut.open(QIODevice::WriteOnly) && cut.write(good.left(1000)) == 1000);
    cut.close();
    // NaN is written into the signature as "0", so this file's signature matches.
    PreampSettings rec = ParseProfile(good.toStdString());
    rec.levels[4].low = std::numeric_limits<double>::quiet_NaN();
    rec.signature = ProfileSignature(rec, false);
    ASSERT_TRUE(HasProfileSignature(rec));
    const std::string nan = SerializeProfile(rec);
    QFile nanFile(file("nan.pmprf"));
    ASSERT_TRUE(nanFile.open(QIODevice::WriteOnly) &&
                nanFile.write(nan.data(), qint64(nan.size())) == qint64(nan.size()));
    nanFile.close();
    ASSERT_EQ(::mkfifo(QFile::encodeName(file("pipe.pmprf")).constData(), 0600), 0);

    startSim(2, 0); // a fresh log
    for (const char* name : {"cut.pmprf", "nan.pmprf", "pipe.pmprf"}) {
        SCOPED_TRACE(name);
        for (const char* factory : {"", "--factory"}) {
            QStringList args{"restore", file(name)};
            if (*factory) args << factory;
            const Result r = run(args);
            EXPECT_EQ(r.status, 3);
            EXPECT_TRUE(OneLine(r.err, name));
        }
    }
    EXPECT_TRUE(wire().isEmpty()) << wire().left(200).toStdString();
}

TEST_F(CliRun, ARestoreThatThePreampDoesNotKeepFails) {
    startSim(2, 0, {"--ignore-set", "set level"});
    ASSERT_EQ(run({"backup", file("original.pmprf")}).status, 0);
    WriteChangedProfile(*this, file("original.pmprf"), file("changed.pmprf"));
    const Result r = run({"restore", file("changed.pmprf")});
    EXPECT_EQ(r.status, 5);
    EXPECT_TRUE(OneLine(r.err, "the preamp does not hold the user profile as sent, in 1 field "
                               "(Volume Minimum)"))
        << r.err.toStdString();

    // Without the fault the same file is kept, and confirmed.
    startSim(2, 0);
    const Result kept = run({"restore", file("changed.pmprf")});
    EXPECT_EQ(kept.status, 0) << kept.err.toStdString();
}

TEST_F(CliRun, ARestoreCutShortSaysHowFarItGot) {
    startSim(2, 0);
    ASSERT_EQ(run({"backup", file("original.pmprf")}).status, 0);
    WriteChangedProfile(*this, file("original.pmprf"), file("changed.pmprf"));
    startSim(2, 0);
    ASSERT_EQ(run({"restore", file("changed.pmprf")}).status, 0);
    const int saveall = int(wire().left(wire().indexOf("\nsaveall\n")).count('\n')) + 1;
    struct Case {
        int hangupAfter;
        const char* said;
    };
    // Well before "saveall", and during the read-back that confirms it (idle polls may
    // shift the count by a few lines).
    for (const Case& c :
         {Case{saveall - 25, "before it stored"}, Case{saveall + 30, "after it stored"}}) {
        startSim(2, 0, {"--hangup-after", QString::number(c.hangupAfter)});
        const Result r = run({"restore", file("changed.pmprf")});
        EXPECT_EQ(r.status, 4);
        EXPECT_TRUE(OneLine(r.err, c.said));
    }
    const Result before = [&] {
        startSim(2, 0, {"--hangup-after", QString::number(saveall - 25)});
        return run({"restore", file("changed.pmprf")});
    }();
    EXPECT_TRUE(OneLine(before.err, "plays a mix of the two until it is power-cycled or the "
                                    "restore is run again"));
}

TEST_F(CliRun, APreampThatHangsUpMidwayEndsWithStatusFour) {
    startSim(2, 0, {"--hangup-after", "60"});
    const Result r = run({"dump"});
    EXPECT_EQ(r.status, 4);
    EXPECT_TRUE(OneLine(r.err, "lost the preamp"));
    EXPECT_TRUE(r.out.isEmpty()) << "half a profile was printed";
}

TEST_F(CliRun, NoPreampEndsWithStatusTwo) {
    startSim(2, 0, {"--model-text", "ZEPH 9 Way"});
    const Result strange = run({"info", "--timeout", "3"});
    EXPECT_EQ(strange.status, 2);
    EXPECT_TRUE(OneLine(strange.err, "answered as \"ZEPH 9 Way\""));

    sim.stop();
    const Result none = run({"--port", file("no-such-device"), "info", "--timeout", "1"});
    EXPECT_EQ(none.status, 2);
    EXPECT_TRUE(OneLine(none.err, "no preamp found"));
}

TEST_F(CliRun, PortsListsTheScanOrderAndThePreamp) {
    startSim(3, 0);
    const Result r = run({"ports", "--port", file("no-such-device")});
    ASSERT_EQ(r.status, 0) << r.err.toStdString();
    // Named ports in the order given: the missing device, tried without an answer,
    // then the simulator.
    EXPECT_EQ(r.out,
              (file("no-such-device") + "\tno-answer\n" + sim.path() + "\tpreamp\tZEPH 3 Way\n")
                  .toLocal8Bit());
}

TEST_F(CliRun, ExportThenImportKeepsEveryByteOfTheFuzzSeeds) {
    const QDir seeds(QStringLiteral(HPM_FUZZ_LOAD_SEEDS));
    int files = 0;
    for (const QString& name : seeds.entryList(QDir::Files)) {
        QFile seed(seeds.filePath(name));
        ASSERT_TRUE(seed.open(QIODevice::ReadOnly));
        PreampSettings rec = ParseProfile(seed.readAll().mid(1).toStdString());
        rec.signature = ProfileSignature(rec, name.contains("factory"));
        const std::string bytes = SerializeProfile(rec);
        QFile in(file(name + ".pmprf"));
        ASSERT_TRUE(in.open(QIODevice::WriteOnly));
        in.write(bytes.data(), qint64(bytes.size()));
        in.close();

        const Result exported = run({"export", in.fileName()});
        ASSERT_EQ(exported.status, 0) << exported.err.toStdString();
        QFile json(file(name + ".json"));
        ASSERT_TRUE(json.open(QIODevice::WriteOnly));
        json.write(exported.out);
        json.close();
        const Result imported = run({"import", json.fileName(), file(name + ".back")});
        ASSERT_EQ(imported.status, 0) << imported.err.toStdString();
        EXPECT_TRUE(imported.err.isEmpty()) << imported.err.toStdString();
        QFile back(file(name + ".back"));
        ASSERT_TRUE(back.open(QIODevice::ReadOnly));
        EXPECT_EQ(back.readAll().toStdString(), bytes) << name.toStdString();
        ++files;
    }
    EXPECT_GE(files, 5);

    // A malformed document: one line that names the field, and no file.
    const Result exported = run({"export", file("user_signed.pmprf")});
    QFile broken(file("broken.json"));
    ASSERT_TRUE(broken.open(QIODevice::WriteOnly));
    broken.write(test::SetJson(exported.out, "filters.bridgeFace[3].q", "steep"));
    broken.close();
    const Result refused = run({"import", broken.fileName(), file("broken.pmprf")});
    EXPECT_EQ(refused.status, 3);
    EXPECT_TRUE(OneLine(refused.err, "filters.bridgeFace[3].q: a number is needed"));
    EXPECT_FALSE(QFile::exists(file("broken.pmprf")));
}

void WriteChangedProfile(CliRun& t, const QString& from, const QString& to) {
    const Result exported = t.run({"export", from});
    ASSERT_EQ(exported.status, 0) << exported.err.toStdString();
    QByteArray changed = test::SetJson(exported.out, "levels.output.low", -33.5);
    changed = test::SetJson(changed, "filters.face[4].freq", 4321);
    changed = test::SetJson(changed, "signature", QJsonObject{{"state", "user"}});
    QFile json(to + ".json");
    ASSERT_TRUE(json.open(QIODevice::WriteOnly) && json.write(changed) == changed.size());
    json.close();
    ASSERT_EQ(t.run({"import", to + ".json", to}).status, 0);
}

TEST_F(CliRun, FilesThatAreNoProfilesAreRefusedWithOneLine) {
    ASSERT_EQ(::mkfifo(QFile::encodeName(file("pipe")).constData(), 0600), 0);
    QFile shortFile(file("short.pmprf"));
    ASSERT_TRUE(shortFile.open(QIODevice::WriteOnly) && shortFile.write(QByteArray(600, 'x')));
    shortFile.close();
    QFile noise(file("noise.pmprf"));
    ASSERT_TRUE(noise.open(QIODevice::WriteOnly));
    for (int i = 0; i < int(kProfileFileSize); ++i)
        noise.putChar(char((i * 7919 + 13) % 251));
    noise.close();
    struct Case {
        QStringList args;
        const char* said;
    };
    // A named pipe would block for ever; nothing here may hang, and each says why.
    const Case cases[] = {
        {{"export", file("pipe")}, "Not a regular file"},
        {{"import", file("pipe"), file("out.pmprf")}, "Not a regular file"},
        {{"diff", file("pipe"), file("noise.pmprf")}, "Not a regular file"},
        {{"export", "/proc/self/stat"}, "bytes long, shorter than a profile"},
        {{"export", file("short.pmprf")}, "600 bytes long, shorter than a profile"},
        {{"export", file("noise.pmprf")}, "its signature matches no profile"},
        {{"restore", file("line\nbreak\x1b[31m.pmprf")}, "line\\nbreak\\x1b[31m.pmprf"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.args.join(' ').toStdString());
        const Result r = run(c.args);
        EXPECT_EQ(r.status, 3);
        EXPECT_TRUE(OneLine(r.err, c.said));
        EXPECT_TRUE(r.out.isEmpty());
    }
    EXPECT_FALSE(QFile::exists(file("out.pmprf")));
}

TEST_F(CliRun, OutputToAClosedPipeIsReported) {
    startSim(2, 0);
    ASSERT_EQ(run({"backup", file("user.pmprf")}).status, 0);
    // Standard output is a pipe whose reader has gone, as with "| head -3" once head has
    // what it wants: every write fails.
    int ends[2];
    ASSERT_EQ(::pipe(ends), 0);
    ::close(ends[0]);
    QProcess p;
    p.setChildProcessModifier([w = ends[1]] { ::dup2(w, STDOUT_FILENO); });
    p.start(SimProcess::programDir() + "/harlowe-preamp", {"export", file("user.pmprf")});
    ASSERT_TRUE(p.waitForFinished(kRunMs));
    ::close(ends[1]);
    EXPECT_EQ(p.exitStatus(), QProcess::NormalExit) << "killed by SIGPIPE";
    EXPECT_EQ(p.exitCode(), 3);
    EXPECT_TRUE(OneLine(p.readAllStandardError(), "cannot write the output: Broken pipe"));
}

TEST_F(CliRun, APortHeldByAnotherProgramIsNamed) {
    startSim(2, 0);
    QSerialPort held(sim.path());
    ASSERT_TRUE(held.open(QIODevice::ReadWrite)) << held.errorString().toStdString();
    const Result r = run({"info", "--timeout", "2"});
    EXPECT_EQ(r.status, 2);
    EXPECT_TRUE(OneLine(r.err, (sim.path() + " is in use by another program: process " +
                                QString::number(QCoreApplication::applicationPid()))
                                   .toLocal8Bit()
                                   .constData()));
}

// "info" on one device, run by nobody: a user outside every group, with a home of its own.
// The program runs from a copy in that home: the checkout, and the build in it, may sit in
// a folder nobody may enter (a home made by adduser is 0700, and so is root's).
Result InfoAsNobody(const QString& device) {
    QTemporaryDir home;
    ::chmod(QFile::encodeName(home.path()).constData(), 0777);
    const QString program = home.filePath("harlowe-preamp");
    EXPECT_TRUE(QFile::copy(SimProcess::programDir() + "/harlowe-preamp", program));
    ::chmod(QFile::encodeName(program).constData(), 0755);
    QProcess p;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert("XDG_CONFIG_HOME", home.path());
    env.insert("HOME", home.path());
    p.setProcessEnvironment(env);
    p.setChildProcessModifier([] {
        if (::setgroups(0, nullptr) != 0 || ::setgid(65534) != 0 || ::setuid(65534) != 0)
            ::_exit(125);
    });
    p.start(program, {"info", "--port", device, "--no-scan", "--timeout", "2"});
    EXPECT_TRUE(p.waitForFinished(kRunMs));
    return {p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1, p.readAllStandardOutput(),
            p.readAllStandardError()};
}

// Outside the device's group the program names the refusal and the fix, not a silence.
TEST_F(CliRun, ADeviceThisUserMayNotOpenIsNamedWithItsGroup) {
    const group* dialout = ::getgrnam("dialout");
    if (::geteuid() != 0 || !dialout) GTEST_SKIP() << "needs root and a group dialout";
    test::PtyPeer pty; // as a USB serial device stands on Debian: root's, and dialout's
    const QByteArray device = QFile::encodeName(pty.path());
    ASSERT_EQ(::chown(device.constData(), 0, dialout->gr_gid), 0);
    ASSERT_EQ(::chmod(device.constData(), 0660), 0);
    const test::UniquelyNamed port(pty.path());
    const Result r = InfoAsNobody(port.path());
    EXPECT_EQ(r.status, 2);
    EXPECT_TRUE(OneLine(
        r.err, ("no preamp found: permission denied on " + port.path() + ": join the group dialout")
                   .toLocal8Bit()
                   .constData()));
}

// A program of another user was killed with the port open: its lock stays, and this user
// may not remove it. The reason names the file, not a program to close.
TEST_F(CliRun, ALockLeftByAnEndedProgramOfAnotherUserIsNamedWithItsFile) {
    if (::geteuid() != 0 || !test::StaleLock::possible())
        GTEST_SKIP() << "needs root to run the program as another user";
    test::PtyPeer pty;
    test::giveAccess(pty.path());
    const test::UniquelyNamed port(pty.path());
    const test::StaleLock stale(port.path());
    const Result r = InfoAsNobody(port.path());
    EXPECT_EQ(r.status, 2);
    EXPECT_TRUE(OneLine(
        r.err, (port.path() + " is locked by a program that has ended: remove " + stale.file())
                   .toLocal8Bit()
                   .constData()));
}

TEST_F(CliRun, AStopSignalClosesThePortFirst) {
    startSim(2, 0, {"--delay-ms", "20"});
    QProcess p;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert("XDG_CONFIG_HOME", file("config"));
    env.insert("XDG_DATA_HOME", file("data"));
    p.setProcessEnvironment(env);
    p.start(SimProcess::programDir() + "/harlowe-preamp",
            {"dump", "--port", sim.path(), "--no-scan"});
    // Well into the read-back: the port is open and locked.
    ASSERT_TRUE(test::WaitUntil([&] { return wire().count("\nget ") > 20; }));
    ::kill(pid_t(p.processId()), SIGINT);
    ASSERT_TRUE(p.waitForFinished(kRunMs));
    EXPECT_EQ(p.exitStatus(), QProcess::CrashExit) << "ends by the signal, as a shell expects";
    EXPECT_TRUE(p.readAllStandardOutput().isEmpty());
    // The port is free again for the next program: its lock file went with it.
    QSerialPort next(sim.path());
    EXPECT_TRUE(next.open(QIODevice::ReadWrite)) << next.errorString().toStdString();
}

TEST_F(CliRun, AWrongCommandLineEndsWithStatusOne) {
    const Result r = run({"dump", "--format", "yaml"});
    EXPECT_EQ(r.status, 1);
    EXPECT_TRUE(OneLine(r.err, "--format takes text or json"));
    const Result help = run({"restore", "--help"});
    EXPECT_EQ(help.status, 0);
    EXPECT_TRUE(help.out.startsWith("usage: harlowe-preamp restore"));
}

} // namespace
} // namespace hpm::cli

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
