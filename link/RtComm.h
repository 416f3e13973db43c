#pragma once
// The serial link to the preamp: port scan, handshake, line framing, one line in
// flight, keep-alive poll and lost-reply handling. Driven by two entry points only,
// the timer tick (LinkTick) and "characters arrived" (onReadyRead).
#include <QObject>
#include <QString>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

class QTimer;

namespace hpm {

class SerialPortSeam; // see SerialPortSeam.h

class RtComm : public QObject {
    Q_OBJECT
public:
    // port: the serial-port seam (a QSerialPort-backed one in the program, a fake in
    // tests); clock: seconds that never decrease (DayClock in the program).
    explicit RtComm(std::unique_ptr<SerialPortSeam> port, std::function<double()> clock,
                    QObject* parent = nullptr);
    ~RtComm() override;

    bool Connected() const;
    uint8_t PortNum() const;
    bool Enabled() const;
    void setEnabled(bool on);
    std::string Challenge() const;
    void setChallenge(const std::string& c);
    std::string Answer() const;
    void setAnswer(const std::string& a);
    std::string KeepAlive() const;
    void setKeepAlive(const std::string& k);
    uint8_t MaxPorts() const;
    void setMaxPorts(uint8_t n);

    void Transmit(const std::string& text);
    void TerminateSession();

    // The timer's interval in ms (300 at creation, 33 scanning, 250 connected).
    int interval() const;
    // One timer tick; public so that tests drive the state machine with a fake clock.
    void LinkTick();

signals:
    void Status(const QString& text);
    void Established();
    void Disconnected();
    void LineReceived(const std::string& line);
};

} // namespace hpm
