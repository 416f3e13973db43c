// SPDX-FileCopyrightText: 2026 The Harlowe Digital Preamp Manager developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Renders pictures of the editors against a simulated two-way preamp in this process, for
// the docs and for a look at the layout: the volume editor with a stored value beyond its
// slider, the tone editor with its legend (and with its plot given the focus), the EQ
// curve with a narrow notch, and what Apply reports. Usage: editor_screenshot OUTDIR [--dark]
// (QT_SCALE_FACTOR scales them).
#include "../support/DarkPalette.h"
#include "../support/Screenshot.h"
#include "common/process/Translations.h"
#include "dialogs/CurveEditor.h"
#include "dialogs/DecibelSlider.h"
#include "dialogs/ToneEditor.h"
#include "dialogs/VolumeEditor.h"
#include "session/PreampSession.h"
#include "settings/ProfileSettings.h"
#include "sim/PreampSim.h"

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QDeadlineTimer>
#include <QDir>
#include <QLabel>
#include <QPalette>
#include <QPushButton>
#include <QSlider>
#include <QStyleFactory>
#include <QTabBar>
#include <QTest>
#include <QUndoStack>
#include <cstdio>
#include <deque>
#include <memory>
#include <sstream>

namespace {

using namespace hpm;

// A session whose link is the simulator itself: each line is written, then answered, at
// the next turn of the event loop, as a fast preamp would.
class SimLink {
public:
    explicit SimLink(SimConfig config) : sim_(std::move(config)) {
        sim_.feed("hpm");
        sim_.feed("set profile 1");
        session.modelImage = 2;
        session.replaceProfiles();
        session.activeProfile = 1;
        // The profiles as the read-back leaves them: the preamp's own values.
        std::vector<std::string> requests{"virtcent"};
        for (int k = 0; k < 8; ++k)
            for (const char* end : {"l", "h"})
                requests.push_back("level " + std::to_string(k) + end);
        for (int i = 0; i < 3; ++i) // the state-variable filters the program keeps
            for (const char* what : {"f", "q"})
                requests.push_back("svfilt " + std::to_string(i) + what);
        for (int g = 0; g < 4; ++g)
            for (int e = 0; e < 5; ++e)
                for (const char* what : {"t", "f", "q", "d"})
                    requests.push_back("filter " + std::to_string(g) + "," + std::to_string(e) +
                                       what);
        for (int p = 0; p < 2; ++p) {
            sim_.feed("set profile " + std::to_string(p));
            std::string text;
            for (const std::string& request : requests)
                for (const std::string& reply : sim_.feed("get " + request))
                    text += reply + "\n";
            session.profiles[static_cast<size_t>(p)]->received(text, true);
        }
        sim_.feed("set profile 1");
        session.send = [this](const std::string& text) {
            for (const std::string& line : Lines(text))
                queue_.push_back(line);
        };
    }
    void pump() {
        while (!queue_.empty()) {
            const std::string line = queue_.front();
            queue_.pop_front();
            emit session.traffic.line(LineDirection::Sent, line);
            for (const std::string& reply : sim_.feed(line))
                emit session.traffic.line(LineDirection::Received, reply);
        }
    }
    void settle(int ms = 300) {
        QDeadlineTimer until(ms);
        while (!until.hasExpired()) {
            pump();
            QTest::qWait(20);
        }
    }

