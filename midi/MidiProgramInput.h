// SPDX-FileCopyrightText: 2026 The Harlowe Digital Preamp Manager developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// Program Change messages from a MIDI source the player picks (a foot controller, a
// keyboard, another program), through the system's MIDI routing: the ALSA sequencer on
// Linux. Nothing is opened until a source is chosen; the program then appears as a MIDI
// client of its own with one input port, subscribed to that source alone.
#include <QList>
#include <QObject>
#include <QString>

#include <memory>

namespace hpm {

struct MidiSource {
    QString address; // the system's address of the port, as "20:0"
    QString name;    // for people: the client's and the port's names
};

class MidiProgramInput : public QObject {
    Q_OBJECT
public:
    explicit MidiProgramInput(QObject* parent = nullptr);
    ~MidiProgramInput() override;

    // Whether this system has MIDI routing the program can use; why not in `why`.
    static bool available(QString* why = nullptr);
    // The sources a program can listen to now (not this program's own port).
    static QList<MidiSource> sources();

    // Listens to the source named by its address ("20:0") or its client's name (as
    // "VirMIDI 0-0" or "Midi Through:0"); closes what was open first. False, with the
    // reason for people in error(), when there is no such source or it cannot be heard.
    bool open(const QString& source);
    void close();
    bool isOpen() const;
    // The source being heard, for people; empty when none.
    QString sourceName() const { return sourceName_; }
    QString error() const { return error_; }

signals:
    // A Program Change arrived: channel 1 to 16, program 0 to 127 as sent.
    void programChange(int channel, int program);
    // The source went away (unplugged, its program ended): nothing more arrives from it.
    void sourceLost();

private:
    void readEvents();

    struct System;
    std::unique_ptr<System> system_;
    QString sourceName_;
    QString error_;
};

} // namespace hpm
