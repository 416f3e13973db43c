// SPDX-FileCopyrightText: 2026 The Harlowe Digital Preamp Manager developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The little that SerialLink needs from a serial port. The program uses QtSerialPortSeam;
// tests put an in-memory port behind it and drive the link without any device.
#include <QObject>
#include <string>

namespace hpm {

class SerialPortSeam : public QObject {
    Q_OBJECT
public:
    using QObject::QObject;
    ~SerialPortSeam() override = default;

    // Closes any open port and opens port number portNumber (1-based). False when that
    // number names no port or the port cannot be opened.
    virtual bool open(int portNumber) = 0;
    virtual void close() = 0;
    virtual bool isOpen() const = 0;
    // Queues every byte of data for sending; false (nothing promised) when it cannot.
    virtual bool write(const std::string& data) = 0;
    // Every byte that has arrived and not been read yet.
    virtual std::string readAll() = 0;

signals:
    // Bytes have arrived.
    void readyRead();
    // The device went away (cable pulled, peer gone); the port has been closed already.
    void portLost();
};

} // namespace hpm
