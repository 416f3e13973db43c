// SPDX-FileCopyrightText: 2026 The Harlowe Digital Preamp Manager developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The profile menu commands and the "back to the user profile" button, with a file
// dialog that answers from the test.
#include "app/ProfileCommands.h"
#include "common/Errors.h"
#include "common/process/ProcessSetup.h"
#include "profile_support.h"
#include "settings/ProfileFile.h"

#include <QDir>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <cstdio>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

namespace hpm {
namespace {

using test::DistinctRecord;
using test::ReadAll;
using test::RecordingSession;
using test::WriteAll;

// One call of the injected file dialog with every argument kept, so a test can check how a command
// asked for its file.
struct DialogCall {
    QWidget* parent;
    int mode;
    uint32_t flags;
    QString initialPath;
    QString filter;
    int16_t filterIndex;
};

// The session starts in factory mode; profiles 0 and 1 differ only in levels[0].low (1001 and
// 1002), so a load or save that touches the wrong one shows in a comparison.
class ProfileCommandsTest : public testing::Test {
protected:
    // commands is built from rs.session, so rs must be declared before commands; the body then
    // changes the session the commands already hold.
    ProfileCommandsTest() : commands(rs.session, parentMarker()) {
        rs.session.factoryMode = true;
        rs.session.replaceProfiles();
        PreampSettings factory = DistinctRecord(2);
        factory.levels[0].low = 1001;
        PreampSettings user = DistinctRecord(2);
        user.levels[0].low = 1002;
        rs.session.profiles[0]->replaceSettings(factory);
        rs.session.profiles[1]->replaceSettings(user);

        // The dialog and message box are replaced by recorders, so no window opens and every call
        // lands in calls or boxes.
        commands.setFileDialog([this](QWidget* parent, int mode, bool& cancelled, uint32_t flags,
                                      const QString& initial, const QString& filter,
                                      int16_t index) {
            calls.push_back({parent, mode, flags, initial, filter, index});
            // An empty answer reports a cancelled dialog and returns the empty path.
            cancelled = answer.isEmpty();
            return answer;
        });
        commands.setMessageBox([this](const QString& title, const QString& text) {
            boxes.push_back({title.toStdString(), text.toStdString()});
        });
    }

    // Only compared, never used as a widget.
    static QWidget* parentMarker() { return reinterpret_cast<QWidget*>(0x1000); }

    PreampSettings profile(int i) const { return rs.session.profiles[i]->settings(); }

    // A file that both Load and LoadFactory accept, different from both profiles.
    QString factoryFile() {
        // levels[0].low = 1003 differs from both profiles, so a load is visible in the result; the
        // signature is computed with the factory flag set.
        PreampSettings r = DistinctRecord(2);
        r.levels[0].low = 1003;
        r.signature = ProfileSignature(r, true);
        const QString p = dir.filePath("in.pmprf");
        EXPECT_TRUE(WriteAll(p, SerializeProfile(r)));
        return p;
    }

