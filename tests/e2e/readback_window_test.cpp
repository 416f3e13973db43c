// SPDX-FileCopyrightText: 2026 The Harlowe Digital Preamp Manager developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The main window itself against the simulator: started as the program starts it, it
// finds the preamp on its pseudo-terminal, reads both profiles back and then shows the
// model's plate, enabled, with the live status beside it.
#include "EventLoop.h"
#include "ReadBackOracle.h"

#include "app/MainWindow.h"
#include "link/QtSerialPortSeam.h"
#include "link/SerialLink.h"
#include "session/PreampSession.h"
#include "settings/ProfileSettings.h"
#include "sim/process/SimProcess.h"

#include <QApplication>
#include <QImage>
#include <QLabel>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace hpm;
using hpm::test::differences;
using hpm::test::expectedProfile;
using hpm::test::WaitUntil;

namespace {

QString labelText(const MainWindow& form, const char* name) {
    const auto* label = form.findChild<QLabel*>(QString::fromLatin1(name));
    return label ? label->text() : QString();
}

TEST(ReadBackWindow, ThreeWayModelWithEveryOptionShowsItsPlate) {
    constexpr int kModel = 3;
    constexpr uint8_t kOptions = 3;
    SimProcess sim;
    ASSERT_TRUE(
        sim.start({"--model", QString::number(kModel), "--options", QString::number(kOptions)}))
        << sim.errorText().toStdString();
    QTemporaryDir config;
    ASSERT_TRUE(config.isValid());

    PreampConnection connection(std::make_unique<QtSerialPortSeam>(QStringList{sim.path()}));
    MainWindow form(connection, config.path());
    form.link().setMaxPorts(1); // only the simulator: no device of this machine is touched
    form.startUp();

    auto* picture = form.findChild<QWidget*>("plateView");
    ASSERT_TRUE(picture);
    const PreampSession& s = form.session();
    ASSERT_TRUE(WaitUntil([&] {
        return !s.readBackPending && s.modelImage == kModel && picture->isEnabled();
    })) << "the read-back did not finish";

    EXPECT_TRUE(picture->isVisible());
    // The plate shown is the three-way model's.
    // The picture alone: the plate's parts (with a focus mark) and the level strip on the
    // wood are children drawn over it.
    QImage shown(picture->size() * picture->devicePixelRatioF(), QImage::Format_RGB32);
    shown.setDevicePixelRatio(picture->devicePixelRatioF());
    picture->render(&shown, QPoint(), QRegion(), QWidget::DrawWindowBackground);
    const QImage model = form.image(kModel).toImage().convertToFormat(QImage::Format_RGB32);
    EXPECT_EQ(shown.copy(model.rect()), model);
    // The status label follows the link at most four times a second: it may still show
    // an earlier text for a moment after a fast read-back.
    EXPECT_TRUE(WaitUntil([&] {
        return labelText(form, "statusLabel") == "Connected:  ZEPH 3 Way";
    })) << labelText(form, "statusLabel").toStdString();

    for (int p = 0; p <= 1; ++p)
        EXPECT_EQ(differences(s.profiles[p]->settings(), expectedProfile(p, kModel, kOptions)), "")
            << "profile " << p;
    EXPECT_EQ(s.profiles[2]->allSettingsText(), s.profiles[1]->allSettingsText());

    // The status frame starts with placeholders; the first status reply replaces them.
    ASSERT_TRUE(WaitUntil([&] { return labelText(form, "lblBattery").startsWith("Battery: 8."); }))
        << labelText(form, "lblBattery").toStdString();
    EXPECT_TRUE(labelText(form, "lblBattery").endsWith("V"));
    EXPECT_TRUE(labelText(form, "lblPeakMixed").startsWith("Mixed Peak: -"));
    EXPECT_TRUE(labelText(form, "lblPeakMixed").endsWith("dB"));
}

} // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
