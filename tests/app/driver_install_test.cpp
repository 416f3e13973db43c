// SPDX-FileCopyrightText: 2026 The Harlowe Digital Preamp Manager developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The driver button: its flow over the main window's link, the Linux step with a fake
// system (what would run as root, with which arguments), and the real pieces that talk
// to the system (message boxes, running a program).
#include "EventLoop.h"
#include "app/DriverInstall_linux.h"
#include "main_window_support.h"

#include <QDir>
#include <QFile>
#include <QMessageBox>
#include <QPushButton>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <grp.h>
#include <optional>
#include <pwd.h>
#include <unistd.h>

namespace hpm::test {
namespace {

// What the user saw and what the system was asked to do, each with the link's state at
// that moment. Boxes and runs wait until the test closes or answers them.
struct Journal {
    // One box shown, with its title and text, and whether the link was enabled at the moment it
    // opened.
    struct Box {
        QString title, text;
        bool linkEnabled;
    };
    // One program the fake system was asked to run, with its arguments and the link's state at
    // that moment.
    struct Run {
        QString program;
        QStringList args;
        bool linkEnabled;
    };
    std::vector<Box> boxes;
    std::vector<Run> runs;
    // openBox is set by FakeBoxes and running by FakeSystem. pressOk and exits clear each one
    // before calling it, so a callback that opens the next box or run can set it anew without
    // being wiped afterwards.
    std::function<void()> openBox;    // closes the box on screen
    std::function<void(int)> running; // answers the program that runs
    std::function<bool()> linkEnabled;

