// SPDX-FileCopyrightText: 2026 The Harlowe Digital Preamp Manager developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The EQ curve editor of the two-way model: the bridge+face filter at the two ends of a
// rotary control, both ends side by side. Unlike its siblings, changing the profile tab
// neither locks the controls nor sends anything, and Apply closes the dialog.
#include "dialogs/EditorDialog.h"

#include <array>

class QComboBox;
class QGroupBox;

namespace hpm {

class ResponsePlot;

class CurveEditor : public EditorDialog {
    Q_OBJECT
public:
    explicit CurveEditor(PreampSession& session, QWidget* parent = nullptr);

    // Slider arrays indexed by knob position: 0 (anti-clockwise) or 4 (clockwise).
    DecibelSlider* firstFreq(int position) const { return frequencies_.at(index(position)); }
    DecibelSlider* firstQ(int position) const { return qs_.at(index(position)); }
    DecibelSlider* firstPower(int position) const { return powers_.at(index(position)); }
    QComboBox* filterType() const { return filterType_; }
    ResponsePlot* plot() const { return plot_; }

protected:
    void bindControls(ProfileSettings& s, bool bind) override;
    std::string groupText(const ProfileSettings& s) const override;
    std::vector<std::string> groupRequests() const override;
    void setEditingEnabled(bool) override {} // the curve dialog never locks its controls
    void afterBind() override;
    std::array<int, 2> typeCodes(const QComboBox* list) const override;
    void putTypeCodes(QComboBox* list, const std::array<int, 2>& codes) override;
    QString fieldName(const std::string& key) const override;

private:
    static size_t index(int position) { return position == 0 ? 0 : 1; }
    QGroupBox* makeEnd(int position, const char* name, const char* caption);
    void showResponse();

    QComboBox* filterType_ = nullptr;
    std::array<DecibelSlider*, 2> frequencies_{};
    std::array<DecibelSlider*, 2> qs_{};
    std::array<DecibelSlider*, 2> powers_{};
    ResponsePlot* plot_ = nullptr;
};

} // namespace hpm
