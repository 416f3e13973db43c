// SPDX-FileCopyrightText: 2026 The Harlowe Digital Preamp Manager developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "EditHistory.h"

#include "usrSlider_dB.h"

#include <QComboBox>

namespace hpm {

SliderStep::SliderStep(usrSlider_dB* slider, double before, double after, int context,
                       Replay replay)
    : slider_(slider), before_(before), after_(after), context_(context),
      replay_(std::move(replay)) {
    setText(slider->Title());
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
    setText(QStringLiteral("Filter Type"));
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

} // namespace hpm
