// SPDX-FileCopyrightText: 2026 The Harlowe Digital Preamp Manager developers
// SPDX-License-Identifier: GPL-3.0-or-later

// harlowe-preamp-manager: the main window. harlowe-preamp-manager --help lists the options.
#include "app/DriverInstall.h"
#include "app/MainWindow.h"
#include "app/MidiChoiceDialog.h"
#include "common/logging/Logging.h"
#include "common/process/CommandLine.h"
#include "common/process/ProcessSetup.h"
#include "common/process/SingleInstance.h"
#include "common/process/Translations.h"
#include "library/ProfileLibrary.h"
#include "library/SetList.h"
#include "library/StoreGuard.h"
#include "link/PlatformSerialSeam.h"
#include "link/SerialLink.h"
#include "sim/process/SimProcess.h"

#include <QApplication>
#include <QCommandLineParser>
#include <QFontDatabase>
#include <QStandardPaths>
#include <QStringList>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <future>
#include <memory>
#include <optional>
#include <thread>

#ifdef HPM_HAVE_FONTCONFIG
#include <fontconfig/fontconfig.h>
#endif
#ifndef _WIN32
#include "app/PortAccessNote.h"
#endif

namespace {

using hpm::Parsed;

struct Options {
    QStringList ports;
    QString demoModel; // "2" or "3"; empty without --demo
    QString stage;     // the set list shown on stage at start; empty without --stage
    // The stage view's MIDI input for this run, from --midi; without it, the one kept.
    std::optional<hpm::MidiChoice> midi;
    bool verbose = false;
};

// --help and --version need no display: they are answered without the window system.
// (--help-all lists the window system's own options too, so it starts it.)
bool OnlyAsksForInformation(int argc, char** argv) {
    for (int i = 1; i < argc; ++i)
        for (const char* flag : {"-h", "--help", "--version"})
            if (std::strcmp(argv[i], flag) == 0) return true;
    return false;
}

// The window's options, as its help lists them.
struct WindowOptions {
    QCommandLineOption version;
    QCommandLineOption port;
    QCommandLineOption demo;
    QCommandLineOption demoModel;
    QCommandLineOption verbose;
    QCommandLineOption stage;
    QCommandLineOption midi;
    QCommandLineOption midiChannel;
    QCommandLineOption language;
};

WindowOptions MakeOptions() {
    WindowOptions w{
        QCommandLineOption(QStringLiteral("version"),
                           QCoreApplication::translate("main", "Show the version.")),
        QCommandLineOption(QStringLiteral("port"),
                           QCoreApplication::translate(
                               "main", "Scan this serial device first (repeatable, in the order "
                                       "given)."),
                           QStringLiteral("PATH")),
        QCommandLineOption(
            QStringLiteral("demo"),
            QCoreApplication::translate("main", "Start a simulated preamp and scan it first; "
                                                "--demo=3 for the three-way model (default 2).")),
        // --demo=N arrives here as --demo and --demo-model=N (see SplitDemoValue); not for
        // the help.
        QCommandLineOption(QStringLiteral("demo-model"), QString(), QStringLiteral("N")),
        QCommandLineOption({QStringLiteral("v"), QStringLiteral("verbose")},
                           QCoreApplication::translate(
                               "main", "Log skipped lines, refused files and link trouble on "
                                       "standard error (or QT_LOGGING_RULES=\"hpm.*=true\").")),
        QCommandLineOption(QStringLiteral("stage"),
                           QCoreApplication::translate(
                               "main", "Show this set list of the library on stage, full screen, "
                                       "and switch its songs as the preamp answers."),
                           QStringLiteral("NAME")),
        QCommandLineOption(QStringLiteral("midi"),
                           QCoreApplication::translate(
                               "main", "On stage, switch the songs by MIDI Program Change from "
                                       "this source (an address such as 20:0, or a name); "
                                       "\"off\" for none. Not kept for the next start."),
                           QStringLiteral("SOURCE")),
        QCommandLineOption(QStringLiteral("midi-channel"),
                           QCoreApplication::translate(
                               "main", "With --midi: hear only this channel (1 to 16), not all."),
                           QStringLiteral("N")),
        // Read before the parser runs (InstallTranslations in main); listed for the help.
        QCommandLineOption(QStringLiteral("language"),
                           QCoreApplication::translate(
                               "main", "Speak this language (de, fr, es, ja, en) instead of "
                                       "the system's; LANGUAGE=CODE does the same."),
                           QStringLiteral("CODE")),
    };
    w.demoModel.setFlags(QCommandLineOption::HiddenFromHelp);
    return w;
}

// QCommandLineParser has no option with an optional value: --demo=N is split in two.
QStringList SplitDemoValue(const QStringList& arguments) {
    QStringList args;
    for (const QString& a : arguments) {
        if (a.startsWith(QLatin1String("--demo="))) {
            args << QStringLiteral("--demo") << QStringLiteral("--demo-model=") + a.mid(7);
        } else {
            args << a;
        }
    }
    return args;
}

Parsed Wrong(const QString& problem) {
    return hpm::WrongUsage("harlowe-preamp-manager", problem);
}

// --midi and --midi-channel: a MIDI choice for this run.
Parsed ReadMidiOptions(const QCommandLineParser& parser, const WindowOptions& w, Options& o) {
    if (parser.isSet(w.midiChannel) && !parser.isSet(w.midi))
        return Wrong(QCoreApplication::translate("main", "--midi-channel needs --midi"));
    if (!parser.isSet(w.midi)) return Parsed::Run;
    hpm::MidiChoice choice;
    choice.source = parser.value(w.midi).trimmed();
    if (choice.source.isEmpty())
        return Wrong(QCoreApplication::translate("main", "--midi needs a MIDI source"));
    if (choice.source == QLatin1String("off")) choice.source.clear();
    if (parser.isSet(w.midiChannel)) {
        bool number = false;
        choice.map.channel = parser.value(w.midiChannel).toInt(&number);
        if (!number || choice.map.channel < 1 || choice.map.channel > 16)
            return Wrong(
                QCoreApplication::translate("main", "--midi-channel takes 1 to 16, not '%1'")
                    .arg(parser.value(w.midiChannel)));
    }
    o.midi = choice;
    return Parsed::Run;
}

// The options' values, each checked.
Parsed ReadOptions(const QCommandLineParser& parser, const WindowOptions& w, Options& o) {
    o.ports = parser.values(w.port);
    if (o.ports.contains(QString()))
        return Wrong(QCoreApplication::translate("main", "--port needs a device path"));
    if (parser.isSet(w.demo)) {
        o.demoModel = parser.isSet(w.demoModel) ? parser.value(w.demoModel) : QStringLiteral("2");
        if (o.demoModel != QLatin1String("2") && o.demoModel != QLatin1String("3"))
            return Wrong(QCoreApplication::translate("main", "--demo takes 2 or 3, not '%1'")
                             .arg(o.demoModel));
    } else if (parser.isSet(w.demoModel)) { // only ever given by hand
        return Wrong(QCoreApplication::translate("main", "Unknown option 'demo-model'."));
    }
    o.verbose = parser.isSet(w.verbose);
    if (parser.isSet(w.stage)) {
        o.stage = parser.value(w.stage);
        if (o.stage.trimmed().isEmpty())
            return Wrong(QCoreApplication::translate("main", "--stage needs a set list's name"));
    }
    return ReadMidiOptions(parser, w, o);
}

// The arguments left after Qt took its own. --help and --version print and give Done; a
// wrong option is told on standard error and gives Wrong.
Parsed Parse(const QStringList& arguments, Options& o) {
    QCommandLineParser parser;
    parser.setApplicationDescription(QCoreApplication::translate(
        "main", "Finds the Harlowe digital preamp on a USB serial port and edits its profiles."));
    parser.addHelpOption();
    const WindowOptions w = MakeOptions();
    parser.addOptions({w.version, w.port, w.demo, w.demoModel, w.verbose, w.stage, w.midi,
                       w.midiChannel, w.language});
    if (const Parsed common = hpm::AnswerCommonOptions(parser, SplitDemoValue(arguments),
                                                       "harlowe-preamp-manager", w.version);
        common != Parsed::Run)
        return common;
    return ReadOptions(parser, w, o);
}

// Qt aborts with a hint to reinstall when it finds no window system to talk to. Where
// it is plain that there is none (no display named, and no platform chosen that needs
// none), say so in one line instead.
bool NoDisplay(int argc, char** argv) {
#ifdef _WIN32
    return false; // the desktop is always there
#endif
    for (int i = 1; i < argc; ++i)
        if (std::strcmp(argv[i], "-platform") == 0 || std::strcmp(argv[i], "--platform") == 0)
            return false;
    const QByteArray platform = qgetenv("QT_QPA_PLATFORM");
    if (!platform.isEmpty() && !platform.startsWith("xcb") && !platform.startsWith("wayland"))
        return false; // offscreen, vnc, eglfs, ...: no display server needed
    return qEnvironmentVariableIsEmpty("DISPLAY") && qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY");
}

// The arguments, for the words told before the application stands.
int earlyArgc = 0;
char** earlyArgv = nullptr;

QString Early(const char* text) {
    return hpm::TranslateBeforeApplication(earlyArgc, earlyArgv, "main", text);
}

// No window without a display; the command line does without.
void TellNoDisplay(const QString& why) {
    const QString line =
        Early(QT_TRANSLATE_NOOP("main", "no display to show the window on (%1); the "
                                        "command-line tool harlowe-preamp needs none"))
            .arg(why);
    std::fprintf(stderr, "harlowe-preamp-manager: %s\n", line.toLocal8Bit().constData());
}

// A display is named but cannot be reached (the X server has gone, a remote session
// without forwarding): Qt finds no platform to start and aborts with its advice to
// reinstall. While the application is made, its fatal message is told as one line and
// the status is 1, as when no display is named at all; the warnings before it (which
// only say the same) are held back, and shown once the application stands.
QByteArray heldWarnings;

void NoDisplayReached(QtMsgType type, const QMessageLogContext&, const QString& message) {
    if (type == QtFatalMsg) {
        const QString why =
            qEnvironmentVariableIsEmpty("DISPLAY")
                ? Early(QT_TRANSLATE_NOOP("main", "the window system did not start"))
                : Early(QT_TRANSLATE_NOOP("main", "DISPLAY %1 cannot be reached"))
                      .arg(QString::fromLocal8Bit(qgetenv("DISPLAY")));
        TellNoDisplay(why);
        std::_Exit(1);
    }
    if (type != QtDebugMsg && type != QtInfoMsg) heldWarnings += message.toLocal8Bit() + '\n';
}

// The system's fonts (fontconfig's set-up, and Qt's list made from it) are the costliest
// part of a window's start that a window without text is spared. They are read on a
// thread of their own: fontconfig's part while Qt itself starts, Qt's list once the
// application stands. The window waits for them only when it lays out its first text, if
// at all.
class FontListReader {
public:
    FontListReader() {
        thread_ = std::thread([made = made_.get_future()]() mutable {
#ifdef HPM_HAVE_FONTCONFIG
            FcInit();
#endif
            if (made.get()) QFontDatabase::families();
        });
    }
    // Qt's part may start: the application stands.
    void applicationMade() {
        told_ = true;
        made_.set_value(true);
    }
    ~FontListReader() {
        if (!told_) made_.set_value(false);
        thread_.join();
    }
    FontListReader(const FontListReader&) = delete;
    FontListReader& operator=(const FontListReader&) = delete;

private:
    std::promise<bool> made_;
    bool told_ = false;
    std::thread thread_;
};

// A set list that cannot be read is told before any window opens: false then. Otherwise
// the set list's name as stored.
bool FindStage(Options& options) {
    if (options.stage.isEmpty()) return true;
    try {
        options.stage =
            hpm::SetLists(hpm::ProfileLibrary::defaultFolder()).load(options.stage).name;
        return true;
    } catch (const hpm::LibraryError& error) {
        std::fprintf(stderr, "harlowe-preamp-manager: %s\n",
                     error.text().toLocal8Bit().constData());
        return false;
    }
}

// --demo: the simulated preamp is scanned first; when it does not start, the window
// scans as usual.
void StartDemo(hpm::SimProcess& sim, Options& options) {
    if (options.demoModel.isEmpty()) return;
    if (sim.start({QStringLiteral("--model"), options.demoModel}))
        options.ports.prepend(sim.path());
    else
        std::fprintf(stderr, "harlowe-preamp-manager: %s\n",
                     QCoreApplication::translate("main", "the simulated preamp did not start: %1")
                         .arg(sim.errorText())
                         .toLocal8Bit()
                         .constData());
}

// Serial-port access: why a device cannot be opened, and the driver button's repair.
void ExplainPortAccess(hpm::MainWindow& window, [[maybe_unused]] hpm::PlatformSerialSeam& seam) {
#ifndef _WIN32
    hpm::ExplainUnusableDevices(seam, window);
#endif
    hpm::AttachDriverInstall(
        window, std::make_unique<hpm::QtMessageBoxes>(&window),
        hpm::PlatformDriverInstaller(
            hpm::DriverFolder(), [&window](const QString& note) { window.setStatusNote(note); }));
}

#ifndef _WIN32
// Without --demo the waiting window offers the simulated preamp itself (not on Windows,
// which has no pseudo-terminal for it to serve).
void OfferDemo(hpm::MainWindow& window, hpm::SimProcess& sim, hpm::PlatformSerialSeam& seam) {
    window.setDemoStarter([&sim, &seam, &window] {
        if (!sim.running() && !sim.start({QStringLiteral("--model"), QStringLiteral("2")})) {
            window.setStatusNote(
                QCoreApplication::translate("main", "The simulated preamp did not start: %1")
                    .arg(sim.errorText()));
            return false;
        }
        seam.addNamedPathFirst(sim.path());
        return true;
    });
}
#endif

// A stop signal closes the port at once (QSerialPort removes its lock file, whatever
// happens after), then leaves every event loop, a message box's too; the rest is taken
// down as on a normal close.
void StopOnSignal(hpm::StopSignals& stop, hpm::MainWindow& window,
                  hpm::PreampConnection& connection) {
    QObject::connect(&stop, &hpm::StopSignals::caught, &window, [&connection](int signal) {
        connection.setEnabled(false);
        connection.link().terminateSession();
        QCoreApplication::exit(128 + signal);
    });
}

// The window and what it talks to, until the event loop ends.
int RunWindow(Options& options, hpm::StopSignals& stop) {
    if (!FindStage(options)) return 1;
    // Declared before the window, so the simulated preamp outlives the link that uses it.
    hpm::SimProcess sim;
    StartDemo(sim, options);
    auto ports = std::make_unique<hpm::PlatformSerialSeam>(options.ports);
    hpm::PlatformSerialSeam& seam = *ports;
    // Declared before the window, which draws from it and lends its session to editors.
    hpm::PreampConnection connection(std::move(ports));
    // Every store the window makes first keeps what the preamp held, in the library's
    // history; declared before the window, which borrows it.
    hpm::StoreGuard storeGuard(connection.session(), hpm::ProfileLibrary::defaultFolder());
    hpm::MainWindow window(connection,
                           QStandardPaths::writableLocation(QStandardPaths::AppConfigLocation));
    window.setStoreGuard(&storeGuard);
    ExplainPortAccess(window, seam);
    window.startUp();
    window.setStageMidi(options.midi.value_or(hpm::SavedMidiChoice()), !options.midi);
    if (!options.stage.isEmpty()) window.showStage(options.stage);
#ifndef _WIN32
    if (options.demoModel.isEmpty()) OfferDemo(window, sim, seam);
#endif
    StopOnSignal(stop, window, connection);
    return QCoreApplication::exec();
}

} // namespace

