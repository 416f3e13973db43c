// SPDX-FileCopyrightText: 2026 The Harlowe Digital Preamp Manager developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "settings/binding/Binding.h"

#include "common/Helpers.h"
#include "common/NumberText.h"
#include "common/qt/WidgetHelpers.h"

#include <QAbstractButton>
#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QVariant>
#include <stdexcept>
#include <string>

namespace hpm {

namespace {

const char* const kTagProperty = "Tag";

// The dB slider lives in the dialogs layer; it is known here only by its class name and
// its "Value" property, so that settings never includes a dialog header.
bool IsDbSlider(const QWidget* control) {
    return control->inherits("hpm::DecibelSlider");
}

QString NumberQText(double value) {
    return QString::fromLatin1(NumberText(value));
}

// A check box or option button shows 0 as clear and anything else as set.
void SetButtonState(QAbstractButton* button, bool checked) {
    if (button->isChecked() == checked) return;
    if (checked) {
        button->setChecked(true);
        return;
    }
    // The checked member of an exclusive group refuses to be cleared directly; the
    // record may still say that none of them is set.
    QButtonGroup* group = button->group();
    const bool groupExclusive = group && group->exclusive();
    const bool autoExclusive = button->autoExclusive();
    if (groupExclusive) group->setExclusive(false);
    if (autoExclusive) button->setAutoExclusive(false);
    button->setChecked(false);
    if (autoExclusive) button->setAutoExclusive(true);
    if (groupExclusive) group->setExclusive(true);
}

void SelectByRoundedValue(QComboBox* combo, double value) {
    const double rounded = RoundHalfEven(value);
    if (rounded >= -32768.0 && rounded <= 32767.0) {
        SelectByItemData(combo, static_cast<int16_t>(rounded));
    } else {
        combo->setCurrentIndex(-1); // no entry can carry a value beyond 16 bits
    }
}

} // namespace

ControlSlot* BindingSlots::slotOf(const BoundField& field) {
    const auto [kind, index, position] = field;
    auto inRange = [](int i, int count) { return i >= 0 && i < count; };
    const bool filter = inRange(index, 4) && inRange(position, 5);
    switch (kind) {
    case BoundField::Kind::Level:
        return inRange(index, 8) && inRange(position, 2) ? &levelCtl[index][position] : nullptr;
    case BoundField::Kind::VirtCent:
        return &virtCentCtl;
    case BoundField::Kind::SvFreq:
        return inRange(index, 3) ? &svFreqCtl[index] : nullptr;
    case BoundField::Kind::SvQ:
        return inRange(index, 3) ? &svQCtl[index] : nullptr;
    case BoundField::Kind::FilterType:
        return filter ? &filtTypeCtl[index][position] : nullptr;
    case BoundField::Kind::FilterFreq:
        return filter ? &filtFreqCtl[index][position] : nullptr;
    case BoundField::Kind::FilterQ:
        return filter ? &filtQCtl[index][position] : nullptr;
    case BoundField::Kind::FilterdB:
        return filter ? &filtdBCtl[index][position] : nullptr;
    }
    return nullptr;
}

void WidgetBindings::show(const BoundField& field, double value) {
    // A destroyed control reads as null and is simply left out.
    if (ControlSlot* slot = bound.slotOf(field); slot && *slot)
        SetControlValue(slot->data(), value);
}

QString ControlTag(const QWidget* control) {
    if (!control) return {};
    return control->property(kTagProperty).toString();
}

void SetControlTag(QWidget* control, const QString& tag) {
    if (control) control->setProperty(kTagProperty, tag);
}

void BindControl(ControlSlot& slot, QWidget* control, bool bind, std::optional<double> value) {
    // A control destroyed while bound has already left its slot (QPointer), so only
    // live controls are ever touched here.
    if (QWidget* old = slot.data(); old && !ControlTag(old).isEmpty()) SetControlTag(old, {});
    slot = control;
    if (!control) return;
    // The value goes in while the Tag is still empty, so the dialog's change handler
    // sends nothing for it; only then does the control become live.
    if (value) SetControlValue(control, *value);
    SetControlTag(control, bind ? QStringLiteral("yes") : QString());
}

void SetControlValue(QWidget* control, double value) {
    if (!control) return;
    if (IsDbSlider(control)) {
        // Only a real difference moves the slider, so rebinding raises no Change.
        if (control->property("value").toDouble() != value) control->setProperty("value", value);
    } else if (auto* label = qobject_cast<QLabel*>(control)) {
        label->setText(NumberQText(value));
    } else if (auto* edit = qobject_cast<QLineEdit*>(control)) {
        edit->setText(NumberQText(value));
    } else if (auto* combo = qobject_cast<QComboBox*>(control)) {
        SelectByRoundedValue(combo, value);
    } else if (auto* check = qobject_cast<QCheckBox*>(control)) {
        SetButtonState(check, value != 0);
    } else if (auto* option = qobject_cast<QRadioButton*>(control)) {
        SetButtonState(option, value != 0);
    } else {
        throw std::logic_error(std::string("SetControlValue: cannot show a value on a ") +
                               control->metaObject()->className());
    }
}

} // namespace hpm
