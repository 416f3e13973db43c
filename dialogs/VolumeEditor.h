// SPDX-FileCopyrightText: 2026 The Harlowe Digital Preamp Manager developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The output volume editor: the output level at the two ends of the guitar's volume control.
#include "dialogs/EditorDialog.h"

#include <array>

namespace hpm {

class VolumeEditor : public EditorDialog {
    Q_OBJECT
public:
    explicit VolumeEditor(PreampSession& session, QWidget* parent = nullptr);

    // 0 "Minimum" (the low end), 1 "Maximum" (the high end).
    DecibelSlider* outputLevel(int index) const {
        return outputLevels_.at(static_cast<size_t>(index));
    }

    // The command for a new value of outputLevels_(index).
    static std::string levelCommand(int index, double value);

protected:
    void bindControls(ProfileSettings& s, bool bind) override;
    std::string groupText(const ProfileSettings& s) const override;
    std::vector<std::string> groupRequests() const override;
    void setEditingEnabled(bool on) override;
    QString fieldName(const std::string& key) const override;

private:
    std::array<DecibelSlider*, 2> outputLevels_{};
};

} // namespace hpm
