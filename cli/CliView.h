// SPDX-FileCopyrightText: 2026 The Harlowe Digital Preamp Manager developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The message routing's view of the program: the window shows labels and pictures, the
// command line has only its standard error, and shows the link's progress there when
// asked to (--verbose).
#include "MainView.h"

#include <QString>

namespace hpm::cli {

class CliView final : public MainView {
public:
    explicit CliView(bool verbose) : verbose_(verbose) {}

    QString statusText() const override { return status_; }
    void setStatusText(const QString& t) override;
    // Peaks, battery and pictures have no place on a command line.
    void setPeakMixedText(const QString&) override {}
    void setPeakOutText(const QString&) override {}
    void setPeakProcText(const QString&) override {}
    void setPeakMemoryText(const QString&) override {}
    void setBatteryText(const QString&) override {}
    void setMixOrCurveToolTip(const QString&) override {}
    void showImage(int) override {}
    void setPictureVisible(bool) override {}
    void setPictureEnabled(bool) override {}
    void setUserProfileButtonVisible(bool) override {}
    void hideFrameInfo() override {}
    void closeOpenDialog() override {}

private:
    bool verbose_;
    QString status_;
};

} // namespace hpm::cli
