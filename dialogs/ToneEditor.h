// SPDX-FileCopyrightText: 2026 The Harlowe Digital Preamp Manager developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The tone editor: bass, midrange and treble levels at the two ends of the guitar's tone
// controls, and the two crossovers that split the bands.
#include "dialogs/DecibelSlider.h"
#include "dialogs/EditorDialog.h"

#include <array>

class QGroupBox;

namespace hpm {

class ResponsePlot;

class ToneEditor : public EditorDialog {
    Q_OBJECT
public:
    explicit ToneEditor(PreampSession& session, QWidget* parent = nullptr);

    // Level sliders: index 0 the low end, 1 the high end.
    DecibelSlider* bassLevel(int index) const { return bassLevels_.at(static_cast<size_t>(index)); }
    DecibelSlider* midsLevel(int index) const { return midsLevels_.at(static_cast<size_t>(index)); }
    DecibelSlider* trebLevel(int index) const {
        return trebleLevels_.at(static_cast<size_t>(index));
    }
    // Crossover sliders: index 1 bass to midrange, 2 midrange to treble.
    DecibelSlider* svFiltFreq(int index) const {
        return crossoverFrequencies_.at(static_cast<size_t>(index));
    }
    DecibelSlider* svFiltQ(int index) const { return crossoverQs_.at(static_cast<size_t>(index)); }
    QGroupBox* frame(int number) const { return frames_.at(static_cast<size_t>(number - 1)); }
    ResponsePlot* plot() const { return plot_; }

protected:
    void bindControls(ProfileSettings& s, bool bind) override;
    std::string groupText(const ProfileSettings& s) const override;
    std::vector<std::string> groupRequests() const override;
    void setEditingEnabled(bool on) override;
    void afterBind() override;
    QString fieldName(const std::string& key) const override;

private:
    void createSliders();
    void connectBands();
    void connectCrossovers();
    void layOutWithPlot();
    DecibelSlider* addSlider(const char* name, int index, const DecibelSlider::Config& config);
    void levelChanged(const DecibelSlider* slider, char slot, int index, double v);
    void showResponse();

    std::array<DecibelSlider*, 2> bassLevels_{};
    std::array<DecibelSlider*, 2> midsLevels_{};
    std::array<DecibelSlider*, 2> trebleLevels_{};
    std::array<DecibelSlider*, 3>
        crossoverFrequencies_{}; // index 0 unused: the crossovers are 1 and 2
    std::array<DecibelSlider*, 3> crossoverQs_{};
    std::array<QGroupBox*, 5> frames_{};
    ResponsePlot* plot_ = nullptr;
};

} // namespace hpm
