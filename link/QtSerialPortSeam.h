#pragma once
// The serial-port seam over QSerialPort (115200,N,8,1), with the program's mapping from
// port numbers to devices.
#include "SerialPortSeam.h"

#include <QSerialPort>
#include <QString>
#include <QStringList>
#include <functional>
#include <vector>

namespace hpm {

// What the device list needs to know of one port the system reports.
struct FoundSerialPort {
    QString path;     // device path, e.g. "/dev/ttyACM0"
    bool usb = false; // the port reports a USB vendor id
};

// Port numbers 1..n address this list: the paths named by the user, in their order, then
// the USB serial ports found, sorted by path. On-board legacy ports (/dev/ttyS*) are
// never listed unless named, as a challenge sent to an unknown device is not harmless.
// A found port whose identity (identityOf, e.g. the path with symlinks resolved) equals
// one already listed is left out, so one device is not tried twice per round.
QStringList SerialDeviceList(const QStringList& named, const std::vector<FoundSerialPort>& found,
                             const std::function<QString(const QString&)>& identityOf = {});

class QtSerialPortSeam : public SerialPortSeam {
    Q_OBJECT
public:
    using PortFinder = std::function<std::vector<FoundSerialPort>()>;

    explicit QtSerialPortSeam(QStringList namedPaths, QObject* parent = nullptr);
    // finder: where the ports of the system come from (tests hand in their own).
    QtSerialPortSeam(QStringList namedPaths, PortFinder finder, QObject* parent = nullptr);
    ~QtSerialPortSeam() override;

    // The serial ports that QSerialPortInfo reports.
    static std::vector<FoundSerialPort> systemPorts();

    bool open(int portNumber) override;
    void close() override;
    bool isOpen() const override;
    bool write(const std::string& data) override;
    std::string readAll() override;

    // The device list as it is now.
    QStringList devices() const;

private:
    void onError(QSerialPort::SerialPortError error);

    QStringList named_;
    PortFinder finder_;
    QSerialPort* port_;
    int lastNumber_ = 0;
    // The list built in this round of the scan ended before a number already asked for.
    bool pastEnd_ = false;
};

} // namespace hpm