    PreampSession session;

private:
    static std::vector<std::string> Lines(const std::string& text) {
        std::vector<std::string> out;
        std::istringstream in(text);
        for (std::string line; std::getline(in, line);) {
            if (!line.empty() && line.back() == '\r') line.pop_back();
            if (!line.empty()) out.push_back(line);
        }
        return out;
    }
    PreampSim sim_;
    std::deque<std::string> queue_;
};

} // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    // In the language of LANGUAGE (or the locale), as the program itself starts.
    hpm::InstallTranslations(hpm::ChosenLanguage({}));
    const QStringList args = app.arguments();
    if (args.size() < 2) {
        std::fprintf(stderr, "usage: editor_screenshot OUTDIR [--dark]\n");
        return 2;
    }
    const QDir out(args[1]);
    const bool dark = args.contains(QStringLiteral("--dark"));
    const QString suffix = dark ? QStringLiteral("-dark") : QString();
    QApplication::setStyle(QStyleFactory::create(QStringLiteral("Fusion")));
    if (dark) QApplication::setPalette(hpm::test::DarkPalette());
    bool ok = true;

    {
        // The two-way model's user profile holds a volume minimum of -19 dB, beyond the
        // slider's -80 .. -40 dB.
        SimLink link{SimConfig{.model = 2}};
        VolumeEditor d(link.session);
        d.open();
        (void)QTest::qWaitForWindowExposed(&d);
        link.settle();
        ok &= hpm::test::SaveScreenshot(d, out.filePath("dialog-volume-beyond" + suffix + ".png"));

        // Apply, then a change: the verdict gives way.
        d.outputLevel(1)->setValue(-4.7);
        d.applyButton()->click();
        link.settle();
        ok &= hpm::test::SaveScreenshot(d, out.filePath("dialog-volume-applied" + suffix + ".png"));
        d.outputLevel(0)->track()->setValue(600); // the player drags the minimum to -60 dB
        link.settle();
        ok &= hpm::test::SaveScreenshot(d, out.filePath("dialog-volume-changed" + suffix + ".png"));
        d.close();
        link.settle(50);
    }
    {
        // A preamp that drops the level command: the check names the control.
        SimLink link{SimConfig{.model = 2, .ignoreSet = {"set level 4"}}};
        VolumeEditor d(link.session);
        d.open();
        (void)QTest::qWaitForWindowExposed(&d);
        link.settle();
        d.outputLevel(1)->setValue(-4.7);
        d.applyButton()->click();
        link.settle();
        ok &= hpm::test::SaveScreenshot(d, out.filePath("dialog-volume-differs" + suffix + ".png"));
        d.close();
        link.settle(50);
    }
    {
        // A preamp whose store fails.
        SimLink link{SimConfig{.model = 2, .refuseSave = true}};
        VolumeEditor d(link.session);
        d.open();
        (void)QTest::qWaitForWindowExposed(&d);
        link.settle();
        d.outputLevel(1)->setValue(-4.7);
        d.applyButton()->click();
        link.settle();
        ok &=
            hpm::test::SaveScreenshot(d, out.filePath("dialog-volume-notstored" + suffix + ".png"));
        d.close();
        link.settle(50);
    }
    {
        SimLink link{SimConfig{.model = 2}};
        ToneEditor d(link.session);
        d.open();
        (void)QTest::qWaitForWindowExposed(&d);
        link.settle();
        ok &= hpm::test::SaveScreenshot(d, out.filePath("dialog-tone-2way-edit" + suffix + ".png"));
        // The plot reached by Tab: its focus mark.
        QApplication::setActiveWindow(&d);
        if (auto* plot = d.findChild<QWidget*>(QStringLiteral("plotResponse")))
            plot->setFocus(Qt::TabFocusReason);
        ok &= hpm::test::SaveScreenshot(
            d, out.filePath("dialog-tone-2way-plot-focus" + suffix + ".png"));
        d.close();
        link.settle(50);
    }
    {
        // A narrow notch on the clockwise end.
        SimLink link{SimConfig{.model = 2}};
        link.session.profiles[1]->received("set filter 2,4,3,1030,14.14,0", true);
        CurveEditor d(link.session);
        d.open();
        (void)QTest::qWaitForWindowExposed(&d);
        link.settle();
        ok &=
            hpm::test::SaveScreenshot(d, out.filePath("dialog-curve-2way-edit" + suffix + ".png"));
        d.close();
        link.settle(50);
    }
    return ok ? 0 : 1;
}
