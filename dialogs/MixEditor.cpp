// SPDX-FileCopyrightText: 2026 The Harlowe Digital Preamp Manager developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "dialogs/MixEditor.h"

#include "common/NumberText.h"
#include "dialogs/FilterControls.h"
#include "dialogs/FilterResponse.h"
#include "dialogs/ResponsePlot.h"
#include "dialogs/SliderAccess.h"
#include "session/PreampSession.h"
#include "settings/ProfileSettings.h"
#include "settings/Requests.h"

#include <QComboBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QTabBar>
#include <QVBoxLayout>

namespace hpm {

namespace {

// Texts by mode (0 bridge/face, 1 bridge+face/microphone).
struct ModeTexts {
    const char* caption;
    // Index 0 is the counter-clockwise knob end and index 1 the clockwise end, matching the knob
    // tab numbers.
    const char* knobTab[2];
    const char* frame[2][2]; // [knob tab][source]
    const char* source[2];   // plot legend
};

// "Face" is the pickup under the soundboard (the top), "Bridge" the one under the saddle,
// "Mic" the internal microphone.
constexpr ModeTexts kModes[2] = {
    {QT_TRANSLATE_NOOP("hpm::MixEditor", "Bridge/Face Mix Controls"),
     {QT_TRANSLATE_NOOP("hpm::MixEditor", "Ctr-Clockwise (Favors Bridge)"),
      QT_TRANSLATE_NOOP("hpm::MixEditor", "Clockwise (Favors Face)")},
     {{QT_TRANSLATE_NOOP("hpm::MixEditor", "Bridge Parameters (Intention: Bridge louder)"),
       QT_TRANSLATE_NOOP("hpm::MixEditor", "Face Parameters (Intention: Face quieter)")},
      {QT_TRANSLATE_NOOP("hpm::MixEditor", "Bridge Parameters (Intention: Bridge quieter)"),
       QT_TRANSLATE_NOOP("hpm::MixEditor", "Face Parameters (Intention: Face louder)")}},
     {QT_TRANSLATE_NOOP("hpm::MixEditor", "Bridge"),
      //: the soundboard pickup (on the guitar's face, the top), not a human face
      QT_TRANSLATE_NOOP("hpm::MixEditor", "Face")}},
    {QT_TRANSLATE_NOOP("hpm::MixEditor", "Bridge+Face/Microphone Mix Controls"),
     {QT_TRANSLATE_NOOP("hpm::MixEditor", "Ctr-Clockwise (Favors Br/Fa)"),
      QT_TRANSLATE_NOOP("hpm::MixEditor", "Clockwise (Favors Mic)")},
     {{QT_TRANSLATE_NOOP("hpm::MixEditor",
                         "Bridge/Face Parameters (Intention: Bridge/Face louder)"),
       QT_TRANSLATE_NOOP("hpm::MixEditor", "Mic Parameters (Intention: Mic quieter)")},
      {QT_TRANSLATE_NOOP("hpm::MixEditor",
                         "Bridge/Face Parameters (Intention: Bridge/Face quieter)"),
       QT_TRANSLATE_NOOP("hpm::MixEditor", "Mic Parameters (Intention: Mic louder)")}},
     {QT_TRANSLATE_NOOP("hpm::MixEditor", "Bridge/Face"),
      QT_TRANSLATE_NOOP("hpm::MixEditor", "Mic")}},
};

} // namespace

// applyStoresSilently is false, so on Apply the user profile sends the group text itself. A tab
// change enables the controls and sends the group, and the dialog stays open after Apply.
MixEditor::MixEditor(PreampSession& session, bool micMixMode, QWidget* parent)
    : EditorDialog(session,
                   Traits{.applyStoresSilently = false,
                          .tabChangeEnablesAndSends = true,
                          .closeAfterApply = false},
                   parent),
      micMixMode_(micMixMode) {
    setObjectName(QStringLiteral("MixEditor"));
    // Mic mode uses the second row of texts; the same choice is made wherever texts are read.
    const ModeTexts& texts = kModes[micMixMode_ ? 1 : 0];
    setWindowTitle(tr(texts.caption));

    knobTabs_ = new QTabBar(this);
    knobTabs_->setObjectName(QStringLiteral("SSTab1"));
    knobTabs_->setExpanding(true);
    // Captions go on tab 1 first and then tab 0, which is the one shown at opening.
    knobTabs_->addTab(QString());
    knobTabs_->addTab(QString());
    for (int tab : {1, 0}) {
        // No handler is connected to currentChanged yet, so moving between the tabs here binds and
        // sends nothing.
        knobTabs_->setCurrentIndex(tab);
        knobTabs_->setTabText(tab, tr(texts.knobTab[tab]));
    }

    // Source 0 is named "First" and source 1 "Other" in the object names, for example
    // sldFirstLevel and cmbOtherFilterType.
    sources_ = {makeSource(0), makeSource(1)};
    auto* frames = new QVBoxLayout;
    frames->setSpacing(6);
    frames->addWidget(knobTabs_);
    frames->addWidget(sources_[0].frame);
    frames->addWidget(sources_[1].frame);

    plot_ = new ResponsePlot(this);
    plot_->setObjectName(QStringLiteral("plotResponse"));
    plot_->setMinimumWidth(340);
    // When the plot's width changes its column count, the curves are sampled again at the new
    // density.
    connect(plot_, &ResponsePlot::columnsChanged, this, [this] { showResponse(); });

    auto* row = new QHBoxLayout;
    row->addLayout(frames);
    // A stretch of 1 gives the plot all the extra width.
    row->addWidget(plot_, 1);
    contentLayout()->addLayout(row);

    // This must come after sources_ is filled, because connectSource reads the controls from
    // sources_ by index.
    connectSource(0);
    connectSource(1);
    // The knob end is a second tab strip over the same procedure.
    connect(knobTabs_, &QTabBar::currentChanged, this, [this] {
        // A knob end change reruns the tab procedure, which unbinds and binds the shown end's
        // sliders again. Before anything is bound there is nothing to rebind, and guarded keeps an
        // exception from leaving the event handler.
        if (boundSettings()) guarded("knob tab", [this] { selectTab(); });
    });
}

MixEditor::Source MixEditor::makeSource(int i) {
    const QString who = QString::fromLatin1(i == 0 ? "First" : "Other");
    Source s;
    s.frame = new QGroupBox(this);
    // The frames are named Frame2 and Frame3.
    s.frame->setObjectName(QStringLiteral("Frame%1").arg(i + 2));
    auto slider = [&](const char* kind, const DecibelSlider::Config& config) {
        auto* w = new DecibelSlider(config, s.frame);
        w->setObjectName(QStringLiteral("sld%1%2").arg(who, QLatin1String(kind)));
        w->setPartSizes(84, 150);
        return w;
    };
    s.level = slider("Level", LevelSliderConfig());
    s.type = MakeFilterTypeList(QStringLiteral("cmb%1FilterType").arg(who), s.frame);
    s.freq = slider("Freq", FreqSliderConfig(i == 0 ? -2400 : -1400));
    s.q = slider("Q", QSliderConfig());
    s.power = slider("Power", PowerSliderConfig());
    s.note = new QLabel(s.frame);
    s.note->setObjectName(QStringLiteral("Label1_%1").arg(i));
    s.note->setWordWrap(true);

    auto* typeColumn = new QVBoxLayout;
    auto* typeCaption = new QLabel(tr("Filter Type"), s.frame);
    typeCaption->setBuddy(s.type); // a screen reader names the list by its caption
    typeColumn->addWidget(typeCaption);
    typeColumn->addWidget(s.type);
    typeColumn->addWidget(s.note, 1);
    auto* layout = new QHBoxLayout(s.frame);
    layout->addWidget(s.level);
    layout->addLayout(typeColumn);
    layout->addWidget(s.freq);
    // The Q slider goes into the layout inside the wrapper that adds its Q and bandwidth button.
    layout->addWidget(withQButton(s.q));
    layout->addWidget(s.power);
    return s;
}

void MixEditor::connectSource(int i) {
    const Source& s = sources_[static_cast<size_t>(i)];
    // The commands read the knob tab at the moment of the change.
    auto filterCommand = [this, i](char value, double v) {
        // Example: source 1 in bridge/face mode with the clockwise tab shown sends "set filter
        // 1,4f" followed by the number text of the value.
        return std::string("set filter ") + setOf(i) + "," + (knobTab() == 0 ? "0" : "4") + value +
               NumberText(v);
    };
    connect(s.level, &DecibelSlider::changed, this, [this, i, level = s.level](double v) {
        // The level letter names the knob end: l for counter-clockwise, h for clockwise. For
        // example, source 0 in mic mode on tab 1 gives "set level 2h" and the value.
        sendChange(level, std::string("set level ") + setOf(i) + (knobTab() == 0 ? "l" : "h") +
                              NumberText(v));
        showResponse();
    });
    // The three sliders share one handler shape and differ only in their command letter: f for
    // frequency, q for Q, d for power.
    const std::array<std::pair<DecibelSlider*, char>, 3> filterSliders{
        {{s.freq, 'f'}, {s.q, 'q'}, {s.power, 'd'}}};
    for (const auto& [slider, letter] : filterSliders) {
        connect(slider, &DecibelSlider::changed, this,
                [this, filterCommand, slider = slider, letter = letter](double v) {
                    sendChange(slider, filterCommand(letter, v));
                    showResponse();
                });
    }
    // Both knob positions take the type, whichever end is shown.
    connect(s.type, &QComboBox::currentIndexChanged, this, [this, i, list = s.type] {
        const std::optional<int> code = SelectedTypeCode(list);
        if (!code) return; // no entry selected: nothing to send
        const std::string prefix = std::string("set filter ") + setOf(i);
        sendChange(list, prefix + ",0t" + std::to_string(*code),
                   prefix + ",4t" + std::to_string(*code));
        showResponse();
    });
}

void MixEditor::setUndoContext(int knobEnd) {
    // Changing the index fires currentChanged, whose handler rebinds the controls to that end.
    knobTabs_->setCurrentIndex(knobEnd); // the step's knob end, bound and shown again
}

int MixEditor::sourceOf(const QComboBox* list) const {
    for (int i = 0; i < 2; ++i)
        if (list && sources_[static_cast<size_t>(i)].type == list) return i;
    return -1;
}

std::array<int, 2> MixEditor::typeCodes(const QComboBox* list) const {
    const int i = sourceOf(list);
    if (!boundSettings() || i < 0) return {-1, -1};
    // setOf gives a digit character, so subtracting '0' gives the set number; source 1 in mic mode
    // gives '3', which is 3.
    return FilterTypeCodes(*boundSettings(), setOf(i) - '0');
}

void MixEditor::putTypeCodes(QComboBox* list, const std::array<int, 2>& codes) {
    const int i = sourceOf(list);
    if (i < 0) return;
    // The list shows the clockwise end's type, as binding leaves it.
    quietly([&] { list->setCurrentIndex(list->findData(codes[1])); });
    const auto [first, second] = FilterTypeCommands(setOf(i) - '0', codes);
    // Unlike a choice in the list, each position gets its own code here, and both commands go out
    // as one change.
    sendChange(list, first, second);
    showResponse();
}

QString MixEditor::fieldName(const std::string& key) const {
    // "level 0l", "filter 0,4f": the source and knob end as the dialog names them.
    const ModeTexts& texts = kModes[micMixMode_ ? 1 : 0];
    for (int i = 0; i < 2; ++i) {
        const std::string n(1, setOf(i));
        const QString source = tr(texts.source[i]);
        auto end = [&](int tab) { return tr(texts.knobTab[tab]); };
        // Example: "level 2h" in mic mode matches source 0 and gives the Bridge/Face level at the
        // "Clockwise (Favors Mic)" end.
        if (key == "level " + n + "l" || key == "level " + n + "h")
            return tr("%1 Level, %2").arg(source, end(key.back() == 'l' ? 0 : 1));
        for (int tab = 0; tab < 2; ++tab) {
            const std::string at = "filter " + n + "," + (tab == 0 ? "0" : "4");
            // The key must be the prefix followed by exactly one letter; rfind at position 0 tests
            // only for a prefix.
            if (key.size() != at.size() + 1 || key.rfind(at, 0) != 0) continue;
            const char letter = key.back();
            // Any letter other than t, f or q is named Power.
            const QString what = letter == 't'   ? tr("Filter Type")
                                 : letter == 'f' ? tr("Frequency")
                                 : letter == 'q' ? tr("Q Factor")
                                                 : tr("Power");
            return tr("%1 %2, %3").arg(source, what, end(tab));
        }
    }
    // Keys outside this dialog's sets are named by the frame's general wording.
    return EditorDialog::fieldName(key);
}

int MixEditor::knobTab() const {
    // Any index other than 1, including -1 for an empty tab bar, counts as the counter-clockwise
    // end.
    return knobTabs_->currentIndex() == 1 ? 1 : 0;
}

char MixEditor::setOf(int i) const {
    // Mic mode uses sets 2 and 3, and bridge/face mode uses sets 0 and 1.
    return static_cast<char>('0' + (micMixMode_ ? 2 : 0) + i);
}

void MixEditor::setFrameCaptions() {
    const ModeTexts& texts = kModes[micMixMode_ ? 1 : 0];
    for (int i = 0; i < 2; ++i) {
        const Source& src = sources_[static_cast<size_t>(i)];
        // The frame title depends on the knob end, so it is set again at each bind.
        src.frame->setTitle(tr(texts.frame[knobTab()][i]));
        // Both frames have a "Filter Type" list: a screen reader tells them apart.
        src.type->setAccessibleName(tr("%1 filter type").arg(GroupWord(src.frame->title())));
    }
}

void MixEditor::bindControls(ProfileSettings& s, bool bind) {
    // Captions change only when binding; unbinding leaves them as they are.
    if (bind) setFrameCaptions();
    // The shown knob end takes the level and filter sliders; the type list serves both
    // ends, and being bound last, shows the clockwise end's type.
    const bool ccw = knobTab() == 0;
    // Only the shown end's slots get the sliders; the hidden end's slots get null and stay
    // unbound.
    auto at = [&](QWidget* w, bool here) { return here ? slot(w, bind) : nullptr; };
    const Source& a = sources_[0];
    const Source& b = sources_[1];
    if (micMixMode_) {
        // For each source the arguments are the counter-clockwise end's five controls, then the
        // clockwise end's five. The type list goes to both ends' slots, and the last argument says
        // whether this is a bind or an unbind.
        s.setBridgeFaceMicMixControls(
            at(a.level, ccw), slot(a.type, bind), at(a.freq, ccw), at(a.q, ccw), at(a.power, ccw),
            at(a.level, !ccw), slot(a.type, bind), at(a.freq, !ccw), at(a.q, !ccw),
            at(a.power, !ccw), at(b.level, ccw), slot(b.type, bind), at(b.freq, ccw), at(b.q, ccw),
            at(b.power, ccw), at(b.level, !ccw), slot(b.type, bind), at(b.freq, !ccw),
            at(b.q, !ccw), at(b.power, !ccw), bind);
    } else {
        s.setBridgeFaceMixControls(
            at(a.level, ccw), slot(a.type, bind), at(a.freq, ccw), at(a.q, ccw), at(a.power, ccw),
            at(a.level, !ccw), slot(a.type, bind), at(a.freq, !ccw), at(a.q, !ccw),
            at(a.power, !ccw), at(b.level, ccw), slot(b.type, bind), at(b.freq, ccw), at(b.q, ccw),
            at(b.power, ccw), at(b.level, !ccw), slot(b.type, bind), at(b.freq, !ccw),
            at(b.q, !ccw), at(b.power, !ccw), bind);
    }
    // Each bind clears the notes under the type lists.
    if (bind)
        for (const Source& src : sources_)
            src.note->clear();
}

std::vector<std::string> MixEditor::groupRequests() const {
    // The requests cover the two sets this mode edits: 2 and 3 for mic mode, 0 and 1 otherwise.
    return micMixMode_ ? MixRequests(2, 3) : MixRequests(0, 1);
}

std::string MixEditor::groupText(const ProfileSettings& s) const {
    return micMixMode_ ? s.bridgeFaceMicMixControlsText() : s.bridgeFaceMixControlsText();
}

void MixEditor::setEditingEnabled(bool on) {
    // The knob tabs stay live: either end can be looked at on every profile.
    for (const Source& s : sources_)
        s.frame->setEnabled(on);
}

void MixEditor::afterBind() {
    showResponse();
}

void MixEditor::showResponse() {
    const ProfileSettings* s = boundSettings();
    if (!s) return;
    const ModeTexts& texts = kModes[micMixMode_ ? 1 : 0];
    // The plot shows the shown knob end: position 0 for counter-clockwise, 4 for clockwise.
    const int position = knobTab() == 0 ? 0 : 4;
    std::array<FilterRec, 2> filters;
    for (int i = 0; i < 2; ++i)
        filters[static_cast<size_t>(i)] =
            s->settings().filterSet(setOf(i) - '0')[static_cast<size_t>(position)];
    // Each filter's centre is among the points, so a narrow notch or peak is drawn at its
    // true depth.
    const QVector<double> freqs =
        PlotFrequencies(plot_->columns(), {filters[0].filterFreq, filters[1].filterFreq});
    QVector<ResponsePlot::Curve> curves;
    for (int i = 0; i < 2; ++i) {
        const FilterRec& f = filters[static_cast<size_t>(i)];
        // One curve for each source, named by its legend text and sampled at the shared
        // frequencies.
        curves.push_back({tr(texts.source[i]),
                          MagnitudeDb({f.filterType, f.filterFreq, f.filterQ, f.filterdB}, freqs),
                          i,
                          Qt::SolidLine,
                          freqs,
                          {}});
    }
    plot_->setCurves(std::move(curves));
}

} // namespace hpm
