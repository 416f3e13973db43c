// SPDX-FileCopyrightText: 2026 The Harlowe Digital Preamp Manager developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "common/qt/WidgetHelpers.h"

#include "common/qt/Announcer.h"

#include <QAbstractItemView>
#include <QAction>
#include <QComboBox>
#include <QFileDialog>
#include <QStringList>

namespace hpm {

// Small Qt widget chores: choosing a combo box entry by its item data, building and running an
// open or save QFileDialog from a "description|pattern" filter text, keeping a combo box's
// accessible description in step with its entry, and a keyboard close action for a window.
// ShowFileDialog runs a modal dialog set up by ConfigureFileDialog, which turns the filter text
// into Qt name filters through FileDialogNameFilters. The functions share no state; each works
// only on the widgets passed in.
void SelectByItemData(QComboBox* combo, int16_t value) {
    if (!combo) return;
    int found = -1;
    const int wanted = value; // widened to 32 bits
    for (int i = 0; i < combo->count(); ++i) {
        bool ok = false;
        // The ok check skips entries with no number as data, which toInt would otherwise read as 0
        // and match a value of 0.
        int data = combo->itemData(i).toInt(&ok);
        // There is no break, so a later match overwrites an earlier one: data 3, 5, 3 with value 3
        // gives index 2.
        if (ok && data == wanted) found = i;
    }
    // found stays -1 when nothing matched, and index -1 leaves the combo box with no current
    // entry.
    combo->setCurrentIndex(found);
}

QStringList FileDialogNameFilters(const QString& filter) {
    QString f = filter.isEmpty() ? QStringLiteral("All files(*.*)|*.*") : filter;
    const QStringList parts = f.split(QLatin1Char('|'));
    QStringList names;
    // Parts are taken in description/pattern pairs, and a trailing description with no pattern is
    // dropped: "Profiles|*.a;*.b|All|*.*" gives "Profiles (*.a *.b)" and "All (*.*)".
    for (int i = 0; i + 1 < parts.size(); i += 2) {
        QString pattern = parts[i + 1];
        pattern.replace(QLatin1Char(';'), QLatin1Char(' '));
        names << parts[i] + QStringLiteral(" (") + pattern + QLatin1Char(')');
    }
    if (names.isEmpty()) names << f; // a bare pattern without description
    return names;
}

void ConfigureFileDialog(QFileDialog& dialog, int mode, uint32_t flags, const QString& initialPath,
                         const QString& filter, int16_t filterIndex) {
    // filterIndex counts from 1, and anything below 1 picks the first filter.
    if (filterIndex < 1) filterIndex = 1;
    const bool save = mode == 1;
    dialog.setAcceptMode(save ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
    // Only the open dialog can demand an existing file; the save dialog always accepts a new name.
    dialog.setFileMode(!save && (flags & FileMustExist) ? QFileDialog::ExistingFile
                                                        : QFileDialog::AnyFile);
    // Qt's dialogs have no read-only check box, so HideReadOnly needs nothing here.
    dialog.setOption(QFileDialog::DontConfirmOverwrite, !(save && (flags & OverwritePrompt)));

    const QStringList names = FileDialogNameFilters(filter);
    dialog.setNameFilters(names);
    // An index past the end picks the last filter: index 5 with two names gives names.value(1).
    // names is never empty, so the index is never below 0.
    dialog.selectNameFilter(names.value(std::min<int>(filterIndex, names.size()) - 1));

    // A trailing separator marks a folder; its backslashes become "/" for Qt, and the proposed
    // file name is cleared.
    if (initialPath.endsWith(QLatin1Char('/')) || initialPath.endsWith(QLatin1Char('\\'))) {
        QString folder = initialPath;
        folder.replace(QLatin1Char('\\'), QLatin1Char('/'));
        dialog.setDirectory(folder);
        dialog.selectFile(QString());
    } else if (!initialPath.isEmpty()) {
        dialog.selectFile(initialPath);
    }
}

QString ShowFileDialog(QWidget* parent, int mode, bool& cancelled, uint32_t flags,
                       const QString& initialPath, const QString& filter, int16_t filterIndex) {
    cancelled = false;
    QFileDialog dialog(parent);
    ConfigureFileDialog(dialog, mode, flags, initialPath, filter, filterIndex);
    // An accepted dialog with no selected file counts as cancelled too.
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) {
        cancelled = true;
        return QString();
    }
    return dialog.selectedFiles().constFirst();
}

void DescribeByCurrentEntry(QComboBox* combo) {
    // The announcer sits under the combo box's parent when there is one, and under the combo box
    // itself otherwise.
    auto* announcer = new Announcer(combo->parentWidget() ? combo->parentWidget() : combo);
    announcer->setObjectName(combo->objectName() + QStringLiteral("_said"));
    QObject::connect(combo, &QComboBox::currentIndexChanged, combo, [combo, announcer] {
        combo->setAccessibleDescription(combo->currentText());
        // With the popup open the reader follows the highlighted entry itself.
        if (combo->hasFocus() && !combo->view()->isVisible() && !combo->currentText().isEmpty())
            announcer->say(combo->currentText());
    });
    // The signal fires only on later changes, so the first entry is set here.
    combo->setAccessibleDescription(combo->currentText());
}

void CloseOnEscapeOrCtrlW(QWidget* window, const QString& actionName) {
    auto* close = new QAction(window);
    close->setObjectName(actionName);
    close->setShortcuts({QKeySequence(Qt::Key_Escape), QKeySequence(Qt::CTRL | Qt::Key_W)});
    close->setShortcutContext(Qt::WindowShortcut);
    window->addAction(close);
    // The window is the connection's context, so the connection ends when the window is destroyed.
    QObject::connect(close, &QAction::triggered, window, &QWidget::close);
}

} // namespace hpm
