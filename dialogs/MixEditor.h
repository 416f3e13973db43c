// SPDX-FileCopyrightText: 2026 The Harlowe Digital Preamp Manager developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The mix editor: how the preamp blends two sources at the two ends of the guitar's blend
// control. Bridge against face pickup, or (on the three-way model, MicMixMode) bridge and
// face together against the microphone. Each source has a level and one filter per end.
#include "dialogs/EditorDialog.h"

#include <array>

class QComboBox;
class QGroupBox;
class QLabel;

namespace hpm {

class ResponsePlot;

class MixEditor : public EditorDialog {
    Q_OBJECT
public:
    // micMixMode: the session's MicMixMode when the main window opens the dialog.
    MixEditor(PreampSession& session, bool micMixMode, QWidget* parent = nullptr);

    // The controls of one source: 0 the first (upper frame), 1 the other (lower frame).
    struct Source {
        QGroupBox* frame = nullptr;
        DecibelSlider* level = nullptr;
        QComboBox* type = nullptr;
        DecibelSlider* freq = nullptr;
        DecibelSlider* q = nullptr;
        DecibelSlider* power = nullptr;
        QLabel* note = nullptr;
    };
    const Source& source(int i) const { return sources_.at(static_cast<size_t>(i)); }
    // The knob-end tab strip: 0 counter-clockwise (position 0), 1 clockwise (position 4).
    QTabBar* knobTabs() const { return knobTabs_; }
    bool micMixMode() const { return micMixMode_; }
    ResponsePlot* plot() const { return plot_; }

protected:
    void bindControls(ProfileSettings& s, bool bind) override;
    std::string groupText(const ProfileSettings& s) const override;
    std::vector<std::string> groupRequests() const override;
    void setEditingEnabled(bool on) override;
    void afterBind() override;
    int undoContext() const override { return knobTab(); }
    void setUndoContext(int knobEnd) override;
    std::array<int, 2> typeCodes(const QComboBox* list) const override;
    void putTypeCodes(QComboBox* list, const std::array<int, 2>& codes) override;
    QString fieldName(const std::string& key) const override;

private:
    Source makeSource(int i);
    void connectSource(int i);
    int knobTab() const;
    int sourceOf(const QComboBox* list) const; // -1 for a list of neither source
    // The filter set (and level slot) of a source in this mode.
    char setOf(int i) const;
    void setFrameCaptions();
    void showResponse();

    const bool micMixMode_;
    QTabBar* knobTabs_ = nullptr;
    std::array<Source, 2> sources_{};
    ResponsePlot* plot_ = nullptr;
};

} // namespace hpm
