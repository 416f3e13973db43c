// SPDX-FileCopyrightText: 2026 The Harlowe Digital Preamp Manager developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// "Install/Update USB Driver": the button's flow, and the small interface behind which
// each platform does its part (Windows copies the driver information file into its
// driver store; Linux gives the user the group that may open serial devices).
#include <QObject>
#include <QPointer>
#include <QString>
#include <functional>
#include <memory>

class QWidget;

namespace hpm {

class MainWindow;
class SerialLink;

// The flow's message boxes, behind a seam so that a test reads their titles and texts
// and no modal box ever waits for a hand in a test.
class MessageBoxes {
public:
    virtual ~MessageBoxes() = default;
    // A box with the text, the title and a single OK button; closed runs once the box
    // has been closed.
    virtual void inform(const QString& title, const QString& text,
                        std::function<void()> closed) = 0;
};

// Window-modal boxes over the main window. They are opened, not run in a nested event
// loop: the flow goes on from `closed`.
class QtMessageBoxes : public MessageBoxes {
public:
    explicit QtMessageBoxes(QWidget* owner);
    void inform(const QString& title, const QString& text, std::function<void()> closed) override;

private:
    QPointer<QWidget> owner_;
};

// The platform's part of the installation.
class UsbDriverInstaller {
public:
    virtual ~UsbDriverInstaller() = default;
    // Does the platform's step and then calls done once, with true on success. done may
    // come later (Linux waits for the administrator's password prompt).
    virtual void install(std::function<void(bool ok)> done) = 0;
};

// The flow of the driver button. The link's timer stays stopped from the click until
// the last box has been closed; an open port stays open, and the link starts again
// whatever happened.
class DriverInstallFlow : public QObject {
    Q_OBJECT
public:
    DriverInstallFlow(SerialLink& link, std::unique_ptr<MessageBoxes> boxes,
                      std::unique_ptr<UsbDriverInstaller> installer, QObject* parent = nullptr);
    ~DriverInstallFlow() override;

    // The click on the button. A click while the flow runs is ignored.
    void driverButtonClicked();
    bool running() const { return running_; }

    // The boxes' words, translated when shown.
    static const char* const kNoticeTitle; // "USB Serial driver, ignore warnings please."
    static const char* const kNoticeText;  // "Brief install will commence when you hit OK"
    static const char* const kFailedTitle; // "USB Serial driver information install appears..."
    static const char* const kFailedText;  // "Ignore this if preamp connects successfully"

signals:
    // The link runs again.
    void finished();

private:
    // The platform's step; a failure is shown in the failure box.
    void installUsbDriver();
    void restartLink();

    SerialLink& link_;
    std::unique_ptr<MessageBoxes> boxes_;
    std::unique_ptr<UsbDriverInstaller> installer_;
    bool running_ = false;
    // Set in the destructor: a late answer from the platform must touch nothing.
    std::shared_ptr<bool> gone_ = std::make_shared<bool>(false);
};

// Makes the window's driver button run a flow over the window's link; the window owns
// the flow. Returns the flow.
DriverInstallFlow* AttachDriverInstall(MainWindow& window, std::unique_ptr<MessageBoxes> boxes,
                                       std::unique_ptr<UsbDriverInstaller> installer);

// The program's "Driver" folder: beside the program (a build, or Windows), else where an
// installed copy keeps it. When neither exists, the first place, so that the
// installation fails there.
QString DriverFolder();

// The installer of this platform. note: a line for the user under the link status (on
// Linux, after success, when the change takes effect).
std::unique_ptr<UsbDriverInstaller>
PlatformDriverInstaller(const QString& driverFolder, std::function<void(const QString&)> note);

} // namespace hpm
