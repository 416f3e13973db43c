// SPDX-FileCopyrightText: 2026 The Harlowe Digital Preamp Manager developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "dialogs/CurveEditor.h"

#include "common/NumberText.h"
#include "dialogs/FilterControls.h"
#include "dialogs/FilterResponse.h"
#include "dialogs/ResponsePlot.h"
#include "session/PreampSession.h"
#include "settings/ProfileSettings.h"
#include "settings/Requests.h"

#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>

namespace hpm {

CurveEditor::CurveEditor(PreampSession& session, QWidget* parent)
    : EditorDialog(session,
                   Traits{.applyStoresSilently = false,
                          .tabChangeEnablesAndSends = false,
                          .closeAfterApply = true},
                   parent) {
    // The object names set here and on the frames and sliders below are the names the dialog's
    // tests and screenshots can find the parts by.
    setObjectName(QStringLiteral("CurveEditor"));
    setWindowTitle(tr("EQ Curve Controls"));

    auto* typeFrame = new QGroupBox(tr("Filter Type"), this);
    typeFrame->setObjectName(QStringLiteral("Frame3"));
    filterType_ = MakeFilterTypeList(QStringLiteral("cmbFirstFilterType"), typeFrame);
    filterType_->setAccessibleName(tr("Filter type"));
    (new QHBoxLayout(typeFrame))->addWidget(filterType_);

    // makeEnd fills slot index(position) of the three slider arrays, so position 0 goes to slot 0
    // and position 4 to slot 1; the position number itself goes into the slider names and
    // commands.
    QGroupBox* ccw = makeEnd(0, "Frame2", QT_TR_NOOP("Anti-Clockwise Parameters"));
    QGroupBox* cw = makeEnd(4, "Frame1", QT_TR_NOOP("Clockwise Parameters"));

    plot_ = new ResponsePlot(this);
    plot_->setObjectName(QStringLiteral("plotResponse"));
    plot_->setMinimumHeight(190);
    // The plot's sample points depend on its column count, so a change of columns must recompute
    // the curves.
    connect(plot_, &ResponsePlot::columnsChanged, this, [this] { showResponse(); });

    auto* grid = new QGridLayout;
    grid->addWidget(typeFrame, 0, 0, Qt::AlignLeft);
    grid->addWidget(ccw, 1, 0);
    grid->addWidget(cw, 1, 1);
    grid->addWidget(plot_, 2, 0, 1, 2);
    contentLayout()->addLayout(grid);

    // Both knob positions take the type.
    connect(filterType_, &QComboBox::currentIndexChanged, this, [this] {
        const std::optional<int> code = SelectedTypeCode(filterType_);
        if (!code) return; // no entry selected: nothing to send
        // One list stands for both ends: a selected code c sends "set filter 2,0t" plus c and "set
        // filter 2,4t" plus c through a single sendChange, for example code 3 gives "set filter
        // 2,0t3" and "set filter 2,4t3".
        sendChange(filterType_, "set filter 2,0t" + std::to_string(*code),
                   "set filter 2,4t" + std::to_string(*code));
        showResponse();
    });
}

QGroupBox* CurveEditor::makeEnd(int position, const char* name, const char* caption) {
    auto* frame = new QGroupBox(tr(caption), this);
    frame->setObjectName(QString::fromLatin1(name));
    auto* layout = new QHBoxLayout(frame);
    // index maps 0 to 0 and every other position to 1, so only 0 and 4 give distinct ends.
    const size_t k = index(position);
    auto slider = [&](const char* kind, const DecibelSlider::Config& config) {
        auto* w = new DecibelSlider(config, frame);
        w->setObjectName(QStringLiteral("sldFirst%1_%2").arg(QLatin1String(kind)).arg(position));
        // These match DecibelSlider's own default frame width and track length; the slider still
        // widens itself when its texts need more room.
        w->setPartSizes(84, 160);
        return w;
    };
    frequencies_[k] = slider("Freq", FreqSliderConfig(-2400));
    qs_[k] = slider("Q", QSliderConfig());
    powers_[k] = slider("Power", PowerSliderConfig());
    layout->addWidget(frequencies_[k]);
    layout->addWidget(withQButton(qs_[k]));
    layout->addWidget(powers_[k]);

    // The index goes into the command unchanged.
    const std::string prefix = "set filter 2," + std::to_string(position);
    const std::array<std::pair<DecibelSlider*, char>, 3> sliders{
        {{frequencies_[k], 'f'}, {qs_[k], 'q'}, {powers_[k], 'd'}}};
    for (const auto& [w, letter] : sliders) {
        // The slider, its letter and the prefix are captured by copy, because prefix is local to
        // makeEnd and gone once the frame is returned; the clockwise Q slider at 2.5 sends "set
        // filter 2,4q" followed by NumberText(2.5).
        connect(w, &DecibelSlider::changed, this, [this, w = w, letter = letter, prefix](double v) {
            sendChange(w, prefix + letter + NumberText(v));
            showResponse();
        });
    }
    return frame;
}

void CurveEditor::bindControls(ProfileSettings& s, bool bind) {
    // filterType_ is bound in both type places, once for each end, so loading a profile writes the
    // list twice; every nullptr slot is a field of the group with no control here.
    s.setBridgeFaceMicMixControls(
        nullptr, slot(filterType_, bind), slot(frequencies_[0], bind), slot(qs_[0], bind),
        slot(powers_[0], bind), nullptr, slot(filterType_, bind), slot(frequencies_[1], bind),
        slot(qs_[1], bind), slot(powers_[1], bind), nullptr, nullptr, nullptr, nullptr, nullptr,
        nullptr, nullptr, nullptr, nullptr, nullptr, bind);
}

std::vector<std::string> CurveEditor::groupRequests() const {
    return MixRequests(2, 3);
}

std::string CurveEditor::groupText(const ProfileSettings& s) const {
    return s.bridgeFaceMicMixControlsText();
}

std::array<int, 2> CurveEditor::typeCodes(const QComboBox* list) const {
    // Without bound settings, or for any list but this one, both codes are -1.
    if (!boundSettings() || list != filterType_) return {-1, -1};
    return FilterTypeCodes(*boundSettings(), 2);
}

void CurveEditor::putTypeCodes(QComboBox* list, const std::array<int, 2>& codes) {
    if (list != filterType_) return;
    // The list shows the clockwise end's type, as binding leaves it.
    quietly([&] { list->setCurrentIndex(list->findData(codes[1])); });
    // The commands come from both codes, so each end gets its own stored type even though the list
    // shows only the clockwise one.
    const auto [first, second] = FilterTypeCommands(2, codes);
    sendChange(list, first, second);
    showResponse();
}

QString CurveEditor::fieldName(const std::string& key) const {
    // The curve is filter set 2 at the two knob ends; the rest of its group has no control.
    for (int position : {0, 4}) {
        const std::string at = "filter 2," + std::to_string(position);
        // The key must be one of the two prefixes plus exactly one letter: "filter 2,4q" matches,
        // "filter 2,40q" and "filter 2,4" do not; rfind at 0 tests the prefix only.
        if (key.size() != at.size() + 1 || key.rfind(at, 0) != 0) continue;
        const char letter = key.back();
        // Any letter but t, f or q is named Power, which covers the 'd' that the power slider
        // sends.
        const QString what = letter == 't'   ? tr("Filter Type")
                             : letter == 'f' ? tr("Frequency")
                             : letter == 'q' ? tr("Q Factor")
                                             : tr("Power");
        return (position == 0 ? tr("Anti-Clockwise %1") : tr("Clockwise %1")).arg(what);
    }
    // Keys outside the two ends fall back to the base class naming.
    return EditorDialog::fieldName(key);
}

void CurveEditor::afterBind() {
    showResponse();
}

void CurveEditor::showResponse() {
    const ProfileSettings* s = boundSettings();
    // Before a profile is bound there is nothing to draw, and the old curves stay.
    if (!s) return;
    const auto set = s->settings().filterSet(2);
    // Only elements 0 and 4 of filter set 2 are drawn, matching the two knob ends edited here.
    const FilterRec ends[2] = {set[0], set[4]};
    // Each filter's centre is among the points, so a narrow notch or peak is drawn at its
    // true depth.
    const QVector<double> freqs =
        PlotFrequencies(plot_->columns(), {ends[0].filterFreq, ends[1].filterFreq});
    QVector<ResponsePlot::Curve> curves;
    const char* labels[2] = {QT_TR_NOOP("Anti-clockwise"), QT_TR_NOOP("Clockwise")};
    for (int end = 0; end < 2; ++end) {
        const FilterRec& f = ends[end];
        // Both curves are evaluated at the same points freqs, so their values line up column by
        // column.
        curves.push_back({tr(labels[end]),
                          MagnitudeDb({f.filterType, f.filterFreq, f.filterQ, f.filterdB}, freqs),
                          end,
                          Qt::SolidLine,
                          freqs,
                          {}});
    }
    // The two new curves replace whatever the plot showed before.
    plot_->setCurves(std::move(curves));
}

} // namespace hpm
