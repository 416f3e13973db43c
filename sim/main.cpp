// SPDX-FileCopyrightText: 2026 The Harlowe Digital Preamp Manager developers
// SPDX-License-Identifier: GPL-3.0-or-later

// harlowe-preamp-sim: a simulated preamp on a pseudo-terminal. Prints the terminal's
// device path on the first line of its output, then serves until it is stopped.
#include "common/process/CommandLine.h"
#include "sim/PreampSim.h"
#include "sim/PtyServer.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QStringList>
#include <charconv>
#include <csignal>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <string>
#include <unistd.h>

namespace {

using hpm::Parsed;

// The pipe that turns a stop signal into a readable byte. onStopSignal writes to end 1, and
// server.run is handed end 0. Both ends stay -1 until main creates them, which happens only once
// the command line has asked for a run.
int stopPipe[2] = {-1, -1};

// Does nothing but write one byte. The pipe is non-blocking, so when it is full the write fails at
// once instead of stalling inside the handler. The count is discarded on purpose.
void onStopSignal(int) {
    const char c = 1;
    [[maybe_unused]] ssize_t n = ::write(stopPipe[1], &c, 1);
}

// An integer option's value within lo..hi, or false.
bool parseInt(const QString& text, int lo, int hi, int& out) {
    // from_chars works on bytes, so the option text goes through the local 8-bit encoding first.
    const std::string bytes = text.toLocal8Bit().toStdString();
    int v = 0;
    const auto res = std::from_chars(bytes.data(), bytes.data() + bytes.size(), v);
    // The whole text must be one integer. "12x" leaves ptr short of the end, "" parses nothing,
    // and "+5" or " 5" fail because from_chars takes no sign or space. A value past int gives an
    // error code. For example, parseInt("300", 0, 255, out) fails on the range.
    if (res.ec != std::errc() || res.ptr != bytes.data() + bytes.size() || v < lo || v > hi)
        return false;
    // out is written only on success, so a refused value leaves the caller's default in place.
    out = v;
    return true;
}

// The simulator's options, in the order of its help.
struct OptionRow {
    const char* name;
    const char* value; // nullptr: a flag
    const char* help;
};

// Each row with a value name becomes an option that takes a value; a row with nullptr becomes a
// flag. The help lists them in this order.
const OptionRow kOptions[] = {
    {"model", "2|3", "Model to report (default 2)."},
    {"model-text", "TEXT", "Report TEXT as the model instead."},
    {"options", "N", "Option bits reported (0..255, default 0)."},
    {"challenge", "TEXT", "Handshake challenge (default hpm)."},
    {"answer", "TEXT", "Handshake answer (default HPM-v1)."},
    {"bad-handshake", nullptr, "Answer the challenge with a wrong text."},
    {"delay-ms", "N", "Delay of every reply."},
    {"latency-ms", "N", "Per-reply latency, as over USB."},
    {"drop-every", "N", "No reply to every Nth line."},
    {"garbage-every", "N", "A garbage line before every Nth reply."},
    {"out-of-range-every", "N", "Every Nth settings reply carries a bad index or number."},
    {"hangup-after", "N", "Close the terminal after N lines, then exit."},
    {"ignore-set", "PREFIX",
     "Answer \"set \" lines that begin with PREFIX as usual but do not apply them "
     "(repeatable)."},
    {"refuse-save", nullptr, "Answer \"saveall\" with err and save nothing."},
    {"store-ms", "N", "Take N ms more to answer \"saveall\", as a slow store would."},
    {"logain-both", nullptr,
     "Answer a bare \"get codec logain\" with both channels in one line (default: the "
     "first channel only)."},
    {"log", "FILE", "Append every received line to FILE."},
};

// Registers --help, then the caller's --version option, then every row of kOptions.
void AddOptions(QCommandLineParser& parser, const QCommandLineOption& version) {
    parser.setApplicationDescription(QStringLiteral(
        "Serves a simulated Harlowe preamp on a pseudo-terminal; prints its device path first."));
    parser.addHelpOption();
    parser.addOption(version);
    for (const OptionRow& row : kOptions)
        parser.addOption(
            row.value
                ? QCommandLineOption(QString::fromLatin1(row.name), QString::fromLatin1(row.help),
                                     QString::fromLatin1(row.value))
                : QCommandLineOption(QString::fromLatin1(row.name), QString::fromLatin1(row.help)));
}

Parsed Wrong(const QString& problem) {
    return hpm::WrongUsage("harlowe-preamp-sim", problem);
}

// The options with a value, each checked; the last of a repeated option counts (all, for
// --ignore-set, which parse reads). Gives the name of the first wrong one, or nullptr.
const char* ReadValues(const QCommandLineParser& parser, hpm::SimConfig& config,
                       hpm::PtyOptions& pty) {
    // The upper bound, 2^30, for counts and millisecond values.
    const int big = 1 << 30;
    // An option that is not given keeps whatever config or pty already holds and counts as valid.
    const auto number = [&](const char* name, int lo, int hi, int& out) {
        const QString option = QString::fromLatin1(name);
        if (!parser.isSet(option)) return true;
        return parseInt(parser.value(option), lo, hi, out);
    };
    // mayBeEmpty lets --answer "" through. An empty --challenge or --log is refused.
    const auto text = [&](const char* name, bool mayBeEmpty, std::string& out) {
        const QString option = QString::fromLatin1(name);
        if (!parser.isSet(option)) return true;
        out = parser.value(option).toLocal8Bit().toStdString();
        return mayBeEmpty || !out.empty();
    };
    // --model-text is taken as given, empty included, and is not checked.
    if (parser.isSet(QStringLiteral("model-text")))
        config.modelText = parser.value(QStringLiteral("model-text")).toLocal8Bit().toStdString();
    // --options is read into an int first, because config.options is narrowed to uint8_t only
    // after 0..255 has been checked.
    int optionBits = config.options;
    std::string logPath;
    // Every check runs while the array is built, so all options are read even after one fails. The
    // loop below then names the first failure in table order.
    const struct {
        const char* name;
        bool ok;
    } checks[] = {
        {"model", number("model", 2, 3, config.model)},
        {"options", number("options", 0, 255, optionBits)},
        {"challenge", text("challenge", false, config.challenge)},
        {"answer", text("answer", true, config.answer)},
        {"delay-ms", number("delay-ms", 0, big, pty.delayMs)},
        {"latency-ms", number("latency-ms", 0, big, pty.latencyMs)},
        {"store-ms", number("store-ms", 0, big, pty.storeMs)},
        {"drop-every", number("drop-every", 0, big, config.dropEvery)},
        {"garbage-every", number("garbage-every", 0, big, config.garbageEvery)},
        {"out-of-range-every", number("out-of-range-every", 0, big, config.outOfRangeEvery)},
        {"hangup-after", number("hangup-after", 0, big, config.hangupAfter)},
        {"log", text("log", false, logPath)},
    };
    for (const auto& check : checks)
        if (!check.ok) return check.name;
    // The narrowing is exact: a value past 255 was already refused above.
    config.options = uint8_t(optionBits);
    // logPath is empty only when --log was not given, since an empty value is refused. pty.logPath
    // therefore keeps its default unless --log sets it.
    if (!logPath.empty()) pty.logPath = logPath;
    return nullptr;
}

Parsed parse(const QStringList& arguments, hpm::SimConfig& config, hpm::PtyOptions& pty) {
    QCommandLineParser parser;
    const QCommandLineOption version(QStringLiteral("version"),
                                     QStringLiteral("Show the version."));
    AddOptions(parser, version);
    // AnswerCommonOptions settles --help, --version and its own errors. Any answer other than Run
    // is returned as it stands.
    if (const Parsed common =
            hpm::AnswerCommonOptions(parser, arguments, "harlowe-preamp-sim", version);
        common != Parsed::Run)
        return common;

    if (const char* wrong = ReadValues(parser, config, pty))
        return Wrong(
            QStringLiteral("bad value for --%1: '%2'")
                .arg(QString::fromLatin1(wrong), parser.value(QString::fromLatin1(wrong))));
    config.badHandshake = parser.isSet(QStringLiteral("bad-handshake"));
    config.refuseSave = parser.isSet(QStringLiteral("refuse-save"));
    config.bothLineOutChannels = parser.isSet(QStringLiteral("logain-both"));
    // Every --ignore-set counts, kept in command-line order, and any empty prefix rejects the
    // whole command line.
    for (const QString& prefix : parser.values(QStringLiteral("ignore-set"))) {
        if (prefix.isEmpty()) return Wrong(QStringLiteral("bad value for --ignore-set: ''"));
        config.ignoreSet.push_back(prefix.toLocal8Bit().toStdString());
    }
    return Parsed::Run;
}

} // namespace

