// SPDX-FileCopyrightText: 2026 The Harlowe Digital Preamp Manager developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "common/process/StopSignal.h"

#include <csignal>
#include <cstdlib>

#ifdef _WIN32
#include <windows.h>
#else
#include <initializer_list>
#endif

namespace hpm::cli {

namespace {

// A signal handler can only leave a note where the program will look: one flag.
volatile std::sig_atomic_t& Noted() {
    static volatile std::sig_atomic_t signal = 0;
    return signal;
}

#ifdef _WIN32

// Windows tells a console program of Ctrl+C, Ctrl+Break and the console's closing on a
// thread of its own. Ctrl+C and Ctrl+Break are noted as SIGINT; closing the console, a
// logoff or a shutdown as SIGTERM. For those Windows ends the process as soon as this
// returns, so it does not return: the main thread notices the note, closes the port and
// ends the process itself (Windows gives it a few seconds).
BOOL WINAPI OnConsoleEvent(DWORD event) {
    switch (event) {
    case CTRL_C_EVENT:
    case CTRL_BREAK_EVENT:
        Noted() = SIGINT;
        return TRUE;
    case CTRL_CLOSE_EVENT:
    case CTRL_LOGOFF_EVENT:
    case CTRL_SHUTDOWN_EVENT:
        Noted() = SIGTERM;
        Sleep(INFINITE);
        return TRUE;
    default:
        return FALSE;
    }
}

#else

extern "C" void OnStopSignal(int s) {
    Noted() = s;
}

#endif

} // namespace

void CatchStopSignals() {
#ifdef _WIN32
    SetConsoleCtrlHandler(OnConsoleEvent, TRUE);
#else
    struct sigaction sa {};
    sa.sa_handler = OnStopSignal;
    sigemptyset(&sa.sa_mask);
    for (const int s : {SIGINT, SIGTERM, SIGHUP})
        sigaction(s, &sa, nullptr);
    std::signal(SIGPIPE, SIG_IGN);
#endif
}

int StopSignal() {
    return Noted();
}

void DieOf(int s) {
#ifdef _WIN32
    // Windows has no death by a signal to pass on: the status a shell reads on Linux.
    std::_Exit(128 + s);
#else
    std::signal(s, SIG_DFL);
    std::raise(s);
    std::_Exit(128 + s);
#endif
}

} // namespace hpm::cli
