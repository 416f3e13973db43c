// SPDX-FileCopyrightText: 2026 The Harlowe Digital Preamp Manager developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// Serves a PreampSim on a pseudo-terminal: the program on the other side opens the
// terminal's device path like a serial port.
#include <chrono>
#include <cstddef>
#include <deque>
#include <string>

namespace hpm {

class PreampSim;

struct PtyOptions {
    int delayMs = 0;     // from a received line to its reply
    int latencyMs = 0;   // added to every reply, and the least gap between two replies
    std::string logPath; // every received line is appended here when not empty
    int storeMs = 0;     // added to the reply to "saveall": the time a store takes
};

class PtyServer {
public:
    PtyServer(PreampSim& sim, PtyOptions options = {});
    ~PtyServer();
    PtyServer(const PtyServer&) = delete;
    PtyServer& operator=(const PtyServer&) = delete;

    // Creates the terminal in raw mode. False with a reason on failure.
    bool open(std::string& error);
    // Device path of the terminal's slave side, the "serial port" to open.
    const std::string& path() const { return path_; }

    // Waits up to timeoutMs (-1: until something happens; a pending reply shortens the
    // wait), then handles what arrived and writes the replies that are due. Returns false
    // once the terminal has been closed by a hang-up.
    bool serveOnce(int timeoutMs);
    // Serves until stopFd turns readable (-1: never) or the terminal hangs up.
    void run(int stopFd = -1);

    bool hungUp() const { return hungUp_; }
    // Closes the terminal: the other side sees the device vanish.
    void hangUp();

private:
    using Clock = std::chrono::steady_clock;
    struct Pending {
        Clock::time_point due;
        std::string bytes;
    };

    bool pollOnce(int timeoutMs, int stopFd, bool* stopped);
    void readInput();
    void handleLine(const std::string& line);
    void flushDue();
    void writeOut();
    bool reopenSlave();
    bool hangupReady();
    void logLine(const std::string& line);

    PreampSim& sim_;
    PtyOptions options_;
    int master_ = -1;
    int slave_ = -1; // held open so the master never sees a hang-up between connections
    int log_ = -1;
    std::string path_;
    std::string rx_;
    std::string out_; // due reply bytes not yet taken by the terminal
    std::deque<Pending> pending_;
    Clock::time_point lastDue_{};
    bool hangupPending_ = false;
    Clock::time_point hangupSince_{};
    bool nextLineSeen_ = false;
    bool hungUp_ = false;
};

} // namespace hpm
