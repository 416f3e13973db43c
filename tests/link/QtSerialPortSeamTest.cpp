// SPDX-FileCopyrightText: 2026 The Harlowe Digital Preamp Manager developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The QSerialPort seam: which device a port number names, and a real pseudo-terminal as
// the device, including one that vanishes.
#include "EventLoop.h"
#include "PtyPeer.h"
#include "link/PortWatcher.h"
#include "link/QtSerialPortSeam.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>

using hpm::FoundSerialPort;
using hpm::QtSerialPortSeam;
using hpm::SerialDeviceList;
using hpm::test::PtyPeer;

namespace {

struct DeviceListCase {
    const char* name;
    QStringList named;
    std::vector<FoundSerialPort> found;
    QStringList expected;
};

class DeviceListTest : public ::testing::TestWithParam<DeviceListCase> {};

TEST_P(DeviceListTest, NamedFirstThenUsbPortsSorted) {
    const auto& c = GetParam();
    // Symlinks under /dev/serial/by-id resolve to the device they name.
    auto identity = [](const QString& p) {
        return p == "/dev/serial/by-id/usb-preamp" ? QString("/dev/ttyACM1") : p;
    };
    EXPECT_EQ(SerialDeviceList(c.named, c.found, identity), c.expected);
}

INSTANTIATE_TEST_SUITE_P(
    Devices, DeviceListTest,
    ::testing::Values(
        DeviceListCase{"nothing", {}, {}, {}},
        DeviceListCase{"usb_sorted",
                       {},
                       {{"/dev/ttyUSB0", true}, {"/dev/ttyACM1", true}, {"/dev/ttyACM0", true}},
                       {"/dev/ttyACM0", "/dev/ttyACM1", "/dev/ttyUSB0"}},
        DeviceListCase{"named_first_in_order",
                       {"/dev/pts/7", "/dev/pts/3"},
                       {{"/dev/ttyACM0", true}},
                       {"/dev/pts/7", "/dev/pts/3", "/dev/ttyACM0"}},
        DeviceListCase{"legacy_and_non_usb_left_out",
                       {},
                       {{"/dev/ttyS0", true},
                        {"/dev/ttyS1", false},
                        {"/dev/ttyAMA0", false},
                        {"/dev/ttyACM0", true}},
                       {"/dev/ttyACM0"}},
        DeviceListCase{
            "legacy_port_when_named", {"/dev/ttyS0"}, {{"/dev/ttyS0", false}}, {"/dev/ttyS0"}},
        DeviceListCase{"named_device_not_listed_twice",
                       {"/dev/ttyACM0", "/dev/serial/by-id/usb-preamp"},
                       {{"/dev/ttyACM1", true}, {"/dev/ttyACM0", true}, {"/dev/ttyUSB0", true}},
                       {"/dev/ttyACM0", "/dev/serial/by-id/usb-preamp", "/dev/ttyUSB0"}},
        DeviceListCase{"empty_name_ignored", {""}, {{"/dev/ttyACM0", true}}, {"/dev/ttyACM0"}}),
    [](const auto& info) { return std::string(info.param.name); });

QSerialPort* innerPort(QtSerialPortSeam& seam) {
    return seam.findChild<QSerialPort*>();
}

// Without udev's database the USB serial devices are told from sysfs, as the kernel lays
// it out, or by their drivers' names where sysfs does not know them; never ttyS*.
TEST(UsbSerialDevice, ToldFromSysfsOrByName) {
    QTemporaryDir sys;
    ASSERT_TRUE(sys.isValid());
    const QDir root(sys.path());
    // A tty of the class folder whose device is of the given subsystem.
    auto tty = [&](const QString& name, const QString& subsystem) {
        const QString dev = "devices/" + name + "-parent";
        ASSERT_TRUE(root.mkpath(dev) && root.mkpath("bus/" + subsystem) &&
                    root.mkpath("class/tty/" + name));
        ASSERT_TRUE(
            QFile::link(root.filePath("bus/" + subsystem), root.filePath(dev + "/subsystem")));
        ASSERT_TRUE(
            QFile::link(root.filePath(dev), root.filePath("class/tty/" + name + "/device")));
    };
    tty("ttyACM0", "usb");        // cdc_acm: the USB interface
    tty("ttyUSB0", "usb-serial"); // a converter: its USB serial port
    tty("ttyS0", "pnp");          // on-board
    tty("ttyS1", "platform");
    tty("ttyACM1", "platform"); // sysfs knows better than the name
    tty("ttyGadget", "usb");    // an unusual name on USB
    const QString classTty = root.filePath("class/tty");

    const struct {
        const char* path;
        bool usb;
    } cases[] = {
        {"/dev/ttyACM0", true},  {"/dev/ttyUSB0", true},  {"/dev/ttyS0", false},
        {"/dev/ttyS1", false},   {"/dev/ttyACM1", false}, {"/dev/ttyGadget", true},
        {"/dev/ttyACM7", true},  {"/dev/ttyUSB3", true},  {"/dev/ttyS4", false},
        {"/dev/ttyAMA0", false}, {"/dev/pts/3", false},   {"", false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(hpm::IsUsbSerialDevice(QString::fromLatin1(c.path), classTty), c.usb) << c.path;
}

TEST(QtSerialPortSeam, PortNumbersBeyondTheListDoNotOpen) {
    PtyPeer peer;
    QtSerialPortSeam seam({peer.path()});
    const QStringList devices = seam.devices();
    ASSERT_FALSE(devices.isEmpty());
    EXPECT_EQ(devices.front(), peer.path());
    EXPECT_FALSE(seam.open(0));
    EXPECT_FALSE(seam.open(static_cast<int>(devices.size()) + 1));
    EXPECT_FALSE(seam.isOpen());
    EXPECT_FALSE(seam.write("x\n")) << "nothing to write to";
    ASSERT_TRUE(seam.open(1));
    EXPECT_TRUE(seam.isOpen());
    seam.close();
    EXPECT_FALSE(seam.isOpen());
}

// A device named after the start (the demo offer's simulated preamp) comes first, with
// a watcher (the kept list is rebuilt) and without one (each round builds it).
TEST(QtSerialPortSeam, APathNamedLaterIsScannedFirst) {
    struct QuietWatcher : hpm::PortWatcher {
        QString kind() const override { return QStringLiteral("none"); }
    };
    const std::vector<FoundSerialPort> present{{"/dev/ttyACM0", true}};
    QtSerialPortSeam watched(
        {"/dev/ttyUSB7"}, [&] { return present; }, std::make_unique<QuietWatcher>());
    QtSerialPortSeam unwatched({}, [&] { return present; });
    for (QtSerialPortSeam* seam : {&watched, &unwatched}) {
        seam->addNamedPathFirst(QStringLiteral("/dev/pts/9"));
        seam->addNamedPathFirst(QStringLiteral("/dev/pts/9")); // named once only
        EXPECT_EQ(seam->devices().front(), QStringLiteral("/dev/pts/9"));
        EXPECT_EQ(seam->devices().count(QStringLiteral("/dev/pts/9")), 1);
        EXPECT_TRUE(seam->devices().contains(QStringLiteral("/dev/ttyACM0")));
    }
    EXPECT_EQ(watched.devices().at(1), QStringLiteral("/dev/ttyUSB7"));
}

// The system's port list is costly to ask for: once a round of rising numbers has run
// past the end of the list, the rest of that round does without it.
TEST(QtSerialPortSeam, PortListIsAskedForOncePastItsEndPerRound) {
    PtyPeer plugged;
    std::vector<FoundSerialPort> present;
    int asked = 0;
    QtSerialPortSeam seam({}, [&] {
        ++asked;
        return present;
    });
    EXPECT_FALSE(seam.open(1));
    present = {{plugged.path(), true}}; // plugged in during the round
    for (int n = 2; n <= 31; ++n)
        EXPECT_FALSE(seam.open(n)) << n;
    EXPECT_EQ(asked, 1);

    EXPECT_TRUE(seam.open(1)) << "the next round finds it";
    EXPECT_EQ(asked, 2);
    EXPECT_FALSE(seam.open(2));
    EXPECT_FALSE(seam.open(3));
    EXPECT_EQ(asked, 3);
    present.clear(); // unplugged: the next round no longer lists it
    EXPECT_FALSE(seam.open(1));
    EXPECT_EQ(asked, 4);
}

TEST(QtSerialPortSeam, BytesGoBothWaysUnchanged) {
    PtyPeer peer;
    QtSerialPortSeam seam({peer.path()});
    ASSERT_TRUE(seam.open(1));
    auto* port = innerPort(seam);
    ASSERT_NE(port, nullptr);
    EXPECT_EQ(port->baudRate(), 115200);
    EXPECT_EQ(port->dataBits(), QSerialPort::Data8);
    EXPECT_EQ(port->parity(), QSerialPort::NoParity);
    EXPECT_EQ(port->stopBits(), QSerialPort::OneStop);

    const std::string out = "hpm\r\n\xb5\xff\n";
    ASSERT_TRUE(seam.write(out));
    std::string atPeer;
    EXPECT_TRUE(hpm::test::WaitUntil(
        [&] {
            atPeer += peer.readAvailable();
            return atPeer.size() >= out.size();
        },
        10000));
    EXPECT_EQ(atPeer, out);

    const std::string in = "HPM-v1\r\n\x01\xe9\n";
    std::string atSeam;
    QObject::connect(&seam, &hpm::SerialPortSeam::readyRead, [&] { atSeam += seam.readAll(); });
    peer.write(in);
    EXPECT_TRUE(hpm::test::WaitUntil([&] { return atSeam.size() >= in.size(); }, 10000));
    EXPECT_EQ(atSeam, in);
}

// With the other end gone, QSerialPort would report a read error at every turn of the
// event loop, forever, with the port still open. The seam closes the port at the first
// one, so the event loop falls quiet.
TEST(QtSerialPortSeam, VanishedDeviceClosesThePortAndTheEventLoopFallsQuiet) {
    PtyPeer peer;
    QtSerialPortSeam seam({peer.path()});
    ASSERT_TRUE(seam.open(1));
    QSignalSpy errors(innerPort(seam), &QSerialPort::errorOccurred);
    QSignalSpy lost(&seam, &hpm::SerialPortSeam::portLost);

    peer.hangUp();
    ASSERT_TRUE(lost.wait(10000));
    EXPECT_FALSE(seam.isOpen());
    const auto errorsAtClose = errors.count();

    for (int i = 0; i < 2000; ++i)
        QCoreApplication::processEvents();
    EXPECT_EQ(errors.count(), errorsAtClose);
    EXPECT_EQ(lost.count(), 1);
    EXPECT_FALSE(seam.write("peaks\n"));
}

} // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
