// SPDX-FileCopyrightText: 2026 The Harlowe Digital Preamp Manager developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Numbers a person reads follow the locale's marks ("-17,75dB" in German), and a number
// typed in a box may be written in them; the program's own locale is set with
// QLocale::setDefault, as QLocale::system() would give it under LANG=de_DE.UTF-8.
#include "app/LevelMeter.h"
#include "app/StatusText.h"
#include "dialogs/DecibelSlider.h"
#include "dialogs/QFactorDialog.h"
#include "dialogs/SliderAccess.h"

#include <QApplication>
#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QLabel>
#include <QLocale>
#include <QPointer>
#include <QPushButton>
#include <QTest>
#include <functional>
#include <gtest/gtest.h>
#include <optional>

using namespace hpm;

namespace {

// The program's locale for one scope.
class DefaultLocale {
public:
    explicit DefaultLocale(const QLocale& locale) { QLocale::setDefault(locale); }
    ~DefaultLocale() { QLocale::setDefault(before_); }

private:
    QLocale before_;
};

const QLocale kGerman(QLocale::German, QLocale::Germany);

// A level slider of the editors' kind at `value`: its label, and what a screen reader hears.
void LevelSlider(DecibelSlider& slider, double value) {
    slider.setMinimum(-80);
    slider.setMaximum(20);
    slider.setSmallChange(0.25);
    slider.setUnitName(QStringLiteral("dB"));
    slider.setValue(value);
}

QString SliderLabel(double value) {
    DecibelSlider slider;
    LevelSlider(slider, value);
    return slider.valueLabel()->text();
}

QString SliderSpoken(double value) {
    DecibelSlider slider;
    LevelSlider(slider, value);
    return SliderValueText(slider);
}

QString MeterText(double dB) {
    LevelMeter meter(QStringLiteral("Output"), nullptr);
    meter.setLevel(dB);
    return meter.valueText();
}

QString BatteryText(double volts) {
    BatteryGauge gauge(QStringLiteral("Battery"), nullptr);
    gauge.setVoltage(volts);
    return gauge.valueText();
}

QString QBoxes(double q) {
    QWidget host;
    const QFactorDialog* dialog = QFactorDialog::openForValue(q, &host); // the host's child
    return dialog->qBox()->text() + QLatin1Char('|') + dialog->bandwidthBox()->text();
}

} // namespace

// One place of each kind: a dialog's value label and what a screen reader hears of it,
// the info frame's line, the meters, the Q dialog's boxes.
TEST(LocaleNumbers, ShownValuesFollowTheLocaleAndCStaysWithThePoint) {
    struct Case {
        const char* place;
        std::function<QString()> text;
        const char* german;
        const char* c;
    };
    const Case cases[] = {
        {"dB slider's label", [] { return SliderLabel(-17.75); }, "-17,75dB", "-17.75dB"},
        {"dB slider, spoken", [] { return SliderSpoken(-17.75); }, "-17,75 dB", "-17.75 dB"},
        {"info frame", [] { return *StatusFieldText(StatusField::Battery, 7.25); },
         "Battery: 7,25V", "Battery: 7.25V"},
        {"level meter", [] { return MeterText(-17.8); }, "-17,8 dB", "-17.8 dB"},
        {"battery gauge", [] { return BatteryText(7.1); }, "7,10 V", "7.10 V"},
        {"Q dialog", [] { return QBoxes(0.707); }, "0,707|1,9004", "0.707|1.9004"},
    };
    for (const Case& c : cases) {
        {
            const DefaultLocale german(kGerman);
            EXPECT_EQ(c.text(), QString::fromUtf8(c.german)) << c.place;
        }
        const DefaultLocale plain(QLocale::c());
        EXPECT_EQ(c.text(), QString::fromUtf8(c.c)) << c.place;
    }
}

// A Q typed with the locale's decimal comma is that Q; a "." is read as the decimal mark
// in every locale; in C a comma ends the number, as it always did.
TEST(LocaleNumbers, AQTypedInTheQDialogMayUseTheLocalesDecimalMark) {
    struct Case {
        QLocale locale;
        const char* typed;
        double q;
    };
    const Case cases[] = {
        {kGerman, "2,5", 2.5},
        {kGerman, "2.5", 2.5},
        {QLocale(QLocale::French, QLocale::France), "0,75", 0.75},
        {QLocale::c(), "2.5", 2.5},
        {QLocale::c(), "2,5", 2},
    };
    for (const Case& c : cases) {
        const DefaultLocale locale(c.locale);
        QWidget host;
        host.show();
        QPointer<QFactorDialog> dialog = QFactorDialog::openForValue(1, &host);
        ASSERT_TRUE(dialog);
        std::optional<double> got;
        QObject::connect(dialog, &QFactorDialog::qAccepted, [&](double q) { got = q; });
        ASSERT_TRUE(QTest::qWaitForWindowActive(dialog));
        dialog->qBox()->setFocus(Qt::MouseFocusReason);
        dialog->qBox()->selectAll();
        QTest::keyClicks(dialog->qBox(), QString::fromLatin1(c.typed));
        EXPECT_NE(dialog->bandwidthBox()->text(), QStringLiteral("(Invalid)")) << c.typed;
        QTest::mouseClick(dialog->okButton(), Qt::LeftButton);
        EXPECT_EQ(got, c.q) << c.typed << " in " << c.locale.name().toStdString();
        for (QDeadlineTimer limit(5000); dialog && !limit.hasExpired();) {
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
            QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
        }
    }
}
