// SPDX-FileCopyrightText: 2026 The Harlowe Digital Preamp Manager developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The library window with a recording session: what its buttons send while a profile is
// tried, what it refuses, and how a keyboard and a screen reader reach it.
#include "app/LibraryWindow.h"
#include "common/qt/Announcer.h"
#include "library/ProfileCompare.h"
#include "library/SetList.h"
#include "library/StoreHistory.h"
#include "profile_support.h"
#include "settings/ProfileFile.h"

#include <QAccessible>
#include <QApplication>
#include <QComboBox>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTreeWidget>
#include <gtest/gtest.h>

using namespace hpm;

namespace {

// Each test gets a fresh library folder and a recording session whose user profile, index 1, is
// active. The folder holds two readable entries and one cut-off file. The window is shown and
// active, and its questions are answered from answer.
class LibraryWindowTest : public testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(dir.isValid());
        // Set before anything is built, so any code that reads the data location during the test
        // resolves it inside the temporary directory.
        qputenv("XDG_DATA_HOME", QFile::encodeName(dir.filePath(QStringLiteral("data"))));
        // The profiles must exist before profiles[1] is indexed two lines below.
        rec.session.replaceProfiles();
        rec.session.activeProfile = 1;
        // This two-way record stands as the preamp's stored user profile; every trial and
        // comparison below is measured against it.
        stored = test::DistinctRecord(2);
        rec.session.profiles[1]->replaceSettings(stored);
        ProfileLibrary lib(folder());
        // club is stored with two values changed, so ChangeCommands between the two is short and
        // its exact lines can be compared.
        club = stored;
        club.levels[4].low -= 5;
        club.svFilters[1].freq += 40;
        lib.add(QStringLiteral("Club, cedar top"), club, {{}, QStringLiteral("Dreadnought")});
        // A three-way record in a two-way session: the guard test selects it to reach the
        // other-model question.
        lib.add(QStringLiteral("Three-way stage"), test::DistinctRecord(3), {});
        // Three bytes under a .pmprf name: an entry that cannot be read as a profile, selected
        // later as "cut".
        ASSERT_TRUE(test::WriteAll(QDir(folder()).filePath(QStringLiteral("cut.pmprf")), "abc"));
        window = std::make_unique<LibraryWindow>(rec.session, folder());
        // Each question's text is kept in asked and answered with answer, so a test can read what
        // was asked and set answer to false to decline.
        window->setAsk([this](const QString&, const QString& text) {
            asked << text;
            return answer;
        });
        window->setConnected(true);
        window->show();
        // Shortcuts and the focus chain work on the active window only.
        QApplication::setActiveWindow(window.get());
        // setActiveWindow only asks for activation; waiting until it is granted keeps the first
        // key press of a test from going to no window.
        ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
    }
    // The library is a subfolder of dir, beside the data folder, so the one QTemporaryDir removes
    // both when the fixture ends.
    QString folder() const { return dir.filePath(QStringLiteral("library")); }
    // Looks a child up by objectName and type; with no such child it returns nullptr, so the names
    // used in the tests must match the window's own.
    template <typename T> T* child(const char* name) {
        return window->findChild<T*>(QLatin1String(name));
    }

    QTemporaryDir dir;
    // Collects every line the window sends (rec.lines(), rec.sent) and every message
    // (rec.messages); rec.clear() empties them so each step is checked alone.
    test::RecordingSession rec{2};
    PreampSettings stored, club;
    // Declared after rec, so it is destroyed before the session it was built on.
    std::unique_ptr<LibraryWindow> window;
    QStringList asked;
    // Starts true so questions are accepted; a test sets it to false to see a refusal.
    bool answer = true;
};

