// SPDX-FileCopyrightText: 2026 The Harlowe Digital Preamp Manager developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The binders: each hands a dialog's controls to this profile's slots, one after another
// in the order of its parameters, and shows the record's values on them. Passing null
// for every control with an empty implement_tags unbinds.
#include "Binding.h"
#include "ProfileSettings.h"

#include <QComboBox>
#include <stdexcept>

namespace hpm {

namespace {

// A filter type slot selects by item data, which only a list can do.
void BindTypeList(ControlSlot& slot, QWidget* control, const QString& implement_tags,
                  uint8_t filterType) {
    if (control && !qobject_cast<QComboBox*>(control))
        throw std::logic_error("a filter type can only be bound to a list");
    BindControl(slot, control, implement_tags, filterType);
}

struct FilterControls {
    QWidget* type;
    QWidget* fC;
    QWidget* Q;
    QWidget* dB;
};

void BindFilter(BindingSlots& bound, const PreampSettings& rec, int set, int position,
                const FilterControls& c, const QString& implement_tags) {
    const FilterRec& f = rec.filterSet(set)[position];
    BindTypeList(bound.filtTypeCtl[set][position], c.type, implement_tags, f.filterType);
    BindControl(bound.filtFreqCtl[set][position], c.fC, implement_tags, f.filterFreq);
    BindControl(bound.filtQCtl[set][position], c.Q, implement_tags, f.filterQ);
    BindControl(bound.filtdBCtl[set][position], c.dB, implement_tags, f.filterdB);
}

// One pickup's minimum and maximum: level low, filter at position 0, level high, filter
// at position 4, in that order (the order decides which type a shared list shows).
void BindPickup(BindingSlots& bound, const PreampSettings& rec, int level, int set,
                QWidget* minControl, const FilterControls& minFilter, QWidget* maxControl,
                const FilterControls& maxFilter, const QString& implement_tags) {
    BindControl(bound.levelCtl[level][0], minControl, implement_tags, rec.levels[level].low);
    BindFilter(bound, rec, set, 0, minFilter, implement_tags);
    BindControl(bound.levelCtl[level][1], maxControl, implement_tags, rec.levels[level].high);
    BindFilter(bound, rec, set, 4, maxFilter, implement_tags);
}

// The object's bindings, installed with the first binder call. Received reports to
// whatever sink the object holds; a sink of another kind (a test's) gives way to ours.
BindingSlots& SlotsOf(std::unique_ptr<ControlSink>& sink) {
    auto* bindings = dynamic_cast<WidgetBindings*>(sink.get());
    if (!bindings) {
        auto fresh = std::make_unique<WidgetBindings>();
        bindings = fresh.get();
        sink = std::move(fresh);
    }
    return bindings->bound;
}

} // namespace

void ProfileSettings::setVolumeControls(QWidget* Minimum_Control, QWidget* Maximum_Control,
                                        QWidget* VirtCent_Control, const QString& implement_tags) {
    BindingSlots& bound = SlotsOf(controls_);
    BindControl(bound.levelCtl[4][0], Minimum_Control, implement_tags, rec_.levels[4].low);
    BindControl(bound.levelCtl[4][1], Maximum_Control, implement_tags, rec_.levels[4].high);
    BindControl(bound.virtCentCtl, VirtCent_Control, implement_tags, rec_.virtCent);
}

void ProfileSettings::setToneControls(QWidget* bassMin_Control, QWidget* bassMax_Control,
                                      QWidget* bassMids_Xover_fC_Control,
                                      QWidget* bassMids_Xover_Q_Control, QWidget* MidsMin_Control,
                                      QWidget* MidsMax_Control, QWidget* MidsTreb_Xover_fC_Control,
                                      QWidget* MidsTreb_Xover_Q_Control, QWidget* trebMin_Control,
                                      QWidget* trebMax_Control, const QString& implement_tags) {
    BindingSlots& bound = SlotsOf(controls_);
    BindControl(bound.levelCtl[5][0], bassMin_Control, implement_tags, rec_.levels[5].low);
    BindControl(bound.levelCtl[5][1], bassMax_Control, implement_tags, rec_.levels[5].high);
    BindControl(bound.svFreqCtl[1], bassMids_Xover_fC_Control, implement_tags,
                rec_.svFilters[1].freq);
    BindControl(bound.svQCtl[1], bassMids_Xover_Q_Control, implement_tags, rec_.svFilters[1].Q);
    BindControl(bound.levelCtl[6][0], MidsMin_Control, implement_tags, rec_.levels[6].low);
    BindControl(bound.levelCtl[6][1], MidsMax_Control, implement_tags, rec_.levels[6].high);
    BindControl(bound.svFreqCtl[2], MidsTreb_Xover_fC_Control, implement_tags,
                rec_.svFilters[2].freq);
    BindControl(bound.svQCtl[2], MidsTreb_Xover_Q_Control, implement_tags, rec_.svFilters[2].Q);
    BindControl(bound.levelCtl[7][0], trebMin_Control, implement_tags, rec_.levels[7].low);
    BindControl(bound.levelCtl[7][1], trebMax_Control, implement_tags, rec_.levels[7].high);
}

void ProfileSettings::setBFmixControls(
    QWidget* bridgeMin_Control, QWidget* bridgeMinFilt_type, QWidget* bridgeMinFilt_fC,
    QWidget* bridgeMinFilt_Q, QWidget* bridgeMinFilt_dB, QWidget* bridgeMax_Control,
    QWidget* bridgeMaxFilt_type, QWidget* bridgeMaxFilt_fC, QWidget* bridgeMaxFilt_Q,
    QWidget* bridgeMaxFilt_dB, QWidget* faceMin_Control, QWidget* faceMinFilt_type,
    QWidget* faceMinFilt_fC, QWidget* faceMinFilt_Q, QWidget* faceMinFilt_dB,
    QWidget* faceMax_Control, QWidget* faceMaxFilt_type, QWidget* faceMaxFilt_fC,
    QWidget* faceMaxFilt_Q, QWidget* faceMaxFilt_dB, const QString& implement_tags) {
    BindingSlots& bound = SlotsOf(controls_);
    BindPickup(bound, rec_, 0, 0, bridgeMin_Control,
               {bridgeMinFilt_type, bridgeMinFilt_fC, bridgeMinFilt_Q, bridgeMinFilt_dB},
               bridgeMax_Control,
               {bridgeMaxFilt_type, bridgeMaxFilt_fC, bridgeMaxFilt_Q, bridgeMaxFilt_dB},
               implement_tags);
    BindPickup(bound, rec_, 1, 1, faceMin_Control,
               {faceMinFilt_type, faceMinFilt_fC, faceMinFilt_Q, faceMinFilt_dB}, faceMax_Control,
               {faceMaxFilt_type, faceMaxFilt_fC, faceMaxFilt_Q, faceMaxFilt_dB}, implement_tags);
}

void ProfileSettings::setBF2MmixControls(
    QWidget* brfaMin_Control, QWidget* brfaMinFilt_type, QWidget* brfaMinFilt_fC,
    QWidget* brfaMinFilt_Q, QWidget* brfaMinFilt_dB, QWidget* brfaMax_Control,
    QWidget* brfaMaxFilt_type, QWidget* brfaMaxFilt_fC, QWidget* brfaMaxFilt_Q,
    QWidget* brfaMaxFilt_dB, QWidget* micMin_Control, QWidget* micMinFilt_type,
    QWidget* micMinFilt_fC, QWidget* micMinFilt_Q, QWidget* micMinFilt_dB, QWidget* micMax_Control,
    QWidget* micMaxFilt_type, QWidget* micMaxFilt_fC, QWidget* micMaxFilt_Q, QWidget* micMaxFilt_dB,
    const QString& implement_tags) {
    BindingSlots& bound = SlotsOf(controls_);
    BindPickup(bound, rec_, 2, 2, brfaMin_Control,
               {brfaMinFilt_type, brfaMinFilt_fC, brfaMinFilt_Q, brfaMinFilt_dB}, brfaMax_Control,
               {brfaMaxFilt_type, brfaMaxFilt_fC, brfaMaxFilt_Q, brfaMaxFilt_dB}, implement_tags);
    BindPickup(bound, rec_, 3, 3, micMin_Control,
               {micMinFilt_type, micMinFilt_fC, micMinFilt_Q, micMinFilt_dB}, micMax_Control,
               {micMaxFilt_type, micMaxFilt_fC, micMaxFilt_Q, micMaxFilt_dB}, implement_tags);
}

} // namespace hpm
