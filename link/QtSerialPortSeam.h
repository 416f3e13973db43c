// SPDX-FileCopyrightText: 2026 The Harlowe Digital Preamp Manager developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The serial-port seam over QSerialPort (115200,N,8,1), with the program's mapping from
// port numbers to devices.
#include "link/ScanRound.h"
#include "link/SerialPortSeam.h"

#include <QHash>
#include <QSerialPort>
#include <QString>
#include <QStringList>
#include <functional>
#include <memory>
#include <vector>

namespace hpm {

// What the device list needs to know of one port the system reports.
struct FoundSerialPort {
    QString path;     // device path, e.g. "/dev/ttyACM0"
    bool usb = false; // the port reports a USB vendor id
};

// The lock file that the serial-port library keeps for an open device ("LCK..ttyACM0" in
// the system's lock folder, holding the process number first), as another program left
// it. A program that was killed leaves its lock behind; the library removes such a lock
// by itself only where this user may delete it.
struct PortLock {
    QString file;        // the lock file; empty when the device has none
    qint64 pid = 0;      // the process it names
    bool running = true; // that process still runs (or cannot be told)
    QString program;     // its name, when it runs and can be read
};
PortLock FindPortLock(const QString& device);
// The lock file's name, as the library gives it: "LCK.." and the path less "/dev/", each
// '/' turned into '_' ("/dev/ttyACM0" -> "LCK..ttyACM0").
QString PortLockName(const QString& device);

// The group whose members may read and write the device (dialout for a USB serial device
// on Debian); empty when there is none to join (root's group, or a group without read and
// write rights) or it cannot be told.
QString DeviceGroup(const QString& device);

// Port numbers 1..n address this list: the paths named by the user, in their order, then
// the USB serial ports found, sorted by path. On-board legacy ports (/dev/ttyS*) are
// never listed unless named, as a challenge sent to an unknown device is not harmless.
// A found port whose identity (identityOf, e.g. the path with symlinks resolved) equals
// one already listed is left out, so one device is not tried twice per round.
QStringList SerialDeviceList(const QStringList& named, const std::vector<FoundSerialPort>& found,
                             const std::function<QString(const QString&)>& identityOf = {});

// Whether the serial device at devicePath (e.g. "/dev/ttyACM0") sits on USB, told
// without udev's database, which is missing in containers and minimal systems (then Qt
// reports no USB ids): by sysfs, where the tty's device is a USB interface or a USB serial
// converter's port, or where sysfs does not know the device, by the names Linux's USB
// serial drivers give (ttyACM*, ttyUSB*). sysClassTty: sysfs's tty class folder.
bool IsUsbSerialDevice(const QString& devicePath,
                       const QString& sysClassTty = QStringLiteral("/sys/class/tty"));

class PortWatcher;

class QtSerialPortSeam : public SerialPortSeam {
    Q_OBJECT
public:
    using PortFinder = std::function<std::vector<FoundSerialPort>()>;

    // The system's ports, read once now and again whenever the system's watcher
    // (SystemPortWatcher) reports a device added or removed.
    explicit QtSerialPortSeam(QStringList namedPaths, QObject* parent = nullptr);
    // finder: where the ports come from; watcher: when to ask the finder again.
    QtSerialPortSeam(QStringList namedPaths, PortFinder finder,
                     std::unique_ptr<PortWatcher> watcher, QObject* parent = nullptr);
    // Without a watcher the finder is asked during the scan itself, at the start of every
    // round and for every number the list may hold: the way ports were found before
    // watchers, kept as the baseline that the benchmark measures against.
    QtSerialPortSeam(QStringList namedPaths, PortFinder finder, QObject* parent = nullptr);
    ~QtSerialPortSeam() override;

    // The serial ports that QSerialPortInfo reports; a port is a USB one when Qt reports
    // its vendor id or, without udev's database, when IsUsbSerialDevice says so.
    static std::vector<FoundSerialPort> systemPorts();

    bool open(int portNumber) override;
    void close() override;
    bool isOpen() const override;
    bool write(const std::string& data) override;
    std::string readAll() override;

    // The device list as it is now.
    QStringList devices() const;
    // Names one more device, ahead of the others: a simulated preamp started after the
    // scan began (the waiting window's demo offer).
    void addNamedPathFirst(const QString& path);
    // The watcher in use, or null when the list is read during the scan.
    PortWatcher* watcher() const { return watcher_.get(); }

    // Devices that exist but that this user may not open (permission denied), in the
    // order they were found. A device joins when an open fails for that reason and leaves when it
    // opens, or when it leaves the device list.
    QStringList deniedDevices() const { return denied_; }
    // Devices that another program holds (its lock file, or the device is busy): they
    // join when an open fails for that reason and leave as denied devices do.
    QStringList busyDevices() const { return busy_; }

signals:
    // deniedDevices() or busyDevices() changed; raised once for each change, not at every
    // scan round.
    void unusableDevicesChanged();

private:
    void onError(QSerialPort::SerialPortError error);
    void rebuildList();
    // The device list for port number n: the kept one, or in the old way a fresh one.
    const QStringList* listFor(int portNumber);
    void openFailed(const QString& path);
    void opened(const QString& path);

    QStringList named_;
    PortFinder finder_;
    std::unique_ptr<PortWatcher> watcher_;
    QSerialPort* port_;
    // With a watcher: the list, as of the last change reported. Listing the system's ports
    // walks /sys at some length, so the first list is made when first asked for, not while
    // the program starts.
    const QStringList& watchedList() const;
    mutable QStringList list_;
    mutable bool listed_ = false;
    // Without one: the list of this round of the scan.
    ScanRound round_;

    QStringList denied_;
    QStringList busy_;
    // Each device's last reason for not opening, so that a reason is logged once, not at
    // every round.
    QHash<QString, QString> failures_;
};

} // namespace hpm
