// SPDX-FileCopyrightText: 2026 The Harlowe Digital Preamp Manager developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The binders: each hands a dialog's controls to this profile's slots, one after another
// in the order of its parameters, and shows the record's values on them. Passing null
// for every control with bind false unbinds.
#include "settings/ProfileSettings.h"
#include "settings/binding/Binding.h"

#include <QComboBox>
#include <stdexcept>

namespace hpm {

namespace {

// A filter type slot selects by item data, which only a list can do.
void BindTypeList(ControlSlot& slot, QWidget* control, bool bind, uint8_t filterType) {
    // A null control passes the check, so unbinding with null clears the slot; only a live control
    // of another kind throws, before any slot is touched.
    if (control && !qobject_cast<QComboBox*>(control))
        throw std::logic_error("a filter type can only be bound to a list");
    BindControl(slot, control, bind, filterType);
}

// The four controls of one filter position, in the order type, frequency, Q, dB that the binders'
// brace lists follow; any of them may be null.
struct FilterControls {
    QWidget* type;
    QWidget* fC;
    QWidget* Q;
    QWidget* dB;
};

// Reads the record's filter at this set and position and binds its four slots in the order type,
// frequency, Q, dB. Each control is given its value before it is tagged, so showing the value
// sends nothing back.
void BindFilter(BindingSlots& bound, const PreampSettings& rec, int set, int position,
                const FilterControls& c, bool bind) {
    const FilterRec& f = rec.filterSet(set)[position];
    BindTypeList(bound.filtTypeCtl[set][position], c.type, bind, f.filterType);
    BindControl(bound.filtFreqCtl[set][position], c.fC, bind, f.filterFreq);
    BindControl(bound.filtQCtl[set][position], c.Q, bind, f.filterQ);
    BindControl(bound.filtdBCtl[set][position], c.dB, bind, f.filterdB);
}

// One pickup's minimum and maximum: level low, filter at position 0, level high, filter
// at position 4, in that order (the order decides which type a shared list shows).
void BindPickup(BindingSlots& bound, const PreampSettings& rec, int level, int set,
                QWidget* minControl, const FilterControls& minFilter, QWidget* maxControl,
                const FilterControls& maxFilter, bool bind) {
    BindControl(bound.levelCtl[level][0], minControl, bind, rec.levels[level].low);
    // The minimum's filter is always position 0 and the maximum's is always position 4. Positions
    // 1 to 3 of the set get no control from these binders.
    BindFilter(bound, rec, set, 0, minFilter, bind);
    BindControl(bound.levelCtl[level][1], maxControl, bind, rec.levels[level].high);
    BindFilter(bound, rec, set, 4, maxFilter, bind);
}

// The object's bindings, installed with the first binder call. Received reports to
// whatever sink the object holds; a sink of another kind (a test's) gives way to ours.
BindingSlots& SlotsOf(std::unique_ptr<ControlSink>& sink) {
    // dynamic_cast yields null both for an empty pointer and for a sink of another kind. In either
    // case fresh WidgetBindings take its place, and the move assignment destroys the old sink
    // together with anything it held.
    auto* bindings = dynamic_cast<WidgetBindings*>(sink.get());
    if (!bindings) {
        auto fresh = std::make_unique<WidgetBindings>();
        bindings = fresh.get();
        sink = std::move(fresh);
    }
    // The reference points into the object that sink now owns, so it stays valid only while sink
    // keeps that same WidgetBindings.
    return bindings->bound;
}

} // namespace

void ProfileSettings::setVolumeControls(QWidget* Minimum_Control, QWidget* Maximum_Control,
                                        QWidget* VirtCent_Control, bool bind) {
    // The volume editor uses level slot 4 (low and high) and the virtCent value. The third control
    // takes rec_.virtCent as it stands.
    BindingSlots& bound = SlotsOf(controls_);
    BindControl(bound.levelCtl[4][0], Minimum_Control, bind, rec_.levels[4].low);
    BindControl(bound.levelCtl[4][1], Maximum_Control, bind, rec_.levels[4].high);
    BindControl(bound.virtCentCtl, VirtCent_Control, bind, rec_.virtCent);
}

void ProfileSettings::setToneControls(QWidget* bassMin_Control, QWidget* bassMax_Control,
                                      QWidget* bassMids_Xover_fC_Control,
                                      QWidget* bassMids_Xover_Q_Control, QWidget* MidsMin_Control,
                                      QWidget* MidsMax_Control, QWidget* MidsTreb_Xover_fC_Control,
                                      QWidget* MidsTreb_Xover_Q_Control, QWidget* trebMin_Control,
                                      QWidget* trebMax_Control, bool bind) {
    // The tone editor uses level slots 5, 6 and 7 and the frequency and Q of state-variable
    // filters 1 and 2. Filter 0 gets no control here. The calls follow the parameter order, so
    // each crossover sits between the two bands it divides.
    BindingSlots& bound = SlotsOf(controls_);
    BindControl(bound.levelCtl[5][0], bassMin_Control, bind, rec_.levels[5].low);
    BindControl(bound.levelCtl[5][1], bassMax_Control, bind, rec_.levels[5].high);
    BindControl(bound.svFreqCtl[1], bassMids_Xover_fC_Control, bind, rec_.svFilters[1].freq);
    BindControl(bound.svQCtl[1], bassMids_Xover_Q_Control, bind, rec_.svFilters[1].Q);
    BindControl(bound.levelCtl[6][0], MidsMin_Control, bind, rec_.levels[6].low);
    BindControl(bound.levelCtl[6][1], MidsMax_Control, bind, rec_.levels[6].high);
    BindControl(bound.svFreqCtl[2], MidsTreb_Xover_fC_Control, bind, rec_.svFilters[2].freq);
    BindControl(bound.svQCtl[2], MidsTreb_Xover_Q_Control, bind, rec_.svFilters[2].Q);
    BindControl(bound.levelCtl[7][0], trebMin_Control, bind, rec_.levels[7].low);
    BindControl(bound.levelCtl[7][1], trebMax_Control, bind, rec_.levels[7].high);
}

void ProfileSettings::setBridgeFaceMixControls(
    QWidget* bridgeMin_Control, QWidget* bridgeMinFilt_type, QWidget* bridgeMinFilt_fC,
    QWidget* bridgeMinFilt_Q, QWidget* bridgeMinFilt_dB, QWidget* bridgeMax_Control,
    QWidget* bridgeMaxFilt_type, QWidget* bridgeMaxFilt_fC, QWidget* bridgeMaxFilt_Q,
    QWidget* bridgeMaxFilt_dB, QWidget* faceMin_Control, QWidget* faceMinFilt_type,
    QWidget* faceMinFilt_fC, QWidget* faceMinFilt_Q, QWidget* faceMinFilt_dB,
    QWidget* faceMax_Control, QWidget* faceMaxFilt_type, QWidget* faceMaxFilt_fC,
    QWidget* faceMaxFilt_Q, QWidget* faceMaxFilt_dB, bool bind) {
    BindingSlots& bound = SlotsOf(controls_);
    // Each pickup index is used both as its level slot and as its filter set: the bridge is 0 and
    // 0, the face is 1 and 1.
    BindPickup(bound, rec_, 0, 0, bridgeMin_Control,
               {bridgeMinFilt_type, bridgeMinFilt_fC, bridgeMinFilt_Q, bridgeMinFilt_dB},
               bridgeMax_Control,
               {bridgeMaxFilt_type, bridgeMaxFilt_fC, bridgeMaxFilt_Q, bridgeMaxFilt_dB}, bind);
    BindPickup(bound, rec_, 1, 1, faceMin_Control,
               {faceMinFilt_type, faceMinFilt_fC, faceMinFilt_Q, faceMinFilt_dB}, faceMax_Control,
               {faceMaxFilt_type, faceMaxFilt_fC, faceMaxFilt_Q, faceMaxFilt_dB}, bind);
}

void ProfileSettings::setBridgeFaceMicMixControls(
    QWidget* brfaMin_Control, QWidget* brfaMinFilt_type, QWidget* brfaMinFilt_fC,
    QWidget* brfaMinFilt_Q, QWidget* brfaMinFilt_dB, QWidget* brfaMax_Control,
    QWidget* brfaMaxFilt_type, QWidget* brfaMaxFilt_fC, QWidget* brfaMaxFilt_Q,
    QWidget* brfaMaxFilt_dB, QWidget* micMin_Control, QWidget* micMinFilt_type,
    QWidget* micMinFilt_fC, QWidget* micMinFilt_Q, QWidget* micMinFilt_dB, QWidget* micMax_Control,
    QWidget* micMaxFilt_type, QWidget* micMaxFilt_fC, QWidget* micMaxFilt_Q, QWidget* micMaxFilt_dB,
    bool bind) {
    BindingSlots& bound = SlotsOf(controls_);
    // The same scheme applies with 2 and 3. Together the two mix binders cover level slots 0 to 3
    // and filter sets 0 to 3, at positions 0 and 4 only.
    BindPickup(bound, rec_, 2, 2, brfaMin_Control,
               {brfaMinFilt_type, brfaMinFilt_fC, brfaMinFilt_Q, brfaMinFilt_dB}, brfaMax_Control,
               {brfaMaxFilt_type, brfaMaxFilt_fC, brfaMaxFilt_Q, brfaMaxFilt_dB}, bind);
    BindPickup(bound, rec_, 3, 3, micMin_Control,
               {micMinFilt_type, micMinFilt_fC, micMinFilt_Q, micMinFilt_dB}, micMax_Control,
               {micMaxFilt_type, micMaxFilt_fC, micMaxFilt_Q, micMaxFilt_dB}, bind);
}

} // namespace hpm
