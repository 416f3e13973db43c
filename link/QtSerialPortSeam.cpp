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
    : SerialPortSeam(parent), named_(std::move(namedPaths)), port_(new QSerialPort(this)) {
    connect(port_, &QSerialPort::readyRead, this, &SerialPortSeam::readyRead);
    connect(port_, &QSerialPort::errorOccurred, this, &QtSerialPortSeam::onError);
}

QtSerialPortSeam::~QtSerialPortSeam() {
    port_->disconnect(this);
    port_->close();
}

QStringList QtSerialPortSeam::devices() const {
    std::vector<FoundSerialPort> found;
    for (const QSerialPortInfo& info : QSerialPortInfo::availablePorts())
        found.push_back({info.systemLocation(), info.hasVendorIdentifier()});
    return SerialDeviceList(named_, found, resolvedPath);
}

bool QtSerialPortSeam::open(int portNumber) {
    close();
    const QStringList list = devices();
    if (portNumber < 1 || portNumber > list.size()) return false;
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
    return port_->write(data.data(), size) == size;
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
