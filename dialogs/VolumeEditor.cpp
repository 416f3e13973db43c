// SPDX-FileCopyrightText: 2026 The Harlowe Digital Preamp Manager developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "dialogs/VolumeEditor.h"

#include "common/NumberText.h"
#include "dialogs/DecibelSlider.h"
#include "session/PreampSession.h"
#include "settings/ProfileSettings.h"
#include "settings/Requests.h"

#include <QHBoxLayout>
#include <QVBoxLayout>

namespace hpm {

VolumeEditor::VolumeEditor(PreampSession& session, QWidget* parent)
    : EditorDialog(session,
                   Traits{.applyStoresSilently = true,
                          .tabChangeEnablesAndSends = true,
                          .closeAfterApply = false},
                   parent) {
    setWindowTitle(tr("Volume Level"));
    setObjectName(QStringLiteral("VolumeEditor"));

    // The Minimum slider spans -80 to -40 with a small step of 0.1 and ticks every 2.5; the
    // Maximum config sets only its lower bound, so its upper bound and starting value stay at the
    // Config defaults.
    DecibelSlider::Config minimum;
    minimum.min = -80;
    minimum.max = -40;
    minimum.small = 0.1;
    minimum.ticks = 2.5;
    //: the lowest volume the knob reaches (the bottom of its range)
    minimum.title = tr("Minimum");
    minimum.value = 400;
    DecibelSlider::Config maximum;
    maximum.min = -10;
    maximum.small = 0.1;
    maximum.ticks = 2.5;
    //: the highest volume the knob reaches (the top of its range)
    maximum.title = tr("Maximum");

    auto* row = new QHBoxLayout;
    const std::array<DecibelSlider::Config, 2> configs{minimum, maximum};
    // Each lambda captures its own index, so a change on slider 0 always sends the low-end command
    // and a change on slider 1 the high-end one, both passed to sendChange with the slider that
    // moved.
    for (int i = 0; i < 2; ++i) {
        auto* slider = new DecibelSlider(configs[static_cast<size_t>(i)], this);
        slider->setObjectName(QStringLiteral("sldOutputLevel_%1").arg(i));
        slider->setPartSizes(96, 220);
        outputLevels_[static_cast<size_t>(i)] = slider;
        row->addWidget(slider);
        connect(slider, &DecibelSlider::changed, this,
                [this, slider, i](double v) { sendChange(slider, levelCommand(i, v)); });
    }
    contentLayout()->addLayout(row);
}

// Any index other than 0 gives the high end: levelCommand(0, v) yields "set level 4l" followed
// directly by NumberText's text of v, and levelCommand(1, v) yields "set level 4h" followed by it,
// with no space before the number.
std::string VolumeEditor::levelCommand(int index, double value) {
    return std::string("set level 4") + (index == 0 ? "l" : "h") + NumberText(value);
}

void VolumeEditor::bindControls(ProfileSettings& s, bool bind) {
    // Slot 4 pairs the two sliders as the low and high ends; the third control is passed as
    // nullptr, as this editor has none.
    s.setVolumeControls(slot(outputLevels_[0], bind), slot(outputLevels_[1], bind), nullptr, bind);
}

// Reads back both ends of level slot 4 and also asks for the volume centre, which no slider here
// edits.
std::vector<std::string> VolumeEditor::groupRequests() const {
    std::vector<std::string> out;
    AddLevelRequests(out, 4);
    out.push_back("get virtcent");
    return out;
}

std::string VolumeEditor::groupText(const ProfileSettings& s) const {
    return s.volumeControlsText();
}

QString VolumeEditor::fieldName(const std::string& key) const {
    // These keys match the commands levelCommand builds, with the "set " prefix and the value
    // dropped.
    if (key == "level 4l") return tr("Volume Minimum");
    if (key == "level 4h") return tr("Volume Maximum");
    return EditorDialog::fieldName(key);
}

void VolumeEditor::setEditingEnabled(bool on) {
    for (DecibelSlider* slider : outputLevels_)
        slider->setEnabled(on);
}

} // namespace hpm
