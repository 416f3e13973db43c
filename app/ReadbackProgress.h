// SPDX-FileCopyrightText: 2026 The Harlowe Digital Preamp Manager developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// How far the read-back of the preamp's two profiles has come, shown as a bar over the
// blank plate: "Reading factory profile" or "Reading user profile" with the count of
// settings read out of the list's length.
#include "PreampSession.h"

#include <QProgressBar>

namespace hpm {

class ReadbackProgress : public QProgressBar, private LineWatcher {
    Q_OBJECT
public:
    ReadbackProgress(PreampSession& session, QWidget* parent);
    ~ReadbackProgress() override;

    // The read-back has ended (finished, or the preamp went away).
    void finish();

private:
    void lineWritten(const std::string&) override {}
    void lineReceived(const std::string& line) override;
    void showCount();

    PreampSession& session_;
    int profile_ = -1;
    int count_ = 0;
};

} // namespace hpm
