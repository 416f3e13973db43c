// SPDX-FileCopyrightText: 2026 The Harlowe Digital Preamp Manager developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "dialogs/EditHistory.h"

#include "dialogs/DecibelSlider.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QScopeGuard>
#include <QScopedValueRollback>
#include <QSlider>
#include <QUndoStack>

namespace hpm {

SliderStep::SliderStep(DecibelSlider* slider, double before, double after, int context,
                       Replay replay)
    : slider_(slider), before_(before), after_(after), context_(context),
      replay_(std::move(replay)) {
    setText(slider->title());
}

bool SliderStep::mergeWith(const QUndoCommand* other) {
    const auto* next = static_cast<const SliderStep*>(other);
    if (!open_ || next->slider_ != slider_ || next->context_ != context_) return false;
    after_ = next->after_;
    return true;
}

void SliderStep::undo() {
    open_ = false;
    if (slider_) replay_(context_, [this] { slider_->setValue(before_); });
}

void SliderStep::redo() {
    if (applied_) {
        applied_ = false;
        return;
    }
    if (slider_) replay_(context_, [this] { slider_->setValue(after_); });
}

TypeStep::TypeStep(QComboBox* list, Codes before, Codes after, int context, Replay replay, Put put)
    : list_(list), before_(before), after_(after), context_(context), replay_(std::move(replay)),
      put_(std::move(put)) {
    setText(QCoreApplication::translate("hpm::EditHistory", "Filter Type"));
}

void TypeStep::undo() {
    if (list_) replay_(context_, [this] { put_(list_, before_); });
}

void TypeStep::redo() {
    if (applied_) {
        applied_ = false;
        return;
    }
    if (list_) replay_(context_, [this] { put_(list_, after_); });
}

EditHistory::EditHistory(QWidget* root, Dialog dialog, QObject* parent)
    : QObject(parent), dialog_(std::move(dialog)), stack_(new QUndoStack(this)), root_(root) {}

void EditHistory::watch() {
    for (DecibelSlider* slider : root_->findChildren<DecibelSlider*>()) {
        connect(slider, &DecibelSlider::changed, this,
                [this, slider](double v) { sliderMoved(slider, v); });
        // A mouse gesture is one step from the press to the release.
        connect(slider->track(), &QSlider::sliderPressed, this, &EditHistory::closeOpenStep);
        connect(slider->track(), &QSlider::sliderReleased, this, &EditHistory::closeOpenStep);
    }
    for (QComboBox* list : root_->findChildren<QComboBox*>())
        connect(list, &QComboBox::currentIndexChanged, this, [this, list] { typeChosen(list); });
    remember();
}

// A slider holds its profile's value exactly, also one it cannot show; the type codes are
// read from the profile, since one list stands for two knob positions.
void EditHistory::remember() {
    for (DecibelSlider* slider : root_->findChildren<DecibelSlider*>())
        lastValue_[slider] = slider->value();
    for (QComboBox* list : root_->findChildren<QComboBox*>())
        lastTypes_[list] = dialog_.typeCodes(list);
}

bool EditHistory::recording(const QWidget* control) const {
    return !replaying_ && dialog_.records(control);
}

void EditHistory::sliderMoved(DecibelSlider* slider, double value) {
    const double before = lastValue_.value(slider, value);
    lastValue_[slider] = value;
    if (!recording(slider)) return;
    stack_->push(new SliderStep(slider, before, value, dialog_.context(),
                                [this](int c, const std::function<void()>& m) { replay(c, m); }));
}

void EditHistory::typeChosen(QComboBox* list) {
    // The dialog's handler has already stored the choice: the profile holds the "after".
    const TypeStep::Codes none{-1, -1};
    const TypeStep::Codes before = lastTypes_.value(list, none);
    const TypeStep::Codes after = dialog_.typeCodes(list);
    lastTypes_[list] = after;
    if (!recording(list) || list->currentIndex() < 0 || before == after || before == none) return;
    closeOpenStep();
    stack_->push(new TypeStep(
        list, before, after, dialog_.context(),
        [this](int c, const std::function<void()>& m) { replay(c, m); }, dialog_.putTypeCodes));
}

void EditHistory::closeOpenStep() {
    const int top = stack_->index() - 1;
    if (top < 0) return;
    // The stack owns its steps; closing one changes no step's effect, only its merging.
    if (auto* step = dynamic_cast<SliderStep*>(const_cast<QUndoCommand*>(stack_->command(top))))
        step->close();
}

void EditHistory::undo() {
    closeOpenStep();
    stack_->undo();
}

void EditHistory::redo() {
    stack_->redo();
}

void EditHistory::clear() {
    stack_->clear();
}

// The controls take the replayed values without a step of their own; whatever happens,
// the history then starts from what they hold.
void EditHistory::replay(int context, const std::function<void()>& move) {
    if (context != dialog_.context()) dialog_.setContext(context);
    const auto rememberAfter = qScopeGuard([this] { remember(); });
    const QScopedValueRollback replaying(replaying_, true);
    move();
}

} // namespace hpm
