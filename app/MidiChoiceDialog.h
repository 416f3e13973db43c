// SPDX-FileCopyrightText: 2026 The Harlowe Digital Preamp Manager developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The stage view's MIDI input: which source's Program Change messages switch the songs,
// on which channel, and which program picks the first song. Off until the player picks a
// source; the choice is kept for the next time.
#include "midi/ProgramMap.h"

#include <QDialog>
#include <QString>

class QComboBox;
class QSpinBox;

namespace hpm {

struct MidiChoice {
    QString source; // a MIDI source's address or name; empty: off
    ProgramMap map;

    bool isOff() const { return source.isEmpty(); }
};

// The choice kept in the program's settings, and keeping one there.
MidiChoice SavedMidiChoice();
void SaveMidiChoice(const MidiChoice& choice);

class MidiChoiceDialog : public QDialog {
    Q_OBJECT
public:
    MidiChoiceDialog(const MidiChoice& now, QWidget* parent = nullptr);
    MidiChoice choice() const;

    QComboBox* sourceBox() const { return source_; }
    QComboBox* channelBox() const { return channel_; }
    QSpinBox* firstProgramBox() const { return firstProgram_; }

private:
    QComboBox* source_ = nullptr;
    QComboBox* channel_ = nullptr;
    QSpinBox* firstProgram_ = nullptr;
};

} // namespace hpm
