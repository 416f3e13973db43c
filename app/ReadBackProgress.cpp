// SPDX-FileCopyrightText: 2026 The Harlowe Digital Preamp Manager developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/ReadBackProgress.h"

#include <QFontMetrics>
#include <algorithm>

namespace hpm {

ReadBackProgress::ReadBackProgress(QWidget* parent) : QProgressBar(parent) {
    setObjectName(QStringLiteral("barReadback"));
    setTextVisible(true);
    setAlignment(Qt::AlignCenter);
    pendingTimer_.setSingleShot(true);
    connect(&pendingTimer_, &QTimer::timeout, this, &ReadBackProgress::showPending);
    hide();
}

void ReadBackProgress::finish() {
    pendingTimer_.stop();
    profile_ = -1;
    pendingProfile_ = -1;
    hide();
}

void ReadBackProgress::showProgress(int profile, int count, int total) {
    if (profile < 0) {
        if (!isHidden() || pendingTimer_.isActive()) finish();
        return;
    }
    pendingProfile_ = profile;
    pendingCount_ = count;
    pendingTotal_ = total;
    // A preamp that answers at once reports a setting every few dozen microseconds; drawn
    // each time, the bar would cost the link far more than the reply itself (the style
    // paints gradients and shapes its text anew). It follows at frame pace instead. The
    // bar's first showing and a new profile show at once.
    const bool news = profile != profile_ || isHidden();
    if (!news && shown_.isValid() && shown_.elapsed() < kShowEveryMs) {
        if (!pendingTimer_.isActive()) pendingTimer_.start(int(kShowEveryMs - shown_.elapsed()));
        return;
    }
    showPending();
}

int ReadBackProgress::textRoom() const {
    const QFontMetrics metrics(font());
    int widest = 0;
    for (const QString& profile : {tr("user"), tr("factory")})
        widest =
            std::max(widest, metrics.horizontalAdvance(
                                 tr("Reading %1 profile  %2 / %3").arg(profile).arg(888).arg(888)));
    return widest + 24;
}

void ReadBackProgress::showPending() {
    pendingTimer_.stop();
    if (pendingProfile_ < 0) return;
    setMaximum(pendingTotal_);
    setValue(pendingCount_);
    setFormat(tr("Reading %1 profile  %2 / %3")
                  .arg(pendingProfile_ == 1 ? tr("user") : tr("factory"))
                  .arg(pendingCount_)
                  .arg(pendingTotal_));
    if (pendingProfile_ != profile_ || isHidden()) {
        profile_ = pendingProfile_;
        show();
        raise();
    }
    shown_.restart();
}

} // namespace hpm
