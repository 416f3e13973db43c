// SPDX-FileCopyrightText: 2026 The Harlowe Digital Preamp Manager developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ReadbackProgress.h"

#include "ReadBack.h"

namespace hpm {

ReadbackProgress::ReadbackProgress(PreampSession& session, QWidget* parent)
    : QProgressBar(parent), session_(session) {
    setObjectName(QStringLiteral("barReadback"));
    setTextVisible(true);
    setAlignment(Qt::AlignCenter);
    hide();
    session_.addWatcher(this);
}

ReadbackProgress::~ReadbackProgress() {
    session_.removeWatcher(this);
}

void ReadbackProgress::finish() {
    profile_ = -1;
    hide();
}

void ReadbackProgress::lineReceived(const std::string& line) {
    if (!session_.ReadbackPending) {
        if (isVisible()) finish();
        return;
    }
    if (line.rfind("set profile ", 0) == 0) {
        // Each report of a profile starts (or restarts) its list.
        const int profile = line.compare(12, std::string::npos, "1") == 0 ? 1 : 0;
        if (profile != profile_) {
            profile_ = profile;
            count_ = 0;
            setMaximum(int(ReadBackCommands(session_.PreampOptions).size()));
        }
        showCount();
        show();
        raise();
        return;
    }
    if (profile_ < 0 || line.rfind("set ", 0) != 0 || line.rfind("set options", 0) == 0) return;
    if (count_ < maximum()) ++count_;
    showCount();
}

void ReadbackProgress::showCount() {
    setValue(count_);
    setFormat(QStringLiteral("Reading %1 profile  %2 / %3")
                  .arg(QLatin1String(profile_ == 1 ? "user" : "factory"))
                  .arg(count_)
                  .arg(maximum()));
}

} // namespace hpm
