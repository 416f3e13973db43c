// SPDX-FileCopyrightText: 2026 The Harlowe Digital Preamp Manager developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The stage view of a set list: full screen, in black and white, with the song of the
// moment in letters that read from a few metres away, the songs before and after it, its
// notes, the preamp's connection and a large battery gauge. A page-turner pedal or the
// keyboard steps through the songs (Page Down, Right, Space, Enter: next; Page Up, Left:
// previous; Home: first; a number and Enter: that song); Esc leaves. A screen reader hears
// each song as it comes. While the preamp is away the view says so in large letters; once
// it is back and read, the song of the moment is sent again. A MIDI source's Program
// Change messages switch the songs too, once the player has picked one (M).
#include "app/MidiChoiceDialog.h"
#include "library/SetListStage.h"

#include <QLabel>
#include <QString>
#include <QTimer>
#include <QWidget>

#include <functional>

namespace hpm {

class Announcer;
class BatteryGauge;
class MidiProgramInput;
class PreampConnection;

// A label whose text takes the largest font that fits its room, wrapped at spaces and
// never cut: a short name in huge letters, a long one smaller on several lines.
class FittingLabel : public QLabel {
    Q_OBJECT
public:
    FittingLabel(int largestPixels, QWidget* parent);
    // The pixel size the text is drawn at in the room it has now.
    int fittedPixels() const;
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    int measure(const QRect& room) const;

    int largest_;
    // The last fitting, kept: measuring huge letters is the dearest part of drawing them.
    mutable QString fittedText_;
    mutable QSize fittedRoom_;
    mutable QFont fittedFont_;
    mutable int fitted_ = 0;
};

class StageWindow : public QWidget {
    Q_OBJECT
public:
    StageWindow(PreampConnection& connection, SetList list, std::vector<ResolvedSong> songs,
                QWidget* parent = nullptr);

    // The question before leaving, replaceable so that tests answer.
    using AskFn = std::function<bool(const QString& title, const QString& text)>;
    void setAsk(AskFn fn) { ask_ = std::move(fn); }

    SetListStage& stage() { return *stage_; }
    // Asks (when songs were switched) and closes. True when the view closed.
    bool leave();
    // An editor is about to open on the stored user profile: the preamp plays it again
    // and the view closes without asking, so that the editor shows what the preamp plays.
    // Returns the song that stopped playing, or nothing when no song had been sent.
    QString endForEditor();
    // The number typed so far, before its Enter.
    QString typedNumber() const { return typed_; }

    FittingLabel* songLabel() const { return song_; }
    QLabel* stateLabel() const { return state_; }
    QLabel* awayBanner() const { return away_; }
    QLabel* batteryBanner() const { return batteryLow_; }
    BatteryGauge* battery() const { return battery_; }
    Announcer* announcer() const { return announcer_; }

    // Listens to this MIDI choice (or to none), and says so on the view. The source that
    // cannot be heard is named with the reason; the keys go on working.
    void setMidi(const MidiChoice& choice);
    const MidiChoice& midi() const { return midi_; }
    MidiProgramInput* midiInput() const { return midiInput_; }
    QLabel* midiLabel() const { return midiLabel_; }
    // Asks for the MIDI choice (M), replaceable so that tests answer.
    using MidiAskFn = std::function<bool(MidiChoice& choice)>;
    void setMidiAsk(MidiAskFn fn) { midiAsk_ = std::move(fn); }

signals:
    // The player picked a MIDI choice in the view: kept for the next time.
    void midiChosen(const hpm::MidiChoice& choice);

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void changeEvent(QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    void setUpMidi();
    void followPreamp();
    void followStage();
    void announceSong();
    void build();
    void layOut();
    void applyLook();
    void showSong();
    void showState();
    void showAwayNotice(bool away);
    // The keys' line, for the window's direction.
    void showKeys();
    // Right to left: the next song is shown, and reached, on the left.
    bool nextIsLeft() const;
    void setBattery(double volts);
    QString songName(int index) const;
    void programChange(int channel, int program);
    void showTyped();
    void goToTyped();
    void chooseMidi();
    void showMidi(const QString& trouble = QString());

    PreampConnection& connection_;
    SetListStage* stage_ = nullptr;
    AskFn ask_;
    QString typed_;
    bool leaving_ = false;
    bool applyingLook_ = false;
    QTimer* drawLater_ = nullptr;
    double batteryHigh_ = 0;

    QLabel* title_ = nullptr; // the set list and the song's place in it
    QLabel* link_ = nullptr;  // the connection
    BatteryGauge* battery_ = nullptr;
    QLabel* batteryLow_ = nullptr;
    QLabel* away_ = nullptr;
    FittingLabel* song_ = nullptr;
    QLabel* state_ = nullptr;
    QLabel* notes_ = nullptr;
    QLabel* previous_ = nullptr;
    QLabel* next_ = nullptr;
    QLabel* typedLabel_ = nullptr;
    QLabel* keys_ = nullptr;
    QLabel* midiLabel_ = nullptr;
    Announcer* announcer_ = nullptr;
    MidiProgramInput* midiInput_ = nullptr;
    MidiChoice midi_;
    MidiAskFn midiAsk_;
};

} // namespace hpm