// A trial plays club by sending only the changes, A/B and Back send the reverse, and ending the
// trial in any way leaves the stored profile and the preamp's memory untouched.
TEST_F(LibraryWindowTest, TryABBackAndCloseSendOnlyTheDifferencesAndNeverStore) {
    window->selectEntry(QStringLiteral("Club, cedar top"));
    auto* bar = child<QFrame>("barTrying");
    EXPECT_FALSE(bar->isVisible());
    QTest::mouseClick(child<QPushButton>("cmdTry"), Qt::LeftButton);
    ASSERT_TRUE(window->trial());
    EXPECT_TRUE(bar->isVisible());
    EXPECT_TRUE(
        child<QLabel>("lblTrying")->text().contains(QStringLiteral("Trying \"Club, cedar top\"")));
    // forth and back are the exact command lines for each direction, so every step below is
    // checked line for line and not merely by count.
    const auto forth = test::SplitLines(ChangeCommands(stored, club));
    const auto back = test::SplitLines(ChangeCommands(club, stored));
    EXPECT_EQ(rec.lines(), forth);

    // Cleared before each step, so rec.lines() holds only what that step sent.
    rec.clear();
    // While club is playing, the first toggle goes back to stored, so it must send back.
    QTest::keyClick(window.get(), Qt::Key_F5); // A/B
    EXPECT_EQ(rec.lines(), back);
    rec.clear();
    // A second toggle, this time by button, plays club again.
    QTest::mouseClick(child<QPushButton>("cmdAB"), Qt::LeftButton);
    EXPECT_EQ(rec.lines(), forth);

    rec.clear();
    QTest::mouseClick(child<QPushButton>("cmdBack"), Qt::LeftButton);
    EXPECT_EQ(rec.lines(), back);
    EXPECT_FALSE(bar->isVisible());
    // After the trial the session still holds stored: trying changes what plays, not the settings
    // kept for the profile.
    EXPECT_EQ(rec.session.profiles[1]->settings(), stored);

    // An editor about to open ends the trial: it shows the stored profile, which plays.
    QTest::mouseClick(child<QPushButton>("cmdTry"), Qt::LeftButton);
    rec.clear();
    // Returns true when it ended a trial; the second call below, with no trial running, returns
    // false.
    EXPECT_TRUE(window->endTrialForEditor());
    EXPECT_EQ(rec.lines(), back);
    EXPECT_FALSE(window->trial());
    EXPECT_TRUE(window->message().contains(QStringLiteral("editor shows what the preamp plays")));
    EXPECT_FALSE(window->endTrialForEditor());

    // Closing the window while trying plays the stored profile again and says so.
    QTest::mouseClick(child<QPushButton>("cmdTry"), Qt::LeftButton);
    rec.clear();
    window->close();
    // Closing mid-trial sends the same back lines as the Back button and leaves exactly one
    // message for the player.
    EXPECT_EQ(rec.lines(), back);
    ASSERT_EQ(rec.messages.size(), 1u);
    EXPECT_NE(rec.messages[0].text.find("was not changed"), std::string::npos);
    // No saveall among the lines sent, so nothing reached the preamp's stored memory.
    for (const std::string& line : rec.lines())
        EXPECT_NE(line, "saveall");
}

// A disconnect ends a trial without sending anything. A damaged entry cannot be tried. A three-way
// entry in a two-way session is tried only after a question, and declining it leaves everything as
// it was.
TEST_F(LibraryWindowTest, ADisconnectEndsTheTrialAndDamagedOrOtherModelEntriesAreGuarded) {
    window->selectEntry(QStringLiteral("Club, cedar top"));
    window->trySelected();
    // Cleared after the trial starts, so rec.sent below reflects only what the disconnect sent:
    // nothing, as the preamp is gone.
    rec.clear();
    window->setConnected(false);
    EXPECT_FALSE(window->trial());
    EXPECT_TRUE(window->message().contains(QStringLiteral("Nothing was stored")));
    EXPECT_TRUE(rec.sent.empty());
    EXPECT_FALSE(child<QPushButton>("cmdTry")->isEnabled());
    // Reconnected, so from here Try's state depends only on the selected entry.
    window->setConnected(true);

    window->selectEntry(QStringLiteral("cut"));
    EXPECT_FALSE(child<QPushButton>("cmdTry")->isEnabled());
    EXPECT_TRUE(child<QLabel>("lblProfile")->text().contains(QStringLiteral("cut off")));

    window->selectEntry(QStringLiteral("Three-way stage"));
    auto* item = child<QTreeWidget>("lstProfiles")->currentItem();
    ASSERT_TRUE(item);
    EXPECT_TRUE(item->text(1).contains(QStringLiteral("other model")));
    // The ask hook now declines, so the other-model question is refused.
    answer = false;
    window->trySelected();
    ASSERT_EQ(asked.size(), 1);
    EXPECT_TRUE(asked[0].contains(QStringLiteral("three-way")));
    EXPECT_FALSE(window->trial());
    EXPECT_TRUE(rec.sent.empty());
}

