// SPDX-FileCopyrightText: 2026 The Harlowe Digital Preamp Manager developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The undo history of an editor dialog's "Edit" tab. A step puts a control back to a
// value; moving the control sends its command exactly as the player's move would, so the
// preamp follows an undo as it follows the hand.
#include <QHash>
#include <QObject>
#include <QPointer>
#include <QUndoCommand>
#include <array>
#include <functional>

class QComboBox;
class QUndoStack;
class QWidget;

namespace hpm {

class DecibelSlider;

// Runs a control move that belongs to the history (an undo or a redo), with the
// dialog's state (the knob end shown) as it was when the step was made.
using Replay = std::function<void(int context, const std::function<void()>& move)>;

// One slider gesture: from the press to the release, or a run of key presses on the
// slider until another control is touched.
// The values are those the profile held, which a slider may be unable to show (beyond its
// range or between its steps): a step puts back exactly what was there.
class SliderStep : public QUndoCommand {
public:
    SliderStep(DecibelSlider* slider, double before, double after, int context, Replay replay);
    int id() const override { return 1; }
    bool mergeWith(const QUndoCommand* other) override;
    void undo() override;
    void redo() override;

    const DecibelSlider* slider() const { return slider_; }
    // A closed step takes no further moves: the next move starts a step of its own.
    void close() { open_ = false; }

private:
    QPointer<DecibelSlider> slider_;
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

// The history of one dialog: it watches the dialog's sliders and type lists, makes a step
// of each move the dialog says is the player's, and replays steps on undo and redo. What
// each control held last is kept here, as the "before" of its next step.
class EditHistory : public QObject {
    Q_OBJECT
public:
    // What the history asks of its dialog.
    struct Dialog {
        // Whether a move of this control is the player's on the tab that keeps a history
        // (not one put in by binding, nor one on another tab).
        std::function<bool(const QWidget* control)> records;
        // The part of the dialog's state that a step needs back before its control moves
        // (the mix dialog's knob end), and putting it back.
        std::function<int()> context;
        std::function<void(int context)> setContext;
        // The type codes of knob positions 0 and 4 that a list serves, as the bound
        // profile holds them; and sending them as a choice in the list would.
        std::function<TypeStep::Codes(const QComboBox* list)> typeCodes;
        TypeStep::Put putTypeCodes;
    };

    // root: the dialog, whose sliders and type lists the history watches.
    EditHistory(QWidget* root, Dialog dialog, QObject* parent);

    QUndoStack* stack() const { return stack_; }
    // Watches every slider and type list under root. Called after the dialog has
    // connected its own handlers, so a step is recorded once its command has gone out.
    void watch();
    // Takes what every watched control holds now as the "before" of its next step (after
    // binding, which puts values in without a step).
    void remember();
    // Ends the slider gesture in progress: the next move starts a step of its own.
    void closeOpenStep();
    void undo();
    void redo();
    void clear();

private:
    void sliderMoved(DecibelSlider* slider, double value);
    void typeChosen(QComboBox* list);
    void replay(int context, const std::function<void()>& move);
    bool recording(const QWidget* control) const;

    Dialog dialog_;
    QUndoStack* stack_;
    QWidget* root_;
    bool replaying_ = false;
    // What each control held last (the bound profile's values).
    QHash<const DecibelSlider*, double> lastValue_;
    QHash<const QComboBox*, TypeStep::Codes> lastTypes_;
};

} // namespace hpm
