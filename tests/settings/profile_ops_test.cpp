// SPDX-FileCopyrightText: 2026 The Harlowe Digital Preamp Manager developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Saving and loading profile files through ProfileSettings.
#include "common/Errors.h"
#include "common/Scramble.h"
#include "common/logging/Logging.h"
#include "profile_support.h"
#include "settings/ProfileFile.h"

#include <QDir>
#include <QLoggingCategory>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <condition_variable>
#include <csignal>
#include <fcntl.h>
#include <limits>
#include <mutex>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <thread>
#include <unistd.h>

namespace hpm {
namespace {

using test::DistinctRecord;
using test::PutReal;
using test::ReadAll;
using test::RecordingSession;
using test::SplitLines;
using test::WriteAll;

const char* const kRefusedTitle = "Sorry. Cannot load that.";
const char* const kNotValid = "File does not hold valid info.";
const char* const kNotFactory = "File is not marked for Factory profile";

class ProfileOps : public testing::Test {
protected:
    QString path(const char* name) const { return dir.filePath(QString::fromLatin1(name)); }

    // A file of `rec` signed as a user or factory profile, as SaveAs writes it.
    QString saved(const PreampSettings& rec, bool asFactory, const char* name = "p.pmprf") {
        ProfileSettings s(rs.session);
        s.replaceSettings(rec);
        s.saveAs(path(name), asFactory);
        return path(name);
    }

    std::vector<std::string> loadLines(const ProfileSettings& s) const {
        std::vector<std::string> lines = SplitLines(s.allSettingsText());
        lines.push_back("saveall");
        return lines;
    }

