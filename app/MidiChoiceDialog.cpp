// SPDX-FileCopyrightText: 2026 The Harlowe Digital Preamp Manager developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/MidiChoiceDialog.h"

#include "midi/MidiProgramInput.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLabel>
#include <QSettings>
#include <QSpinBox>
#include <QVBoxLayout>

#include <algorithm>

namespace hpm {

namespace {

// The same three keys are read by SavedMidiChoice and written by SaveMidiChoice, so a saved choice
// comes back under the names it was stored with.
const char* const kSourceKey = "stage/midiSource";
const char* const kChannelKey = "stage/midiChannel";
const char* const kFirstProgramKey = "stage/midiFirstProgram";

} // namespace

// Missing keys read as an empty source (off) and 0 from toInt, so a first run gives off, all
// channels and program 0; the clamps bring a damaged value back into range, e.g. a stored channel
// 20 reads as 16.
MidiChoice SavedMidiChoice() {
    const QSettings settings;
    MidiChoice choice;
    choice.source = settings.value(QLatin1String(kSourceKey)).toString();
    // Channel 0 stands for all channels, matching the dialog's first channel item.
    choice.map.channel = std::clamp(settings.value(QLatin1String(kChannelKey)).toInt(), 0, 16);
    choice.map.firstProgram =
        std::clamp(settings.value(QLatin1String(kFirstProgramKey)).toInt(), 0, 127);
    return choice;
}

void SaveMidiChoice(const MidiChoice& choice) {
    QSettings settings;
    settings.setValue(QLatin1String(kSourceKey), choice.source);
    settings.setValue(QLatin1String(kChannelKey), choice.map.channel);
    settings.setValue(QLatin1String(kFirstProgramKey), choice.map.firstProgram);
}

MidiChoiceDialog::MidiChoiceDialog(const MidiChoice& now, QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("MidiChoiceDialog"));
    setWindowTitle(tr("MIDI Program Change"));

    auto* intro = new QLabel(
        tr("A MIDI foot controller or another program can switch the songs: Program Change "
           "with the first song's number picks song 1, the next number song 2, and so on."),
        this);
    intro->setWordWrap(true);

    source_ = new QComboBox(this);
    source_->setObjectName(QStringLiteral("cboMidiSource"));
    // The Off item carries an empty string, so choice() then returns a source for which isOff() is
    // true.
    source_->addItem(tr("Off"), QString());
    QString why;
    // When no input is available, why receives the reason, shown below the intro text; the source
    // list is still filled.
    const bool available = MidiProgramInput::available(&why);
    for (const MidiSource& s : MidiProgramInput::sources())
        source_->addItem(tr("%1 (%2)").arg(s.name, s.address), s.address);
    // A source chosen before that is not there now stays choosable: it may be plugged in.
    int at = source_->findData(now.source);
    // The missing source is added last, so its index is count() - 1.
    if (at < 0 && !now.isOff()) {
        source_->addItem(tr("%1 (not found now)").arg(now.source), now.source);
        at = source_->count() - 1;
    }
    // If nothing matched, the first item, Off, is selected.
    source_->setCurrentIndex(std::max(at, 0));

    channel_ = new QComboBox(this);
    channel_->setObjectName(QStringLiteral("cboMidiChannel"));
    channel_->addItem(tr("All channels"), 0);
    for (int c = 1; c <= 16; ++c)
        channel_->addItem(tr("Channel %1").arg(c), c);
    // Item i carries channel i, so the channel number is also its index.
    channel_->setCurrentIndex(std::clamp(now.map.channel, 0, 16));

    firstProgram_ = new QSpinBox(this);
    firstProgram_->setObjectName(QStringLiteral("spnMidiFirstProgram"));
    firstProgram_->setRange(0, 127);
    // The spin box keeps its range, so a value outside 0..127 is clamped.
    firstProgram_->setValue(now.map.firstProgram);
    firstProgram_->setToolTip(tr("The Program Change number, as sent (0 to 127), that picks "
                                 "the first song."));

    auto* form = new QFormLayout;
    form->addRow(tr("MIDI &input:"), source_);
    form->addRow(tr("&Channel:"), channel_);
    form->addRow(tr("&Program for song 1:"), firstProgram_);

    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(intro);
    if (!available) {
        auto* none = new QLabel(why, this);
        none->setObjectName(QStringLiteral("lblMidiUnavailable"));
        none->setWordWrap(true);
        layout->addWidget(none);
    }
    layout->addLayout(form);
    layout->addWidget(buttons);
    source_->setFocus();
}

// The item data is read, not the shown text: "Channel 5" gives 5.
MidiChoice MidiChoiceDialog::choice() const {
    MidiChoice c;
    c.source = source_->currentData().toString();
    c.map.channel = channel_->currentData().toInt();
    c.map.firstProgram = firstProgram_->value();
    return c;
}

} // namespace hpm