int main(int argc, char** argv) {
    hpm::PrepareProcess();
    earlyArgc = argc;
    earlyArgv = argv;
    std::unique_ptr<QCoreApplication> app;
    std::optional<FontListReader> fonts; // goes before the application
    if (OnlyAsksForInformation(argc, argv)) {
        app = std::make_unique<QCoreApplication>(argc, argv);
    } else if (NoDisplay(argc, argv)) {
        TellNoDisplay(Early(QT_TRANSLATE_NOOP("main", "DISPLAY is not set")));
        return 1;
    } else {
        const QtMessageHandler previous = qInstallMessageHandler(NoDisplayReached);
        fonts.emplace();
        app = std::make_unique<QApplication>(argc, argv);
        fonts->applicationMade();
        qInstallMessageHandler(previous);
        std::fputs(heldWarnings.constData(), stderr);
    }
    QCoreApplication::setApplicationName(QStringLiteral("harlowe-preamp-manager"));
    QCoreApplication::setApplicationVersion(QStringLiteral(HPM_VERSION));
    QGuiApplication::setDesktopFileName(QStringLiteral("harlowe-preamp-manager"));
    hpm::InstallTranslations(hpm::ChosenLanguage(QCoreApplication::arguments()));

    Options options;
    switch (Parse(QCoreApplication::arguments(), options)) {
    case Parsed::Done:
        return 0;
    case Parsed::Wrong:
        return 2;
    case Parsed::Run:
        break;
    }
    if (options.verbose) hpm::EnableVerboseLogging();

    hpm::StopSignals stop;
    int status = 0;
    {
        // A second copy would fight the first over the preamp's port: it leaves at once.
        hpm::SingleInstance instance;
        if (!instance.tryAcquire()) return 0;
        status = RunWindow(options, stop);
    }
    fonts.reset();
    if (stop.caughtSignal() != 0) {
        app.reset();
        hpm::StopSignals::dieOf(stop.caughtSignal());
    }
    return status;
}