// Comparing club with the preamp's user profile lists the differences and labels the overlaid
// curves.
TEST_F(LibraryWindowTest, CompareNamesTheDifferencesAndOverlaysTheCurves) {
    window->selectEntry(QStringLiteral("Club, cedar top"));
    auto* with = child<QComboBox>("cmbCompareWith");
    with->setCurrentIndex(with->findText(QStringLiteral("The preamp's user profile")));
    QTest::mouseClick(child<QPushButton>("cmdCompare"), Qt::LeftButton);
    auto* values = child<QListWidget>("lstValues");
    QStringList shown;
    for (int i = 0; i < values->count(); ++i)
        shown << values->item(i)->text();
    // The exact count pins the whole list for the two changed values, so an extra or a missing
    // line fails here.
    EXPECT_EQ(shown.size(), 3) << shown.join(u'\n').toStdString();
    EXPECT_TRUE(shown.join(u'\n').contains(QStringLiteral("Volume Minimum")));
    EXPECT_TRUE(child<QLabel>("lblCurves")->text().contains(QStringLiteral("dashed")));
}

// Every control a Tab press can reach has an accessible name, Tab follows the screen's order, and
// the window's minimum size fits the stated screen.
TEST_F(LibraryWindowTest, EveryControlHasANameAndTabFollowsTheScreen) {
    for (QWidget* w : window->findChildren<QWidget*>()) {
        // Hidden widgets, and widgets Tab never lands on, are skipped; only a widget the keyboard
        // can reach needs a name here.
        if (!w->isVisibleTo(window.get()) || !(w->focusPolicy() & Qt::TabFocus)) continue;
        QAccessibleInterface* a = QAccessible::queryAccessibleInterface(w);
        ASSERT_TRUE(a);
        EXPECT_FALSE(a->text(QAccessible::Name).isEmpty()) << w->objectName().toStdString();
    }
    child<QWidget>("txtSearch")->setFocus();
    QStringList order;
    // Six passes record six names; the first is the search box itself, before any Tab is sent.
    for (int i = 0; i < 6; ++i) {
        ASSERT_TRUE(QApplication::focusWidget());
        order << QApplication::focusWidget()->objectName();
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    }
    EXPECT_EQ(order.join(u' '),
              QStringLiteral("txtSearch lstProfiles cmdAdd cmdImport cmdExport cmdRename"));
    // It fits a 1366x768 screen at 100 %.
    EXPECT_LE(window->minimumSizeHint().width(), 1366);
    EXPECT_LE(window->minimumSizeHint().height(), 700);
}

// Three snapshots: two of today, one of three days ago.
void RecordThree(const QString& folder, const PreampSettings& stored) {
    // Writes three snapshots of user profile 1 of a two-way preamp, two within the last two
    // minutes and one three days back.
    StoreHistory history(folder);
    const QDateTime now = QDateTime::currentDateTimeUtc();
    // Snapshot n lowers one level by n, so each of the three differs from stored and from the
    // others by that one field. The false matches the user profile, as profile 0 would give true
    // in the screenshot tool's call.
    const auto bytes = [&stored](int n) {
        PreampSettings r = stored;
        r.levels[3].low -= n;
        return SignedProfileBytes(r, false);
    };
    history.record(bytes(1), 2, 1, {StoreCause::Kind::Load, "club.pmprf"}, now.addDays(-3));
    history.record(bytes(2), 2, 1, {StoreCause::Kind::Keep, "Festival stage"}, now.addSecs(-120));
    history.record(bytes(3), 2, 1, {StoreCause::Kind::Apply, "Tone Controls"}, now.addSecs(-60));
}

