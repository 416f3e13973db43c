// SPDX-FileCopyrightText: 2026 The Harlowe Digital Preamp Manager developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "EditorFactory.h"

#include "PreampSession.h"
#include "frmCurveCtrls.h"
#include "frmMixCtrls.h"
#include "frmToneCtrls.h"
#include "frmVolCtrls.h"

namespace hpm {

std::unique_ptr<QDialog> MakeEditorDialog(EditorKind kind, PreampSession& session, QWidget* owner) {
    switch (kind) {
    case EditorKind::Volume:
        return std::make_unique<frmVolCtrls>(session, owner);
    case EditorKind::Tone:
        return std::make_unique<frmToneCtrls>(session, owner);
    case EditorKind::Mix:
        return std::make_unique<frmMixCtrls>(session, session.MicMixMode, owner);
    case EditorKind::Curve:
        return std::make_unique<frmCurveCtrls>(session, owner);
    }
    return nullptr;
}

} // namespace hpm
