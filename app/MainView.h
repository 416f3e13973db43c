// SPDX-FileCopyrightText: 2026 The Harlowe Digital Preamp Manager developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// What the preamp's messages change on the main window. Form1 implements it; the
// message routing talks only to this, so it can be tested without the window.
#include <QString>

namespace hpm {

// The numbers of the preamp's status line, in the order of its fields.
enum class StatusField { MixedPeak, OutputPeak, ProcessorPeak, MemoryPeak, Battery };

class MainView {
public:
    virtual ~MainView() = default;

    virtual QString statusText() const = 0;           // Labels(0)
    virtual void setStatusText(const QString& t) = 0; // Labels(0)
    virtual void setPeakMixedText(const QString& t) = 0;
    virtual void setPeakOutText(const QString& t) = 0;
    virtual void setPeakProcText(const QString& t) = 0;
    virtual void setPeakMemoryText(const QString& t) = 0;
    virtual void setBatteryText(const QString& t) = 0;
    // The same fields as numbers, as the preamp sent them (a peak before its logarithm),
    // after their text: for the level meters.
    virtual void setStatusNumber(StatusField, double) {}
    virtual void setMixOrCurveToolTip(const QString& t) = 0;

    virtual void showImage(int imageIndex) = 0; // Picture1 shows images(imageIndex)
    virtual void setPictureVisible(bool visible) = 0;
    virtual void setPictureEnabled(bool enabled) = 0;
    virtual void setUserProfileButtonVisible(bool visible) = 0;
    virtual void hideFrameInfo() = 0;
    virtual void closeOpenDialog() = 0; // closes the editor dialog in OpenDialog, if any
};

} // namespace hpm
