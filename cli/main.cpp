// SPDX-FileCopyrightText: 2026 The Harlowe Digital Preamp Manager developers
// SPDX-License-Identifier: GPL-3.0-or-later

// harlowe-preamp: the command-line companion of harlowe-preamp-manager. Backs up,
// restores, inspects and compares preamp profiles without a window; see --help and the
// manual page harlowe-preamp.1.
#include "cli/CliError.h"
#include "cli/CliOptions.h"
#include "cli/CliWords.h"
#include "cli/Commands.h"
#include "common/logging/Logging.h"
#include "common/process/StopSignal.h"
#include "common/process/Translations.h"

#include <QCoreApplication>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <exception>

#ifdef _WIN32
#include <fcntl.h>
#include <io.h>
#include <windows.h>
#endif

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("harlowe-preamp"));
    QCoreApplication::setApplicationVersion(QStringLiteral(HPM_VERSION));
    hpm::InstallTranslations(hpm::ChosenLanguage(QCoreApplication::arguments()));
    hpm::cli::CatchStopSignals();
#ifdef _WIN32
    // The output is the same bytes as on Linux (a JSON dump redirected to a file, say):
    // no CR added before each LF; and UTF-8, as the program's manifest makes its code
    // page, which the console then shows as such.
    _setmode(_fileno(stdout), _O_BINARY);
    SetConsoleOutputCP(CP_UTF8);
#endif
    using hpm::cli::ExitStatus;
    int status = 0;
    try {
        const hpm::cli::CliOptions options = hpm::cli::ParseOptions(QCoreApplication::arguments());
        if (options.verbose) hpm::EnableVerboseLogging();
        status = hpm::cli::RunCommand(options);
    } catch (const hpm::cli::CliError& e) {
        std::fflush(stdout);
        // Everything is closed by now; the shell learns of the signal as it expects.
        if (e.status() == ExitStatus::Interrupted) hpm::cli::DieOf(hpm::cli::StopSignal());
        hpm::cli::Warn(e.what());
        return static_cast<int>(e.status());
    } catch (const std::exception& e) {
        // Nothing else is expected to get here; say what it was rather than abort.
        std::fflush(stdout);
        hpm::cli::Warn(e.what());
        return static_cast<int>(ExitStatus::LinkLost);
    }
    // Output to a full disk or a closed pipe is a failure too.
    if (std::fflush(stdout) != 0 || std::ferror(stdout)) {
        hpm::cli::Warn(hpm::cli::Fill(hpm::cli::CliWords::tr("cannot write the output: %1"),
                                      {std::strerror(errno)}));
        return static_cast<int>(ExitStatus::FileRefused);
    }
    return status;
}
