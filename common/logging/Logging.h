// SPDX-FileCopyrightText: 2026 The Harlowe Digital Preamp Manager developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// One logging category per layer. Quiet by default (warnings only);
// `--verbose` or QT_LOGGING_RULES="hpm.*=true" turns the debug messages on.
#include <QLoggingCategory>

Q_DECLARE_LOGGING_CATEGORY(lcLink)     // hpm.link: ports, handshake, lost replies
Q_DECLARE_LOGGING_CATEGORY(lcRouter)   // hpm.router: lines skipped by the message routing
Q_DECLARE_LOGGING_CATEGORY(lcSettings) // hpm.settings: the settings model and its parser
Q_DECLARE_LOGGING_CATEGORY(lcProfile)  // hpm.profile: profile files read and refused
Q_DECLARE_LOGGING_CATEGORY(lcDialogs)  // hpm.dialogs: the editor dialogs
Q_DECLARE_LOGGING_CATEGORY(lcDriver)   // hpm.driver: serial-port access and its repair

namespace hpm {
// Switches every hpm.* category's debug output on (the --verbose option).
void EnableVerboseLogging();
} // namespace hpm
