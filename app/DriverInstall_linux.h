// SPDX-FileCopyrightText: 2026 The Harlowe Digital Preamp Manager developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The Linux side of "Install/Update USB Driver". Linux needs no driver for the preamp
// (its generic CDC ACM driver serves it); what stops a player is permission: serial
// devices belong to a group (dialout on Debian and Ubuntu, uucp elsewhere) and a user
// outside it may not open them. This step puts the user in that group through pkexec,
// running the helper kept in the Driver folder with fixed arguments, and in the same
// step installs the udev rules that keep ModemManager away from the preamp's port when
// the build knows the preamp's USB ids.
#include "app/DriverInstall.h"

#include <QString>
#include <QStringList>
#include <functional>
#include <memory>

class QDir;

namespace hpm {

// What the step asks of the system; tests hand in a fake.
class SerialAccessSystem {
public:
    virtual ~SerialAccessSystem() = default;
    // The account running the program, from the system's user database (never from text
    // that anyone typed, nor from the environment).
    virtual QString userName() const = 0;
    virtual bool isSuperUser() const = 0;
    // The serial devices' group: dialout, or else uucp; empty when there is none. Never
    // the group of whatever device node is present: a node of group disk would otherwise
    // make the player a member of disk.
    virtual QString serialGroup() const = 0;
    // The user database lists the user in the group.
    virtual bool userInGroup(const QString& user, const QString& group) const = 0;
    // This running program has the group (it got its groups at login).
    virtual bool processHasGroup(const QString& group) const = 0;
    // The full path of a system program in the system's own folders (/usr/bin, /bin),
    // never through the user's PATH; empty when it is not there.
    virtual QString findProgram(const QString& name) const = 0;
    // Why root must not run or read the file at path: the file, or a folder above it, can
    // be changed by someone other than root. Empty when only root can change it.
    virtual QString whyNotTrusted(const QString& path) const = 0;
    // Runs a program with its arguments, without a shell; done gets its exit code, or -1
    // when it did not start or did not end normally.
    virtual void run(const QString& program, const QStringList& args,
                     std::function<void(int exitCode)> done) = 0;
};

// The real system: the user and group databases, /dev, QProcess.
std::unique_ptr<SerialAccessSystem> LocalSerialAccessSystem();

class LinuxDriverInstaller : public UsbDriverInstaller {
public:
    // The helper in the Driver folder, and the udev rules beside it.
    static constexpr const char* kHelper = "harlowe-serial-access";
    static constexpr const char* kRules = "60-harlowe-preamp.rules";
    static constexpr const char* kRulesTarget = "/etc/udev/rules.d/60-harlowe-preamp.rules";
    static constexpr const char* kPackagedRules = "/usr/lib/udev/rules.d/60-harlowe-preamp.rules";

    struct Setup {
        QString driverFolder;
        // The preamp's USB ids as "vvvv:pppp", empty when the build does not know them:
        // then no udev rule is installed.
        QString usbId;
        // Where the rules go; the helper installs them to kRulesTarget, and a copy there
        // with the same text needs no new install.
        QString rulesTarget = QString::fromLatin1(kRulesTarget);
        // Where the package puts the rules when the build knows the ids; a copy there with
        // the same text needs no install either.
        QString packagedRules = QString::fromLatin1(kPackagedRules);
    };

    LinuxDriverInstaller(std::unique_ptr<SerialAccessSystem> system, Setup setup,
                         std::function<void(const QString&)> note);
    ~LinuxDriverInstaller() override;

    void install(std::function<void(bool ok)> done) override;

    // What the user is told in the status area.
    static QString addedNote(const QString& user, const QString& group);
    static QString nextLoginNote(const QString& user, const QString& group);
    static QString untrustedNote(const QString& why, const QString& group);

private:
    // Who the player is and where they stood before the helper ran: what to tell them after.
    struct Membership {
        QString user;
        QString group;
        bool inDatabase = false;
        bool inThisLogin = false;
    };
    bool rulesNeeded() const;
    bool filesTrusted(const QDir& folder, const QString& helper, const QString& group);
    void runHelper(const QString& pkexec, const QStringList& args, const Membership& before,
                   std::function<void(bool ok)> done);

    std::unique_ptr<SerialAccessSystem> system_;
    Setup setup_;
    std::function<void(const QString&)> note_;
    std::shared_ptr<bool> gone_ = std::make_shared<bool>(false);
};

} // namespace hpm
