// SPDX-FileCopyrightText: 2026 The Harlowe Digital Preamp Manager developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// How a settings object keeps the dialog controls bound to it in step, without knowing
// any widget: Received tells the object's sink which bindable value it stored. The
// widget side (the binders and their slots) lives in its own library and installs the
// sink when a dialog first binds a control; a record nobody binds has no sink at all.
#include <cstdint>

namespace hpm {

// A value of the record that a dialog control can show.
struct BoundField {
    enum class Kind : uint8_t {
        Level,      // index: level slot 0..7, position: 0 low, 1 high
        VirtCent,   // no index
        SvFreq,     // index: state-variable filter 0..2
        SvQ,        // index: state-variable filter 0..2
        FilterType, // index: filter set 0..3, position: 0..4
        FilterFreq,
        FilterQ,
        FilterdB,
    };
    Kind kind;
    int index = 0;
    int position = 0;
    bool operator==(const BoundField&) const = default;
};

class ControlSink {
public:
    virtual ~ControlSink() = default;
    // Received (with docontrol true) has just stored value in field.
    virtual void show(const BoundField& field, double value) = 0;
};

} // namespace hpm
