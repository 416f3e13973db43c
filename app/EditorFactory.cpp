// SPDX-FileCopyrightText: 2026 The Harlowe Digital Preamp Manager developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/EditorFactory.h"

#include "dialogs/CurveEditor.h"
#include "dialogs/MixEditor.h"
#include "dialogs/ToneEditor.h"
#include "dialogs/VolumeEditor.h"
#include "session/PreampSession.h"

namespace hpm {

// Each case builds its dialog with owner as parent, on the same session; the Mix editor also
// receives session.micMixMode, so the caller must set it before asking.
std::unique_ptr<QDialog> MakeEditorDialog(EditorKind kind, PreampSession& session, QWidget* owner) {
    switch (kind) {
    case EditorKind::Volume:
        return std::make_unique<VolumeEditor>(session, owner);
    case EditorKind::Tone:
        return std::make_unique<ToneEditor>(session, owner);
    case EditorKind::Mix:
        return std::make_unique<MixEditor>(session, session.micMixMode, owner);
    case EditorKind::Curve:
        return std::make_unique<CurveEditor>(session, owner);
    }
    // Reached only for a value outside the four kinds; the caller treats nullptr as nothing to
    // open.
    return nullptr;
}

} // namespace hpm
