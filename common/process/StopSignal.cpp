// SPDX-FileCopyrightText: 2026 The Harlowe Digital Preamp Manager developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "common/process/StopSignal.h"

#include <csignal>
#include <cstdlib>
#include <initializer_list>

namespace hpm::cli {

namespace {

// A signal handler can only leave a note where the program will look: one flag.
volatile std::sig_atomic_t& Noted() {
    static volatile std::sig_atomic_t signal = 0;
    return signal;
}

extern "C" void OnStopSignal(int s) {
    Noted() = s;
}

} // namespace

void CatchStopSignals() {
    struct sigaction sa {};
    sa.sa_handler = OnStopSignal;
    sigemptyset(&sa.sa_mask);
    for (const int s : {SIGINT, SIGTERM, SIGHUP})
        sigaction(s, &sa, nullptr);
    std::signal(SIGPIPE, SIG_IGN);
}

int StopSignal() {
    return Noted();
}

void DieOf(int s) {
    std::signal(s, SIG_DFL);
    std::raise(s);
    std::_Exit(128 + s);
}

} // namespace hpm::cli
