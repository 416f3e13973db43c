// SPDX-FileCopyrightText: 2026 The Harlowe Digital Preamp Manager developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The plate's hit boxes: what a click opens, that nothing reacts before the settings have
// been read, and the information frame that follows the mouse onto the LED.
#include "main_window_support.h"

#include <QMenu>
#include <optional>
#include <vector>

namespace hpm::test {
namespace {

class MouseTest : public MainWindowFixture {
protected:
    void SetUp() override {
        start();
        // Records which editor a click asks for; no dialog is shown.
        form->setDialogFactory([this](EditorKind kind, QWidget*) -> std::unique_ptr<QDialog> {
            opened.push_back(kind);
            micMixAtOpen.push_back(form->session().micMixMode);
            return nullptr;
        });
    }
    QPoint centreOf(const char* box) {
        QWidget* w = child(box);
        return w->mapTo(form.get(), w->rect().center());
    }

    std::vector<EditorKind> opened;
    std::vector<bool> micMixAtOpen;
};

struct ClickCase {
    const char* box;
    int model;
    std::optional<EditorKind> editor; // none: no editor
    bool micMix;                      // MicMixMode when the editor opens
    bool popup;
};

const ClickCase kClicks[] = {
    {"hitBoxMixB_F", 3, EditorKind::Mix, false, false},
    {"hitBoxVolume", 2, EditorKind::Volume, false, false},
    {"hitBoxMixOrCurve", 2, EditorKind::Curve, false, false},
    {"hitBoxMixOrCurve", 3, EditorKind::Mix, true, false},
    {"hitBoxTone", 2, EditorKind::Tone, false, false},
    {"hitBoxUSB", 2, std::nullopt, false, true},
    {"hitBoxLED", 2, std::nullopt, false, false},
};

TEST_F(MouseTest, ClicksOnAReadyPlateOpenTheirEditorOrThePopupMenu) {
    for (const ClickCase& c : kClicks) {
        SCOPED_TRACE(std::string(c.box) + " model " + std::to_string(c.model));
        plateReady(c.model);
        opened.clear();
        micMixAtOpen.clear();
        form->session().micMixMode = !c.micMix; // the click must set it, not find it
        clickAt(centreOf(c.box));
        if (c.editor) {
            ASSERT_EQ(opened.size(), 1u);
            EXPECT_EQ(opened[0], *c.editor);
            if (*c.editor == EditorKind::Mix) {
                EXPECT_EQ(micMixAtOpen[0], c.micMix);
            }
        } else {
            EXPECT_TRUE(opened.empty());
        }
        EXPECT_EQ(form->popupMenu()->isVisible(), c.popup);
        form->popupMenu()->hide();
    }
}

TEST_F(MouseTest, NothingReactsWhileThePlateIsHiddenOrDisabled) {
    QWidget* picture = child("plateView");
    for (bool visible : {false, true}) {
        SCOPED_TRACE(visible ? "shown, disabled" : "hidden");
        form->session().modelImage = 3;
        form->setPictureVisible(visible);
        form->setPictureEnabled(false);
        ASSERT_EQ(picture->isVisible(), visible);
        for (const char* box :
             {"hitBoxMixB_F", "hitBoxVolume", "hitBoxMixOrCurve", "hitBoxTone", "hitBoxUSB"})
            clickAt(centreOf(box));
        moveTo(centreOf("hitBoxLED"));
        EXPECT_TRUE(opened.empty());
        EXPECT_FALSE(form->popupMenu()->isVisible());
        EXPECT_TRUE(child("FrameInfo")->isHidden());
    }
}

TEST_F(MouseTest, TheLedShowsTheInformationFrameAndAMoveElsewhereOnThePlateHidesIt) {
    plateReady();
    QWidget* frame = child("FrameInfo");
    const QPoint led = centreOf("hitBoxLED");
    const QPoint elsewhere[] = {
        {30, 660},                // the plate outside every hit box
        centreOf("hitBoxVolume"), // another hit box
        centreOf("hitBoxTone"),
    };
    for (QPoint p : elsewhere) {
        moveTo(led);
        EXPECT_TRUE(frame->isVisible());
        moveTo(led + QPoint(5, 5)); // a move on the LED keeps it shown
        EXPECT_TRUE(frame->isVisible());
        moveTo(p);
        EXPECT_TRUE(frame->isHidden()) << p.x() << "," << p.y();
    }
}

} // namespace
} // namespace hpm::test