// The history groups snapshots under day rows, newest first, shows the newest, compares a snapshot
// with the preamp, puts one back only through a hook and after a question, and turns a named
// snapshot into a library entry.
TEST_F(LibraryWindowTest, TheHistoryPageGroupsByDayAndPutsBackOrNamesASnapshot) {
    // A second view of the same folder lets the test read snapshots() after the window has changed
    // them.
    StoreHistory history(folder());
    RecordThree(folder(), stored);
    window->reload();

    // Alt+H opens the History tab.
    QTest::keyClick(window.get(), Qt::Key_H, Qt::AltModifier);
    auto* list = child<QTreeWidget>("lstHistory");
    ASSERT_TRUE(list->isVisible());
    // Two day rows: today, holding the Keep and Apply snapshots, and the day three days back,
    // holding Load.
    ASSERT_EQ(list->topLevelItemCount(), 2);
    EXPECT_EQ(list->topLevelItem(0)->text(0), QStringLiteral("Today"));
    ASSERT_EQ(list->topLevelItem(0)->childCount(), 2);
    // Within a day the newest comes first: Apply, recorded a minute ago, comes before Keep,
    // recorded two minutes ago.
    EXPECT_EQ(list->topLevelItem(0)->child(0)->text(2), QStringLiteral("Apply in Tone Controls"));
    EXPECT_EQ(list->topLevelItem(1)->child(0)->text(2), QStringLiteral("Load Profile club.pmprf"));
    EXPECT_EQ(QAccessible::queryAccessibleInterface(list)->text(QAccessible::Name),
              QStringLiteral("Store history"));
    // The newest is selected and shown on the right.
    ASSERT_TRUE(window->selectedSnapshot().has_value());
    EXPECT_TRUE(child<QLabel>("lblProfile")->text().contains("before Apply in Tone Controls"));

    // A snapshot compares with the preamp's profile; only library entries are tried.
    EXPECT_FALSE(child<QPushButton>("cmdTry")->isEnabled());
    auto* with = child<QComboBox>("cmbCompareWith");
    with->setCurrentIndex(with->findText(QStringLiteral("The preamp's user profile")));
    child<QPushButton>("cmdCompare")->click();
    auto* values = child<QListWidget>("lstValues");
    ASSERT_GT(values->count(), 0);
    // The Apply snapshot is stored with one level lowered by 3, and the preamp holds stored, so
    // exactly one field differs.
    EXPECT_TRUE(values->item(0)->text().startsWith("1 field differs, \"the snapshot of "))
        << values->item(0)->text().toStdString();

    // Nothing is put back without a guard of the stores; with one, after a question.
    auto* putBack = child<QPushButton>("cmdPutBack");
    // No put-back hook has been given yet, so the button stays off.
    EXPECT_FALSE(putBack->isEnabled());
    std::vector<QString> putBackOf;
    window->setPutBack([&putBackOf](const Snapshot& s) {
        putBackOf.push_back(s.profilePath);
        return true;
    });
    // Index 1 is the Keep snapshot, the middle of the three as recorded, which the question
    // checked below names.
    window->selectSnapshot(1);
    ASSERT_TRUE(putBack->isEnabled());
    list->setFocus();
    QTest::keyClick(list, Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget(), putBack);
    // Space clicks the focused button; answer is still true, so the hook receives that snapshot's
    // profilePath.
    QTest::keyClick(putBack, Qt::Key_Space);
    ASSERT_EQ(putBackOf.size(), 1u);
    EXPECT_EQ(putBackOf[0], history.snapshots()[1].profilePath);
    EXPECT_TRUE(asked.back().contains("before Keep \"Festival stage\""));
    answer = false;
    // With answer false the question is declined, and the hook is not called a second time.
    putBack->click();
    EXPECT_EQ(putBackOf.size(), 1u); // declined

    // Named, a snapshot becomes a library profile and leaves the history.
    window->setDetailsEditor([](const QString&, const LibraryWindow::Details&) {
        return std::optional<LibraryWindow::Details>(
            {QStringLiteral("Before the festival"), {}, {}});
    });
    child<QPushButton>("cmdNameSnapshot")->click();
    EXPECT_TRUE(ProfileLibrary(folder()).find(QStringLiteral("Before the festival")).has_value());
    EXPECT_EQ(history.snapshots().size(), 2u);
}

