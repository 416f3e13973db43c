// SPDX-FileCopyrightText: 2026 The Harlowe Digital Preamp Manager developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ReadbackProgress.h"

namespace hpm {

ReadbackProgress::ReadbackProgress(QWidget* parent) : QProgressBar(parent) {
    setObjectName(QStringLiteral("barReadback"));
    setTextVisible(true);
    setAlignment(Qt::AlignCenter);
    hide();
}

void ReadbackProgress::finish() {
    profile_ = -1;
    hide();
}

// A negative profile hides the bar only when it is visible; a hidden bar stays as it is.
void ReadbackProgress::showProgress(int profile, int count, int total) {
    if (profile < 0) {
        if (isVisible()) finish();
        return;
    }
    setMaximum(total);
    setValue(count);
    setFormat(tr("Reading %1 profile  %2 / %3")
                  .arg(profile == 1 ? tr("user") : tr("factory"))
                  .arg(count)
                  .arg(total));
    // Shown and raised over the plate only for a new profile or a hidden bar; further counts of
    // the same profile change only the value and text.
    if (profile != profile_ || isHidden()) {
        profile_ = profile;
        show();
        raise();
    }
}

} // namespace hpm
