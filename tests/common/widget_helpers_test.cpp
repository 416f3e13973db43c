// SPDX-FileCopyrightText: 2026 The Harlowe Digital Preamp Manager developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "common/qt/WidgetHelpers.h"

#include <QComboBox>
#include <QFileDialog>
#include <gtest/gtest.h>

using namespace hpm;


TEST(SelectByItemData, SelectsTheLastMatchOrNothing) {
    QComboBox combo;
    // An empty combo has nothing to select and stays at -1.
    SelectByItemData(&combo, 3);
    EXPECT_EQ(combo.currentIndex(), -1);
    combo.addItem("Not Used", 7);
    combo.addItem("Low Pass", 0);
    combo.addItem("again", 7);
    combo.addItem("no data");
    // Two items carry 7; the later one, at index 2, wins. The item with no data never matches.
    SelectByItemData(&combo, 7);
    EXPECT_EQ(combo.currentIndex(), 2);
    SelectByItemData(&combo, 0);
    EXPECT_EQ(combo.currentIndex(), 1);
    // With no match the selection is cleared to -1; the earlier index 1 is not kept.
    SelectByItemData(&combo, 42);
    EXPECT_EQ(combo.currentIndex(), -1);
}

TEST(ShowFileDialog, FlagsFilterAndInitialPath) {
    // A "description|pattern" filter becomes "description (pattern)"; an empty filter falls back
    // to a match-all entry.
    EXPECT_EQ(FileDialogNameFilters("Preamp profiles|*.pmprf"),
              QStringList{"Preamp profiles (*.pmprf)"});
    EXPECT_EQ(FileDialogNameFilters(""), QStringList{"All files(*.*) (*.*)"});

    QFileDialog open;
    open.setOption(QFileDialog::DontUseNativeDialog);
    // The second argument 0 gives an open dialog, and FileMustExist limits it to an existing file.
    ConfigureFileDialog(open, 0, FileMustExist, "profile.pmprf", "Preamp profiles|*.pmprf", 0);
    EXPECT_EQ(open.acceptMode(), QFileDialog::AcceptOpen);
    EXPECT_EQ(open.fileMode(), QFileDialog::ExistingFile);
    EXPECT_EQ(open.selectedNameFilter(), "Preamp profiles (*.pmprf)");

    QFileDialog save;
    save.setOption(QFileDialog::DontUseNativeDialog);
    // A path ending in "/" sets the starting directory; Qt reports it without the trailing slash.
    ConfigureFileDialog(save, 1, OverwritePrompt, "/tmp/", "Preamp profiles|*.pmprf", 1);
    EXPECT_EQ(save.acceptMode(), QFileDialog::AcceptSave);
    EXPECT_FALSE(save.testOption(QFileDialog::DontConfirmOverwrite));
    EXPECT_EQ(save.directory().absolutePath(), "/tmp");

    QFileDialog quiet;
    // Without OverwritePrompt the dialog is set not to ask before overwriting.
    ConfigureFileDialog(quiet, 1, 0, "x.pmprf", "", 1);
    EXPECT_TRUE(quiet.testOption(QFileDialog::DontConfirmOverwrite));
}