// The history page as a screen reader meets it and with the keyboard alone: every row says
// its day, each day how many stores it holds; the arrows walk the rows and fold a day, Tab
// goes on to Put Back, Name, the curves and Compare, and each has its Alt key.
TEST_F(LibraryWindowTest, TheHistoryPageReadsWholeAndWorksFromTheKeyboard) {
    // The history page reads fully to a screen reader and works from the keyboard alone: every row
    // and column has text, the arrows walk and fold days, and Tab and the Alt keys reach each
    // control.
    RecordThree(folder(), stored);
    window->reload();
    std::vector<QString> putBackOf;
    window->setPutBack([&putBackOf](const Snapshot& s) {
        putBackOf.push_back(s.profilePath);
        return true;
    });
    QTest::keyClick(window.get(), Qt::Key_H, Qt::AltModifier);
    auto* list = child<QTreeWidget>("lstHistory");
    ASSERT_TRUE(list->isVisible());
    EXPECT_EQ(QApplication::focusWidget(), list) << "the History tab leaves the focus elsewhere";

    QAccessibleInterface* tree = QAccessible::queryAccessibleInterface(list);
    ASSERT_NE(tree, nullptr);
    QAccessibleTableInterface* table = tree->tableInterface();
    ASSERT_NE(table, nullptr);
    // The accessible table is flat: two day rows plus three snapshot rows make five.
    ASSERT_EQ(table->rowCount(), 5); // two days and three snapshots
    const QString threeDaysAgo =
        QLocale().toString(QDateTime::currentDateTime().date().addDays(-3), QLocale::LongFormat);
    struct Row {
        QString name, description; // of the first cell
    };
    // Day rows carry a count as their description. A snapshot row's name starts with its day and a
    // comma, and an empty description marks those rows in this table.
    const Row rows[] = {{"Today", "2 snapshots"},
                        {"Today, ", {}},
                        {"Today, ", {}},
                        {threeDaysAgo, "1 snapshot"},
                        {threeDaysAgo + ", ", {}}};
    for (int r = 0; r < 5; ++r) {
        SCOPED_TRACE(r);
        QAccessibleInterface* first = table->cellAt(r, 0);
        ASSERT_NE(first, nullptr);
        const bool day = !rows[r].description.isEmpty();
        if (day) {
            EXPECT_EQ(first->text(QAccessible::Name), rows[r].name);
            EXPECT_EQ(first->text(QAccessible::Description), rows[r].description);
            continue;
        }
        EXPECT_TRUE(first->text(QAccessible::Name).startsWith(rows[r].name))
            << first->text(QAccessible::Name).toStdString();
        // Every other cell of a snapshot row must have a name.
        for (int c = 1; c < table->columnCount(); ++c)
            EXPECT_FALSE(table->cellAt(r, c)->text(QAccessible::Name).isEmpty()) << c;
    }
    for (int c = 0; c < table->columnCount(); ++c)
        EXPECT_FALSE(table->columnDescription(c).isEmpty()) << c;

    // The arrows: the newest is current; down to the next, down onto the older day (no
    // snapshot: nothing to put back), left folds that day and right opens it again.
    auto* putBack = child<QPushButton>("cmdPutBack");
    // The newest snapshot is current and a hook is set, so Put Back starts enabled.
    EXPECT_TRUE(putBack->isEnabled());
    QTest::keyClick(list, Qt::Key_Down);
    EXPECT_EQ(list->currentItem()->text(2), QStringLiteral("Keep \"Festival stage\""));
    QTest::keyClick(list, Qt::Key_Down);
    // No parent means a day row, here the older day, which holds no snapshot to put back.
    ASSERT_EQ(list->currentItem()->parent(), nullptr);
    EXPECT_FALSE(putBack->isEnabled());
    EXPECT_TRUE(child<QLabel>("lblProfile")->text().contains(QStringLiteral("1 snapshot")))
        << child<QLabel>("lblProfile")->text().toStdString();
    QTest::keyClick(list, Qt::Key_Left);
    EXPECT_FALSE(list->currentItem()->isExpanded());
    // Right opens the day again, so the Down that follows lands on its Load snapshot and not on a
    // later row.
    QTest::keyClick(list, Qt::Key_Right);
    QTest::keyClick(list, Qt::Key_Down);
    EXPECT_EQ(list->currentItem()->text(2), QStringLiteral("Load Profile club.pmprf"));
    EXPECT_TRUE(putBack->isEnabled());

    // Tab, in screen order, through everything of the page that can be used.
    QStringList order;
    // Eight Tab presses from the list. qt_tabwidget_tabbar is the objectName Qt gives the tab bar
    // inside a QTabWidget.
    for (int i = 0; i < 8; ++i) {
        order << QApplication::focusWidget()->objectName();
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    }
    EXPECT_EQ(order.join(u' ').toStdString(), "lstHistory cmdPutBack cmdNameSnapshot qt_tabwidget_tabbar "
                                              "plotMix cmbCompareWith cmdCompare lstValues");
    // Their Alt keys, from anywhere on the page.
    list->setFocus();
    QTest::keyClick(window.get(), Qt::Key_P, Qt::AltModifier);
    // A button's Alt key clicks it after the short flash of its press.
    ASSERT_TRUE(QTest::qWaitFor([&] { return putBackOf.size() == 1; }));
    // The arrows left the Load snapshot current, so the question names it.
    EXPECT_TRUE(asked.back().contains(QStringLiteral("before Load Profile club.pmprf")));
    auto* with = child<QComboBox>("cmbCompareWith");
    with->setCurrentIndex(with->findText(QStringLiteral("The preamp's user profile")));
    list->setFocus();
    // Alt+C from the list runs Compare, as Alt+P ran Put Back.
    QTest::keyClick(window.get(), Qt::Key_C, Qt::AltModifier);
    auto* values = child<QListWidget>("lstValues");
    EXPECT_TRUE(QTest::qWaitFor([&] {
        return values->count() > 0 && values->item(0)->text().contains(QStringLiteral("differ"));
    }));
    bool named = false;
    // The editor is cancelled; all this checks is that Alt+E reached it.
    window->setDetailsEditor([&named](const QString&, const LibraryWindow::Details&) {
        named = true;
        return std::optional<LibraryWindow::Details>();
    });
    QTest::keyClick(window.get(), Qt::Key_E, Qt::AltModifier);
    EXPECT_TRUE(QTest::qWaitFor([&] { return named; }));
}

