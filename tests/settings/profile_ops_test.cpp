// Saving and loading profile files through clsSettings.
#include "Errors.h"
#include "ProfileFile.h"
#include "Scramble.h"
#include "profile_support.h"

#include <QDir>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <algorithm>
#include <csignal>
#include <sys/resource.h>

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
        clsSettings s(rs.session);
        s.ReplaceSettings(rec);
        s.SaveAs(path(name), asFactory);
        return path(name);
    }

    std::vector<std::string> loadLines(const clsSettings& s) const {
        std::vector<std::string> lines = SplitLines(s.getAllSettings());
        lines.push_back("saveall");
        return lines;
    }

    QTemporaryDir dir;
    RecordingSession rs{2};
};

TEST_F(ProfileOps, SavedProfileLoadsBackWhole) {
    ASSERT_TRUE(dir.isValid());
    clsSettings a(rs.session);
    a.ReplaceSettings(DistinctRecord(2));
    a.SaveAs(path("p.pmprf"), false);

    const std::string file = ReadAll(path("p.pmprf"));
    ASSERT_EQ(file.size(), 1053u);
    EXPECT_EQ(file.substr(144, 32), ProfileSignature(a.Settings(), false));
    EXPECT_EQ(a.Settings().signature, ProfileSignature(a.Settings(), false));
    EXPECT_EQ(file, SerializeProfile(a.Settings()));
    EXPECT_TRUE(rs.sent.empty()); // saving talks to nobody

    clsSettings b(rs.session);
    b.Load(path("p.pmprf"));
    EXPECT_EQ(b.Settings(), a.Settings()); // opaque blocks, spares, labels included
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
    EXPECT_FALSE(rs.session.ReadbackPending);
}

TEST_F(ProfileOps, LoadFactoryReplaysOntoTheFactoryProfileAndReadsBack) {
    const QString file = saved(DistinctRecord(2), true);
    clsSettings f(rs.session);
    f.LoadFactory(file);

    std::vector<std::string> expected = {"set profile 0"};
    for (const std::string& l : SplitLines(f.getAllSettings()))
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
    EXPECT_TRUE(rs.session.ReadbackPending);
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
        clsSettings user(rs.session);
        user.Load(file);
        EXPECT_TRUE(rs.messages.empty());
        EXPECT_EQ(rs.lines().size(), 39u);

        rs.clear();
        rs.session.ReadbackPending = false;
        clsSettings factory(rs.session);
        const PreampSettings before = factory.Settings();
        factory.LoadFactory(file);
        if (c.factoryAccepts) {
            EXPECT_TRUE(rs.messages.empty());
            EXPECT_EQ(rs.lines().size(), 42u);
            EXPECT_EQ(factory.Settings(), user.Settings());
        } else {
            ASSERT_EQ(rs.messages.size(), 1u);
            EXPECT_EQ(rs.messages[0].title, kRefusedTitle);
            EXPECT_EQ(rs.messages[0].text, kNotFactory);
            EXPECT_TRUE(rs.sent.empty());
            EXPECT_FALSE(rs.session.ReadbackPending);
            EXPECT_EQ(factory.Settings(), before);
        }
    }
}

TEST_F(ProfileOps, UnsignedProfileLoadsOnlyAsUserProfile) {
    PreampSettings r = DistinctRecord(2);
    r.signature = UnsignedProfileMarker();
    ASSERT_TRUE(WriteAll(path("u.pmprf"), SerializeProfile(r)));

    clsSettings user(rs.session);
    user.Load(path("u.pmprf"));
    EXPECT_EQ(user.Settings(), r);
    EXPECT_TRUE(rs.messages.empty());

    rs.clear();
    clsSettings factory(rs.session);
    factory.LoadFactory(path("u.pmprf"));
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
        clsSettings s(rs.session);
        const PreampSettings before = s.Settings();
        s.Load(path("t.pmprf"));
        if (t.refused) {
            ASSERT_EQ(rs.messages.size(), 1u);
            EXPECT_EQ(rs.messages[0].title, kRefusedTitle);
            EXPECT_EQ(rs.messages[0].text, kNotValid);
            EXPECT_TRUE(rs.sent.empty());
            EXPECT_EQ(s.Settings(), before);
        } else {
            EXPECT_TRUE(rs.messages.empty());
            EXPECT_EQ(SerializeProfile(s.Settings()), bytes);
        }
    }

    // Text and opaque bytes are never signed.
    for (size_t offset : {1033u, 1052u, 902u, 831u}) {
        std::string bytes = good;
        bytes[offset] = '#';
        ASSERT_TRUE(WriteAll(path("t.pmprf"), bytes));
        rs.clear();
        clsSettings s(rs.session);
        s.Load(path("t.pmprf"));
        EXPECT_TRUE(rs.messages.empty()) << offset;
        EXPECT_EQ(SerializeProfile(s.Settings()), bytes);
    }
}

