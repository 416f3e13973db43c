// SPDX-FileCopyrightText: 2026 The Harlowe Digital Preamp Manager developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "dialogs/ToneEditor.h"

#include "common/NumberText.h"
#include "dialogs/FilterControls.h"
#include "dialogs/FilterResponse.h"
#include "dialogs/ResponsePlot.h"
#include "session/PreampSession.h"
#include "settings/ProfileSettings.h"
#include "settings/Requests.h"

#include <QCoreApplication>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>

namespace hpm {

namespace {

// Adds to the frame's own layout, so it only works on a frame that already has one, as each frame
// made by Frame does.
void put(QGroupBox* frame, QWidget* w) {
    frame->layout()->addWidget(w);
}

// Each level slider gets two ticks and a title translated in the editor's context, which is where
// the QT_TR_NOOP marks put it. A value of 0 means "leave the config's default value", so a slider
// whose starting value is meant to be 0 needs no argument.
DecibelSlider::Config LevelConfig(double min, double max, const char* title, int value = 0) {
    DecibelSlider::Config c;
    c.min = min;
    c.max = max;
    c.ticks = 2;
    c.title = QCoreApplication::translate("hpm::ToneEditor", title);
    if (value != 0) c.value = value;
    return c;
}

// The object name identifies the frame and the caption is translated. The horizontal layout is
// given the frame as its parent, which installs it, so put() can add sliders to it.
QGroupBox* Frame(const char* name, const char* caption, QWidget* parent) {
    auto* frame = new QGroupBox(QCoreApplication::translate("hpm::ToneEditor", caption), parent);
    frame->setObjectName(QString::fromLatin1(name));
    new QHBoxLayout(frame);
    return frame;
}

} // namespace

// The steps run in a fixed order. The frames must exist before connectBands and connectCrossovers
// place sliders in them. The sliders must exist before layOutWithPlot searches for every
// DecibelSlider child to hook it to the plot.
ToneEditor::ToneEditor(PreampSession& session, QWidget* parent)
    : EditorDialog(session,
                   Traits{.applyStoresSilently = true,
                          .tabChangeEnablesAndSends = true,
                          .closeAfterApply = false},
                   parent) {
    setWindowTitle(tr("Tone Controls"));
    setObjectName(QStringLiteral("ToneEditor"));

    // The index order is used in the rest of the file: 0 bass, 1 bass-to-midrange crossover, 2
    // midrange, 3 treble, 4 midrange-to-treble crossover.
    frames_ = {Frame("Frame1", QT_TR_NOOP("Bass Control"), this),
               Frame("Frame2", QT_TR_NOOP("Bass to Midrange Xover"), this),
               Frame("Frame3", QT_TR_NOOP("Midrange Control"), this),
               Frame("Frame4", QT_TR_NOOP("Treble Control"), this),
               Frame("Frame5", QT_TR_NOOP("Midrange to Treble Xover"), this)};
    createSliders();
    connectBands();
    connectCrossovers();
    layOutWithPlot();
}

void ToneEditor::createSliders() {
    // In each pair, index 0 is the band's minimum and index 1 its maximum. The same index becomes
    // the suffix of the object name and selects "l" or "h" in levelChanged.
    bassLevels_ = {addSlider("sldBassLevel", 0, LevelConfig(-45, -15, QT_TR_NOOP("Bass Min"), 80)),
                   addSlider("sldBassLevel", 1, LevelConfig(-25, 0, QT_TR_NOOP("Bass Max")))};
    //: the bottom of a tone knob's range: the level with the knob turned fully down
    midsLevels_ = {addSlider("sldMidsLevel", 0, LevelConfig(-45, -15, QT_TR_NOOP("Minimum"), 80)),
                   //: the top of a tone knob's range: the level with the knob turned fully up
                   addSlider("sldMidsLevel", 1, LevelConfig(-25, 0, QT_TR_NOOP("Maximum")))};
    trebleLevels_ = {addSlider("sldTrebLevel", 0, LevelConfig(-45, -15, QT_TR_NOOP("Minimum"), 80)),
                     addSlider("sldTrebLevel", 1, LevelConfig(-25, 0, QT_TR_NOOP("Maximum")))};
    crossoverFrequencies_[1] = addSlider("sldSvFiltFreq", 1, FreqSliderConfig(80, 440, 15, -32));
    crossoverQs_[1] = addSlider("sldSvFiltQ", 1, QSliderConfig("Q"));
    crossoverFrequencies_[2] =
        addSlider("sldSvFiltFreq", 2, FreqSliderConfig(800, 4000, 150, -400));
    crossoverQs_[2] = addSlider("sldSvFiltQ", 2, QSliderConfig("Q"));
}

// Each band's Minimum and Maximum, in its frame.
void ToneEditor::connectBands() {
    // Band slots '5', '6' and '7' stand for bass, midrange and treble. For example, moving the
    // treble Maximum (k = 1) sends "set level 7h" followed by NumberText of the new value.
    for (int i = 0; i < 2; ++i) {
        const auto k = static_cast<size_t>(i);
        put(frames_[0], bassLevels_[k]);
        put(frames_[2], midsLevels_[k]);
        put(frames_[3], trebleLevels_[k]);
        connect(bassLevels_[k], &DecibelSlider::changed, this,
                [this, k](double v) { levelChanged(bassLevels_[k], '5', int(k), v); });
        connect(midsLevels_[k], &DecibelSlider::changed, this,
                [this, k](double v) { levelChanged(midsLevels_[k], '6', int(k), v); });
        connect(trebleLevels_[k], &DecibelSlider::changed, this,
                [this, k](double v) { levelChanged(trebleLevels_[k], '7', int(k), v); });
    }
}

// The two crossovers' frequency and Q, in their frames.
void ToneEditor::connectCrossovers() {
    for (int i : {1, 2}) {
        const auto k = static_cast<size_t>(i);
        // Crossover 1 sits in frames_[1], between bass and midrange. Crossover 2 sits in
        // frames_[4], between midrange and treble.
        QGroupBox* frame = frames_[i == 1 ? 1 : 4];
        put(frame, crossoverFrequencies_[k]);
        put(frame, withQButton(crossoverQs_[k]));
        // The crossover number goes into the command text. For example, Q on crossover 2 sends
        // "set svfilt 2q" followed by the number.
        const std::string n = std::to_string(i);
        connect(crossoverFrequencies_[k], &DecibelSlider::changed, this, [this, k, n](double v) {
            sendChange(crossoverFrequencies_[k], "set svfilt " + n + "f" + NumberText(v));
        });
        connect(crossoverQs_[k], &DecibelSlider::changed, this, [this, k, n](double v) {
            sendChange(crossoverQs_[k], "set svfilt " + n + "q" + NumberText(v));
        });
    }
}

void ToneEditor::layOutWithPlot() {
    plot_ = new ResponsePlot(this);
    plot_->setObjectName(QStringLiteral("plotResponse"));
    plot_->setToolTip(tr("Levels of the bands with the tone controls at their maximum; the "
                         "totals are estimated"));
    // When the plot's width in device pixels changes, the curves are computed again, so there is
    // still one sample per column.
    connect(plot_, &ResponsePlot::columnsChanged, this, [this] { showResponse(); });

    // Bands on top, bass to treble; below them the two crossovers, and the plot beside
    // them: two rows of faders and no third, so that the editor fits a laptop's screen
    // (1366 by 768) and a 1080-line screen at 150 %.
    auto* grid = new QGridLayout;
    // Row 0 holds the three bands, each two grid columns wide. Row 1 holds the two crossovers,
    // with the plot in columns 4–5 under the treble frame.
    grid->addWidget(frames_[0], 0, 0, 1, 2);
    grid->addWidget(frames_[2], 0, 2, 1, 2);
    grid->addWidget(frames_[3], 0, 4, 1, 2);
    grid->addWidget(frames_[1], 1, 0, 1, 2);
    grid->addWidget(frames_[4], 1, 2, 1, 2);
    grid->addWidget(plot_, 1, 4, 1, 2);
    contentLayout()->addLayout(grid);
    // findChildren searches recursively, so it finds sliders already moved into frames. Because
    // these connections are made after the ones in connectBands and connectCrossovers, Qt calls
    // them later. Each change is therefore sent before the plot is redrawn.
    for (DecibelSlider* slider : findChildren<DecibelSlider*>())
        connect(slider, &DecibelSlider::changed, this, &ToneEditor::showResponse);
}

DecibelSlider* ToneEditor::addSlider(const char* name, int index,
                                     const DecibelSlider::Config& config) {
    auto* slider = new DecibelSlider(config, this);
    // For example, "sldMidsLevel_1" for the midrange Maximum.
    slider->setObjectName(QStringLiteral("%1_%2").arg(QLatin1String(name)).arg(index));
    slider->setPartSizes(84, 140);
    return slider;
}

// Any index other than 0 is treated as the high end ("h").
void ToneEditor::levelChanged(const DecibelSlider* slider, char slot, int index, double v) {
    sendChange(slider, std::string("set level ") + slot + (index == 0 ? "l" : "h") + NumberText(v));
}

// The arguments follow the signal path from bass to treble: bass min and max, crossover 1
// frequency and Q, midrange min and max, crossover 2, then treble. The same bind flag is passed
// for binding and for unbinding.
void ToneEditor::bindControls(ProfileSettings& s, bool bind) {
    s.setToneControls(slot(bassLevels_[0], bind), slot(bassLevels_[1], bind),
                      slot(crossoverFrequencies_[1], bind), slot(crossoverQs_[1], bind),
                      slot(midsLevels_[0], bind), slot(midsLevels_[1], bind),
                      slot(crossoverFrequencies_[2], bind), slot(crossoverQs_[2], bind),
                      slot(trebleLevels_[0], bind), slot(trebleLevels_[1], bind), bind);
}

// The requests follow the same bass-to-treble order as bindControls: each band's levels, with the
// crossover between two bands placed between them.
std::vector<std::string> ToneEditor::groupRequests() const {
    std::vector<std::string> out;
    AddLevelRequests(out, 5);
    AddSvFilterRequests(out, 1);
    AddLevelRequests(out, 6);
    AddSvFilterRequests(out, 2);
    AddLevelRequests(out, 7);
    return out;
}

std::string ToneEditor::groupText(const ProfileSettings& s) const {
    return s.toneControlsText();
}

// The lookup is a linear scan of ten keys. A key that is not listed falls back to the base
// dialog's name for it.
QString ToneEditor::fieldName(const std::string& key) const {
    // As the frames and sliders are titled.
    static const std::pair<const char*, const char*> kNames[] = {
        {"level 5l", QT_TR_NOOP("Bass Minimum")},
        {"level 5h", QT_TR_NOOP("Bass Maximum")},
        {"level 6l", QT_TR_NOOP("Midrange Minimum")},
        {"level 6h", QT_TR_NOOP("Midrange Maximum")},
        {"level 7l", QT_TR_NOOP("Treble Minimum")},
        {"level 7h", QT_TR_NOOP("Treble Maximum")},
        {"svfilt 1f", QT_TR_NOOP("Bass to Midrange Xover Frequency")},
        {"svfilt 1q", QT_TR_NOOP("Bass to Midrange Xover Q")},
        {"svfilt 2f", QT_TR_NOOP("Midrange to Treble Xover Frequency")},
        {"svfilt 2q", QT_TR_NOOP("Midrange to Treble Xover Q")},
    };
    for (const auto& [k, name] : kNames)
        if (key == k) return tr(name);
    return EditorDialog::fieldName(key);
}

// Once settings are bound, the plot is drawn for them straight away instead of waiting for a
// slider to move.
void ToneEditor::afterBind() {
    showResponse();
}

// The bands with the guitar's tone controls at their high ends, and the whole at both ends.
void ToneEditor::showResponse() {
    // With no bound settings there is nothing to compute, and the plot keeps whatever it showed
    // before.
    const ProfileSettings* s = boundSettings();
    if (!s) return;
    const PreampSettings& rec = s->settings();
    // The crossovers are among the points: where the bands meet is drawn exactly.
    const QVector<double> freqs =
        PlotFrequencies(plot_->columns(), {rec.svFilters[1].freq, rec.svFilters[2].freq});
    // The first call computes the response with the tone controls at their high ends, the second
    // with them at their low ends. Only the sum is used from the low-end result.
    const ToneCurves high = ToneResponseDb(ToneAt(rec, true), freqs);
    const ToneCurves low = ToneResponseDb(ToneAt(rec, false), freqs);
    // The totals are a model (the power sum of the bands), not a measurement: the legend
    // and its tool tip say so.
    const QString estimate =
        tr("An estimate: the power sum of the three bands. It is not quite flat even at "
           "equal levels, and the preamp's summed signal can differ from it by up to about "
           "20 dB near the crossovers, as the bands' phases add up.");
    // The fields are listed in Curve's order: label, dB values, colour, style, frequencies, tool
    // tip. The bands use fixed hues 1 to 3. Both totals use the text colour, and the total at
    // minimum is dashed to tell the two apart. The bands' tool tips are empty, so hovering their
    // legend entries shows the plot's own tool tip.
    plot_->setCurves({{tr("Bass"), high.bass, 1, Qt::SolidLine, freqs, {}},
                      {tr("Midrange"), high.mid, 2, Qt::SolidLine, freqs, {}},
                      {tr("Treble"), high.treble, 3, Qt::SolidLine, freqs, {}},
                      {tr("Total at max, estimated"), high.sum, ResponsePlot::kTextColour,
                       Qt::SolidLine, freqs, estimate},
                      {tr("Total at min, estimated"), low.sum, ResponsePlot::kTextColour,
                       Qt::DashLine, freqs, estimate}});
}

// Disabling a frame also disables the sliders inside it. The plot is not in any frame, so it stays
// enabled and can still be reached for its description.
void ToneEditor::setEditingEnabled(bool on) {
    for (QGroupBox* frame : frames_)
        frame->setEnabled(on);
}

} // namespace hpm