// Keep stores the profile that was heard even when the library file changed meanwhile, and the
// list follows files added or removed outside the window.
TEST_F(LibraryWindowTest, KeepStoresWhatWasTriedAndTheListFollowsTheFolder) {
    window->selectEntry(QStringLiteral("Club, cedar top"));
    window->trySelected();
    ASSERT_TRUE(window->trial());
    // Meanwhile the command line replaces the entry with another profile of that name.
    PreampSettings other = club;
    other.levels[4].low -= 9;
    ProfileLibrary cli(folder());
    cli.remove(QStringLiteral("Club, cedar top"));
    cli.add(QStringLiteral("Club, cedar top"), other, {});
    rec.clear();
    window->keepTried();
    // The user profile's bytes must equal club's, the settings that were tried, and not other's,
    // which now sits under the same name.
    EXPECT_EQ(SerializeProfile(rec.session.profiles[1]->settings()),
              SignedProfileBytes(club, false))
        << "what was heard is what is stored";
    const auto sent = rec.lines();
    EXPECT_NE(std::find(sent.begin(), sent.end(), "saveall"), sent.end());

    // The window shows the new file within a second, and an entry removed by the command
    // line goes from the list; one removed since the last look cannot be tried.
    const auto shownClub = [&] {
        for (const LibraryEntry& e : window->entries())
            if (e.name == QStringLiteral("Club, cedar top")) return e.settings == other;
        return false;
    };
    // The QTRY macros keep processing events while they poll, for up to 1000 ms, so a change to
    // the folder can reach the window.
    QTRY_VERIFY_WITH_TIMEOUT(shownClub(), 1000);
    cli.remove(QStringLiteral("Three-way stage"));
    // Club and the cut file remain after the three-way entry goes: 3 − 1 = 2; adding Late makes it
    // 3 again.
    QTRY_COMPARE_WITH_TIMEOUT(window->entries().size(), size_t{2}, 1000);
    cli.add(QStringLiteral("Late"), club, {});
    QTRY_COMPARE_WITH_TIMEOUT(window->entries().size(), size_t{3}, 1000);
    window->selectEntry(QStringLiteral("Late"));
    // The file is removed right after selection, so the window still lists an entry that no longer
    // exists on disk.
    QFile::remove(QDir(folder()).filePath(QStringLiteral("Late.pmprf")));
    rec.clear();
    window->trySelected();
    EXPECT_FALSE(window->trial());
    EXPECT_TRUE(rec.sent.empty());
    EXPECT_TRUE(window->message().contains(QStringLiteral("no longer in the library")));
}