TEST_F(ProfileOps, ShortAndLongFiles) {
    const PreampSettings rec = DistinctRecord(2);
    const std::string good = ReadAll(saved(rec, false));

    // Only the levels are signed here, so a file cut after the model byte still carries
    // a matching signature; all that is missing reads as zero.
    PreampSettings head;
    head.levels = rec.levels;
    head.spareValue = rec.spareValue;
    head.virtCent = rec.virtCent;
    head.signature = good.substr(144, 32);
    head.model = rec.model;
    ASSERT_EQ(head.signature, ProfileSignature(head, false));

    struct Case {
        const char* name;
        std::string bytes;
        bool refused;
        PreampSettings expected;
    };
    const Case cases[] = {
        {"empty", "", true, {}},
        {"cut inside the signature", good.substr(0, 160), true, {}},
        {"cut after the model", good.substr(0, 177), false, head},
        {"longer than a profile", good + std::string(300, '\xAA'), false, ParseProfile(good)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_TRUE(WriteAll(path("s.pmprf"), c.bytes));
        rs.clear();
        clsSettings s(rs.session);
        const PreampSettings before = s.Settings();
        s.Load(path("s.pmprf"));
        if (c.refused) {
            ASSERT_EQ(rs.messages.size(), 1u);
            EXPECT_EQ(rs.messages[0].text, kNotValid);
            EXPECT_TRUE(rs.sent.empty());
            EXPECT_EQ(s.Settings(), before);
        } else {
            EXPECT_TRUE(rs.messages.empty());
            EXPECT_EQ(s.Settings(), c.expected);
            EXPECT_EQ(rs.lines().size(), 39u);
        }
    }
}

TEST_F(ProfileOps, ProfileOfTheOtherModelKeepsTheMixGroup) {
    // The connected preamp is a three-way model; the file was saved on a two-way one.
    RecordingSession three{3};
    clsSettings current(three.session);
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
        current.ReplaceSettings(mine);
        factory ? current.LoadFactory(file) : current.Load(file);
        EXPECT_TRUE(three.messages.empty());
        EXPECT_EQ(current.Settings(), expected);
        // What goes to the preamp is the converted profile.
        auto lines = three.lines();
        const auto all = SplitLines(current.getAllSettings());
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
            clsSettings s(rs.session);
            s.ReplaceSettings(DistinctRecord(2));
            try {
                factory ? s.LoadFactory(c.file) : s.Load(c.file);
                ADD_FAILURE() << "no error";
            } catch (const FileError& e) {
                EXPECT_EQ(e.path(), c.file.toStdString());
                EXPECT_FALSE(e.reason().empty());
            }
            EXPECT_EQ(s.Settings(), DistinctRecord(2));
            EXPECT_TRUE(rs.sent.empty());
            EXPECT_TRUE(rs.messages.empty());
            EXPECT_FALSE(rs.session.ReadbackPending);
        }
    }

    for (const QString& file : {path("folder.pmprf"), path("no/such/folder.pmprf")}) {
        SCOPED_TRACE(file.toStdString());
        clsSettings s(rs.session);
        s.ReplaceSettings(DistinctRecord(2));
        EXPECT_THROW(s.SaveAs(file, true), FileError);
        EXPECT_EQ(s.Settings(), DistinctRecord(2)); // the signature too
    }
}

// A save that cannot finish (here: the file size limit stops the write half-way, which
// also binds root) leaves the profile already on disk as it was.
TEST_F(ProfileOps, FailedSaveKeepsTheOldFile) {
    const QString file = saved(DistinctRecord(2), false);
    const std::string old = ReadAll(file);

    clsSettings s(rs.session);
    PreampSettings other = DistinctRecord(2);
    other.levels[0].low = 1;
    s.ReplaceSettings(other);

    rlimit saved{};
    ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &saved), 0);
    rlimit small = saved;
    small.rlim_cur = 500;
    auto oldHandler = std::signal(SIGXFSZ, SIG_IGN);
    ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &small), 0);
    bool threw = false;
    try {
        s.SaveAs(file, true);
    } catch (const FileError& e) {
        threw = true;
        EXPECT_EQ(e.path(), file.toStdString());
    }
    setrlimit(RLIMIT_FSIZE, &saved);
    std::signal(SIGXFSZ, oldHandler);

    EXPECT_TRUE(threw);
    EXPECT_EQ(ReadAll(file), old);
    EXPECT_EQ(s.Settings(), other);
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files), QStringList{"p.pmprf"});
}

TEST_F(ProfileOps, SavingOverALongerFileLeavesExactlyAProfile) {
    ASSERT_TRUE(WriteAll(path("p.pmprf"), std::string(5000, 'x')));
    clsSettings s(rs.session);
    s.ReplaceSettings(DistinctRecord(2));
    s.SaveAs(path("p.pmprf"), false);
    EXPECT_EQ(ReadAll(path("p.pmprf")), SerializeProfile(s.Settings()));
}

} // namespace
} // namespace hpm
