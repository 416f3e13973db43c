// SPDX-FileCopyrightText: 2026 The Harlowe Digital Preamp Manager developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// How far the read-back of the preamp's two profiles has come, shown as a bar over the
// blank plate: "Reading factory profile" or "Reading user profile" with the count of
// settings read out of the list's length.
#include <QProgressBar>

namespace hpm {

class ReadbackProgress : public QProgressBar {
    Q_OBJECT
public:
    explicit ReadbackProgress(QWidget* parent);

    // What the preamp connection counted: profile 0 or 1 at `count` of `total`, or -1
    // when no read-back runs any more.
    void showProgress(int profile, int count, int total);
    // The read-back has ended (finished, or the preamp went away).
    void finish();

private:
    int profile_ = -1;
};

} // namespace hpm
