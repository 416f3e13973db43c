// SPDX-FileCopyrightText: 2026 The Harlowe Digital Preamp Manager developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/DriverInstall.h"

#include "app/MainWindow.h"
#include "common/logging/Logging.h"
#include "link/SerialLink.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QMessageBox>
#include <utility>

#ifndef HPM_DRIVER_DIR_FROM_BIN
// The default place of the Driver folder, relative to the program's folder. DriverFolder resolves
// it against applicationDirPath and cleans the "..", so a build may define its own relative path
// before this point.
#define HPM_DRIVER_DIR_FROM_BIN "../lib/harlowe-preamp-manager/Driver"
#endif

namespace hpm {

// owner_ is a QPointer, so a window destroyed before a box is opened leaves the box with no parent
// rather than a dangling one.
QtMessageBoxes::QtMessageBoxes(QWidget* owner) : owner_(owner) {}

void QtMessageBoxes::inform(const QString& title, const QString& text,
                            std::function<void()> closed) {
    // The box is made on the heap and opened, not exec'd, so inform returns at once and the
    // caller's flow goes on only from closed.
    auto* box = new QMessageBox(QMessageBox::Information, title, text, QMessageBox::Ok, owner_);
    // The box frees itself once closed; nothing else keeps a pointer to it.
    box->setAttribute(Qt::WA_DeleteOnClose);
    // closed is moved into the lambda, which lives as long as the box; finished is emitted however
    // the box is closed, so the flow goes on in every case.
    QObject::connect(box, &QDialog::finished, box, [closed = std::move(closed)] {
        if (closed) closed();
    });
    box->open();
}

// QT_TRANSLATE_NOOP only marks the text under the flow's context; the lookup happens in tr() when
// the box is shown, so these hold the source strings.
const char* const DriverInstallFlow::kNoticeTitle =
    QT_TRANSLATE_NOOP("hpm::DriverInstallFlow", "USB Serial driver, ignore warnings please.");
const char* const DriverInstallFlow::kNoticeText =
    QT_TRANSLATE_NOOP("hpm::DriverInstallFlow", "Brief install will commence when you hit OK");
const char* const DriverInstallFlow::kFailedTitle = QT_TRANSLATE_NOOP(
    "hpm::DriverInstallFlow", "USB Serial driver information install appears to have failed.");
const char* const DriverInstallFlow::kFailedText =
    QT_TRANSLATE_NOOP("hpm::DriverInstallFlow", "Ignore this if preamp connects successfully");

DriverInstallFlow::DriverInstallFlow(SerialLink& link, std::unique_ptr<MessageBoxes> boxes,
                                     std::unique_ptr<UsbDriverInstaller> installer, QObject* parent)
    : QObject(parent), link_(link), boxes_(std::move(boxes)), installer_(std::move(installer)) {}

// Callbacks still pending keep their own copy of the shared flag, so it outlives the flow and
// tells them to do nothing.
DriverInstallFlow::~DriverInstallFlow() {
    *gone_ = true;
}

void DriverInstallFlow::driverButtonClicked() {
    // running_ is cleared only in restartLink, so a click before every box of the flow has closed
    // is dropped.
    if (running_) return;
    running_ = true;
    // No port is scanned while the user reads the box or the platform installs: a scan
    // would send the handshake to a device that is being set up.
    link_.setEnabled(false);
    // The callback copies gone_ as well as this: if the window and the flow are destroyed while
    // the box is open, the flag reads true and this is never touched.
    boxes_->inform(tr(kNoticeTitle), tr(kNoticeText), [this, gone = gone_] {
        if (!*gone) installUsbDriver();
    });
}

void DriverInstallFlow::installUsbDriver() {
    // With no platform installer the flow goes straight to restarting the link, with no failure
    // box.
    if (!installer_) {
        restartLink();
        return;
    }
    // install may answer at once or later; both outcomes end in restartLink, at once on success or
    // after the failure box is closed.
    installer_->install([this, gone = gone_](bool ok) {
        if (*gone) return;
        if (ok) {
            restartLink();
            return;
        }
        qCWarning(lcDriver, "the USB serial set-up failed");
        boxes_->inform(tr(kFailedTitle), tr(kFailedText), [this, gone] {
            if (!*gone) restartLink();
        });
    });
}

// The last step of every path; running_ is cleared before finished, so a handler of finished may
// start a new flow.
void DriverInstallFlow::restartLink() {
    link_.setEnabled(true);
    running_ = false;
    emit finished();
}

// The flow is parented to the window and deleted with it; the button's lambda holds the raw
// pointer, which the window keeps alive as long as it holds the lambda.
DriverInstallFlow* AttachDriverInstall(MainWindow& window, std::unique_ptr<MessageBoxes> boxes,
                                       std::unique_ptr<UsbDriverInstaller> installer) {
    auto* flow =
        new DriverInstallFlow(window.link(), std::move(boxes), std::move(installer), &window);
    window.setDriverInstaller([flow] { flow->driverButtonClicked(); });
    return flow;
}

QString DriverFolder() {
    // Example: a program in /usr/bin gives beside /usr/bin/Driver and installed
    // /usr/lib/harlowe-preamp-manager/Driver once cleanPath removes the "..".
    const QDir programDir(QCoreApplication::applicationDirPath());
    const QString beside = programDir.absoluteFilePath(QStringLiteral("Driver"));
    const QString installed =
        QDir::cleanPath(programDir.absoluteFilePath(QStringLiteral(HPM_DRIVER_DIR_FROM_BIN)));
    // beside is tried first, so it wins when both folders exist.
    for (const QString& dir : {beside, installed})
        if (QFileInfo(dir).isDir()) return dir;
    // Neither exists: beside is returned so that the installation fails there.
    return beside;
}

} // namespace hpm