    QTemporaryDir dir;
    RecordingSession rs{2};
    ProfileCommands commands;
    QString answer; // what the "user" picks; empty cancels
    std::vector<DialogCall> calls;
    std::vector<test::ShownMessage> boxes;
};

TEST_F(ProfileCommandsTest, EachCommandAsksForItsFileAndActsOnItsProfile) {
    struct Case {
        const char* name;
        void (ProfileCommands::*command)();
        int mode;
        uint32_t flags;
        int profile;
        bool save;
        bool factory;
    };
    // Loads use dialog mode 0 and saves mode 1; the flags are compared exactly as each command
    // passes them.
    const Case cases[] = {
        {"Load Profile", &ProfileCommands::loadProfile, 0, 4096, 1, false, false},
        {"Save Profile", &ProfileCommands::saveProfile, 1, 2, 1, true, false},
        {"Load Factory Profile", &ProfileCommands::loadFactoryProfile, 0, 4096, 0, false, true},
        {"Save Factory Profile", &ProfileCommands::saveFactoryProfile, 1, 2, 0, true, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        calls.clear();
        rs.clear();
        const PreampSettings before[3] = {profile(0), profile(1), profile(2)};
        const QString out = dir.filePath("out.pmprf");
        // The output file is removed first, so a save has to write it anew.
        QFile::remove(out);
        answer = c.save ? out : factoryFile();
        // Only the load cases use this; for a save it reads the file just removed.
        const PreampSettings loaded = ParseProfile(ReadAll(answer));

        (commands.*c.command)();

        ASSERT_EQ(calls.size(), 1u);
        EXPECT_EQ(calls[0].parent, parentMarker());
        EXPECT_EQ(calls[0].mode, c.mode);
        EXPECT_EQ(calls[0].flags, c.flags);
        EXPECT_EQ(calls[0].initialPath, "profile.pmprf");
        EXPECT_EQ(calls[0].filter, "Preamp profiles|*.pmprf");
        EXPECT_EQ(calls[0].filterIndex, 0);
        EXPECT_TRUE(boxes.empty());
        EXPECT_TRUE(rs.messages.empty());

        for (int i = 0; i < 3; ++i) {
            if (i == c.profile) continue;
            EXPECT_EQ(profile(i), before[i]) << "profile " << i << " touched";
        }
        if (c.save) {
            PreampSettings expected = before[c.profile];
            // A saved file carries a signature made from the settings and the factory flag, so the
            // expected bytes are the old profile with its signature recomputed.
            expected.signature = ProfileSignature(expected, c.factory);
            EXPECT_EQ(ReadAll(out), SerializeProfile(expected));
            EXPECT_TRUE(rs.sent.empty());
        } else {
            EXPECT_EQ(profile(c.profile), loaded);
            const auto lines = rs.lines();
            // A load sends the profile to the preamp line by line: 42 lines for the factory slot,
            // starting by selecting profile 0, and 39 for the user slot, starting with the loaded
            // low level 1003.
            ASSERT_EQ(lines.size(), c.factory ? 42u : 39u);
            EXPECT_EQ(lines.front(), c.factory ? "set profile 0" : "set level 0,1003,2.251953125");
        }
    }
}

// Each of the four commands asks once (four calls in all), and with the dialog cancelled nothing
// is sent, shown, changed or written beside in.pmprf.
TEST_F(ProfileCommandsTest, CancelledDialogDoesNothing) {
    const QString existing = factoryFile();
    const std::string existingBytes = ReadAll(existing);
    const PreampSettings before[3] = {profile(0), profile(1), profile(2)};
    answer.clear();
    commands.loadProfile();
    commands.saveProfile();
    commands.loadFactoryProfile();
    commands.saveFactoryProfile();
    EXPECT_EQ(calls.size(), 4u);
    EXPECT_TRUE(rs.sent.empty());
    EXPECT_TRUE(boxes.empty());
    EXPECT_TRUE(rs.messages.empty());
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(profile(i), before[i]);
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files), QStringList{"in.pmprf"});
    EXPECT_EQ(ReadAll(existing), existingBytes);
}

// Outside factory mode the factory save stops before even asking for a file, while the factory
// load still asks.
TEST_F(ProfileCommandsTest, FactoryProfileIsSavedOnlyInFactoryMode) {
    rs.session.factoryMode = false;
    answer = dir.filePath("out.pmprf");
    commands.saveFactoryProfile();
    EXPECT_TRUE(calls.empty());
    EXPECT_FALSE(QFile::exists(answer));

    commands.loadFactoryProfile(); // loading stays possible
    EXPECT_EQ(calls.size(), 1u);
}

TEST_F(ProfileCommandsTest, FileErrorIsShownAndChangesNothing) {
    ASSERT_TRUE(QDir(dir.path()).mkdir("folder.pmprf"));
    // A named pipe is an entry that exists but is not a regular file.
    ASSERT_EQ(::mkfifo(QFile::encodeName(dir.filePath("pipe.pmprf")).constData(), 0600), 0);
    struct Case {
        const char* name;
        void (ProfileCommands::*command)();
        QString file;
        const char* words;
        const char* reason;
    };
    const Case cases[] = {
        {"load a missing file", &ProfileCommands::loadProfile, dir.filePath("gone.pmprf"),
         "could not be loaded from", "No such file or directory"},
        {"load factory from a folder", &ProfileCommands::loadFactoryProfile,
         dir.filePath("folder.pmprf"), "could not be loaded from", "directory"},
        // Opening it would wait for a writer, and the window with it.
        {"load from a named pipe", &ProfileCommands::loadProfile, dir.filePath("pipe.pmprf"),
         "could not be loaded from", "Not a regular file"},
        {"save into a missing folder", &ProfileCommands::saveProfile,
         dir.filePath("none/out.pmprf"), "could not be saved to", "No such file or directory"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        boxes.clear();
        rs.clear();
        const PreampSettings before[3] = {profile(0), profile(1), profile(2)};
        answer = c.file;
        (commands.*c.command)(); // must not throw
        ASSERT_EQ(boxes.size(), 1u);
        EXPECT_EQ(boxes[0].title, "Harlowe Digital Preamp Manager");
        EXPECT_NE(boxes[0].text.find(c.words), std::string::npos) << boxes[0].text;
        EXPECT_NE(boxes[0].text.find(c.file.toStdString()), std::string::npos) << boxes[0].text;
        EXPECT_NE(boxes[0].text.find(c.reason), std::string::npos) << boxes[0].text;
        EXPECT_TRUE(rs.sent.empty());
        for (int i = 0; i < 3; ++i)
            EXPECT_EQ(profile(i), before[i]);
    }
}

// Beyond the file-size limit (`ulimit -f`) a write raises the file-size signal, which by
// default ends the process before anything is reported. The program ignores it from the
// start, so the save fails with an error box and the old file stays. Run in a child
// process set up as the program sets itself up: the limit and the signal are per process.
TEST_F(ProfileCommandsTest, SaveBeyondTheFileSizeLimitShowsTheErrorAndKeepsTheOldFile) {
    // A first save creates the old file at its full size; the profile is then changed so a second
    // save would write other bytes.
    answer = dir.filePath("user.pmprf");
    commands.saveProfile();
    const std::string old = ReadAll(answer);
    ASSERT_EQ(old.size(), kProfileFileSize);
    PreampSettings changed = profile(1);
    changed.levels[0].low = 7;
    rs.session.profiles[1]->replaceSettings(changed);
    // Output still buffered before the fork would otherwise sit in both processes.
    std::fflush(nullptr);

    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        PrepareProcess();
        rlimit limit{};
        ::getrlimit(RLIMIT_FSIZE, &limit);
        // Only the soft limit is lowered, which needs no privilege; the child exits with 3 if even
        // that fails.
        limit.rlim_cur = 1024;
        if (::setrlimit(RLIMIT_FSIZE, &limit) != 0) ::_exit(3);
        // The child has its own copy of the fixture, so clearing and reading boxes there leaves
        // the parent's untouched; the result comes back only as exit code 0 or 1.
        boxes.clear();
        commands.saveProfile();
        const bool shown = boxes.size() == 1 &&
                           boxes[0].text.find("could not be saved to") != std::string::npos &&
                           boxes[0].text.find(answer.toStdString()) != std::string::npos;
        ::_exit(shown ? 0 : 1);
    }
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    // Checked before the exit code, which means nothing when a signal ended the child.
    ASSERT_FALSE(WIFSIGNALED(status))
        << "the save ended the process with signal " << WTERMSIG(status);
    EXPECT_EQ(WEXITSTATUS(status), 0) << "no error box";
    EXPECT_EQ(ReadAll(answer), old);
    // A single file in the folder means the failed save left no second file behind.
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files), QStringList{"user.pmprf"});
}

// A user-marked file saved here is refused by the factory load; the refusal comes through the
// session's messages, not the command's error box, and nothing changes or is sent.
TEST_F(ProfileCommandsTest, RefusedFileIsTheLoadersOwnMessage) {
    answer = dir.filePath("user.pmprf");
    commands.saveProfile(); // a user profile: not for the factory slot
    rs.clear();
    const PreampSettings before = profile(0);
    commands.loadFactoryProfile();
    EXPECT_TRUE(boxes.empty());
    ASSERT_EQ(rs.messages.size(), 1u);
    EXPECT_EQ(rs.messages[0].title, "Sorry. Cannot load that.");
    EXPECT_EQ(rs.messages[0].text, "File is not marked for Factory profile");
    EXPECT_EQ(profile(0), before);
    EXPECT_TRUE(rs.sent.empty());
}

// The button sends the two lines to select and then query the user profile, and asks for no file.
TEST_F(ProfileCommandsTest, UserProfileButtonSwitchesAndAsks) {
    commands.switchToUserProfile();
    EXPECT_EQ(rs.lines(), (std::vector<std::string>{"set profile 1", "get profile"}));
    EXPECT_TRUE(calls.empty());
}

} // namespace
} // namespace hpm
