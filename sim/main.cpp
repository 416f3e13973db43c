// SPDX-FileCopyrightText: 2026 The Harlowe Digital Preamp Manager developers
// SPDX-License-Identifier: GPL-3.0-or-later

// harlowe-preamp-sim: a simulated preamp on a pseudo-terminal. Prints the terminal's
// device path on the first line of its output, then serves until it is stopped.
#include "PreampSim.h"
#include "PtyServer.h"

#include <charconv>
#include <csignal>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <string>
#include <unistd.h>

namespace {

int stopPipe[2] = {-1, -1};

void onStopSignal(int) {
    const char c = 1;
    [[maybe_unused]] ssize_t n = ::write(stopPipe[1], &c, 1);
}

const char* const kUsage =
    "Usage: harlowe-preamp-sim [options]\n"
    "Serves a simulated preamp on a pseudo-terminal; prints its device path first.\n"
    "  --model 2|3              model to report (default 2)\n"
    "  --model-text TEXT        report TEXT as the model instead\n"
    "  --options N              option bits reported (0..255, default 0)\n"
    "  --challenge TEXT         handshake challenge (default hpm)\n"
    "  --answer TEXT            handshake answer (default HPM-v1)\n"
    "  --bad-handshake          answer the challenge with a wrong text\n"
    "  --delay-ms N             delay of every reply\n"
    "  --latency-ms N           per-reply latency, as over USB\n"
    "  --drop-every N           no reply to every Nth line\n"
    "  --garbage-every N        a garbage line before every Nth reply\n"
    "  --out-of-range-every N   every Nth settings reply carries a bad index or number\n"
    "  --hangup-after N         close the terminal after N lines, then exit\n"
    "  --ignore-set PREFIX      answer \"set \" lines that begin with PREFIX as usual but\n"
    "                           do not apply them (repeatable)\n"
    "  --refuse-save            answer \"saveall\" with err and save nothing\n"
    "  --log FILE               append every received line to FILE\n";

bool parseInt(const std::string& text, int lo, int hi, int& out) {
    int v = 0;
    const auto res = std::from_chars(text.data(), text.data() + text.size(), v);
    if (res.ec != std::errc() || res.ptr != text.data() + text.size() || v < lo || v > hi)
        return false;
    out = v;
    return true;
}

} // namespace

int main(int argc, char** argv) {
    hpm::SimConfig config;
    hpm::PtyOptions pty;
    for (int i = 1; i < argc; ++i) {
        std::string arg = argv[i];
        std::string value;
        bool hasValue = false;
        if (const size_t eq = arg.find('='); arg.starts_with("--") && eq != std::string::npos) {
            value = arg.substr(eq + 1);
            arg.erase(eq);
            hasValue = true;
        }
        auto need = [&]() -> bool {
            if (hasValue) return true;
            if (i + 1 >= argc) return false;
            value = argv[++i];
            return true;
        };
        auto number = [&](int lo, int hi, int& out) {
            return need() && parseInt(value, lo, hi, out);
        };
        const int big = 1 << 30;
        int n = 0;
        bool ok = true;
        if (arg == "--help" || arg == "-h") {
            std::fputs(kUsage, stdout);
            return 0;
        } else if (arg == "--model") {
            ok = number(2, 3, config.model);
        } else if (arg == "--model-text") {
            ok = need();
            config.modelText = value;
        } else if (arg == "--options") {
            ok = number(0, 255, n);
            config.options = uint8_t(n);
        } else if (arg == "--challenge") {
            ok = need() && !value.empty();
            config.challenge = value;
        } else if (arg == "--answer") {
            ok = need();
            config.answer = value;
        } else if (arg == "--bad-handshake") {
            config.badHandshake = true;
        } else if (arg == "--delay-ms") {
            ok = number(0, big, pty.delayMs);
        } else if (arg == "--latency-ms") {
            ok = number(0, big, pty.latencyMs);
        } else if (arg == "--drop-every") {
            ok = number(0, big, config.dropEvery);
        } else if (arg == "--garbage-every") {
            ok = number(0, big, config.garbageEvery);
        } else if (arg == "--out-of-range-every") {
            ok = number(0, big, config.outOfRangeEvery);
        } else if (arg == "--hangup-after") {
            ok = number(0, big, config.hangupAfter);
        } else if (arg == "--ignore-set") {
            ok = need() && !value.empty();
            config.ignoreSet.push_back(value);
        } else if (arg == "--refuse-save") {
            config.refuseSave = true;
        } else if (arg == "--log") {
            ok = need() && !value.empty();
            pty.logPath = value;
        } else {
            ok = false;
        }
        if (!ok) {
            std::fprintf(stderr, "harlowe-preamp-sim: bad option or value: %s\n%s", argv[i],
                         kUsage);
            return 2;
        }
    }

    if (::pipe2(stopPipe, O_CLOEXEC | O_NONBLOCK) != 0) {
        std::perror("harlowe-preamp-sim: pipe");
        return 1;
    }
    struct sigaction sa {};
    sa.sa_handler = onStopSignal;
    sigemptyset(&sa.sa_mask);
    ::sigaction(SIGTERM, &sa, nullptr);
    ::sigaction(SIGINT, &sa, nullptr);
    ::sigaction(SIGHUP, &sa, nullptr);
    ::signal(SIGPIPE, SIG_IGN);

    hpm::PreampSim sim(config);
    hpm::PtyServer server(sim, pty);
    std::string error;
    if (!server.open(error)) {
        std::fprintf(stderr, "harlowe-preamp-sim: %s\n", error.c_str());
        return 1;
    }
    std::fputs((server.path() + "\n").c_str(), stdout);
    std::fflush(stdout);

    server.run(stopPipe[0]);
    return 0;
}
