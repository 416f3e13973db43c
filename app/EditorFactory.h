// SPDX-FileCopyrightText: 2026 The Harlowe Digital Preamp Manager developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// Makes the editor dialog that a hit box of the plate asks for.
#include <QDialog>
#include <memory>

class QWidget;

namespace hpm {

struct PreampSession;

// The editor dialogs that the plate's hit boxes open.
enum class EditorKind { Volume, Tone, Mix, Curve };

// The dialog of a kind, owned by `owner`, borrowing the session's profiles.
std::unique_ptr<QDialog> MakeEditorDialog(EditorKind kind, PreampSession& session, QWidget* owner);

} // namespace hpm
