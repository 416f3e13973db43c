// SPDX-FileCopyrightText: 2026 The Harlowe Digital Preamp Manager developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "link/QtSerialPortSeam.h"

#include "common/logging/Logging.h"
#include "link/PortWatcher.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSerialPortInfo>
#include <algorithm>
#include <cerrno>
#include <iterator>
#include <utility>
#ifdef Q_OS_UNIX
#include <fcntl.h>
#include <grp.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

namespace hpm {

QStringList SerialDeviceList(const QStringList& named, const std::vector<FoundSerialPort>& found,
                             const std::function<QString(const QString&)>& identityOf) {
    auto identity = [&](const QString& path) { return identityOf ? identityOf(path) : path; };
    QStringList list;
    QStringList identities;
    for (const QString& path : named) {
        if (path.isEmpty()) continue;
        list << path;
        identities << identity(path);
    }
    std::vector<FoundSerialPort> usb;
    for (const FoundSerialPort& p : found)
        if (p.usb && !p.path.startsWith(QLatin1String("/dev/ttyS"))) usb.push_back(p);
    std::sort(usb.begin(), usb.end(),
              [](const FoundSerialPort& a, const FoundSerialPort& b) { return a.path < b.path; });
    for (const FoundSerialPort& p : usb) {
        const QString id = identity(p.path);
        if (identities.contains(id)) continue;
        list << p.path;
        identities << id;
    }
    return list;
}

bool IsUsbSerialDevice(const QString& devicePath, const QString& sysClassTty) {
    const QString name = QFileInfo(devicePath).fileName();
    if (name.isEmpty()) return false;
    const QFileInfo device(sysClassTty + QLatin1Char('/') + name + QStringLiteral("/device"));
    if (device.exists()) {
        // cdc_acm's tty hangs off the USB interface (subsystem "usb"), a converter's off
        // its port (subsystem "usb-serial"); an on-board port off "platform" or "pnp".
        const QString subsystem =
            QFileInfo(
                QFileInfo(device.filePath() + QStringLiteral("/subsystem")).canonicalFilePath())
                .fileName();
        return subsystem == QLatin1String("usb") || subsystem == QLatin1String("usb-serial");
    }
    return name.startsWith(QLatin1String("ttyACM")) || name.startsWith(QLatin1String("ttyUSB"));
}

namespace {

QString resolvedPath(const QString& path) {
    const QString canonical = QFileInfo(path).canonicalFilePath();
    return canonical.isEmpty() ? path : canonical;
}

// The device exists and this process's own user and groups may not read and write it.
// QSerialPort reports a taken lock and a busy device as "permission" errors too; only
// the device's mode or owner tells them apart.
bool deniedByMode(const QString& path) {
#ifdef Q_OS_UNIX
    const QByteArray native = QFile::encodeName(path);
    return ::faccessat(AT_FDCWD, native.constData(), R_OK | W_OK, AT_EACCESS) != 0 &&
           errno == EACCES;
#else
    Q_UNUSED(path);
    return true; // the system says "access denied" for this reason alone
#endif
}

} // namespace

QString PortLockName(const QString& device) {
    QString name = device.startsWith(QLatin1String("/dev/")) ? device.mid(5) : device;
    name.replace(QLatin1Char('/'), QLatin1Char('_'));
    return QLatin1String("LCK..") + name;
}

QString DeviceGroup(const QString& device) {
#ifdef Q_OS_UNIX
    struct stat st {};
    if (::stat(QFile::encodeName(device).constData(), &st) != 0) return {};
    if (st.st_gid == 0 || (st.st_mode & (S_IRGRP | S_IWGRP)) != (S_IRGRP | S_IWGRP)) return {};
    const group* g = ::getgrgid(st.st_gid);
    return g ? QString::fromLocal8Bit(g->gr_name) : QString();
#else
    Q_UNUSED(device);
    return {};
#endif
}

PortLock FindPortLock(const QString& device) {
    PortLock lock;
#ifdef Q_OS_UNIX
    const QString name = PortLockName(device);
    for (const QString& folder : {QStringLiteral("/var/lock"), QStringLiteral("/run/lock"),
                                  QStringLiteral("/etc/locks"), QStringLiteral("/var/spool/locks"),
                                  QStringLiteral("/var/spool/uucp"), QDir::tempPath()}) {
        QFile file(folder + QLatin1Char('/') + name);
        if (!file.open(QIODevice::ReadOnly)) continue;
        lock.file = file.fileName();
        lock.pid = file.readLine(64).trimmed().toLongLong();
        if (lock.pid <= 0) return lock; // unreadable: assume it is held
        lock.running = ::kill(static_cast<pid_t>(lock.pid), 0) == 0 || errno == EPERM;
        if (lock.running) {
            QFile comm(QStringLiteral("/proc/%1/comm").arg(lock.pid));
            if (comm.open(QIODevice::ReadOnly))
                lock.program = QString::fromLocal8Bit(comm.readLine(64).trimmed());
        }
        return lock;
    }
#else
    Q_UNUSED(device);
#endif
    return lock;
}

QtSerialPortSeam::QtSerialPortSeam(QStringList namedPaths, QObject* parent)
    : QtSerialPortSeam(std::move(namedPaths), &QtSerialPortSeam::systemPorts, SystemPortWatcher(),
                       parent) {}

QtSerialPortSeam::QtSerialPortSeam(QStringList namedPaths, PortFinder finder,
                                   std::unique_ptr<PortWatcher> watcher, QObject* parent)
    : SerialPortSeam(parent), named_(std::move(namedPaths)), finder_(std::move(finder)),
      watcher_(std::move(watcher)), port_(new QSerialPort(this)) {
    if (!finder_) finder_ = &QtSerialPortSeam::systemPorts;
    connect(port_, &QSerialPort::readyRead, this, &SerialPortSeam::readyRead);
    connect(port_, &QSerialPort::errorOccurred, this, &QtSerialPortSeam::onError);
    if (watcher_)
        connect(watcher_.get(), &PortWatcher::changed, this, &QtSerialPortSeam::rebuildList);
}

QtSerialPortSeam::QtSerialPortSeam(QStringList namedPaths, PortFinder finder, QObject* parent)
    : QtSerialPortSeam(std::move(namedPaths), std::move(finder), nullptr, parent) {}

QtSerialPortSeam::~QtSerialPortSeam() {
    port_->disconnect(this);
    port_->close();
}

std::vector<FoundSerialPort> QtSerialPortSeam::systemPorts() {
    std::vector<FoundSerialPort> found;
    for (const QSerialPortInfo& info : QSerialPortInfo::availablePorts()) {
        const QString path = info.systemLocation();
        found.push_back({path, info.hasVendorIdentifier() || IsUsbSerialDevice(path)});
    }
    return found;
}

QStringList QtSerialPortSeam::devices() const {
    if (watcher_) return watchedList();
    return SerialDeviceList(named_, finder_(), resolvedPath);
}

void QtSerialPortSeam::addNamedPathFirst(const QString& path) {
    named_.removeAll(path);
    named_.prepend(path);
    // Without a watcher every round builds the list afresh from the named paths.
    if (watcher_) rebuildList();
}

const QStringList& QtSerialPortSeam::watchedList() const {
    if (!listed_) {
        list_ = SerialDeviceList(named_, finder_(), resolvedPath);
        listed_ = true;
        qCDebug(lcLink) << "serial devices:" << list_;
    }
    return list_;
}

void QtSerialPortSeam::rebuildList() {
    list_ = SerialDeviceList(named_, finder_(), resolvedPath);
    listed_ = true;
    qCDebug(lcLink) << "serial devices:" << list_;
    // A device that has gone is no longer a reason to tell the user anything.
    const auto gone = [this](const QString& path) { return !list_.contains(path); };
    for (auto it = failures_.begin(); it != failures_.end();)
        it = gone(it.key()) ? failures_.erase(it) : std::next(it);
    const bool changed = denied_.removeIf(gone) > 0;
    if (busy_.removeIf(gone) > 0 || changed) emit unusableDevicesChanged();
}

const QStringList* QtSerialPortSeam::listFor(int portNumber) {
    if (watcher_) return &watchedList();
    return round_.listFor(portNumber, [this] { return devices(); });
}

bool QtSerialPortSeam::open(int portNumber) {
    close();
    if (portNumber < 1) return false;
    // A number past the end of the list names no device and costs no system call.
    const QStringList* list = listFor(portNumber);
    if (!list || portNumber > list->size()) return false;
    const QString path = list->at(portNumber - 1);
    // A full path is used as it stands (a pseudo-terminal lives in /dev/pts).
    port_->setPortName(path);
    port_->setBaudRate(QSerialPort::Baud115200);
    port_->setDataBits(QSerialPort::Data8);
    port_->setParity(QSerialPort::NoParity);
    port_->setStopBits(QSerialPort::OneStop);
    port_->setFlowControl(QSerialPort::NoFlowControl);
    if (!port_->open(QIODevice::ReadWrite)) {
        openFailed(path);
        return false;
    }
    port_->clearError();
    opened(path);
    return true;
}

void QtSerialPortSeam::openFailed(const QString& path) {
    // QSerialPort calls a lock file held by another program a permission error, and so
    // does the system a device that another program opened for itself alone.
    const bool refused = port_->error() == QSerialPort::PermissionError;
    const bool denied = refused && deniedByMode(path);
    const bool busy = refused && !denied;
    const QString reason = denied ? QStringLiteral("permission denied") : port_->errorString();
    port_->clearError();
    // Each reason is logged once; the scan comes back to the device every round. A
    // refusal and another program's hold reach the user through deniedDevices() and
    // busyDevices() (the window's note, the command line's reason), so the log only
    // repeats them when asked to be verbose.
    if (failures_.value(path) != reason) {
        failures_.insert(path, reason);
        if (denied)
            qCInfo(lcLink, "%s: permission denied", qUtf8Printable(path));
        else if (busy)
            qCInfo(lcLink, "%s is in use by another program: %s", qUtf8Printable(path),
                   qUtf8Printable(reason));
        else
            qCDebug(lcLink, "%s does not open: %s", qUtf8Printable(path), qUtf8Printable(reason));
    }
    const auto keep = [&path](QStringList& list, bool in) {
        if (in == list.contains(path)) return false;
        if (in)
            list << path;
        else
            list.removeAll(path);
        return true;
    };
    const bool deniedChanged = keep(denied_, denied);
    if (keep(busy_, busy) || deniedChanged) emit unusableDevicesChanged();
}

void QtSerialPortSeam::opened(const QString& path) {
    failures_.remove(path);
    const bool changed = denied_.removeAll(path) > 0;
    if (busy_.removeAll(path) > 0 || changed) emit unusableDevicesChanged();
}

void QtSerialPortSeam::close() {
    if (port_->isOpen()) port_->close();
}

bool QtSerialPortSeam::isOpen() const {
    return port_->isOpen();
}

bool QtSerialPortSeam::write(const std::string& data) {
    if (!port_->isOpen()) return false;
    const auto size = static_cast<qint64>(data.size());
    if (port_->write(data.data(), size) != size) return false;
    // QSerialPort only buffers here and writes once the event loop comes round again; the
    // preamp can answer sooner if the line leaves now. flush() does not block.
    port_->flush();
    return true;
}

std::string QtSerialPortSeam::readAll() {
    return port_->readAll().toStdString();
}

// When the device vanishes (cable pulled, the other end of a pseudo-terminal closed),
// QSerialPort reports a read error at every turn of the event loop and keeps the port
// open, which spins a core. Closing at the first such error stops that; the link sees
// a closed port at its next tick and starts scanning again.
void QtSerialPortSeam::onError(QSerialPort::SerialPortError error) {
    switch (error) {
    case QSerialPort::ReadError:
    case QSerialPort::ResourceError:
    case QSerialPort::WriteError:
        if (!port_->isOpen()) return;
        port_->close();
        emit portLost();
        break;
    default:
        break;
    }
}

} // namespace hpm
