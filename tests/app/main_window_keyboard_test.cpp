// SPDX-FileCopyrightText: 2026 The Harlowe Digital Preamp Manager developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The plate without a mouse: what a screen reader finds on it, where Tab goes, what
// Space, Enter, Esc and the menu keys do, and that no key reaches the driver
// installation while a preamp is connected.
#include "app/LevelMeter.h"
#include "common/qt/Announcer.h"
#include "main_window_support.h"

#include <QAccessible>
#include <QDialog>
#include <QMenu>
#include <QPushButton>
#include <cmath>
#include <vector>

namespace hpm::test {
namespace {

class KeyboardTest : public MainWindowFixture {
protected:
    void SetUp() override {
        start();
        form->setDriverInstaller([this] { ++installs; });
        // A plain dialog stands in for an editor: Esc closes it as it closes an editor.
        form->setDialogFactory([this](EditorKind kind, QWidget* owner) {
            opened.push_back(kind);
            auto dialog = std::make_unique<QDialog>(owner);
            new QPushButton(QStringLiteral("OK"), dialog.get());
            return dialog;
        });
    }

    void activate() {
        form->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(form.get()));
    }
    QWidget* focused() const { return QApplication::focusWidget(); }
    QString focusName() const { return focused() ? focused()->objectName() : QString(); }
    void key(int k, Qt::KeyboardModifiers mods = Qt::NoModifier) {
        QWidget* target = focused() ? focused() : form.get();
        QTest::keyClick(target, Qt::Key(k), mods);
    }

