// SPDX-FileCopyrightText: 2026 The Harlowe Digital Preamp Manager developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "common/logging/Logging.h"

// Each category's threshold is QtWarningMsg, so debug and info messages stay off until a filter
// rule or QT_LOGGING_RULES enables them.
Q_LOGGING_CATEGORY(lcLink, "hpm.link", QtWarningMsg)
Q_LOGGING_CATEGORY(lcRouter, "hpm.router", QtWarningMsg)
Q_LOGGING_CATEGORY(lcSettings, "hpm.settings", QtWarningMsg)
Q_LOGGING_CATEGORY(lcProfile, "hpm.profile", QtWarningMsg)
Q_LOGGING_CATEGORY(lcDialogs, "hpm.dialogs", QtWarningMsg)
Q_LOGGING_CATEGORY(lcDriver, "hpm.driver", QtWarningMsg)

namespace hpm {

void EnableVerboseLogging() {
    // This rule turns every message level on for every category whose name starts with "hpm.".
    QLoggingCategory::setFilterRules(QStringLiteral("hpm.*=true"));
}

} // namespace hpm
