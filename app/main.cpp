// SPDX-FileCopyrightText: 2026 The Harlowe Digital Preamp Manager developers
// SPDX-License-Identifier: GPL-3.0-or-later

// harlowe-preamp-manager [--port PATH]... [--demo[=2|3]] [--verbose]
//   --port PATH   scan this serial device first (repeatable, in the order given)
//   --demo[=N]    start a simulated preamp of model N (2 or 3, default 2) and scan it first
//   --verbose     log what the program skips or refuses, and why, on standard error
#include "DriverInstall.h"
#include "Form1.h"
#include "Logging.h"
#include "PortAccessNote.h"
#include "ProcessSetup.h"
#include "QtSerialPortSeam.h"
#include "SimProcess.h"
#include "SingleInstance.h"

#include <QApplication>
#include <QStandardPaths>
#include <QStringList>
#include <cstdio>
#include <cstring>
#include <optional>

namespace {

struct Options {
    QStringList ports;
    QString demoModel; // "2" or "3"; empty without --demo
    bool verbose = false;
};

const char* const kUsage =
    "usage: harlowe-preamp-manager [--port PATH]... [--demo[=2|3]] [--verbose]\n"
    "  --port PATH   scan this serial device first (repeatable)\n"
    "  --demo[=N]    start a simulated preamp, model 2 (default) or 3, and scan it first\n"
    "  --verbose     log skipped lines, refused files and port trouble on standard error\n";

// Arguments left after Qt took its own; nullopt (and a message) for a wrong one.
std::optional<Options> parse(const QStringList& args) {
    Options o;
    for (qsizetype i = 1; i < args.size(); ++i) {
        const QString& a = args[i];
        if (a == QLatin1String("--port") && i + 1 < args.size()) {
            o.ports << args[++i];
        } else if (a.startsWith(QLatin1String("--port=")) && a.size() > 7) {
            o.ports << a.mid(7);
        } else if (a == QLatin1String("--demo") || a == QLatin1String("--demo=2")) {
            o.demoModel = QStringLiteral("2");
        } else if (a == QLatin1String("--demo=3")) {
            o.demoModel = QStringLiteral("3");
        } else if (a == QLatin1String("--verbose")) {
            o.verbose = true;
        } else {
            std::fprintf(stderr, "harlowe-preamp-manager: unknown or incomplete option '%s'\n%s",
                         a.toLocal8Bit().constData(), kUsage);
            return std::nullopt;
        }
    }
    return o;
}

} // namespace

int main(int argc, char** argv) {
    hpm::PrepareProcess();
    // Help needs no display: it is answered before the window system is asked for one.
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--help") == 0 || std::strcmp(argv[i], "-h") == 0) {
            std::fputs(kUsage, stdout);
            return 0;
        }
    }
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("harlowe-preamp-manager"));
    QGuiApplication::setDesktopFileName(QStringLiteral("harlowe-preamp-manager"));

    QStringList args;
    for (int i = 0; i < argc; ++i)
        args << QString::fromLocal8Bit(argv[i]);
    std::optional<Options> options = parse(args);
    if (!options) return 2;
    if (options->verbose) hpm::EnableVerboseLogging();

    // A second copy would fight the first over the preamp's port: it leaves at once.
    hpm::SingleInstance instance;
    if (!instance.tryAcquire()) return 0;

    // Declared before the window, so the simulated preamp outlives the link that uses it.
    hpm::SimProcess sim;
    if (!options->demoModel.isEmpty()) {
        if (sim.start({QStringLiteral("--model"), options->demoModel}))
            options->ports.prepend(sim.path());
        else
            std::fprintf(stderr, "harlowe-preamp-manager: the simulated preamp did not start: %s\n",
                         sim.errorText().toLocal8Bit().constData());
    }

    auto ports = std::make_unique<hpm::QtSerialPortSeam>(options->ports);
    hpm::QtSerialPortSeam& seam = *ports;
    // Declared before the window, which draws from it and lends its session to editors.
    hpm::PreampConnection connection(std::move(ports));
    hpm::Form1 window(connection,
                      QStandardPaths::writableLocation(QStandardPaths::AppConfigLocation));
    // Serial-port access: why a device cannot be opened, and the driver button's repair.
    hpm::ExplainDeniedDevices(seam, window);
    hpm::AttachDriverInstall(
        window, std::make_unique<hpm::QtMessageBoxes>(&window),
        hpm::PlatformDriverInstaller(
            hpm::DriverFolder(), [&window](const QString& note) { window.setStatusNote(note); }));
    window.startUp();
    return QApplication::exec();
}
