// SPDX-FileCopyrightText: 2026 The Harlowe Digital Preamp Manager developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The undo history of an editor dialog's "Edit" tab. A step puts a control back to a
// value; moving the control sends its command exactly as the player's move would, so the
// preamp follows an undo as it follows the hand.
#include <QPointer>
#include <QUndoCommand>
#include <array>
#include <functional>

class QComboBox;

namespace hpm {

class usrSlider_dB;

// Runs a control move that belongs to the history (an undo or a redo), with the
// dialog's state (the knob end shown) as it was when the step was made.
using Replay = std::function<void(int context, const std::function<void()>& move)>;

// One slider gesture: from the press to the release, or a run of key presses on the
// slider until another control is touched.
// The values are those the profile held, which a slider may be unable to show (beyond its
// range or between its steps): a step puts back exactly what was there.
class SliderStep : public QUndoCommand {
public:
    SliderStep(usrSlider_dB* slider, double before, double after, int context, Replay replay);
    int id() const override { return 1; }
    bool mergeWith(const QUndoCommand* other) override;
    void undo() override;
    void redo() override;

    const usrSlider_dB* slider() const { return slider_; }
    // A closed step takes no further moves: the next move starts a step of its own.
    void close() { open_ = false; }

private:
    QPointer<usrSlider_dB> slider_;
    double before_, after_;
    int context_;
    Replay replay_;
    bool open_ = true;
    bool applied_ = true; // pushed after the move happened: the first redo does nothing
};

// One choice in a filter type list. The list shows one knob end's type but a choice
// sends it to both ends, which may have held different types: the step keeps each end's
// own type and puts each back where it was.
class TypeStep : public QUndoCommand {
public:
    using Codes = std::array<int, 2>; // the type codes of knob positions 0 and 4
    // Sends each knob end its code and shows the list as binding would.
    using Put = std::function<void(QComboBox* list, const Codes& codes)>;
    TypeStep(QComboBox* list, Codes before, Codes after, int context, Replay replay, Put put);
    void undo() override;
    void redo() override;

private:
    QPointer<QComboBox> list_;
    Codes before_, after_;
    int context_;
    Replay replay_;
    Put put_;
    bool applied_ = true;
};

} // namespace hpm
