#include "QtSerialPortSeam.h"

#include <QFileInfo>
#include <QSerialPortInfo>
#include <algorithm>
#include <utility>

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

namespace {

QString resolvedPath(const QString& path) {
    const QString canonical = QFileInfo(path).canonicalFilePath();
    return canonical.isEmpty() ? path : canonical;
}

} // namespace

QtSerialPortSeam::QtSerialPortSeam(QStringList namedPaths, QObject* parent)
    : QtSerialPortSeam(std::move(namedPaths), &QtSerialPortSeam::systemPorts, parent) {}

QtSerialPortSeam::QtSerialPortSeam(QStringList namedPaths, PortFinder finder, QObject* parent)
    : SerialPortSeam(parent), named_(std::move(namedPaths)), finder_(std::move(finder)),
      port_(new QSerialPort(this)) {
    if (!finder_) finder_ = &QtSerialPortSeam::systemPorts;
    connect(port_, &QSerialPort::readyRead, this, &SerialPortSeam::readyRead);
    connect(port_, &QSerialPort::errorOccurred, this, &QtSerialPortSeam::onError);
}

QtSerialPortSeam::~QtSerialPortSeam() {
    port_->disconnect(this);
    port_->close();
}

std::vector<FoundSerialPort> QtSerialPortSeam::systemPorts() {
    std::vector<FoundSerialPort> found;
    for (const QSerialPortInfo& info : QSerialPortInfo::availablePorts())
        found.push_back({info.systemLocation(), info.hasVendorIdentifier()});
    return found;
}

QStringList QtSerialPortSeam::devices() const {
    return SerialDeviceList(named_, finder_(), resolvedPath);
}

bool QtSerialPortSeam::open(int portNumber) {
    close();
    if (portNumber < 1) return false;
    // Asking the system for its ports takes milliseconds, and a scan round steps through
    // every number up to MaxPorts at 30 a second, most of them past the end of the list.
    // So the list is built afresh for every number it may hold and at the start of every
    // round (the numbers stop rising), but once a round has run past its end, the higher
    // numbers of that round are known to name nothing. A device plugged in meanwhile is
    // found in the next round.
    if (portNumber <= lastNumber_) pastEnd_ = false;
    lastNumber_ = portNumber;
    if (pastEnd_) return false;
    const QStringList list = devices();
    if (portNumber > list.size()) {
        pastEnd_ = true;
        return false;
    }
    // A full path is used as it stands (a pseudo-terminal lives in /dev/pts).
    port_->setPortName(list.at(portNumber - 1));
    port_->setBaudRate(QSerialPort::Baud115200);
    port_->setDataBits(QSerialPort::Data8);
    port_->setParity(QSerialPort::NoParity);
    port_->setStopBits(QSerialPort::OneStop);
    port_->setFlowControl(QSerialPort::NoFlowControl);
    if (!port_->open(QIODevice::ReadWrite)) return false;
    port_->clearError();
    return true;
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
