// SPDX-FileCopyrightText: 2026 The Harlowe Digital Preamp Manager developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "common/process/ProcessSetup.h"

#include <QSocketNotifier>
#include <csignal>
#include <cstdlib>

#ifdef Q_OS_UNIX
#include <cerrno>
#include <fcntl.h>
#include <unistd.h>
#endif

namespace hpm {

void PrepareProcess() {
#ifdef SIGXFSZ // Windows has no file-size limit signal
    std::signal(SIGXFSZ, SIG_IGN);
#endif
}

#ifdef Q_OS_UNIX
namespace {

constexpr int kStopSignals[] = {SIGINT, SIGTERM, SIGHUP};
// The pipe's ends; the handler only ever writes to the second. One set per process.
int stopPipe[2] = {-1, -1};

extern "C" void NoteStopSignal(int signal) {
    const int saved = errno;
    const char number = static_cast<char>(signal);
    // Non-blocking: should the pipe ever be full, the signals already in it say enough.
    [[maybe_unused]] const ssize_t n = ::write(stopPipe[1], &number, 1);
    errno = saved;
}

void SetAction(int signal, void (*handler)(int)) {
    struct sigaction action {};
    action.sa_handler = handler;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART; // a read or write in progress goes on
    ::sigaction(signal, &action, nullptr);
}

} // namespace

StopSignals::StopSignals(QObject* parent) : QObject(parent) {
    if (stopPipe[0] < 0 && ::pipe2(stopPipe, O_CLOEXEC | O_NONBLOCK) != 0) {
        stopPipe[0] = stopPipe[1] = -1;
        return; // the signals keep their default actions
    }
    notifier_ = new QSocketNotifier(stopPipe[0], QSocketNotifier::Read, this);
    connect(notifier_, &QSocketNotifier::activated, this, &StopSignals::readPipe);
    for (int signal : kStopSignals)
        SetAction(signal, NoteStopSignal);
}

StopSignals::~StopSignals() {
    for (int signal : kStopSignals)
        SetAction(signal, SIG_DFL);
}

void StopSignals::readPipe() {
    char number = 0;
    while (::read(stopPipe[0], &number, 1) == 1) {
        if (caught_ != 0) continue; // already on the way out
        caught_ = number;
        for (int signal : kStopSignals)
            SetAction(signal, SIG_DFL);
        emit caught(caught_);
    }
}

void StopSignals::dieOf(int signal) {
    SetAction(signal, SIG_DFL);
    sigset_t set;
    sigemptyset(&set);
    sigaddset(&set, signal);
    ::sigprocmask(SIG_UNBLOCK, &set, nullptr);
    ::raise(signal);
    std::_Exit(128 + signal); // not reached for these signals
}

#else

StopSignals::StopSignals(QObject* parent) : QObject(parent) {}
StopSignals::~StopSignals() = default;
void StopSignals::readPipe() {}
void StopSignals::dieOf(int signal) {
    std::_Exit(128 + signal);
}

#endif

} // namespace hpm