    QTemporaryDir dir;
    RecordingSession rs{2};
};

TEST_F(ProfileOps, SavedProfileLoadsBackWhole) {
    ASSERT_TRUE(dir.isValid());
    ProfileSettings a(rs.session);
    a.replaceSettings(DistinctRecord(2));
    a.saveAs(path("p.pmprf"), false);

    const std::string file = ReadAll(path("p.pmprf"));
    ASSERT_EQ(file.size(), 1053u);
    EXPECT_EQ(file.substr(144, 32), ProfileSignature(a.settings(), false));
    EXPECT_EQ(a.settings().signature, ProfileSignature(a.settings(), false));
    EXPECT_EQ(file, SerializeProfile(a.settings()));
    EXPECT_TRUE(rs.sent.empty()); // saving talks to nobody

    ProfileSettings b(rs.session);
    b.load(path("p.pmprf"));
    EXPECT_EQ(b.settings(), a.settings()); // opaque blocks, spares, labels included
    EXPECT_TRUE(rs.messages.empty());

    // The 38 lines of the profile and "saveall"; the loaded virtual centre, codec,
    // battery, tuner and label values stay on the PC.
    const auto lines = rs.lines();
    EXPECT_EQ(lines.size(), 39u);
    EXPECT_EQ(lines, loadLines(b));
    for (const std::string& l : lines)
        EXPECT_TRUE(l.rfind("set level ", 0) == 0 || l.rfind("set filter ", 0) == 0 ||
                    l.rfind("set svfilt ", 0) == 0 || l == "saveall")
            << l;
    EXPECT_FALSE(rs.session.readBackPending);
}

TEST_F(ProfileOps, LoadFactoryReplaysOntoTheFactoryProfileAndReadsBack) {
    const QString file = saved(DistinctRecord(2), true);
    ProfileSettings f(rs.session);
    f.loadFactory(file);

    std::vector<std::string> expected = {"set profile 0"};
    for (const std::string& l : SplitLines(f.allSettingsText()))
        expected.push_back(l);
    for (const char* l : {"saveall", "set profile 1", "get profile"})
        expected.push_back(l);
    EXPECT_EQ(expected.size(), 42u);
    EXPECT_EQ(rs.lines(), expected);

    // The read-back flag is up before the switch back is reported, not before the switch
    // to the factory profile goes out.
    ASSERT_EQ(rs.pendingAtSend.size(), 5u);
    EXPECT_FALSE(rs.pendingAtSend[0]);
    EXPECT_TRUE(rs.pendingAtSend[1]);
    EXPECT_TRUE(rs.session.readBackPending);
}

struct SignatureCase {
    const char* name;
    PreampSettings rec;
    bool savedAsFactory;
    bool factoryAccepts;
};

TEST_F(ProfileOps, LoadAcceptsBothKindsLoadFactoryOnlyFactory) {
    PreampSettings zeroLevels = DistinctRecord(2);
    for (auto* set : {&zeroLevels.bridgeFilt, &zeroLevels.faceFilt, &zeroLevels.micFilt})
        for (auto& f : *set)
            f = {};
    for (int slot : {0, 1, 3})
        zeroLevels.levels[slot] = {};

    const SignatureCase cases[] = {
        {"user profile", DistinctRecord(2), false, false},
        {"factory profile", DistinctRecord(2), true, true},
        // Equal values read the same in both orderings, so a user profile of them is
        // also a valid factory profile.
        {"all-zero signed values, saved as user", zeroLevels, false, true},
    };
    for (const SignatureCase& c : cases) {
        SCOPED_TRACE(c.name);
        const QString file = saved(c.rec, c.savedAsFactory);

        rs.clear();
        ProfileSettings user(rs.session);
        user.load(file);
        EXPECT_TRUE(rs.messages.empty());
        EXPECT_EQ(rs.lines().size(), 39u);

        rs.clear();
        rs.session.readBackPending = false;
        ProfileSettings factory(rs.session);
        const PreampSettings before = factory.settings();
        factory.loadFactory(file);
        if (c.factoryAccepts) {
            EXPECT_TRUE(rs.messages.empty());
            EXPECT_EQ(rs.lines().size(), 42u);
            EXPECT_EQ(factory.settings(), user.settings());
        } else {
            ASSERT_EQ(rs.messages.size(), 1u);
            EXPECT_EQ(rs.messages[0].title, kRefusedTitle);
            EXPECT_EQ(rs.messages[0].text, kNotFactory);
            EXPECT_TRUE(rs.sent.empty());
            EXPECT_FALSE(rs.session.readBackPending);
            EXPECT_EQ(factory.settings(), before);
        }
    }
}

TEST_F(ProfileOps, UnsignedProfileLoadsOnlyAsUserProfile) {
    PreampSettings r = DistinctRecord(2);
    r.signature = UnsignedProfileMarker();
    ASSERT_TRUE(WriteAll(path("u.pmprf"), SerializeProfile(r)));

    ProfileSettings user(rs.session);
    user.load(path("u.pmprf"));
    EXPECT_EQ(user.settings(), r);
    EXPECT_TRUE(rs.messages.empty());

    rs.clear();
    ProfileSettings factory(rs.session);
    factory.loadFactory(path("u.pmprf"));
    ASSERT_EQ(rs.messages.size(), 1u);
    EXPECT_EQ(rs.messages[0].text, kNotFactory);
    EXPECT_TRUE(rs.sent.empty());
}

// A value changed in the file after saving. DistinctRecord's level texts are long: the
// 32 signed characters of the user ordering end inside level 0's high value, so its low
// value is no longer signed.
TEST_F(ProfileOps, OnlyChangesWithinTheSignedValuesRefuseTheFile) {
    struct Tamper {
        const char* name;
        size_t offset;
        bool refused;
    };
    const Tamper cases[] = {
        {"microphone high", 3 * 16 + 8, true},
        {"microphone low", 3 * 16, true},
        {"bridge high", 8, true},
        {"bridge low, past the signed characters", 0, false},
        {"treble high", 7 * 16 + 8, false},
        {"bridge+face filter gain", 600 + 17, false},
        {"microphone filter position 4", 475 + 4 * 25 + 1, false},
        {"virtual centre", 136, false},
    };
    const PreampSettings rec = DistinctRecord(2);
    const std::string good = ReadAll(saved(rec, false));

    for (const Tamper& t : cases) {
        SCOPED_TRACE(t.name);
        std::string bytes = good;
        PutReal(bytes, t.offset, 99);
        ASSERT_TRUE(WriteAll(path("t.pmprf"), bytes));
        rs.clear();
        ProfileSettings s(rs.session);
        const PreampSettings before = s.settings();
        s.load(path("t.pmprf"));
        if (t.refused) {
            ASSERT_EQ(rs.messages.size(), 1u);
            EXPECT_EQ(rs.messages[0].title, kRefusedTitle);
            EXPECT_EQ(rs.messages[0].text, kNotValid);
            EXPECT_TRUE(rs.sent.empty());
            EXPECT_EQ(s.settings(), before);
        } else {
            EXPECT_TRUE(rs.messages.empty());
            EXPECT_EQ(SerializeProfile(s.settings()), bytes);
        }
    }

    // Text and opaque bytes are never signed.
    for (size_t offset : {1033u, 1052u, 902u, 831u}) {
        std::string bytes = good;
        bytes[offset] = '#';
        ASSERT_TRUE(WriteAll(path("t.pmprf"), bytes));
        rs.clear();
        ProfileSettings s(rs.session);
        s.load(path("t.pmprf"));
        EXPECT_TRUE(rs.messages.empty()) << offset;
        EXPECT_EQ(SerializeProfile(s.settings()), bytes);
    }
}

// Every file the program writes is 1053 bytes, and the format has no shorter version. A
// file cut short may still carry a matching signature (bytes 144 to 175, over values that
// come before the cut); its lost tail must not load as zeros and go to the preamp.
TEST_F(ProfileOps, FileCutShortIsRefusedLongerOneReadsItsFirst1053Bytes) {
    const PreampSettings rec = DistinctRecord(2);
    // The factory signature over these values also serves Load.
    const std::string good = ReadAll(saved(rec, true));
    ASSERT_EQ(good.size(), kProfileFileSize);

    struct Case {
        const char* name;
        std::string bytes;
        bool refused;
    };
    const Case cases[] = {
        {"empty", "", true},
        {"cut inside the signature", good.substr(0, 160), true},
        {"cut after the model", good.substr(0, 177), true},
        {"cut to 300 bytes", good.substr(0, 300), true},
        {"cut to 500 bytes", good.substr(0, 500), true},
        {"cut to 800 bytes", good.substr(0, 800), true},
        {"one byte short", good.substr(0, 1052), true},
        {"longer than a profile", good + std::string(300, '\xAA'), false},
    };
    for (const Case& c : cases) {
        for (bool factory : {false, true}) {
            SCOPED_TRACE(testing::Message() << c.name << (factory ? ", LoadFactory" : ", Load"));
            ASSERT_TRUE(WriteAll(path("s.pmprf"), c.bytes));
            if (c.bytes.size() >= 177) {
                ASSERT_EQ(ParseProfile(c.bytes).signature, good.substr(144, 32));
            }
            rs.clear();
            rs.session.readBackPending = false;
            ProfileSettings s(rs.session);
            s.replaceSettings(DistinctRecord(2));
            factory ? s.loadFactory(path("s.pmprf")) : s.load(path("s.pmprf"));
            if (c.refused) {
                ASSERT_EQ(rs.messages.size(), 1u);
                EXPECT_EQ(rs.messages[0].title, kRefusedTitle);
                EXPECT_EQ(rs.messages[0].text, kNotValid);
                EXPECT_TRUE(rs.sent.empty());
                EXPECT_FALSE(rs.session.readBackPending);
                EXPECT_EQ(s.settings(), DistinctRecord(2));
            } else {
                EXPECT_TRUE(rs.messages.empty());
                EXPECT_EQ(s.settings(), ParseProfile(good));
                EXPECT_EQ(rs.lines().size(), factory ? 42u : 39u);
            }
        }
    }
}

// NaN and infinity are written into the signature's values text as "0", so a signature
// cannot vouch for them: the record would hold NaN while the preamp was sent 0. Such a
// file is refused like one whose signature is wrong, wherever the value stands.
TEST_F(ProfileOps, FileHoldingANonNumberIsRefused) {
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const double inf = std::numeric_limits<double>::infinity();
    struct Case {
        const char* name;
        void (*put)(PreampSettings&, double);
        double value;
    };
    const Case cases[] = {
        {"NaN in a signed level", [](PreampSettings& r, double v) { r.levels[3].high = v; }, nan},
        {"infinity in a signed filter",
         [](PreampSettings& r, double v) { r.bridgeFilt[0].filterFreq = v; }, inf},
        {"minus infinity in the treble level",
         [](PreampSettings& r, double v) { r.levels[7].low = v; }, -inf},
        {"NaN in a battery limit", [](PreampSettings& r, double v) { r.battLow[1] = v; }, nan},
        {"infinity in the virtual centre", [](PreampSettings& r, double v) { r.virtCent = v; },
         inf},
    };
    for (const Case& c : cases) {
        for (bool factory : {false, true}) {
            SCOPED_TRACE(testing::Message() << c.name << (factory ? ", LoadFactory" : ", Load"));
            PreampSettings bad = DistinctRecord(2);
            for (auto* set : {&bad.bridgeFilt, &bad.faceFilt, &bad.micFilt})
                for (auto& f : *set)
                    f = {};
            for (int slot : {0, 1, 3})
                bad.levels[slot] = {};
            c.put(bad, c.value);
            // Signed as the program signs: the value counts as "0", so both orderings match.
            bad.signature = ProfileSignature(bad, true);
            ASSERT_TRUE(HasFactorySignature(bad) && HasProfileSignature(bad));
            ASSERT_TRUE(WriteAll(path("n.pmprf"), SerializeProfile(bad)));

            rs.clear();
            rs.session.readBackPending = false;
            ProfileSettings s(rs.session);
            s.replaceSettings(DistinctRecord(2));
            factory ? s.loadFactory(path("n.pmprf")) : s.load(path("n.pmprf"));
            ASSERT_EQ(rs.messages.size(), 1u);
            EXPECT_EQ(rs.messages[0].title, kRefusedTitle);
            EXPECT_EQ(rs.messages[0].text, kNotValid);
            EXPECT_TRUE(rs.sent.empty());
            EXPECT_FALSE(rs.session.readBackPending);
            EXPECT_EQ(s.settings(), DistinctRecord(2));
        }
    }
}

// Opening a named pipe for reading waits until some writer opens it, and the window
// with it. Anything that is not a regular file (or a link to one) is refused at once,
// as a file error. Should a load block after all, a helper opens the pipe's other end
// after a generous wait, so that the test fails instead of hanging.
TEST_F(ProfileOps, OnlyRegularFilesAreOpened) {
    const QString fifo = path("pipe.pmprf");
    ASSERT_EQ(::mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
    const QString good = saved(DistinctRecord(2), true, "good.pmprf");
    ASSERT_EQ(::symlink("good.pmprf", QFile::encodeName(path("link.pmprf")).constData()), 0);
    ASSERT_EQ(::symlink("pipe.pmprf", QFile::encodeName(path("pipelink.pmprf")).constData()), 0);

    struct Case {
        const char* name;
        QString file;
        bool refused;
    };
    const Case cases[] = {
        {"a named pipe", fifo, true},
        {"a link to a named pipe", path("pipelink.pmprf"), true},
        {"a device", QStringLiteral("/dev/null"), true},
        {"a link to a regular file", path("link.pmprf"), false},
    };
    for (const Case& c : cases) {
        for (bool factory : {false, true}) {
            SCOPED_TRACE(testing::Message() << c.name << (factory ? ", LoadFactory" : ", Load"));
            rs.clear();
            rs.session.readBackPending = false;
            ProfileSettings s(rs.session);
            s.replaceSettings(DistinctRecord(3));

            std::mutex m;
            std::condition_variable cv;
            bool done = false;
            bool rescued = false;
            std::thread watchdog([&] {
                std::unique_lock lock(m);
                if (cv.wait_for(lock, std::chrono::seconds(30), [&] { return done; })) return;
                rescued = true;
                const int fd = ::open(QFile::encodeName(fifo).constData(), O_WRONLY | O_NONBLOCK);
                if (fd >= 0) ::close(fd);
            });
            std::string reason;
            try {
                factory ? s.loadFactory(c.file) : s.load(c.file);
            } catch (const FileError& e) {
                reason = e.reason();
                EXPECT_EQ(e.path(), c.file.toStdString());
            }
            {
                std::lock_guard lock(m);
                done = true;
            }
            cv.notify_one();
            watchdog.join();
            EXPECT_FALSE(rescued) << "the load waited for a writer";

            if (c.refused) {
                EXPECT_EQ(reason, "Not a regular file");
                EXPECT_EQ(s.settings(), DistinctRecord(3));
                EXPECT_TRUE(rs.sent.empty());
                EXPECT_TRUE(rs.messages.empty());
                EXPECT_FALSE(rs.session.readBackPending);
            } else {
                EXPECT_EQ(reason, "");
                EXPECT_TRUE(rs.messages.empty());
                EXPECT_EQ(rs.lines().size(), factory ? 42u : 39u);
            }
        }
    }
}

TEST_F(ProfileOps, ProfileOfTheOtherModelKeepsTheMixGroup) {
    // The connected preamp is a three-way model; the file was saved on a two-way one.
    RecordingSession three{3};
    ProfileSettings current(three.session);
    PreampSettings mine;
    mine.model = 3;
    mine.levels[2] = {-11, -12};
    mine.levels[3] = {-13, -14};
    mine.brfaFilt[0] = {1, 100, 0.5, -1};
    mine.brfaFilt[2] = {2, 200, 0.6, -2}; // position 2 comes from the file
    mine.brfaFilt[4] = {3, 300, 0.7, -3};
    mine.micFilt[0] = {4, 400, 0.8, -4};
    mine.micFilt[4] = {5, 500, 0.9, -5};
    mine.levels[0] = {-40, -41}; // outside the group: replaced

    const PreampSettings two = DistinctRecord(2);
    for (bool factory : {false, true}) {
        SCOPED_TRACE(factory ? "LoadFactory" : "Load");
        const QString file = saved(two, factory);
        PreampSettings expected = ParseProfile(ReadAll(file));
        expected.model = 3;
        expected.levels[2] = mine.levels[2];
        expected.levels[3] = mine.levels[3];
        for (int p : {0, 4}) {
            expected.brfaFilt[p] = mine.brfaFilt[p];
            expected.micFilt[p] = mine.micFilt[p];
        }

        three.clear();
        current.replaceSettings(mine);
        factory ? current.loadFactory(file) : current.load(file);
        EXPECT_TRUE(three.messages.empty());
        EXPECT_EQ(current.settings(), expected);
        // What goes to the preamp is the converted profile.
        auto lines = three.lines();
        const auto all = SplitLines(current.allSettingsText());
        EXPECT_TRUE(std::search(lines.begin(), lines.end(), all.begin(), all.end()) != lines.end());
    }
}

TEST_F(ProfileOps, FileSystemErrorsChangeNothing) {
    ASSERT_TRUE(QDir(dir.path()).mkdir("folder.pmprf"));
    struct Case {
        const char* name;
        QString file;
    };
    const Case cases[] = {
        {"missing file", path("missing.pmprf")},
        {"a folder", path("folder.pmprf")},
        {"a file whose reading fails", QStringLiteral("/proc/self/mem")},
    };
    for (const Case& c : cases) {
        for (bool factory : {false, true}) {
            SCOPED_TRACE(testing::Message() << c.name << (factory ? " LoadFactory" : " Load"));
            rs.clear();
            ProfileSettings s(rs.session);
            s.replaceSettings(DistinctRecord(2));
            try {
                factory ? s.loadFactory(c.file) : s.load(c.file);
                ADD_FAILURE() << "no error";
            } catch (const FileError& e) {
                EXPECT_EQ(e.path(), c.file.toStdString());
                EXPECT_FALSE(e.reason().empty());
            }
            EXPECT_EQ(s.settings(), DistinctRecord(2));
            EXPECT_TRUE(rs.sent.empty());
            EXPECT_TRUE(rs.messages.empty());
            EXPECT_FALSE(rs.session.readBackPending);
        }
    }

    // Save writes a regular file or nothing: a pipe or a device the player picked stays.
    // The device is one of the test's own where it may be made, never the system's.
    ASSERT_EQ(::mkfifo(QFile::encodeName(path("pipe.pmprf")), 0600), 0);
    const bool haveDevice =
        ::mknod(QFile::encodeName(path("device")), S_IFCHR | 0600, makedev(1, 3)) == 0;
    for (const QString& file : {path("folder.pmprf"), path("no/such/folder.pmprf"),
                                path("pipe.pmprf"), haveDevice ? path("device") : path("pipe.pmprf")}) {
        SCOPED_TRACE(file.toStdString());
        struct stat before {};
        const bool existed = ::stat(QFile::encodeName(file), &before) == 0;
        ProfileSettings s(rs.session);
        s.replaceSettings(DistinctRecord(2));
        EXPECT_THROW(s.saveAs(file, true), FileError);
        EXPECT_EQ(s.settings(), DistinctRecord(2)); // the signature too
        struct stat after {};
        if (existed) {
            ASSERT_EQ(::stat(QFile::encodeName(file), &after), 0);
            EXPECT_EQ(after.st_mode, before.st_mode);
        }
    }
}

// A save that cannot finish (here: the file size limit stops the write half-way, which
// also binds root) leaves the profile already on disk as it was.
TEST_F(ProfileOps, FailedSaveKeepsTheOldFile) {
    const QString file = saved(DistinctRecord(2), false);
    const std::string old = ReadAll(file);

    ProfileSettings s(rs.session);
    PreampSettings other = DistinctRecord(2);
    other.levels[0].low = 1;
    s.replaceSettings(other);

    rlimit saved{};
    ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &saved), 0);
    rlimit small = saved;
    small.rlim_cur = 500;
    auto oldHandler = std::signal(SIGXFSZ, SIG_IGN);
    ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &small), 0);
    bool threw = false;
    try {
        s.saveAs(file, true);
    } catch (const FileError& e) {
        threw = true;
        EXPECT_EQ(e.path(), file.toStdString());
    }
    setrlimit(RLIMIT_FSIZE, &saved);
    std::signal(SIGXFSZ, oldHandler);

    EXPECT_TRUE(threw);
    EXPECT_EQ(ReadAll(file), old);
    EXPECT_EQ(s.settings(), other);
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files), QStringList{"p.pmprf"});
}

