// SPDX-FileCopyrightText: 2026 The Harlowe Digital Preamp Manager developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The main window as it stands after start-up: caption, size, controls, popup menu and
// what start-up does with the files in the program's folder.
#include "main_window_support.h"

#include <QAction>
#include <QGroupBox>
#include <QHelpEvent>
#include <QLabel>
#include <QMenu>
#include <QMessageBox>
#include <QPushButton>
#include <QTextDocument>
#include <QToolTip>

namespace hpm::test {
namespace {

using WindowTest = MainWindowFixture;

// The size is pinned by equal minimum and maximum sizes, and the title bar keeps only the close
// button; the challenge and answer are the strings the link is set up with at start-up.
TEST_F(WindowTest, FixedSizeWindowWithCaptionAndAnEnabledLink) {
    start();
    EXPECT_EQ(form->windowTitle(), QStringLiteral("Harlowe Digital Preamp Manager"));
    EXPECT_EQ(form->size(), QSize(694, 706));
    EXPECT_EQ(form->minimumSize(), QSize(694, 706));
    EXPECT_EQ(form->maximumSize(), QSize(694, 706));
    const Qt::WindowFlags flags = form->windowFlags();
    EXPECT_FALSE(flags & Qt::WindowMinimizeButtonHint);
    EXPECT_FALSE(flags & Qt::WindowMaximizeButtonHint);
    EXPECT_TRUE(flags & Qt::WindowCloseButtonHint);
    EXPECT_TRUE(form->isVisible());

    // linkWasEnabled is read inside start() right after startUp, before the fixture turns the link
    // off for the tests, so asking form->link().enabled() here would always give false.
    EXPECT_TRUE(linkWasEnabled);
    EXPECT_EQ(form->link().challenge(), "hpm");
    EXPECT_EQ(form->link().answer(), "HPM-v1");
}

// One expected control per row; the sentinels choose what the loop compares: w >= 0 compares the
// whole rectangle, w < 0 with x >= 0 only the position, and x < 0 skips placement, so the
// lblPeakProc row (-1, -1, -1, -1) checks only parent, visibility, text and tip.
struct ControlRow {
    const char* name;
    int x, y, w, h; // in the parent's coordinates; x < 0 not checked, w < 0 position only
    // Compared with !isHidden(), so a label inside FrameInfo counts as shown even while FrameInfo
    // itself starts hidden and nothing in it is on screen.
    bool shown;     // the control's own visibility, whatever its parent's
    QString text;   // caption or title
    QString toolTip;
    const char* parent;
};

TEST_F(WindowTest, ControlsStartWithTheirNamesCaptionsPlacesAndVisibility) {
    start();
    const QString none;
    const ControlRow rows[] = {
        {"cmdUserProfile", 418, 67, 107, 78, false,
         QStringLiteral("Switch back to user profile please (Click\u00A0Here)"), none, nullptr},
        {"FrameInfo", 555, 620, 137, 81, false, QStringLiteral("Information"), none, nullptr},
        {"lblPeakMixed", 8, 16, -1, -1, true, QStringLiteral("Mixed Peak: -(infinity)dB"), none,
         "FrameInfo"},
        {"lblPeakOut", 8, 32, -1, -1, true, QStringLiteral("Output Peak: -(infinity)dB"), none,
         "FrameInfo"},
        {"lblBattery", 8, 56, -1, -1, true, QStringLiteral("Batttery: nV"), none, "FrameInfo"},
        {"lblPeakProc", -1, -1, -1, -1, false, QStringLiteral("Audio Processing Peak Usage: x%"),
         none, "FrameInfo"},
        {"lblPeakMemory", -1, -1, -1, -1, false, QStringLiteral("Audio Memory Block Peak: n"), none,
         "FrameInfo"},
        {"plateView", 0, 0, 694, 706, false, none, none, nullptr},
        {"driverButton", 254, 371, 193, 17, true, QStringLiteral("Install/Update USB Driver"),
         QStringLiteral("<p>We use the generic driver which is built into Windows but it will "
                        "not be used unless it is specified, ignore warnings (if any)... "
                        "(Don't click if driver already installed).</p>"),
         nullptr},
        {"statusLabel", 296, 80, -1, -1, true, QStringLiteral("Scanning... (not connected)"), none,
         nullptr},
        {"lblPleaseConnect", 202, 339, 297, 29, true, QStringLiteral("Please connect a preamp"),
         none, nullptr},
        {"hitBoxMixB_F", 66, 166, 107, 106, true, none,
         QStringLiteral("Click here to adjust Bridge/Face Mix parameters"), "plateView"},
        {"hitBoxVolume", 294, 165, 107, 107, true, none,
         QStringLiteral("Click here to adjust Volume Control parameters."), "plateView"},
        {"hitBoxMixOrCurve", 521, 165, 106, 106, true, none,
         QStringLiteral("Click here to adjust <THIS> parameters"), "plateView"},
        {"hitBoxLED", 211, 194, 49, 49, true, none, QStringLiteral("Hover here to see Information"),
         "plateView"},
        {"hitBoxUSB", 418, 67, 107, 78, true, none, QStringLiteral("Click here for a popup menu"),
         "plateView"},
        {"hitBoxTone", 172, 370, 351, 213, true, none,
         QStringLiteral("Click here to adjust Tone Control parameters"), "plateView"},
    };
    for (const ControlRow& row : rows) {
        SCOPED_TRACE(row.name);
        // child() already records a failure for a missing name; skipping the row avoids using a
        // null pointer and lets the other rows still be checked.
        QWidget* w = child(row.name);
        if (!w) continue;
        // A row with no parent name expects the control directly on the window.
        QWidget* expectedParent = row.parent ? child(row.parent) : form.get();
        EXPECT_EQ(w->parentWidget(), expectedParent);
        if (row.w >= 0) {
            EXPECT_EQ(w->geometry(), QRect(row.x, row.y, row.w, row.h));
        } else if (row.x >= 0) {
            EXPECT_EQ(w->pos(), QPoint(row.x, row.y));
        }
        EXPECT_EQ(!w->isHidden(), row.shown);
        // Plain widgets such as plateView and the hit boxes match none of the three casts, so
        // their text stays empty and their rows use the empty string.
        QString text;
        if (auto* b = qobject_cast<QPushButton*>(w)) text = b->text();
        if (auto* l = qobject_cast<QLabel*>(w)) text = l->text();
        if (auto* g = qobject_cast<QGroupBox*>(w)) text = g->title();
        EXPECT_EQ(text, row.text);
        EXPECT_EQ(w->toolTip(), row.toolTip);
    }
    auto* notice = child<QLabel>("lblPleaseConnect");
    EXPECT_TRUE(notice->font().bold());
}

// Stacking order: the notice is on top at its centre until the picture shows, then the plate or
// one of its hit boxes is; the profile button and the frame must be raised above the plate.
TEST_F(WindowTest, ThePlateCoversTheNoticeAndTheFrameAndButtonCoverThePlate) {
    start();
    const QPoint notice = child("lblPleaseConnect")->geometry().center();
    const QPoint driver = child("driverButton")->geometry().center();
    const QPoint status = child("statusLabel")->geometry().center();
    EXPECT_EQ(form->childAt(notice), child("lblPleaseConnect"));

    form->setPictureVisible(true);
    for (QPoint p : {notice, driver, status}) {
        QWidget* w = form->childAt(p);
        // A hit box is a child of plateView, so it counts too: the driver button's centre (350,
        // 379) falls inside hitBoxTone (172..523 by 370..583).
        EXPECT_TRUE(w == child("plateView") || child("plateView")->isAncestorOf(w));
    }
    form->setUserProfileButtonVisible(true);
    // (470, 100) lies inside the button's rectangle 418..525 by 67..145, the same rectangle as
    // hitBoxUSB, so the button must be stacked over that hit box.
    EXPECT_EQ(form->childAt(QPoint(470, 100)), child("cmdUserProfile"));
    child("FrameInfo")->show();
    // (600, 690) lies inside FrameInfo's 555..692 by 620..701; childAt may return a child of the
    // frame rather than the frame itself, hence both forms are accepted.
    EXPECT_TRUE(child("FrameInfo")->isAncestorOf(form->childAt(QPoint(600, 690))) ||
                form->childAt(QPoint(600, 690)) == child("FrameInfo"));
}

// Leaves out any action that is not visible and writes separators as "-", so the result can be
// compared with a plain list of captions.
QStringList menuEntries(const QMenu* menu) {
    QStringList out;
    for (const QAction* a : menu->actions())
        if (a->isVisible()) out << (a->isSeparator() ? QStringLiteral("-") : a->text());
    return out;
}

TEST_F(WindowTest, PopupMenuOffersSaveFactoryProfileOnlyInFactoryMode) {
    struct Case {
        bool factory;
        QStringList entries;
    };
    const Case cases[] = {
        {false,
         {"Load Profile", "Save Profile", "-", "Load Factory Profile", "Profile Library…",
          "Set List on Stage…", "-", "Exit Program", "-", "Show Traffic…", "-",
          "About Harlowe Digital Preamp Manager…"}},
        {true,
         {"Load Profile", "Save Profile", "-", "Load Factory Profile", "Save Factory Profile",
          "Profile Library…", "Set List on Stage…", "-", "Exit Program", "-", "Show Traffic…", "-",
          "About Harlowe Digital Preamp Manager…"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.factory ? "factory mode" : "user mode");
        // Each case gets an empty folder, so the factory marker one case writes cannot reach the
        // other; swapping keeps the fixture's config member, which start() reads, pointing at the
        // new folder.
        QTemporaryDir fresh;
        config.swap(fresh);
        start(c.factory);
        EXPECT_EQ(form->session().factoryMode, c.factory);
        EXPECT_EQ(menuEntries(form->popupMenu()), c.entries);
        EXPECT_EQ(form->popupMenu()->objectName(), QStringLiteral("mnu_hidden"));
        // The window goes first: start() replaces the connection before the window, so without
        // this the old window would outlive the connection it uses, and the old folder is then
        // removed with fresh.
        form.reset();
    }
}

// The last entry of the popup menu: name, version, licence and where the files are, in a
// window-modal box that is made once.
TEST_F(WindowTest, AboutTellsVersionLicenceAndFolders) {
    // The application version belongs to the whole process, so it is restored at the end for the
    // other tests in the same binary.
    const QString version = QCoreApplication::applicationVersion();
    QCoreApplication::setApplicationVersion(QStringLiteral("9.8.7"));
    start();
    // The About entry is the menu's last action, as both expected menus in the previous test show.
    form->popupMenu()->actions().constLast()->trigger();
    auto* box = form->findChild<QMessageBox*>(QStringLiteral("aboutBox"));
    ASSERT_NE(box, nullptr);
    EXPECT_TRUE(box->isVisible());
    EXPECT_EQ(box->windowModality(), Qt::WindowModal);
    QTextDocument text;
    text.setHtml(box->text());
    const QString plain = text.toPlainText();
    // Each part is looked for in the box's text rendered to plain text, so markup around it does
    // not matter; the folders are given in native separators.
    for (const QString& part :
         {QStringLiteral("Harlowe Digital Preamp Manager"), QStringLiteral("Version 9.8.7"),
          QStringLiteral("GNU General Public License, version 3 or (at your option) any later"),
          QDir::toNativeSeparators(config.path()),
          QDir::toNativeSeparators(QCoreApplication::applicationFilePath())})
        EXPECT_TRUE(plain.contains(part)) << part.toStdString() << " in " << plain.toStdString();
    // A second call must reuse the box: still exactly one child named aboutBox.
    form->showAbout();
    EXPECT_EQ(form->findChildren<QMessageBox*>(QStringLiteral("aboutBox")).size(), 1);
    box->close();
    QCoreApplication::setApplicationVersion(version);
}

// The waiting window offers a simulated preamp once main() says how to start one; the
// plate covers the offer and takes it out of the focus chain.
TEST_F(WindowTest, DemoOfferShowsUnderTheStatusUntilTaken) {
    start();
    QLabel* offer = child<QLabel>("lblDemoOffer");
    EXPECT_FALSE(offer->isVisible()) << "no starter, no offer";
    int starts = 0;
    bool starts_ok = false;
    // The starter counts its calls and returns starts_ok, so the test decides whether a start
    // succeeds.
    form->setDemoStarter([&] {
        ++starts;
        return starts_ok;
    });
    ASSERT_TRUE(offer->isVisible());
    EXPECT_GE(offer->y(), child("statusLabel")->geometry().bottom());
    EXPECT_TRUE(offer->focusPolicy() & Qt::TabFocus);
    EXPECT_EQ(offer->accessibleName(), QStringLiteral("Try without a preamp"));

    // A two-line note grows downward; the offer must then sit below the note, not merely below the
    // status label.
    form->setStatusNote(QStringLiteral("A note\nof two lines"));
    EXPECT_GT(offer->y(), child("lblStatusNote")->geometry().bottom()) << "under the note";

    form->setPictureVisible(true);
    EXPECT_FALSE(offer->isVisible());
    form->setPictureVisible(false);
    EXPECT_TRUE(offer->isVisible());

    emit offer->linkActivated(QStringLiteral("demo")); // the start fails: the offer stays
    EXPECT_EQ(starts, 1);
    EXPECT_TRUE(offer->isVisible());
    starts_ok = true;
    emit offer->linkActivated(QStringLiteral("demo"));
    EXPECT_EQ(starts, 2);
    EXPECT_FALSE(offer->isVisible());
    // After a start that succeeded, hiding the picture again must not bring the offer back.
    form->setPictureVisible(false);
    EXPECT_FALSE(offer->isVisible()) << "taken once, never offered again";
}

// Start-up deletes logthis.txt from its own folder only; a file of the same name elsewhere
// survives, and the factory marker written by start(true) is kept.
TEST_F(WindowTest, StartUpRemovesTheStaleLogFromItsOwnFolderOnly) {
    QTemporaryDir elsewhere;
    const QString foreignLog = QDir(elsewhere.path()).filePath(QStringLiteral("logthis.txt"));
    {
        QFile f(foreignLog);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    }
    touch("logthis.txt");
    start(true);
    EXPECT_FALSE(QFile::exists(QDir(config.path()).filePath(QStringLiteral("logthis.txt"))));
    EXPECT_TRUE(QFile::exists(QDir(config.path()).filePath(QStringLiteral("wyrm.flg"))));
    EXPECT_TRUE(QFile::exists(foreignLog));
}

} // namespace
} // namespace hpm::test