// Set lists created in the folder outside the window appear in the chooser, and On Stage opens the
// chosen list through the opener hook.
TEST_F(LibraryWindowTest, SetListsMadeFromATerminalGoOnStageFromTheWindow) {
    auto* chooser = window->setListChooser();
    auto* onStage = child<QPushButton>("cmdStage");
    EXPECT_EQ(chooser->count(), 0);
    EXPECT_FALSE(onStage->isEnabled()); // nobody to open it yet, and nothing to open
    QStringList opened;
    window->setStageOpener([&](const QString& name) { opened << name; });
    // An opener alone is not enough; with no set list to open, the button stays off.
    EXPECT_FALSE(onStage->isEnabled());
    SetLists lists(folder());
    lists.create(QStringLiteral("Friday"));
    QTRY_COMPARE_WITH_TIMEOUT(chooser->count(), 1, 1000);
    lists.create(QStringLiteral("Saturday"));
    QTRY_COMPARE_WITH_TIMEOUT(chooser->count(), 2, 1000);
    chooser->setCurrentIndex(chooser->findText(QStringLiteral("Saturday")));
    QTest::mouseClick(onStage, Qt::LeftButton);
    // The opener gets the chooser's current name, not the first list created.
    EXPECT_EQ(opened, QStringList{QStringLiteral("Saturday")});
}

// Two files holding the same profile name get distinct rows, and deleting one row removes only its
// own file.
TEST_F(LibraryWindowTest, RowsThatShareANameAreShownApartAndActOnTheirOwnFile) {
    const QString original = QDir(folder()).filePath(QStringLiteral("Club, cedar top.pmprf"));
    const QString copy = QDir(folder()).filePath(QStringLiteral("Club, cedar top (copy).pmprf"));
    ASSERT_TRUE(QFile::copy(original, copy));
    // The copy also gets its own .json beside it, as the original has.
    ASSERT_TRUE(QFile::copy(QDir(folder()).filePath(QStringLiteral("Club, cedar top.json")),
                            QDir(folder()).filePath(QStringLiteral("Club, cedar top (copy).json"))));
    window->reload();
    QStringList rows;
    auto* list = child<QTreeWidget>("lstProfiles");
    for (int i = 0; i < list->topLevelItemCount(); ++i)
        rows << list->topLevelItem(i)->text(0);
    EXPECT_TRUE(rows.contains(QStringLiteral("Club, cedar top (file Club, cedar top (copy).pmprf)")))
        << rows.join(u'|').toStdString();
    window->selectFile(copy);
    window->deleteSelected();
    EXPECT_FALSE(QFileInfo::exists(copy));
    EXPECT_TRUE(QFileInfo::exists(original));
}

// A disconnect while Keep is storing gives a single sentence, with no second remark that the store
// was unconfirmed, and the message is not replaced a moment later.
TEST_F(LibraryWindowTest, ADisconnectDuringKeepIsToldInOneSentence) {
    window->selectEntry(QStringLiteral("Club, cedar top"));
    window->trySelected();
    window->keepTried();
    window->setConnected(false);
    EXPECT_TRUE(window->message().contains(QStringLiteral("went away while \"Club, cedar top\" was being stored")))
        << window->message().toStdString();
    EXPECT_FALSE(window->message().contains(QStringLiteral("not confirmed")));
    EXPECT_FALSE(window->message().contains(QLatin1Char('\n')));
    // Queued events run during the wait, and the sentence must still be the one shown afterwards.
    QTest::qWait(100);
    EXPECT_TRUE(window->message().contains(QStringLiteral("went away")));
}

