// SPDX-FileCopyrightText: 2026 The Harlowe Digital Preamp Manager developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The main window against a USB serial device that comes and goes: run inside the test
// guest (run-usb-vm.sh), where it pulls and plugs the device itself through the gadget's
// UDC file. The window is made as the program makes it, scanning the system's ports with
// the system's watcher. One "usb-vm: STEP: ok|FAIL (...)" line a step; exit 0 when all
// passed.
//
// usb_window_probe --udc FILE --udc-name NAME --screenshot FILE.png
#include "EventLoop.h"
#include "app/MainWindow.h"
#include "link/PortWatcher.h"
#include "link/QtSerialPortSeam.h"
#include "session/PreampSession.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QLabel>
#include <QTemporaryDir>
#include <cstdio>
#include <functional>

using namespace hpm;

namespace {

int failures = 0;

void step(const char* name, bool ok, const QString& detail) {
    std::printf("usb-vm: %s: %s (%s)\n", name, ok ? "ok" : "FAIL", qUtf8Printable(detail));
    std::fflush(stdout);
    if (!ok) ++failures;
}

bool writeUdc(const QString& file, const QByteArray& text) {
    QFile f(file);
    return f.open(QIODevice::WriteOnly) && f.write(text + '\n') == text.size() + 1 && f.flush();
}

QString labelText(const QWidget& form, const char* name) {
    const auto* label = form.findChild<QLabel*>(QString::fromLatin1(name));
    return label ? label->text() : QString();
}

} // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    const QStringList args = QCoreApplication::arguments();
    auto value = [&](const char* option) {
        const qsizetype i = args.indexOf(QString::fromLatin1(option));
        return i > 0 && i + 1 < args.size() ? args[i + 1] : QString();
    };
    const QString udc = value("--udc");
    const QByteArray udcName = value("--udc-name").toUtf8();
    const QString shot = value("--screenshot");
    if (udc.isEmpty() || udcName.isEmpty() || shot.isEmpty()) {
        std::fputs("usage: usb_window_probe --udc FILE --udc-name NAME --screenshot FILE.png\n",
                   stderr);
        return 2;
    }
    QTemporaryDir config;

    // No port named: the window finds the device as a player's would.
    auto ports = std::make_unique<QtSerialPortSeam>(QStringList{});
    PortWatcher* watcher = ports->watcher();
    int events = 0;
    QObject::connect(watcher, &PortWatcher::changed, [&events] { ++events; });
    step("window watcher", watcher->kind() == QLatin1String("udev"), watcher->kind());

    PreampConnection connection(std::move(ports));
    MainWindow form(connection, config.path());
    auto* picture = form.findChild<QWidget*>(QStringLiteral("plateView"));
    auto* notice = form.findChild<QWidget*>(QStringLiteral("lblPleaseConnect"));
    if (!picture || !notice) {
        step("window", false, QStringLiteral("no plate or notice in the window"));
        return 1;
    }
    const PreampSession& s = form.session();
    auto connected = [&] {
        return !s.readBackPending && s.modelImage != 0 && picture->isVisible() &&
               picture->isEnabled();
    };
    auto waiting = [&] { return !picture->isVisible() && notice->isVisible(); };

    QElapsedTimer clock;
    clock.start();
    form.startUp();
    bool ok = hpm::test::WaitUntil(connected, 120000);
    step("window connects", ok,
         QStringLiteral("plate after %1 ms, \"%2\"")
             .arg(clock.elapsed())
             .arg(labelText(form, "statusLabel")));
    if (!ok) return 1;

    int before = events;
    clock.restart();
    ok = writeUdc(udc, QByteArray()) && hpm::test::WaitUntil(waiting, 30000) &&
         hpm::test::WaitUntil([&] { return events > before; }, 10000);
    step("window unplug", ok,
         QStringLiteral("\"%1\" after %2 ms, %3 udev events")
             .arg(notice->isVisible() ? labelText(form, "lblPleaseConnect") : QStringLiteral("-"))
             .arg(clock.elapsed())
             .arg(events - before));
    if (!ok) return 1;

    before = events;
    clock.restart();
    ok = writeUdc(udc, udcName) && hpm::test::WaitUntil(connected, 120000);
    const qint64 plugToConnected = clock.elapsed();
    ok = ok && events > before;
    step("window re-plug", ok,
         QStringLiteral("plug-to-connected %1 ms, %2 udev events, \"%3\"")
             .arg(plugToConnected)
             .arg(events - before)
             .arg(labelText(form, "statusLabel")));
    if (!ok) return 1;

    // The live status frame fills in with the first status reply; then the picture.
    hpm::test::WaitUntil([&] { return labelText(form, "lblBattery").contains(QLatin1Char('V')); },
                         15000);
    const bool saved = form.grab().save(shot);
    step("window screenshot", saved, shot);
    return failures == 0 ? 0 : 1;
}