    // Fails the current test when no box is waiting, instead of calling an empty function.
    void pressOk() {
        ASSERT_TRUE(openBox) << "no box is open";
        auto close = std::exchange(openBox, nullptr);
        close();
    }
    void exits(int code) {
        ASSERT_TRUE(running) << "nothing runs";
        auto answer = std::exchange(running, nullptr);
        answer(code);
    }
};

// Records the box and keeps its closing callback without calling it. The flow therefore stays in
// its box-open state until the test calls pressOk.
class FakeBoxes : public MessageBoxes {
public:
    explicit FakeBoxes(Journal& j) : j_(j) {}
    void inform(const QString& title, const QString& text, std::function<void()> closed) override {
        j_.boxes.push_back({title, text, j_.linkEnabled()});
        j_.openBox = std::move(closed);
    }

private:
    Journal& j_;
};

// The defaults are a user outside the group, pkexec present and a trusted helper, which is the
// case that leads to a group join.
struct SystemState {
    bool inGroup = false;
    bool processHasGroup = false;
    bool hasPkexec = true;
    bool helperTrusted = true; // only root can change the Driver folder
};

// A fixed non-root user "alice" with serial group "dialout". Its answers come only from the
// SystemState it was built with.
class FakeSystem : public SerialAccessSystem {
public:
    FakeSystem(Journal& j, SystemState s) : j_(j), s_(s) {}
    QString userName() const override { return QStringLiteral("alice"); }
    bool isSuperUser() const override { return false; }
    QString serialGroup() const override { return QStringLiteral("dialout"); }
    // Listed in the group means the user database says so. processHasGroup, set apart, says
    // whether the running process already carries the group.
    bool userInGroup(const QString& user, const QString& group) const override {
        return user == "alice" && group == "dialout" && s_.inGroup;
    }
    bool processHasGroup(const QString&) const override { return s_.processHasGroup; }
    QString findProgram(const QString& name) const override {
        return name == "pkexec" && s_.hasPkexec ? QStringLiteral("/usr/bin/pkexec") : QString();
    }
    // pkexec's own path is always trusted. Any other path is refused only when helperTrusted is
    // false, with the text that the "untrusted" note expects.
    QString whyNotTrusted(const QString& path) const override {
        return s_.helperTrusted || path == "/usr/bin/pkexec" ? QString()
                                                             : path + " can be changed by alice";
    }
    // Records the run and holds done until the test calls exits, so a run stays pending like a
    // password prompt on screen.
    void run(const QString& program, const QStringList& args,
             std::function<void(int)> done) override {
        j_.runs.push_back({program, args, j_.linkEnabled()});
        j_.running = std::move(done);
    }

private:
    Journal& j_;
    SystemState s_;
};

// Written as the Driver folder's rules and, when a case asks, as an installed or packaged copy.
constexpr const char* kRulesText = "# the preamp's rules\n";

struct InstallCase {
    const char* name;
    SystemState system;
    // Empty means no USB id. The cases that set one expect --udev-rules in the helper's arguments
    // or a reason to skip it.
    const char* usbId = "";
    bool driverFolder = true;
    bool rulesInstalledAlready = false;
    bool rulesShippedByPackage = false;
    // What runs: pkexec with the helper and these arguments after it; nullopt: nothing.
    std::optional<QStringList> argsAfterHelper;
    int exitCode = 0; // of what runs
    bool fails = false;
    // Chooses the status note checked at the end: addedNote, nextLoginNote, untrustedNote, or an
    // empty note.
    const char* note = ""; // "added", "login", "untrusted" or none
};

// Lets gtest print a failing parameter by its case name.
void PrintTo(const InstallCase& c, std::ostream* os) {
    *os << c.name;
}

class DriverInstallTest : public MainWindowFixture,
                          public ::testing::WithParamInterface<InstallCase> {
protected:
    // The link starts enabled, as while scanning, so each step can check that the flow stops it
    // and starts it again. linkEnabled reads the form live at each record.
    void SetUp() override {
        start();
        form->link().setEnabled(true); // scanning, as when the user clicks
        journal.linkEnabled = [this] { return form->link().enabled(); };
    }
    // form is checked first because it may be null here.
    void TearDown() override {
        if (form) form->link().setEnabled(false);
    }

    QString driver() const { return QDir(folder.path()).filePath(QStringLiteral("Driver")); }

    // Writes an owner-executable helper script and the rules file under the names
    // LinuxDriverInstaller looks for.
    void makeDriverFolder() {
        ASSERT_TRUE(QDir().mkpath(driver()));
        QFile helper(QDir(driver()).filePath(QString::fromLatin1(LinuxDriverInstaller::kHelper)));
        ASSERT_TRUE(helper.open(QIODevice::WriteOnly));
        helper.write("#!/bin/sh\n");
        helper.setPermissions(helper.permissions() | QFileDevice::ExeOwner);
        QFile rules(QDir(driver()).filePath(QString::fromLatin1(LinuxDriverInstaller::kRules)));
        ASSERT_TRUE(rules.open(QIODevice::WriteOnly));
        rules.write(kRulesText);
    }

    // The installer gets the fake system and paths inside the temporary folder. Its status notes
    // go to the form, where the end of ButtonFlow reads them.
    DriverInstallFlow* attach(SystemState state, const QString& usbId) {
        LinuxDriverInstaller::Setup setup;
        setup.driverFolder = driver();
        setup.usbId = usbId;
        setup.rulesTarget = QDir(folder.path()).filePath(QStringLiteral("installed.rules"));
        setup.packagedRules = QDir(folder.path()).filePath(QStringLiteral("packaged.rules"));
        auto installer = std::make_unique<LinuxDriverInstaller>(
            std::make_unique<FakeSystem>(journal, state), setup,
            [this](const QString& n) { form->setStatusNote(n); });
        return AttachDriverInstall(*form, std::make_unique<FakeBoxes>(journal),
                                   std::move(installer));
    }

    void click() { QTest::mouseClick(child<QPushButton>("driverButton"), Qt::LeftButton); }

    QTemporaryDir folder;
    Journal journal;
};

// Each case runs the same way: click, see the warning box, press OK, answer the run if any, close
// a failure box if any, then check that the scan resumed and which note shows.
TEST_P(DriverInstallTest, ButtonFlow) {
    const InstallCase& c = GetParam();
    if (c.driverFolder) makeDriverFolder();
    if (c.rulesInstalledAlready) {
        QFile target(QDir(folder.path()).filePath(QStringLiteral("installed.rules")));
        ASSERT_TRUE(target.open(QIODevice::WriteOnly));
        target.write(kRulesText);
    }
    if (c.rulesShippedByPackage) {
        QFile packaged(QDir(folder.path()).filePath(QStringLiteral("packaged.rules")));
        ASSERT_TRUE(packaged.open(QIODevice::WriteOnly));
        packaged.write(kRulesText);
    }
    DriverInstallFlow* flow = attach(c.system, QString::fromLatin1(c.usbId));
    QSignalSpy finished(flow, &DriverInstallFlow::finished);

    click();
    ASSERT_EQ(journal.boxes.size(), 1u);
    EXPECT_EQ(journal.boxes[0].title, QStringLiteral("USB Serial driver, ignore warnings please."));
    EXPECT_EQ(journal.boxes[0].text, QStringLiteral("Brief install will commence when you hit OK"));
    // The link is already stopped when the first box opens, before anything has run.
    EXPECT_FALSE(journal.boxes[0].linkEnabled);
    click(); // the box is modal on screen; a click that gets through anyway does nothing
    EXPECT_EQ(journal.boxes.size(), 1u);
    EXPECT_TRUE(journal.runs.empty()) << "nothing runs before OK";
    journal.pressOk();

    // When a run is expected, it is pkexec with the helper's path first and the case's arguments
    // after it.
    if (c.argsAfterHelper) {
        ASSERT_EQ(journal.runs.size(), 1u);
        const Journal::Run& run = journal.runs[0];
        EXPECT_EQ(run.program, QStringLiteral("/usr/bin/pkexec"));
        EXPECT_EQ(run.args, QStringList{QDir(driver()).filePath("harlowe-serial-access")} +
                                *c.argsAfterHelper);
        EXPECT_FALSE(run.linkEnabled);
        EXPECT_FALSE(form->link().enabled()) << "stopped while the password prompt is up";
        // The exit code answers the pending run. 126 and 1 both lead to the failure box.
        journal.exits(c.exitCode);
    } else {
        EXPECT_TRUE(journal.runs.empty());
    }

    if (c.fails) {
        ASSERT_EQ(journal.boxes.size(), 2u);
        EXPECT_EQ(journal.boxes[1].title,
                  QStringLiteral("USB Serial driver information install appears to have failed."));
        EXPECT_EQ(journal.boxes[1].text,
                  QStringLiteral("Ignore this if preamp connects successfully"));
        EXPECT_FALSE(journal.boxes[1].linkEnabled);
        EXPECT_FALSE(form->link().enabled());
        journal.pressOk();
    } else {
        EXPECT_EQ(journal.boxes.size(), 1u) << "success shows no box";
    }
    // Whether the flow failed or succeeded, the link is enabled again and finished fires exactly
    // once.
    EXPECT_TRUE(form->link().enabled()) << "the scan resumes";
    EXPECT_EQ(finished.count(), 1);
    EXPECT_FALSE(flow->running());

    const QString note = QString::fromLatin1(c.note);
    if (note == "added")
        EXPECT_EQ(form->statusNote(), LinuxDriverInstaller::addedNote("alice", "dialout"));
    else if (note == "login")
        EXPECT_EQ(form->statusNote(), LinuxDriverInstaller::nextLoginNote("alice", "dialout"));
    else if (note == "untrusted")
        EXPECT_EQ(form->statusNote(),
                  LinuxDriverInstaller::untrustedNote(
                      QDir(driver()).filePath("harlowe-serial-access") + " can be changed by alice",
                      "dialout"));
    else
        EXPECT_EQ(form->statusNote(), QString());
}

// Each case names only what differs from the defaults.
#pragma GCC diagnostic ignored "-Wmissing-field-initializers"

const QStringList kJoin{"dialout", "alice"};
// The group join plus the udev rules, used when a known USB id has no rules installed or shipped.
const QStringList kJoinAndRules{"dialout", "alice", "--udev-rules"};

// A case that overrides nothing joins alice to dialout. The case name becomes the test name.
INSTANTIATE_TEST_SUITE_P(
    Linux, DriverInstallTest,
    ::testing::Values(
        InstallCase{
            .name = "outside_the_group_is_added", .argsAfterHelper = kJoin, .note = "added"},
        InstallCase{.name = "in_the_group_nothing_runs",
                    .system = {.inGroup = true, .processHasGroup = true}},
        // Listed in the group since this login began: the helper still runs, for access to
        // the devices present before the next login.
        InstallCase{.name = "in_the_group_from_the_next_login_on",
                    .system = {.inGroup = true},
                    .argsAfterHelper = kJoin,
                    .note = "login"},
        InstallCase{.name = "no_pkexec_fails", .system = {.hasPkexec = false}, .fails = true},
        InstallCase{.name = "password_prompt_refused_fails",
                    .argsAfterHelper = kJoin,
                    .exitCode = 126,
                    .fails = true},
        InstallCase{
            .name = "helper_failure_fails", .argsAfterHelper = kJoin, .exitCode = 1, .fails = true},
        InstallCase{.name = "no_driver_folder_fails", .driverFolder = false, .fails = true},
        // Root never runs what the player could have changed, and says why.
        InstallCase{.name = "helper_the_user_can_change_is_not_run",
                    .system = {.helperTrusted = false},
                    .fails = true,
                    .note = "untrusted"},
        InstallCase{.name = "known_preamp_gets_its_udev_rules_with_the_group",
                    .usbId = "1209:0001",
                    .argsAfterHelper = kJoinAndRules,
                    .note = "added"},
        InstallCase{.name = "udev_rules_alone_for_a_member",
                    .system = {.inGroup = true, .processHasGroup = true},
                    .usbId = "1209:0001",
                    .argsAfterHelper = kJoinAndRules},
        InstallCase{.name = "udev_rules_installed_already",
                    .system = {.inGroup = true, .processHasGroup = true},
                    .usbId = "1209:0001",
                    .rulesInstalledAlready = true},
        // The package ships them in /usr/lib/udev/rules.d: nothing to write into /etc.
        InstallCase{.name = "udev_rules_shipped_by_the_package",
                    .system = {.inGroup = true, .processHasGroup = true},
                    .usbId = "1209:0001",
                    .rulesShippedByPackage = true}),
    [](const auto& info) { return std::string(info.param.name); });

// The real boxes: opened window-modal over the window (no nested event loop), one OK
// button, and the flow goes on when the box is closed.
using MessageBoxTest = MainWindowFixture;

// Checks the real boxes: one Ok button, window-modal over the form, and the callback fired once on
// closing.
TEST_F(MessageBoxTest, QtMessageBoxesOpenOverTheWindowAndReportTheirClosing) {
    start();
    QtMessageBoxes boxes(form.get());
    int closed = 0;
    boxes.inform(QStringLiteral("Title"), QStringLiteral("Text"), [&] { ++closed; });
    auto* box = form->findChild<QMessageBox*>();
    ASSERT_NE(box, nullptr);
    EXPECT_TRUE(box->isVisible());
    EXPECT_EQ(box->windowModality(), Qt::WindowModal);
    EXPECT_EQ(box->windowTitle(), QStringLiteral("Title"));
    EXPECT_EQ(box->text(), QStringLiteral("Text"));
    ASSERT_EQ(box->buttons().size(), 1);
    EXPECT_EQ(box->standardButton(box->buttons().front()), QMessageBox::Ok);
    EXPECT_EQ(closed, 0);
    QTest::mouseClick(box->buttons().front(), Qt::LeftButton);
    EXPECT_EQ(closed, 1);
    // The box goes away only after control returns to the event loop, so the check waits for it,
    // up to 10 seconds.
    EXPECT_TRUE(
        hpm::test::WaitUntil([&] { return form->findChild<QMessageBox*>() == nullptr; }, 10000))
        << "the box is released once closed";
}

// The real runner: exit codes come back, and a program that cannot start answers -1.
TEST(LocalSerialAccessSystem, RunReportsTheExitCodeOrThatNothingStarted) {
    auto system = LocalSerialAccessSystem();
    std::optional<int> code;
    // A real /bin/sh run, whose exit code 3 must come back through done.
    system->run(QStringLiteral("/bin/sh"), {QStringLiteral("-c"), QStringLiteral("exit 3")},
                [&](int c) { code = c; });
    ASSERT_TRUE(hpm::test::WaitUntil([&] { return code.has_value(); }, 30000));
    EXPECT_EQ(*code, 3);

    code.reset();
    // A program that cannot start still calls done, with -1.
    system->run(QStringLiteral("/nonexistent/pkexec"), {}, [&](int c) { code = c; });
    ASSERT_TRUE(hpm::test::WaitUntil([&] { return code.has_value(); }, 30000));
    EXPECT_EQ(*code, -1);
}

// pkexec is the system's, whatever the PATH says; and what others than root can change
// is named as such.
TEST(LocalSerialAccessSystem, TrustsOnlyWhatRootAloneCanChange) {
    QTemporaryDir dir;
    const QString fake = QDir(dir.path()).filePath("pkexec");
    QFile f(fake);
    // A pkexec anyone may write, put first on PATH. findProgram must ignore it.
    ASSERT_TRUE(f.open(QIODevice::WriteOnly) && f.write("#!/bin/sh\nexit 0\n") > 0);
    f.close();
    ASSERT_TRUE(f.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner |
                                 QFileDevice::ExeOwner | QFileDevice::ReadOther |
                                 QFileDevice::WriteOther | QFileDevice::ExeOther));
    const QByteArray path = qgetenv("PATH");
    qputenv("PATH", dir.path().toLocal8Bit() + ":" + path);
    auto system = LocalSerialAccessSystem();
    const QString found = system->findProgram(QStringLiteral("pkexec"));
    // PATH is restored before the expectations, so it stays restored when one fails.
    qputenv("PATH", path);
    EXPECT_NE(found, fake);
    EXPECT_TRUE(found.isEmpty() || found.startsWith("/usr/bin/") || found.startsWith("/bin/"));

