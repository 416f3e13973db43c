// SPDX-FileCopyrightText: 2026 The Harlowe Digital Preamp Manager developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The serial-port seam on Windows, over the Win32 API (115200,N,8,1). One thread of its
// own does every read and every write with blocking calls, so that a write never waits
// behind a read on the same handle, and so that it works the same under Wine, whose
// waits for incoming data give up on a pseudo-terminal behind a COM port.
#include "link/ScanRound.h"
#include "link/SerialPortSeam.h"

#include <QString>
#include <QStringList>
#include <atomic>
#include <condition_variable>
#include <mutex>
#include <string>
#include <thread>

namespace hpm {

// The COM ports of the system's serial device map (HKLM\HARDWARE\DEVICEMAP\SERIALCOMM),
// as Windows and Wine keep it.
QStringList SystemComPorts();

class Win32SerialSeam : public SerialPortSeam {
    Q_OBJECT
public:
    // namedPorts: the ports the player named (--port COM5), scanned first; scanSystem:
    // the system's ports after them (false: the named ones only).
    explicit Win32SerialSeam(QStringList namedPorts, bool scanSystem = true,
                             QObject* parent = nullptr);
    ~Win32SerialSeam() override;

    bool open(int portNumber) override;
    void close() override;
    bool isOpen() const override;
    bool write(const std::string& data) override;
    std::string readAll() override;

    // The ports that numbers 1..n address now ("COM5", ...).
    QStringList devices() const;
    // Names one more port, ahead of the others.
    void addNamedPathFirst(const QString& name) { named_.prepend(name); }
    // The name of the open port ("COM5"); empty when none is open.
    QString openPort() const { return openName_; }
    // The ports that another program holds open (Windows opens a port for one program
    // only, and refuses it to any other with "access denied"), as of their last try.
    QStringList busyDevices() const { return busy_; }
    // Windows has no per-user rights on a COM port: a refusal means that it is busy.
    QStringList deniedDevices() const { return {}; }

private:
    const QStringList* listFor(int portNumber);
    void run(unsigned generation);
    void arrived(unsigned generation);
    void lost(unsigned generation);

    QStringList named_;
    bool scanSystem_;
    ScanRound round_;
    QStringList busy_;

    void* handle_ = nullptr; // the port's HANDLE while open
    QString openName_;
    unsigned generation_ = 0; // which opening a thread's news belongs to
    std::thread io_;
    std::atomic<bool> stop_{false};
    std::mutex mutex_; // guards the two buffers and notified_
    std::condition_variable queued_; // bytes to write, or stop_
    std::string received_;
    std::string outgoing_;
    bool notified_ = false;
};

} // namespace hpm