int main(int argc, char** argv) {
    hpm::SimConfig config;
    hpm::PtyOptions pty;
    {
        // Qt Core only reads the command line here; the server runs on its own loop.
        QCoreApplication app(argc, argv);
        QCoreApplication::setApplicationName(QStringLiteral("harlowe-preamp-sim"));
        QCoreApplication::setApplicationVersion(QStringLiteral(HPM_VERSION));
        // Exit code 0 after help or version, 2 after wrong usage. The server starts only for Run.
        switch (parse(QCoreApplication::arguments(), config, pty)) {
        case Parsed::Done:
            return 0;
        case Parsed::Wrong:
            return 2;
        case Parsed::Run:
            break;
        }
    }

    // The pipe is made close-on-exec and non-blocking. The non-blocking end is what lets the
    // signal handler's write never wait.
    if (::pipe2(stopPipe, O_CLOEXEC | O_NONBLOCK) != 0) {
        std::perror("harlowe-preamp-sim: pipe");
        return 1;
    }
    // SIGTERM, SIGINT and SIGHUP all feed the stop pipe. sa is zeroed, so no flags such as
    // SA_RESTART are set. SIGPIPE is ignored, so a write to a closed peer returns an error instead
    // of ending the process.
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
    // On failure the error goes to stderr and nothing reaches stdout, so a parent waiting for the
    // path's line (SimProcess::start) sees none.
    if (!server.open(error)) {
        std::fprintf(stderr, "harlowe-preamp-sim: %s\n", error.c_str());
        return 1;
    }
    // The path with its newline is flushed at once. With stdout a pipe, stdio would otherwise hold
    // it in its buffer and the parent would wait for the first line.
    std::fputs((server.path() + "\n").c_str(), stdout);
    std::fflush(stdout);

    // Blocks until the server returns, given the stop pipe's read end. The exit code is then 0.
    server.run(stopPipe[0]);
    return 0;
}
