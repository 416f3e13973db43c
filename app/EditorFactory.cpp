#include "EditorFactory.h"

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
    case EditorKind::Curve:
        break;
    }
    return nullptr;
}

} // namespace hpm
