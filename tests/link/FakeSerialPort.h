// SPDX-FileCopyrightText: 2026 The Harlowe Digital Preamp Manager developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// An in-memory serial port: a set of port numbers that open, a record of every write,
// and a way to make characters arrive.
#include "link/SerialPortSeam.h"

#include <functional>
#include <memory>
#include <set>
#include <string>
#include <utility>
#include <vector>

namespace hpm::test {

class FakeSerialPort : public SerialPortSeam {
public:
    // Port numbers that can be opened.
    std::set<int> openable;
    // Every open attempt, in order.
    std::vector<int> openAttempts;
    // Every write accepted, with the port number it went to.
    std::vector<std::pair<int, std::string>> writes;
    bool failWrites = false;
    // Called with each accepted write; a test's peer answers through it.
    std::function<void(const std::string&)> peer;
    // Shared so that a test can see what happened after the port was destroyed.
    std::shared_ptr<std::vector<std::string>> log = std::make_shared<std::vector<std::string>>();

    ~FakeSerialPort() override { log->push_back("destroyed"); }

    bool open(int portNumber) override {
        close();
        openAttempts.push_back(portNumber);
        if (!openable.count(portNumber)) return false;
        openPort_ = portNumber;
        log->push_back("open " + std::to_string(portNumber));
        return true;
    }
    void close() override {
        if (openPort_ != 0) log->push_back("close " + std::to_string(openPort_));
        openPort_ = 0;
    }
    bool isOpen() const override { return openPort_ != 0; }
    bool write(const std::string& data) override {
        if (failWrites || openPort_ == 0) return false;
        writes.emplace_back(openPort_, data);
        if (peer) peer(data);
        return true;
    }
    std::string readAll() override { return std::exchange(pending_, {}); }

    int openPort() const { return openPort_; }
    // Characters arrive: the receive notification fires at once, as QSerialPort's would.
    void arrive(const std::string& chars) {
        pending_ += chars;
        emit readyRead();
    }
    // Characters wait in the port, their notification not yet delivered.
    void arriveUnannounced(const std::string& chars) { pending_ += chars; }
    // The device goes away: the port closes and says so, as the Qt seam does.
    void lose() {
        close();
        emit portLost();
    }
    // The written data only, in order.
    std::vector<std::string> written() const {
        std::vector<std::string> out;
        for (const auto& w : writes)
            out.push_back(w.second);
        return out;
    }

private:
    int openPort_ = 0;
    std::string pending_;
};

} // namespace hpm::test
