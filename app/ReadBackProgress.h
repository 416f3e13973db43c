// SPDX-FileCopyrightText: 2026 The Harlowe Digital Preamp Manager developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// How far the read-back of the preamp's two profiles has come, shown as a bar over the
// blank plate: "Reading factory profile" or "Reading user profile" with the count of
// settings read out of the list's length.
#include <QElapsedTimer>
#include <QProgressBar>
#include <QTimer>

namespace hpm {

class ReadBackProgress : public QProgressBar {
    Q_OBJECT
public:
    explicit ReadBackProgress(QWidget* parent);

    // What the preamp connection counted: profile 0 or 1 at `count` of `total`, or -1
    // when no read-back runs any more.
    void showProgress(int profile, int count, int total);
    // The read-back has ended (finished, or the preamp went away).
    void finish();

    // The width its longest text needs on one line, with the style's room around it.
    int textRoom() const;

    // The bar follows at most this often; the newest count always ends up shown.
    static constexpr int kShowEveryMs = 40;

private:
    void showPending();

    int profile_ = -1; // the profile the bar shows
    int pendingProfile_ = -1;
    int pendingCount_ = 0;
    int pendingTotal_ = 0;
    QElapsedTimer shown_; // when the bar last changed
    QTimer pendingTimer_;
};

} // namespace hpm
