// Renders the README's pictures of the main window: before a preamp is found, and with a
// simulated two-way and three-way preamp connected (the information frame shown, as when
// the mouse rests on the LED). Usage: form1_screenshot OUTDIR (HPM_BIN_DIR names the
// folder of harlowe-preamp-sim).
#include "Form1.h"
#include "QtSerialPortSeam.h"
#include "SimProcess.h"

#include <QApplication>
#include <QDeadlineTimer>
#include <QDir>
#include <QMouseEvent>
#include <QTemporaryDir>
#include <QTest>
#include <cstdio>

namespace {

bool waitFor(const std::function<bool()>& done, int ms) {
    QDeadlineTimer deadline(ms);
    while (!done() && !deadline.hasExpired())
        QTest::qWait(50);
    return done();
}

bool save(QWidget& w, const QString& file) {
    const bool ok = w.grab().save(file);
    std::printf("%s %s\n", ok ? "wrote" : "FAILED", file.toLocal8Bit().constData());
    return ok;
}

} // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    if (argc < 2) {
        std::fputs("usage: form1_screenshot OUTDIR\n", stderr);
        return 2;
    }
    const QDir out(QString::fromLocal8Bit(argv[1]));
    QTemporaryDir config; // no factory marker, nothing of the user's touched
    int failures = 0;
    {
        // A device path that does not exist: the scan runs and finds nothing.
        hpm::Form1 w(
            std::make_unique<hpm::QtSerialPortSeam>(QStringList{QStringLiteral("/dev/null/none")}),
            config.path());
        w.startUp();
        (void)QTest::qWaitForWindowExposed(&w);
        QTest::qWait(1500);
        failures += !save(w, out.filePath(QStringLiteral("screenshot-disconnected.png")));
    }
    for (const char* model : {"2", "3"}) {
        hpm::SimProcess sim;
        if (!sim.start({QStringLiteral("--model"), QString::fromLatin1(model)})) {
            std::fprintf(stderr, "simulator: %s\n", sim.errorText().toLocal8Bit().constData());
            return 1;
        }
        hpm::Form1 w(std::make_unique<hpm::QtSerialPortSeam>(QStringList{sim.path()}),
                     config.path());
        w.startUp();
        (void)QTest::qWaitForWindowExposed(&w);
        QWidget* picture = w.findChild<QWidget*>(QStringLiteral("Picture1"));
        if (!waitFor([&] { return picture->isVisible() && picture->isEnabled(); }, 60000)) {
            std::fprintf(stderr, "model %s: the read-back did not finish\n", model);
            ++failures;
            continue;
        }
        QWidget* led = w.findChild<QWidget*>(QStringLiteral("hitBoxLED"));
        // Straight to the LED: a cursor already resting there would make no move at all.
        const QPointF at = led->rect().center();
        QMouseEvent move(QEvent::MouseMove, at, at, led->mapToGlobal(at), Qt::NoButton,
                         Qt::NoButton, Qt::NoModifier);
        QApplication::sendEvent(led, &move);
        QTest::qWait(1500); // a few status reports
        failures += !save(
            w,
            out.filePath(
                QStringLiteral("screenshot-connected-%1way.png").arg(QString::fromLatin1(model))));
    }
    return failures == 0 ? 0 : 1;
}
