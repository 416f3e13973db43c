// SPDX-FileCopyrightText: 2026 The Harlowe Digital Preamp Manager developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// Helpers that need Qt Widgets; kept apart so that the text helpers stay widget-free.
#include <QString>
#include <QStringList>
#include <cstdint>

class QComboBox;
class QFileDialog;
class QWidget;

namespace hpm {

// Selects the last entry whose item data equals value; clears the selection when none does.
void SelectByItemData(QComboBox* combo, int16_t value);

// Lets a screen reader hear a list's chosen entry: it reads a closed list's name and
// role but not its entry (Qt 6.4 offers it no selection to read), though it reads a
// control's description after them. So the description follows the entry, said with the
// focus; and a key that chooses another entry while the list has the focus has it told
// as a notification (a screen reader does not speak a new description from Qt).
void DescribeByCurrentEntry(QComboBox* combo);

// A tool window closes from the keyboard as such windows do: Esc or Ctrl+W, while it is
// the active window. The action carries the object name given (tests find it by it).
void CloseOnEscapeOrCtrlW(QWidget* window, const QString& actionName);

// Flags of the file dialog (the values of the classic common dialog).
enum FileDialogFlags : uint32_t {
    OverwritePrompt = 2, // ask before overwriting an existing file
    HideReadOnly = 4,    // no read-only check box (always added for the open dialog)
    FileMustExist = 4096 // only an existing file can be chosen
};

// Shows the open (mode 0) or save (mode 1) dialog. `filter` is "description|pattern";
// an empty filter means "All files(*.*)|*.*". An initial path ending in "/" (or "\")
// is the folder to start in; otherwise it is the proposed file name. Returns the chosen
// path, or an empty text with `cancelled` set.
QString ShowFileDialog(QWidget* parent, int mode, bool& cancelled, uint32_t flags,
                       const QString& initialPath, const QString& filter, int16_t filterIndex);

// The pieces of ShowFileDialog that can be checked without showing a dialog.
QStringList FileDialogNameFilters(const QString& filter);
void ConfigureFileDialog(QFileDialog& dialog, int mode, uint32_t flags, const QString& initialPath,
                         const QString& filter, int16_t filterIndex);

} // namespace hpm
