// SPDX-FileCopyrightText: 2026 The Harlowe Digital Preamp Manager developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Systems without MIDI routing the program knows: the stage view works by keys and
// pedals alone, and says why MIDI is not offered.
#include "midi/MidiProgramInput.h"

namespace hpm {

struct MidiProgramInput::System {};

MidiProgramInput::MidiProgramInput(QObject* parent) : QObject(parent) {}

MidiProgramInput::~MidiProgramInput() = default;

bool MidiProgramInput::available(QString* why) {
    if (why) *why = tr("MIDI input is not built into the program on this system.");
    return false;
}

QList<MidiSource> MidiProgramInput::sources() {
    return {};
}

bool MidiProgramInput::open(const QString&) {
    available(&error_);
    return false;
}

void MidiProgramInput::close() {}

bool MidiProgramInput::isOpen() const {
    return false;
}

void MidiProgramInput::readEvents() {}

} // namespace hpm