// The new name, even with a trailing space, collides with the three-way entry, so the rename is
// refused, and the other details from the editor, such as "Changed", are not saved either.
TEST_F(LibraryWindowTest, ARefusedRenameChangesNothing) {
    window->setDetailsEditor([](const QString&, const LibraryWindow::Details& d) {
        return std::optional(LibraryWindow::Details{QStringLiteral("Three-way stage "),
                                                    QStringLiteral("Changed"), d.notes});
    });
    window->selectEntry(QStringLiteral("Club, cedar top"));
    window->renameSelected();
    EXPECT_TRUE(window->message().contains(QStringLiteral("already has a profile")));
    EXPECT_EQ(window->library().find(QStringLiteral("Club, cedar top"))->guitar,
              QStringLiteral("Dreadnought"));
}

// A screen reader hears the window's messages as they come, and the empty library's
// words with the list; Esc and Ctrl+W close the window, as they close the traffic view.
TEST_F(LibraryWindowTest, ItsMessagesAreSpokenAndEscOrCtrlWClosesIt) {
    // The message label's announcer is found by its objectName; its said signal carries each
    // spoken text.
    auto* announcer = window->findChild<Announcer*>(QStringLiteral("lblMessage_said"));
    ASSERT_NE(announcer, nullptr);
    QStringList said;
    QObject::connect(announcer, &Announcer::said, [&](const QString& w) { said << w; });
    window->setDetailsEditor([](const QString&, const LibraryWindow::Details&) {
        LibraryWindow::Details d;
        d.name = QStringLiteral("Stage A");
        return std::optional<LibraryWindow::Details>(d);
    });
    auto* add = child<QPushButton>("cmdAdd");
    ASSERT_TRUE(add->isEnabled());
    add->click();
    // One message, shown and spoken once.
    EXPECT_EQ(window->message(), QStringLiteral("\"Stage A\" added to the library."));
    EXPECT_EQ(said, QStringList{QStringLiteral("\"Stage A\" added to the library.")});
    QAccessibleInterface* a = QAccessible::queryAccessibleInterface(announcer);
    ASSERT_NE(a, nullptr);
    EXPECT_EQ(a->role(), QAccessible::Notification);
    EXPECT_EQ(a->text(QAccessible::Name), said.back());
    // The new entry is the tree's selected row.
    QAccessibleInterface* tree = QAccessible::queryAccessibleInterface(child<QWidget>("lstProfiles"));
    ASSERT_NE(tree->tableInterface(), nullptr);
    // After Add, exactly one row is selected, and it is the new entry.
    const QList<int> rows = tree->tableInterface()->selectedRows();
    ASSERT_EQ(rows.size(), 1);
    EXPECT_EQ(tree->tableInterface()->cellAt(rows.front(), 0)->text(QAccessible::Name),
              QStringLiteral("Stage A"));

    auto* search = child<QLineEdit>("txtSearch");
    // A search that matches nothing leaves no row selected, and the list's description says so;
    // clearing the search empties the description again.
    search->setText(QStringLiteral("no such profile"));
    auto* list = child<QWidget>("lstProfiles");
    EXPECT_EQ(QAccessible::queryAccessibleInterface(list)->text(QAccessible::Description),
              QStringLiteral("No profile selected."));
    search->clear();
    EXPECT_TRUE(QAccessible::queryAccessibleInterface(list)->text(QAccessible::Description).isEmpty());

    // The window is shown and activated again on each pass, because the previous key sequence
    // closed it.
    for (const QKeySequence& keys : {QKeySequence(Qt::Key_Escape), QKeySequence(Qt::CTRL | Qt::Key_W)}) {
        SCOPED_TRACE(keys.toString().toStdString());
        window->show();
        QApplication::setActiveWindow(window.get());
        ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
        // Focus inside the list shows the keys work from a child of the window.
        list->setFocus();
        QTest::keySequence(window.get(), keys);
        EXPECT_FALSE(window->isVisible());
    }
}

} // namespace
