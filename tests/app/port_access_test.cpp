// SPDX-FileCopyrightText: 2026 The Harlowe Digital Preamp Manager developers
// SPDX-License-Identifier: GPL-3.0-or-later

// A serial device that is there but may not be opened, because this user may not or
// because another program holds it: the main window says so once, naming the device and
// the fix, while the scan goes on; the words go when it opens.
#include "NoAccess.h"
#include "PtyPeer.h"
#include "app/MainWindow.h"
#include "app/PortAccessNote.h"
#include "link/PortWatcher.h"
#include "link/QtSerialPortSeam.h"
#include "link/SerialLink.h"

#include <QFileInfo>
#include <QLabel>
#include <QSerialPort>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <grp.h>
#include <gtest/gtest.h>
#include <unistd.h>

namespace hpm::test {
namespace {

class NoChanges : public PortWatcher {
public:
    QString kind() const override { return QStringLiteral("none"); }
};

// As a USB serial device stands on Debian: root's, and the group dialout's to read and
// write. A test not run by root can only take the owner's rights away.
QString likeASerialDevice(const QString& path) {
    const group* dialout = ::getgrnam("dialout");
    if (::geteuid() == 0 && dialout &&
        ::chown(QFile::encodeName(path).constData(), 0, dialout->gr_gid) == 0 &&
        ::chmod(QFile::encodeName(path).constData(), 0660) == 0)
        return QStringLiteral("dialout");
    takeAwayAccess(path);
    return {};
}

// The window scanning one device, with the notes on it; the test ticks the link itself.
struct ScanningWindow {
    explicit ScanningWindow(const QString& device)
        : connection(ports(device)), form(connection, config.path()) {
        ExplainUnusableDevices(*seam, form);
        form.startUp();
        form.link().setEnabled(false);
    }
    std::unique_ptr<QtSerialPortSeam> ports(const QString& device) {
        auto made = std::make_unique<QtSerialPortSeam>(
            QStringList{device}, [] { return std::vector<FoundSerialPort>{}; },
            std::make_unique<NoChanges>());
        seam = made.get();
        return made;
    }
    void tick(int times) {
        for (int i = 0; i < times; ++i)
            form.link().linkTick();
    }

    QTemporaryDir config;
    QtSerialPortSeam* seam = nullptr;
    PreampConnection connection;
    MainWindow form;
};

TEST(PortAccess, APermissionRefusalIsToldOnceUnderTheScanAndGoesWhenThePortOpens) {
    PtyPeer pty;
    const QString group = likeASerialDevice(pty.path());
    const UniquelyNamed device(pty.path());
    ScanningWindow window(device.path());
    MainWindow& form = window.form;
    QSignalSpy told(window.seam, &QtSerialPortSeam::unusableDevicesChanged);
    auto* note = form.findChild<QLabel*>(QStringLiteral("lblStatusNote"));
    ASSERT_NE(note, nullptr);
    EXPECT_TRUE(note->isHidden());

    const int round = form.link().maxPorts();
    {
        AsNobody nobody;
        window.tick(1 + 2 * round + 5); // start, two rounds and more
    }
    EXPECT_EQ(told.count(), 1) << "told once, not at every round";
    const QString expected = DeniedDeviceNote(device.path(), group);
    EXPECT_EQ(form.statusNote(), expected);
    EXPECT_TRUE(note->isVisibleTo(&form));
    EXPECT_EQ(note->text(), expected);
    EXPECT_TRUE(expected.contains(device.path()));
    EXPECT_TRUE(expected.contains(QStringLiteral("Install/Update USB Driver")));
    if (!group.isEmpty()) {
        EXPECT_TRUE(expected.contains(QStringLiteral("group dialout")));
    }
    EXPECT_EQ(form.statusText(), QStringLiteral("Scanning Port 5..")) << "the scan goes on";

    giveAccess(pty.path());
    {
        AsNobody nobody;
        for (int tick = 0; tick < round && !form.link().connected() &&
                           form.statusText() != QStringLiteral("Scanning Port 1...");
             ++tick)
            form.link().linkTick();
    }
    EXPECT_EQ(form.statusText(), QStringLiteral("Scanning Port 1...")) << "opened, challenged";
    EXPECT_EQ(told.count(), 2);
    EXPECT_EQ(form.statusNote(), QString());
    EXPECT_TRUE(note->isHidden());
}

TEST(PortAccess, APortHeldByAnotherProgramIsToldUnderTheScanAndTheWordsGoWhenItIsFree) {
    PtyPeer pty;
    const UniquelyNamed device(pty.path());
    ScanningWindow window(device.path());
    MainWindow& form = window.form;

    // A terminal program, say, holding the device and its lock file.
    auto other = std::make_unique<QSerialPort>(device.path());
    ASSERT_TRUE(other->open(QIODevice::ReadWrite)) << other->errorString().toStdString();
    const int round = form.link().maxPorts();
    window.tick(1 + 2 * round);
    EXPECT_EQ(form.statusNote(), BusyDeviceNote(device.path(), FindPortLock(device.path())));
    EXPECT_TRUE(form.statusNote().contains(QStringLiteral("in use by another program")));
    EXPECT_TRUE(form.statusNote().contains(
        QStringLiteral("process %1").arg(QCoreApplication::applicationPid())))
        << form.statusNote().toStdString();
    EXPECT_TRUE(form.statusText().startsWith(QStringLiteral("Scanning Port")))
        << "the scan goes on";

    other.reset();
    for (int tick = 0; tick < round && form.statusText() != QStringLiteral("Scanning Port 1...");
         ++tick)
        form.link().linkTick();
    EXPECT_EQ(form.statusText(), QStringLiteral("Scanning Port 1...")) << "opened, challenged";
    EXPECT_EQ(form.statusNote(), QString());
}

// Another user's program was killed with the port open: its lock stays, and this user may
// not remove it. The note names the file, since closing a program cannot help.
TEST(PortAccess, ALockLeftByAnEndedProgramOfAnotherUserIsNamedWithItsFile) {
    if (::geteuid() != 0 || !StaleLock::possible())
        GTEST_SKIP() << "needs root to leave a lock another user may not remove";
    PtyPeer pty;
    giveAccess(pty.path());
    const UniquelyNamed device(pty.path());
    const StaleLock stale(device.path());
    ScanningWindow window(device.path());
    {
        AsNobody nobody;
        window.tick(1 + window.form.link().maxPorts());
    }
    const QString note = window.form.statusNote();
    EXPECT_TRUE(note.contains(QStringLiteral("has ended"))) << note.toStdString();
    EXPECT_TRUE(note.contains(QStringLiteral("remove ") + stale.file())) << note.toStdString();
}

} // namespace
} // namespace hpm::test