std::vector<std::pair<std::string, std::string>> g_logged; // category, message

void RecordMessage(QtMsgType, const QMessageLogContext& context, const QString& message) {
    g_logged.emplace_back(context.category ? context.category : "", message.toStdString());
}

// Quiet by default; switched on (--verbose), a refused file leaves its path and why.
TEST_F(ProfileOps, RefusedFileIsLoggedOnlyWhenAskedFor) {
    const std::string good = ReadAll(saved(DistinctRecord(2), false));
    ASSERT_TRUE(WriteAll(path("short.pmprf"), good.substr(0, 500)));
    g_logged.clear();
    const QtMessageHandler previous = qInstallMessageHandler(RecordMessage);
    ProfileSettings s(rs.session);
    s.load(path("short.pmprf"));
    const auto quiet = g_logged;
    EnableVerboseLogging();
    s.load(path("short.pmprf"));
    EXPECT_THROW(s.load(path("missing.pmprf")), FileError);
    QLoggingCategory::setFilterRules(QString());
    qInstallMessageHandler(previous);

    EXPECT_TRUE(quiet.empty());
    ASSERT_EQ(g_logged.size(), 2u);
    EXPECT_EQ(g_logged[0].first, "hpm.profile");
    EXPECT_EQ(g_logged[0].second,
              path("short.pmprf").toStdString() + " refused: shorter than a profile (cut off)");
    EXPECT_EQ(g_logged[1].first, "hpm.profile");
    EXPECT_EQ(g_logged[1].second,
              path("missing.pmprf").toStdString() + " - No such file or directory");
}

TEST_F(ProfileOps, SavingOverALongerFileLeavesExactlyAProfile) {
    ASSERT_TRUE(WriteAll(path("p.pmprf"), std::string(5000, 'x')));
    ProfileSettings s(rs.session);
    s.replaceSettings(DistinctRecord(2));
    s.saveAs(path("p.pmprf"), false);
    EXPECT_EQ(ReadAll(path("p.pmprf")), SerializeProfile(s.settings()));
}

} // namespace
} // namespace hpm
