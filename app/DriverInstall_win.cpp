// SPDX-FileCopyrightText: 2026 The Harlowe Digital Preamp Manager developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The Windows side of "Install/Update USB Driver": Windows' own USB serial driver
// (usbser.sys) serves the preamp once a driver information file naming the preamp is in
// the driver store. The file ships in the program's Driver folder.
#include "app/DriverInstall.h"

#include "common/logging/Logging.h"

#include <QDir>
#include <cstring>
#include <string>

#include <windows.h>

#include <setupapi.h>

namespace hpm {

namespace {

constexpr DWORD kBufferSize = 255;

// Copies Driver\preampCom.inf into the driver store; true when Windows reports success.
bool CopyPreampInf(const std::string& driverFolder) {
    const std::string source = driverFolder + "\\preampCom.inf";
    // The destination name is only written back by Windows; it starts out as the name the
    // file would like, padded with blanks to the buffer's size.
    char destination[kBufferSize];
    std::memset(destination, ' ', sizeof destination);
    const char wanted[] = "preampUsbSerial.inf";
    std::memcpy(destination, wanted, sizeof wanted - 1);
    destination[kBufferSize - 1] = '\0';
    DWORD required = kBufferSize;
    PSTR component = nullptr; // Windows points it into `destination`
    const BOOL ok =
        SetupCopyOEMInfA(source.c_str(), driverFolder.c_str(), SPOST_PATH, SP_COPY_NEWER_OR_SAME,
                         destination, kBufferSize, &required, &component);
    if (!ok) qCWarning(lcDriver, "SetupCopyOEMInfA failed, error %lu", GetLastError());
    return ok != FALSE;
}

class WindowsDriverInstaller : public UsbDriverInstaller {
public:
    explicit WindowsDriverInstaller(QString driverFolder)
        : driverFolder_(std::move(driverFolder)) {}

    void install(std::function<void(bool ok)> done) override {
        // Texts are handed to Windows as 8-bit strings in the system's code page.
        done(CopyPreampInf(QDir::toNativeSeparators(driverFolder_).toLocal8Bit().toStdString()));
    }

private:
    QString driverFolder_;
};

} // namespace

std::unique_ptr<UsbDriverInstaller> PlatformDriverInstaller(const QString& driverFolder,
                                                            std::function<void(const QString&)>) {
    return std::make_unique<WindowsDriverInstaller>(driverFolder);
}

} // namespace hpm