    EXPECT_EQ(system->whyNotTrusted(QStringLiteral("/bin/sh")), QString());
    EXPECT_TRUE(system->whyNotTrusted(fake).contains("can be changed by users other than root"))
        << "a file anyone may write";
    // A missing file is never trusted.
    EXPECT_FALSE(system->whyNotTrusted(QDir(dir.path()).filePath("missing")).isEmpty());
    // Only as root can the file be made root's own. Once the folder is given to another owner, the
    // folder itself is named as changeable.
    if (::geteuid() == 0) {
        ASSERT_TRUE(f.setPermissions(QFileDevice::ReadOwner | QFileDevice::ExeOwner));
        EXPECT_EQ(system->whyNotTrusted(fake), QString()) << "root's own, in root's own folder";
        ASSERT_EQ(::chown(QFile::encodeName(dir.path()).constData(), 65534, 65534), 0);
        EXPECT_TRUE(system->whyNotTrusted(fake).startsWith(dir.path() + " can be changed"));
    }
}

// The user and group databases as the system keeps them.
TEST(LocalSerialAccessSystem, GroupsComeFromTheUserDatabase) {
    // Compared against the user database through getpwuid and getgrgid, using the primary group,
    // which every user has.
    auto system = LocalSerialAccessSystem();
    const passwd* me = ::getpwuid(::getuid());
    ASSERT_NE(me, nullptr);
    EXPECT_EQ(system->userName(), QString::fromLocal8Bit(me->pw_name));
    const group* primary = ::getgrgid(me->pw_gid);
    ASSERT_NE(primary, nullptr);
    const QString primaryName = QString::fromLocal8Bit(primary->gr_name);
    EXPECT_TRUE(system->userInGroup(system->userName(), primaryName));
    EXPECT_TRUE(system->processHasGroup(primaryName));
    EXPECT_FALSE(system->userInGroup(system->userName(), QStringLiteral("no-such-group-here")));
    EXPECT_FALSE(system->userInGroup(QStringLiteral("no-such-user-here"), primaryName));
}

} // namespace
} // namespace hpm::test
