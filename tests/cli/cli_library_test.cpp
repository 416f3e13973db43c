// SPDX-FileCopyrightText: 2026 The Harlowe Digital Preamp Manager developers
// SPDX-License-Identifier: GPL-3.0-or-later

// harlowe-preamp library and diff with library names, run as a script runs them against
// the simulator program: exit statuses, output, and what reaches the library folder.
#include "ProfileFile.h"
#include "SimProcess.h"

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

namespace hpm {
namespace {

constexpr int kRunMs = 120000; // a limit for a stuck run, not a measure: the machine is shared

struct Result {
    int status = -1;
    QByteArray out;
    QByteArray err;
};

class CliLibrary : public testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(dir.isValid());
        QDir(dir.path()).mkpath("config/harlowe-preamp-manager");
        QDir(dir.path()).mkpath("data");
        ASSERT_TRUE(sim.start({"--model", "2", "--log", dir.filePath("wire.log")}))
            << sim.errorText().toStdString();
    }

    // Only the simulator is scanned: no device of this machine is touched.
    Result run(QStringList args) {
        if (sim.running()) args << "--port" << sim.path();
        args << "--no-scan";
        if (!args.contains("--timeout"))
            args << "--timeout"
                 << "20";
        QProcess p;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert("XDG_CONFIG_HOME", dir.filePath("config"));
        env.insert("XDG_DATA_HOME", dir.filePath("data"));
        p.setProcessEnvironment(env);
        p.start(SimProcess::programDir() + "/harlowe-preamp", args);
        EXPECT_TRUE(p.waitForFinished(kRunMs)) << args.join(' ').toStdString();
        return {p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1,
                p.readAllStandardOutput(), p.readAllStandardError()};
    }
    QString library() const { return dir.filePath("data/harlowe-preamp-manager/library"); }

    QTemporaryDir dir;
    SimProcess sim;
};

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
        if (c.status != 0) {
            EXPECT_TRUE(r.err.startsWith("harlowe-preamp: ")) << r.err.toStdString();
        }
    }
    EXPECT_EQ(QFileInfo(exported).size(), static_cast<qint64>(kProfileFileSize));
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
    const Result none = run({"library", "add", "Later", "--timeout", "1"});
    EXPECT_EQ(none.status, 2) << none.err.toStdString();
}

} // namespace
} // namespace hpm

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
