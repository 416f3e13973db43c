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

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("harlowe-preamp"));
    QCoreApplication::setApplicationVersion(QStringLiteral(HPM_VERSION));
    hpm::InstallTranslations(hpm::ChosenLanguage(QCoreApplication::arguments()));
    hpm::cli::CatchStopSignals();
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
