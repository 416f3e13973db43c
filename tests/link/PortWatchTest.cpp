// SPDX-FileCopyrightText: 2026 The Harlowe Digital Preamp Manager developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The port list follows devices as they come and go: read once at start and again only
// when a watcher reports a change (inotify on a folder, or udev's monitor), never while
// scanning. And a device that exists but may not be opened is reported once.
#include "EventLoop.h"
#include "NoAccess.h"
#include "PtyPeer.h"
#include "link/PortWatcher.h"
#include "link/QtSerialPortSeam.h"
#include "link/UdevPortWatcher.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <fcntl.h>
#include <gtest/gtest.h>
#include <unistd.h>

using hpm::DirPortWatcher;
using hpm::FoundSerialPort;
using hpm::PortWatcher;
using hpm::QtSerialPortSeam;
using hpm::test::PtyPeer;

namespace {

class ManualWatcher : public PortWatcher {
public:
    QString kind() const override { return QStringLiteral("manual"); }
    void report() { emit changed(); }
};

constexpr int kMaxPorts = 31;

// One scan round: numbers 1..31 in turn; the numbers that opened.
std::vector<int> scanRound(QtSerialPortSeam& seam) {
    std::vector<int> opened;
    for (int n = 1; n <= kMaxPorts; ++n)
        if (seam.open(n)) opened.push_back(n);
    seam.close();
    return opened;
}

TEST(WatchedPortList, ReadWhenFirstNeededAndOnChangesOnlyAndAPluggedDeviceIsTriedInTheNextRound) {
    PtyPeer preamp;
    std::vector<FoundSerialPort> present;
    int asked = 0;
    auto watcher = std::make_unique<ManualWatcher>();
    ManualWatcher* w = watcher.get();
    QtSerialPortSeam seam(
        {},
        [&] {
            ++asked;
            return present;
        },
        std::move(watcher));
    EXPECT_EQ(asked, 0) << "not read while the program starts";

    for (int round = 0; round < 3; ++round)
        EXPECT_TRUE(scanRound(seam).empty());
    EXPECT_EQ(asked, 1) << "read once by the first round; scanning alone never reads it again";

    present = {{preamp.path(), true}};
    w->report(); // plugged in
    EXPECT_EQ(asked, 2);
    EXPECT_EQ(scanRound(seam), std::vector<int>{1});

    present.clear();
    w->report(); // unplugged
    EXPECT_TRUE(scanRound(seam).empty());
    EXPECT_EQ(asked, 3);
}

// Events are queued before the event loop runs, so a burst is one report.
TEST(DirPortWatcher, ABurstOfEntriesIsOneReportAndARemovalAnother) {
    QTemporaryDir dir;
    DirPortWatcher watcher(dir.path());
    ASSERT_TRUE(watcher.isWatching());
    QSignalSpy changed(&watcher, &PortWatcher::changed);
    for (const char* name : {"ttyACM0", "ttyACM1", "serial"}) {
        QFile f(QDir(dir.path()).filePath(QString::fromLatin1(name)));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    }
    ASSERT_TRUE(changed.wait(10000));
    QTest::qWait(3 * DirPortWatcher::kSettleMs); // a second report would have come by now
    EXPECT_EQ(changed.count(), 1);

    ASSERT_TRUE(QFile::remove(QDir(dir.path()).filePath(QStringLiteral("ttyACM1"))));
    ASSERT_TRUE(changed.wait(10000));
    EXPECT_EQ(changed.count(), 2);

    EXPECT_FALSE(DirPortWatcher(dir.path() + QStringLiteral("/missing")).isWatching());
}

// Without a udev daemon: a device node appearing in the watched folder reaches the scan.
TEST(DirPortWatcher, ADeviceLinkedIntoTheFolderOpensAndLeavesWithItsLink) {
    QTemporaryDir dev;
    PtyPeer preamp;
    auto usbDevicesIn = [&dev] {
        std::vector<FoundSerialPort> found;
        for (const QFileInfo& f : QDir(dev.path()).entryInfoList(QDir::System | QDir::Files))
            found.push_back({f.absoluteFilePath(), true});
        return found;
    };
    QtSerialPortSeam seam({}, usbDevicesIn, std::make_unique<DirPortWatcher>(dev.path()));
    EXPECT_TRUE(seam.devices().isEmpty());

    const QString link = QDir(dev.path()).filePath(QStringLiteral("ttyACM0"));
    ASSERT_TRUE(QFile::link(preamp.path(), link));
    ASSERT_TRUE(hpm::test::WaitUntil([&] { return !seam.devices().isEmpty(); }, 10000));
    EXPECT_EQ(seam.devices(), QStringList{link});
    EXPECT_EQ(scanRound(seam), std::vector<int>{1});

    ASSERT_TRUE(QFile::remove(link));
    ASSERT_TRUE(hpm::test::WaitUntil([&] { return seam.devices().isEmpty(); }, 10000));
}

// The kernel's own events stand in for udev's on a machine without the daemon: the
// monitor, its filter and its socket notifier are the program's.
TEST(UdevPortWatcher, ATtyEventIsReported) {
    const char* const uevent = "/sys/class/tty/tty63/uevent";
    if (::access(uevent, W_OK) != 0) GTEST_SKIP() << "cannot make a tty event here";
    auto watcher = hpm::UdevPortWatcher::create("kernel");
    ASSERT_NE(watcher, nullptr);
    QSignalSpy changed(watcher.get(), &PortWatcher::changed);
    // "change" asks the kernel to announce the device again; nothing about it changes.
    const int fd = ::open(uevent, O_WRONLY);
    ASSERT_GE(fd, 0);
    ASSERT_EQ(::write(fd, "change", 6), 6);
    ::close(fd);
    EXPECT_TRUE(changed.wait(10000));
}

// Told once, not at every round: the scan comes back to the device about once a second.
TEST(UnusableDevices, APermissionRefusalIsToldOnceAndOtherFailuresNotAtAll) {
    PtyPeer pty;
    const hpm::test::UniquelyNamed refusing(pty.path());
    const QString missing = QStringLiteral("/dev/null/ttyACM9");
    hpm::test::takeAwayAccess(pty.path());
    QtSerialPortSeam seam(
        {missing, refusing.path()}, [] { return std::vector<FoundSerialPort>{}; },
        std::make_unique<ManualWatcher>());
    QSignalSpy told(&seam, &QtSerialPortSeam::unusableDevicesChanged);
    {
        hpm::test::AsNobody nobody;
        for (int round = 0; round < 3; ++round)
            EXPECT_TRUE(scanRound(seam).empty());
    }
    EXPECT_EQ(told.count(), 1);
    EXPECT_EQ(seam.deniedDevices(), QStringList{refusing.path()});
    EXPECT_TRUE(seam.busyDevices().isEmpty());

    hpm::test::giveAccess(pty.path()); // as when the user has been given the group
    {
        hpm::test::AsNobody nobody;
        EXPECT_EQ(scanRound(seam), std::vector<int>{2});
    }
    EXPECT_EQ(told.count(), 2);
    EXPECT_TRUE(seam.deniedDevices().isEmpty());
}

// Another program's lock on the device is not a refusal of this user: nothing to mend
// with the driver button, only a program to close.
TEST(UnusableDevices, ADeviceAnotherProgramHoldsIsBusyNotDeniedUntilItIsLetGo) {
    PtyPeer pty;
    const hpm::test::UniquelyNamed device(pty.path());
    QtSerialPortSeam other(
        {device.path()}, [] { return std::vector<FoundSerialPort>{}; },
        std::make_unique<ManualWatcher>());
    ASSERT_TRUE(other.open(1));
    QtSerialPortSeam seam(
        {device.path()}, [] { return std::vector<FoundSerialPort>{}; },
        std::make_unique<ManualWatcher>());
    QSignalSpy told(&seam, &QtSerialPortSeam::unusableDevicesChanged);
    for (int round = 0; round < 3; ++round)
        EXPECT_TRUE(scanRound(seam).empty());
    EXPECT_EQ(told.count(), 1);
    EXPECT_EQ(seam.busyDevices(), QStringList{device.path()});
    EXPECT_TRUE(seam.deniedDevices().isEmpty());

    other.close(); // its lock file goes with it
    EXPECT_EQ(scanRound(seam), std::vector<int>{1});
    EXPECT_EQ(told.count(), 2);
    EXPECT_TRUE(seam.busyDevices().isEmpty());
}

// Who holds a device: this process through its own port, nobody, or a process that has
// ended (a killed program's lock, which only its owner or root may remove).
TEST(UnusableDevices, ALockFileNamesItsProcessAndWhetherItStillRuns) {
    PtyPeer pty;
    const hpm::test::UniquelyNamed device(pty.path());
    EXPECT_TRUE(hpm::FindPortLock(device.path()).file.isEmpty()) << "free";

    QtSerialPortSeam holder(
        {device.path()}, [] { return std::vector<FoundSerialPort>{}; },
        std::make_unique<ManualWatcher>());
    ASSERT_TRUE(holder.open(1));
    const hpm::PortLock held = hpm::FindPortLock(device.path());
    EXPECT_FALSE(held.file.isEmpty());
    EXPECT_EQ(held.pid, QCoreApplication::applicationPid());
    EXPECT_TRUE(held.running);
    EXPECT_FALSE(held.program.isEmpty());
    holder.close();
    EXPECT_TRUE(hpm::FindPortLock(device.path()).file.isEmpty()) << "removed on close";

    // A lock as a killed program leaves it: the number of a process that has ended.
    if (!hpm::test::StaleLock::possible()) return;
    const hpm::test::StaleLock left(device.path());
    const hpm::PortLock stale = hpm::FindPortLock(device.path());
    EXPECT_EQ(stale.file, left.file());
    EXPECT_EQ(stale.pid, left.pid());
    EXPECT_FALSE(stale.running);
}

} // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
