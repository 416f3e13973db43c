// SPDX-FileCopyrightText: 2026 The Harlowe Digital Preamp Manager developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// What the program sets for its whole process at start, before any window exists.
#include <QObject>

class QSocketNotifier;

namespace hpm {

// A write past the file-size limit (`ulimit -f`) raises SIGXFSZ, whose default action
// ends the process on the spot, before the save can report anything. Ignored, the write
// fails with "File too large" and the save's error box tells the user; the old file stays.
void PrepareProcess();

// Ctrl+C in the terminal, a logout's hang-up or a plain kill would end the process on the
// spot, with the serial port still open: its lock file in /run/lock stays behind, and
// another user can then not open that device at all. While a StopSignals lives, SIGINT,
// SIGTERM and SIGHUP are only noted by their handler (it writes the number into a pipe,
// the one thing a handler may safely do) and told by caught() from the event loop, where
// the port can be closed and the loops left in order. The first one caught puts the
// default actions back, so a second one ends a stuck shutdown at once.
class StopSignals : public QObject {
    Q_OBJECT
public:
    explicit StopSignals(QObject* parent = nullptr);
    ~StopSignals() override; // the default actions again
    StopSignals(const StopSignals&) = delete;
    StopSignals& operator=(const StopSignals&) = delete;

    // The signal caught, or 0.
    int caughtSignal() const { return caught_; }
    // Ends the process by the signal caught, with its default action, as a shell expects
    // of a program stopped by one. Only once the port is closed and the windows are gone.
    [[noreturn]] static void dieOf(int signal);

signals:
    void caught(int signal);

private:
    void readPipe();

    QSocketNotifier* notifier_ = nullptr;
    int caught_ = 0;
};

} // namespace hpm
