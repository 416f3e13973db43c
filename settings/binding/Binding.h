// SPDX-FileCopyrightText: 2026 The Harlowe Digital Preamp Manager developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// Binding of dialog controls to a profile (library hpm_binding, on top of Qt Widgets). A
// slot refers to a control without owning it; a control destroyed while bound simply
// drops out of its slot (QPointer).
#include "settings/ControlSink.h"

#include <QPointer>
#include <QString>
#include <QWidget>
#include <array>
#include <optional>

namespace hpm {

using ControlSlot = QPointer<QWidget>;

struct BindingSlots {
    std::array<std::array<ControlSlot, 2>, 8> levelCtl; // [slot][0 low, 1 high]
    ControlSlot virtCentCtl;
    std::array<ControlSlot, 3> svFreqCtl;
    std::array<ControlSlot, 3> svQCtl;
    // [filter set 0..3][position 0..4]
    std::array<std::array<ControlSlot, 5>, 4> filtTypeCtl;
    std::array<std::array<ControlSlot, 5>, 4> filtFreqCtl;
    std::array<std::array<ControlSlot, 5>, 4> filtQCtl;
    std::array<std::array<ControlSlot, 5>, 4> filtdBCtl;

    // The slot of a bindable value; null for a field no control can show.
    ControlSlot* slotOf(const BoundField& field);
};

// The controls bound to one settings object: the sink that its Received reports to. The
// binders install one on the object the first time they are called.
class WidgetBindings final : public ControlSink {
public:
    BindingSlots bound; // not "slots": that is a Qt keyword
    void show(const BoundField& field, double value) override;
};

// The binding marker, kept as the dynamic property "Tag".
QString ControlTag(const QWidget* control);
void SetControlTag(QWidget* control, const QString& tag);

// Clears the old control's Tag, puts `control` into the slot, gives it `value` (when
// given) and then marks it bound (its Tag) when bind is true.
void BindControl(ControlSlot& slot, QWidget* control, bool bind,
                 std::optional<double> value = std::nullopt);

// Assigns a value by control kind: QLabel, QLineEdit (text), QComboBox (item data),
// QCheckBox, QRadioButton and DecibelSlider (only when different).
void SetControlValue(QWidget* control, double value);

} // namespace hpm