    int installs = 0;
    std::vector<EditorKind> opened;
};

struct PartRow {
    const char* object;
    QAccessible::Role role;
    const char* name2; // on the two-way plate
    const char* name3; // on the three-way plate
};

const PartRow kParts[] = {
    {"hitBoxUSB", QAccessible::ButtonMenu, "USB socket", "USB socket"},
    {"hitBoxMixB_F", QAccessible::Button, "Bridge/Face mix", "Bridge/Face mix"},
    {"hitBoxLED", QAccessible::Indicator, "Status light", "Status light"},
    {"hitBoxVolume", QAccessible::Button, "Volume", "Volume"},
    {"hitBoxMixOrCurve", QAccessible::Button, "Midrange curve", "Bridge+Face/Microphone mix"},
    {"hitBoxTone", QAccessible::Button, "Tone", "Tone"},
};

TEST_F(KeyboardTest, EveryPartIsANamedControlForAScreenReader) {
    for (int model : {2, 3}) {
        plateReady(model);
        for (const PartRow& row : kParts) {
            SCOPED_TRACE(std::string(row.object) + " model " + std::to_string(model));
            QAccessibleInterface* a = QAccessible::queryAccessibleInterface(child(row.object));
            ASSERT_NE(a, nullptr);
            EXPECT_EQ(a->role(), row.role);
            EXPECT_EQ(a->text(QAccessible::Name),
                      QString::fromUtf8(model == 2 ? row.name2 : row.name3));
            EXPECT_TRUE(a->state().focusable);
            EXPECT_FALSE(a->state().invisible);
            QAccessibleActionInterface* actions = a->actionInterface();
            ASSERT_NE(actions, nullptr);
            const bool presses = row.role != QAccessible::Indicator;
            EXPECT_EQ(
                actions->actionNames().contains(row.role == QAccessible::ButtonMenu
                                                    ? QAccessibleActionInterface::showMenuAction()
                                                    : QAccessibleActionInterface::pressAction()),
                presses);
        }
    }
    // A screen reader's press opens the editor as a click does.
    QAccessible::queryAccessibleInterface(child("hitBoxVolume"))
        ->actionInterface()
        ->doAction(QAccessibleActionInterface::pressAction());
    ASSERT_EQ(opened.size(), 1u);
    EXPECT_EQ(opened[0], EditorKind::Volume);
    form->closeOpenDialog();
}

TEST_F(KeyboardTest, TabVisitsThePartsInScreenOrderThenTheMeters) {
    plateReady();
    activate();
    child("hitBoxTone")->setFocus(Qt::TabFocusReason);
    std::vector<QString> order;
    for (int i = 0; i < 9; ++i) {
        key(Qt::Key_Tab);
        order.push_back(focusName());
    }
    const std::vector<QString> expected = {"meterMixed",   "meterOutput",      "gaugeBattery",
                                           "hitBoxUSB",    "hitBoxMixB_F",     "hitBoxLED",
                                           "hitBoxVolume", "hitBoxMixOrCurve", "hitBoxTone"};
    EXPECT_EQ(order, expected);
}

TEST_F(KeyboardTest, SpaceOrEnterOpensTheEditorAndEscapeReturnsToThePart) {
    struct Row {
        const char* part;
        int key;
        EditorKind kind;
    };
    const Row rows[] = {{"hitBoxVolume", Qt::Key_Space, EditorKind::Volume},
                        {"hitBoxTone", Qt::Key_Return, EditorKind::Tone},
                        {"hitBoxMixB_F", Qt::Key_Space, EditorKind::Mix},
                        {"hitBoxMixOrCurve", Qt::Key_Enter, EditorKind::Curve}};
    plateReady();
    activate();
    for (const Row& row : rows) {
        SCOPED_TRACE(row.part);
        opened.clear();
        child(row.part)->setFocus(Qt::TabFocusReason);
        key(row.key);
        ASSERT_EQ(opened.size(), 1u);
        EXPECT_EQ(opened[0], row.kind);
        QDialog* dialog = form->currentDialog();
        ASSERT_NE(dialog, nullptr);
        ASSERT_TRUE(QTest::qWaitForWindowActive(dialog));
        QTest::keyClick(dialog->focusWidget() ? dialog->focusWidget() : dialog, Qt::Key_Escape);
        ASSERT_TRUE(QTest::qWaitForWindowActive(form.get()));
        EXPECT_EQ(form->currentDialog(), nullptr);
        EXPECT_EQ(focusName(), QString::fromLatin1(row.part));
    }
}

TEST_F(KeyboardTest, MenuKeyAndShiftF10OpenTheSocketsMenuOnlyWhereAClickWould) {
    plateReady();
    activate();
    child("hitBoxTone")->setFocus();
    for (const QKeyCombination k :
         {QKeyCombination(Qt::Key_Menu), QKeyCombination(Qt::SHIFT, Qt::Key_F10)}) {
        SCOPED_TRACE(QKeySequence(k).toString().toStdString());
        key(k.key(), k.keyboardModifiers());
        EXPECT_TRUE(form->popupMenu()->isVisible());
        form->popupMenu()->hide();
        activate();
    }
    // The factory profile's button covers the socket: neither click nor key reaches it.
    form->setUserProfileButtonVisible(true);
    key(Qt::Key_F10, Qt::ShiftModifier);
    EXPECT_FALSE(form->popupMenu()->isVisible());
    EXPECT_EQ(child("hitBoxUSB")->focusPolicy(), Qt::NoFocus);
    form->setUserProfileButtonVisible(false);
    // No plate, no menu.
    form->setPictureVisible(false);
    key(Qt::Key_Menu);
    EXPECT_FALSE(form->popupMenu()->isVisible());
}

TEST_F(KeyboardTest, TheSocketsMenuIsNamedAndItsItemsCarryTheirShortcuts) {
    plateReady();
    activate();
    QMenu* menu = form->popupMenu();
    key(Qt::Key_F10, Qt::ShiftModifier);
    ASSERT_TRUE(menu->isVisible());
    QAccessibleInterface* m = QAccessible::queryAccessibleInterface(menu);
    EXPECT_EQ(m->role(), QAccessible::PopupMenu);
    EXPECT_EQ(m->text(QAccessible::Name), QStringLiteral("USB socket"));
    // The menu has the focus until an item is chosen; then the item has it.
    EXPECT_EQ(m->state().focused, menu->activeAction() == nullptr);
    QTest::keyClick(menu, Qt::Key_Down);
    ASSERT_NE(menu->activeAction(), nullptr);
    EXPECT_EQ(menu->activeAction()->objectName(), QStringLiteral("mnu_load_profile"));
    EXPECT_FALSE(m->state().focused);
    // The socket is its parent, with the menu among its children while it shows: the
    // application does not count a popup among its own.
    QAccessibleInterface* socket = m->parent();
    ASSERT_NE(socket, nullptr);
    EXPECT_EQ(socket->object(), child("hitBoxUSB"));
    EXPECT_EQ(socket->indexOfChild(m), 0);
    // The shortcut is the key binding's accelerator part; an item without one has none.
    struct Item {
        const char* action;
        const char* name;
        QStringList bindings;
    };
    for (const Item& item : {Item{"mnu_load_profile", "Load Profile", {}},
                             Item{"mnu_library", "Profile Library…", {QStringLiteral(";;Ctrl+L")}},
                             Item{"mnu_traffic", "Show Traffic…", {QStringLiteral(";;Ctrl+T")}}}) {
        SCOPED_TRACE(item.action);
        auto* action = form->findChild<QAction*>(QLatin1String(item.action));
        ASSERT_NE(action, nullptr);
        QAccessibleInterface* a = m->child(int(menu->actions().indexOf(action)));
        ASSERT_NE(a, nullptr);
        EXPECT_EQ(a->object(), action);
        EXPECT_EQ(a->role(), QAccessible::MenuItem);
        EXPECT_EQ(a->text(QAccessible::Name), QString::fromUtf8(item.name));
        EXPECT_EQ(a->parent()->object(), menu);
        EXPECT_EQ(m->indexOfChild(a), menu->actions().indexOf(action));
        EXPECT_TRUE(a->state().focusable);
        EXPECT_EQ(a->state().focused, action == menu->activeAction());
        ASSERT_NE(a->actionInterface(), nullptr);
        EXPECT_EQ(a->actionInterface()->keyBindingsForAction(QAccessibleActionInterface::pressAction()),
                  item.bindings);
    }
    menu->hide();
}

TEST_F(KeyboardTest, NoKeyStartsTheDriverInstallationWhileConnected) {
    activate();
    auto* driver = child<QPushButton>("driverButton");
    EXPECT_TRUE(driver->isVisible()); // nothing connected: the button is there to be used
    plateReady();
    EXPECT_FALSE(driver->isVisible());
    EXPECT_FALSE(child("lblPleaseConnect")->isVisible());
    form->setFocus();
    for (int i = 0; i < 12; ++i) {
        key(Qt::Key_Tab);
        EXPECT_NE(focused(), driver);
        // Space on anything but a part that opens an editor does nothing at all.
        if (focused() && !focusName().startsWith("hitBox")) key(Qt::Key_Space);
    }
    EXPECT_EQ(installs, 0);
    // Disconnected again, the button is back in the chain.
    form->setPictureVisible(false);
    EXPECT_TRUE(driver->isVisible());
}

TEST_F(KeyboardTest, TheLedShowsItsInformationWhileItHasTheFocus) {
    plateReady();
    activate();
    form->setStatusNumber(StatusField::MixedPeak, 0.2);
    form->setStatusNumber(StatusField::Battery, 8.83);
    child("hitBoxLED")->setFocus(Qt::TabFocusReason);
    EXPECT_TRUE(child("FrameInfo")->isVisible());
    // A screen reader hears the numbers with it, as they are when the focus comes.
    EXPECT_EQ(QAccessible::queryAccessibleInterface(child("hitBoxLED"))
                  ->text(QAccessible::Description),
              QStringLiteral("Peak levels and battery: Mixed peak level, -16.1 dB; Output peak "
                             "level, no signal; Battery voltage, 8.83 V"));
    child("hitBoxVolume")->setFocus(Qt::TabFocusReason);
    EXPECT_TRUE(child("FrameInfo")->isHidden());
}

// Ctrl+I says both levels and the battery at once, wherever the focus is on the plate;
// without a plate there is nothing to say.
TEST_F(KeyboardTest, CtrlISaysTheLevelsAndTheBattery) {
    std::vector<QString> said;
    QObject::connect(form->levels()->announcer(), &Announcer::said,
                     [&](const QString& words) { said.push_back(words); });
    activate();
    key(Qt::Key_I, Qt::ControlModifier);
    EXPECT_TRUE(said.empty());
    plateReady();
    form->setStatusNumber(StatusField::OutputPeak, 0.2);
    form->setStatusNumber(StatusField::Battery, 8.83);
    child("hitBoxVolume")->setFocus(Qt::TabFocusReason);
    key(Qt::Key_I, Qt::ControlModifier);
    EXPECT_EQ(said, std::vector<QString>{QStringLiteral(
                        "Mixed peak level, no signal; Output peak level, -16.1 dB; Battery "
                        "voltage, 8.83 V")});
}

// The waiting window's offer of a simulated preamp is a link that Tab reaches and Enter
// follows, as the mouse does.
TEST_F(KeyboardTest, TheDemoOfferIsReachedByTabAndTakenWithEnter) {
    int starts = 0;
    form->setDemoStarter([&] {
        ++starts;
        return true;
    });
    activate();
    QWidget* offer = child("lblDemoOffer");
    for (int i = 0; i < 10 && focused() != offer; ++i)
        key(Qt::Key_Tab);
    ASSERT_EQ(focused(), offer) << "Tab stopped at " << focusName().toStdString();
    key(Qt::Key_Return);
    EXPECT_EQ(starts, 1);
    EXPECT_FALSE(offer->isVisible());
    EXPECT_EQ(installs, 0) << "Enter on the offer is not the driver button";
}

// The focus starts on the first part of what shows, and no hidden widget keeps it: a
// screen reader names the focused widget when the window comes up, and Tab goes on from
// it. Qt itself moves the focus off a hidden widget only while the window is active.
TEST_F(KeyboardTest, TheFocusStartsOnTheFirstPartThatShowsAndNoHiddenWidgetKeepsIt) {
    form->setDemoStarter([] { return true; });
    activate();
    QWidget* offer = child("lblDemoOffer");
    EXPECT_EQ(focused(), offer) << focusName().toStdString();

    // The preamp answers while another window is active, as when the program starts
    // behind a terminal: the window comes up on the socket, not on the hidden offer.
    QWidget other;
    other.show();
    other.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&other));
    form->session().modelImage = 2;
    form->setPictureVisible(true);
    form->setPictureEnabled(false); // the settings are being read
    EXPECT_NE(form->focusWidget(), offer);
    form->setPictureEnabled(true);
    form->showImage(2);
    activate();
    QWidget* usb = child("hitBoxUSB");
    EXPECT_EQ(focused(), usb) << focusName().toStdString();
    QAccessibleInterface* a = QAccessible::queryAccessibleInterface(usb);
    ASSERT_NE(a, nullptr);
    EXPECT_TRUE(a->state().focused);
    key(Qt::Key_Tab);
    EXPECT_EQ(focusName(), QStringLiteral("hitBoxMixB_F"));

    // The factory profile runs: the button over the socket is the first part.
    form->setUserProfileButtonVisible(true);
    form->setPictureEnabled(false);
    EXPECT_EQ(focusName(), QStringLiteral("cmdUserProfile"));

    // Gone: the waiting window's first part again, the offer while it shows, else the
    // driver button.
    form->setUserProfileButtonVisible(false);
    form->setPictureVisible(false);
    EXPECT_EQ(focused(), offer) << focusName().toStdString();
    key(Qt::Key_Return); // the offer is taken and hides
    EXPECT_EQ(focusName(), QStringLiteral("driverButton"));
}

} // namespace
} // namespace hpm::test
