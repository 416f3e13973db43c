// SPDX-FileCopyrightText: 2026 The Harlowe Digital Preamp Manager developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Renders the main window as it stands when a serial device is plugged in that the user
// may not open: the scan goes on and the status area says why and how to mend it.
// Usage (as root, who takes the device's rights away from the user "nobody" for the
// picture): port_access_screenshot OUTDIR
#include "EventLoop.h"
#include "NoAccess.h"
#include "PtyPeer.h"
#include "app/MainWindow.h"
#include "app/PortAccessNote.h"
#include "link/PortWatcher.h"
#include "link/QtSerialPortSeam.h"
#include "link/SerialLink.h"

#include <QApplication>
#include <QDir>
#include <QSerialPort>
#include <QTemporaryDir>
#include <QTest>
#include <cstdio>
#include <grp.h>
#include <unistd.h>

namespace {

class NoChanges : public hpm::PortWatcher {
public:
    QString kind() const override { return QStringLiteral("none"); }
};

} // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    if (argc < 2) {
        std::fputs("usage: port_access_screenshot OUTDIR\n", stderr);
        return 2;
    }
    const group* dialout = ::getgrnam("dialout");
    if (::geteuid() != 0 || !dialout) {
        std::fputs("port_access_screenshot: run it as root on a system with a dialout group\n",
                   stderr);
        return 2;
    }
    // A device as a USB serial device stands on Debian: root's, and dialout's.
    hpm::test::PtyPeer device;
    const QByteArray path = QFile::encodeName(device.path());
    if (::chown(path.constData(), 0, dialout->gr_gid) != 0 || ::chmod(path.constData(), 0660) != 0)
        return 1;

    auto ports = std::make_unique<hpm::QtSerialPortSeam>(
        QStringList{device.path()}, [] { return std::vector<hpm::FoundSerialPort>{}; },
        std::make_unique<NoChanges>());
    hpm::QtSerialPortSeam& seam = *ports;
    QTemporaryDir config;
    hpm::PreampConnection connection(std::move(ports));
    hpm::MainWindow window(connection, config.path());
    hpm::ExplainUnusableDevices(seam, window);
    window.startUp();
    (void)QTest::qWaitForWindowExposed(&window);
    {
        // The scan runs with the rights of a user outside dialout.
        hpm::test::AsNobody nobody;
        (void)hpm::test::WaitUntil([&] { return !window.statusNote().isEmpty(); }, 10000);
        QTest::qWait(700);               // the scan goes on to a later port
        window.link().setEnabled(false); // root could open it: the picture is of nobody's view
    }
    const QString file = QDir(QString::fromLocal8Bit(argv[1]))
                             .filePath(QStringLiteral("screenshot-permission-denied.png"));
    bool ok = !window.statusNote().isEmpty() && window.grab().save(file);
    std::printf("%s %s\n", ok ? "wrote" : "FAILED", qPrintable(file));

    // The same device held by another program (a terminal program, say).
    QSerialPort other(device.path());
    if (!other.open(QIODevice::ReadWrite)) return 1;
    window.link().setEnabled(true);
    (void)hpm::test::WaitUntil([&] { return !seam.busyDevices().isEmpty(); }, 10000);
    QTest::qWait(100);
    const QString busyFile = QDir(QString::fromLocal8Bit(argv[1]))
                                 .filePath(QStringLiteral("screenshot-port-in-use.png"));
    const bool busyOk = !seam.busyDevices().isEmpty() && window.grab().save(busyFile);
    std::printf("%s %s\n", busyOk ? "wrote" : "FAILED", qPrintable(busyFile));

    // The note for a lock that a program of another user left behind when it was killed.
    window.setStatusNote(hpm::BusyDeviceNote(
        QStringLiteral("/dev/ttyACM0"),
        hpm::PortLock{QStringLiteral("/var/lock/LCK..ttyACM0"), 4242, false, {}}));
    QTest::qWait(100);
    const QString staleFile = QDir(QString::fromLocal8Bit(argv[1]))
                                  .filePath(QStringLiteral("screenshot-port-stale-lock.png"));
    const bool staleOk = window.grab().save(staleFile);
    std::printf("%s %s\n", staleOk ? "wrote" : "FAILED", qPrintable(staleFile));
    return ok && busyOk && staleOk ? 0 : 1;
}
