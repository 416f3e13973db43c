// SPDX-FileCopyrightText: 2026 The Harlowe Digital Preamp Manager developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/DriverInstall_linux.h"

#include "common/logging/Logging.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>
#include <grp.h>
#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>
#include <utility>
#include <vector>

#ifndef HPM_PREAMP_USB_ID
// With an empty id rulesNeeded returns false, and the helper is never asked for the udev rules.
#define HPM_PREAMP_USB_ID ""
#endif

namespace hpm {

namespace {

// pkexec's own exit codes: the user dismissed the prompt or was not authorised; no
// authentication could be had (no agent, wrong password three times).
constexpr int kPkexecRefused = 126;
// runHelper compares the exit code with these only to choose the log line; any other nonzero code
// is logged as a helper failure and all of them end in done(false).
constexpr int kPkexecFailed = 127;

// A missing or unreadable file and an empty one all give an empty array; rulesNeeded treats them
// alike.
QByteArray fileBytes(const QString& path) {
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

class LocalSystem : public SerialAccessSystem {
public:
    QString userName() const override {
        // The real uid, looked up in the password database; no lookup result gives an empty name,
        // which install turns into a failure.
        const passwd* pw = ::getpwuid(::getuid());
        return pw ? QString::fromLocal8Bit(pw->pw_name) : QString();
    }

    // The effective uid: a process running as root already opens every device.
    bool isSuperUser() const override { return ::geteuid() == 0; }

    QString serialGroup() const override {
        // The first of the two names found in the group database, so dialout is preferred when
        // both exist.
        for (const char* usual : {"dialout", "uucp"})
            if (::getgrnam(usual)) return QString::fromLatin1(usual);
        return {};
    }

    bool userInGroup(const QString& user, const QString& groupName) const override {
        const QByteArray u = user.toLocal8Bit();
        const passwd* pw = ::getpwnam(u.constData());
        const group* g = ::getgrnam(groupName.toLocal8Bit().constData());
        if (!pw || !g) return false;
        const gid_t wanted = g->gr_gid;
        // getgrouplist returns -1 and writes the needed count into count when the buffer is too
        // small; the loop grows the vector to that count and retries. Example: a user in 70 groups
        // fails with 64 slots, count becomes 70, the second call fills 70. The final resize trims
        // the vector to the entries actually filled.
        int count = 64;
        std::vector<gid_t> groups(static_cast<size_t>(count));
        while (::getgrouplist(u.constData(), pw->pw_gid, groups.data(), &count) < 0)
            groups.resize(static_cast<size_t>(count));
        groups.resize(static_cast<size_t>(count));
        for (gid_t gid : groups)
            if (gid == wanted) return true;
        return false;
    }

    // Reads this process's own credentials, fixed at login: first the effective gid, then the
    // supplementary list, whose size comes from getgroups(0, nullptr). A failing call gives an
    // empty list and the answer false.
    bool processHasGroup(const QString& groupName) const override {
        const group* g = ::getgrnam(groupName.toLocal8Bit().constData());
        if (!g) return false;
        if (::getegid() == g->gr_gid) return true;
        const int count = ::getgroups(0, nullptr);
        std::vector<gid_t> groups(static_cast<size_t>(count > 0 ? count : 0));
        const int got = count > 0 ? ::getgroups(count, groups.data()) : 0;
        for (int i = 0; i < got; ++i)
            if (groups[static_cast<size_t>(i)] == g->gr_gid) return true;
        return false;
    }

    QString findProgram(const QString& name) const override {
        // A program of the same name early in the user's PATH must never be the one that
        // asks for the administrator's password.
        return QStandardPaths::findExecutable(name,
                                              {QStringLiteral("/usr/bin"), QStringLiteral("/bin")});
    }

    // Both the given path and where its links lead are walked up to "/"; every entry on the way
    // must be owned by root and writable by neither a non-root group nor everyone.
    QString whyNotTrusted(const QString& path) const override {
        const QFileInfo info(path);
        // The path as given and where its links lead: both must be root's alone.
        for (QString p : {info.absoluteFilePath(), info.canonicalFilePath()}) {
            // canonicalFilePath is empty when the file or a link target is missing.
            if (p.isEmpty())
                return QCoreApplication::translate("LinuxDriverInstaller", "%1 does not exist")
                    .arg(path);
            for (;;) {
                struct stat st {};
                if (::stat(QFile::encodeName(p).constData(), &st) != 0)
                    return QCoreApplication::translate("LinuxDriverInstaller",
                                                       "%1 cannot be looked at")
                        .arg(p);
                // Group write permission counts only when the group is not root's (gid 0).
                const bool byGroup = (st.st_mode & S_IWGRP) && st.st_gid != 0;
                // A world-writable folder with the sticky bit (/tmp) lets only the owner
                // of an entry replace it, and the entry below is checked in its turn.
                const bool byAll =
                    (st.st_mode & S_IWOTH) && !(S_ISDIR(st.st_mode) && (st.st_mode & S_ISVTX));
                if (st.st_uid != 0 || byGroup || byAll)
                    return QCoreApplication::translate("LinuxDriverInstaller",
                                                       "%1 can be changed by users other than root")
                        .arg(p);
                if (p == QLatin1String("/")) break;
                // absolutePath is the parent folder: /usr/bin/pkexec, then /usr/bin, /usr and
                // finally "/", where the loop stops.
                p = QFileInfo(p).absolutePath();
            }
        }
        return {};
    }

    void run(const QString& program, const QStringList& args,
             std::function<void(int)> done) override {
        // The process has no parent; answer frees it with deleteLater once it has reported.
        auto* proc = new QProcess;
        proc->setProcessChannelMode(QProcess::MergedChannels);
        // finished and errorOccurred can both reach answer; the shared flag makes done run at most
        // once.
        auto answered = std::make_shared<bool>(false);
        auto answer = [proc, answered, done = std::move(done)](int code) {
            if (*answered) return;
            *answered = true;
            // With merged channels stdout and stderr are read together and logged as a single info
            // line when not empty.
            const QByteArray said = proc->readAll().trimmed();
            if (!said.isEmpty()) qCInfo(lcDriver, "%s", said.constData());
            proc->deleteLater();
            done(code);
        };
        QObject::connect(proc, &QProcess::finished, proc,
                         [proc, answer](int code, QProcess::ExitStatus status) {
                             Q_UNUSED(proc);
                             // An abnormal end gives -1, as a failure to start does, so a crash is
                             // never read as exit code 0.
                             answer(status == QProcess::NormalExit ? code : -1);
                         });
        QObject::connect(proc, &QProcess::errorOccurred, proc, [answer](QProcess::ProcessError e) {
            // Only FailedToStart is answered from this handler; other error kinds are left to
            // finished.
            if (e == QProcess::FailedToStart) answer(-1);
        });
        proc->start(program, args);
    }
};

} // namespace

std::unique_ptr<SerialAccessSystem> LocalSerialAccessSystem() {
    return std::make_unique<LocalSystem>();
}

LinuxDriverInstaller::LinuxDriverInstaller(std::unique_ptr<SerialAccessSystem> system, Setup setup,
                                           std::function<void(const QString&)> note)
    : system_(std::move(system)), setup_(std::move(setup)), note_(std::move(note)) {}

// Callbacks waiting in run hold a copy of gone_ and return at once after this.
LinuxDriverInstaller::~LinuxDriverInstaller() {
    *gone_ = true;
}

QString LinuxDriverInstaller::addedNote(const QString& user, const QString& group) {
    return QCoreApplication::translate(
               "LinuxDriverInstaller",
               "Added %1 to the group %2 that may use serial ports. This takes effect "
               "for programs started after the next login.")
        .arg(user, group);
}

QString LinuxDriverInstaller::untrustedNote(const QString& why, const QString& group) {
    return QCoreApplication::translate(
               "LinuxDriverInstaller",
               "Not run as root, because %1. Install the program from its package, or ask the "
               "administrator to add you to the group %2.")
        .arg(why, group);
}

QString LinuxDriverInstaller::nextLoginNote(const QString& user, const QString& group) {
    return QCoreApplication::translate(
               "LinuxDriverInstaller",
               "%1 is in the group %2 that may use serial ports. This takes effect "
               "for programs started after the next login.")
        .arg(user, group);
}

bool LinuxDriverInstaller::rulesNeeded() const {
    // No known USB id means no rules at all, whatever the files hold.
    if (setup_.usbId.isEmpty()) return false;
    const QByteArray shipped =
        fileBytes(QDir(setup_.driverFolder).filePath(QString::fromLatin1(kRules)));
    // A missing or empty shipped file counts as needed; otherwise the rules are needed unless the
    // copy at rulesTarget or at packagedRules matches the shipped bytes exactly.
    return shipped.isEmpty() ||
           (fileBytes(setup_.rulesTarget) != shipped && fileBytes(setup_.packagedRules) != shipped);
}

void LinuxDriverInstaller::install(std::function<void(bool ok)> done) {
    const QDir folder(setup_.driverFolder);
    const QString helper = folder.absoluteFilePath(QString::fromLatin1(kHelper));
    // A missing folder or a helper that is not executable fails first, even for root.
    if (!folder.exists() || !QFileInfo(helper).isExecutable()) {
        qCWarning(lcDriver, "no %s in the Driver folder %s", kHelper,
                  qUtf8Printable(setup_.driverFolder));
        done(false);
        return;
    }
    if (system_->isSuperUser()) { // root opens every device as it is
        done(true);
        return;
    }
    const QString user = system_->userName();
    const QString group = system_->serialGroup();
    // Either value empty means there is nothing to ask the helper for.
    if (user.isEmpty() || group.isEmpty()) {
        qCWarning(lcDriver, "no user name or no serial device group on this system");
        done(false);
        return;
    }
    // A user whom the database lists in the group but whose login predates it runs the
    // helper too: it lets them open the devices present at once.
    const bool inDatabase = system_->userInGroup(user, group);
    const bool inThisLogin = system_->processHasGroup(group);
    const bool addRules = rulesNeeded();
    // Only a user who has the group in this very login and needs no rules is done here; listed in
    // the database alone is not enough.
    if (inThisLogin && !addRules) {
        qCInfo(lcDriver, "%s has the group %s already", qUtf8Printable(user),
               qUtf8Printable(group));
        done(true);
        return;
    }
    // The helper and the rules are checked before pkexec is even looked for; a failure leaves a
    // note for the user.
    if (!filesTrusted(folder, helper, group)) {
        done(false);
        return;
    }
    const QString pkexec = system_->findProgram(QStringLiteral("pkexec"));
    // pkexec itself must pass the same ownership check as the helper, and a failure there is
    // logged the same way as pkexec being absent.
    if (pkexec.isEmpty() || !system_->whyNotTrusted(pkexec).isEmpty()) {
        qCWarning(lcDriver,
                  "pkexec is not installed: cannot ask for the administrator's password (add "
                  "the user to the group %s by hand)",
                  qUtf8Printable(group));
        done(false);
        return;
    }
    // Fixed order: helper, group, user, then the optional flag; pkexec runs the helper as root
    // with exactly these, no shell involved.
    QStringList args{helper, group, user};
    if (addRules) args << QStringLiteral("--udev-rules");
    // The membership before the run decides which note follows success.
    runHelper(pkexec, args, {user, group, inDatabase, inThisLogin}, std::move(done));
}

// Root runs the helper, which installs the rules beside it: none of them, nor the
// folders they sit in, may be open to changes by the player or anyone else.
bool LinuxDriverInstaller::filesTrusted(const QDir& folder, const QString& helper,
                                        const QString& group) {
    // The helper is always checked; the rules file only when it is present beside it.
    for (const QString& path : {helper, folder.absoluteFilePath(QString::fromLatin1(kRules))}) {
        if (path != helper && !QFileInfo::exists(path)) continue;
        if (const QString why = system_->whyNotTrusted(path); !why.isEmpty()) {
            qCWarning(lcDriver, "%s", qUtf8Printable(why));
            note_(untrustedNote(why, group));
            return false;
        }
    }
    return true;
}

void LinuxDriverInstaller::runHelper(const QString& pkexec, const QStringList& args,
                                     const Membership& before, std::function<void(bool ok)> done) {
    qCInfo(lcDriver) << "running" << pkexec << args;
    // Captures gone_, so an answer arriving after the installer is destroyed touches nothing.
    system_->run(pkexec, args, [this, gone = gone_, before, done = std::move(done)](int code) {
        if (*gone) return;
        if (code != 0) {
            qCWarning(lcDriver, "%s",
                      code == kPkexecRefused  ? "the password prompt was refused"
                      : code == kPkexecFailed ? "no authentication could be had"
                                              : "the helper failed");
            done(false);
            return;
        }
        // Not listed in the database: the user was added. Listed but not in this login: takes
        // effect at next login. Listed and in this login (only the rules were needed): no note.
        if (!before.inDatabase)
            note_(addedNote(before.user, before.group));
        else if (!before.inThisLogin)
            note_(nextLoginNote(before.user, before.group));
        done(true);
    });
}

std::unique_ptr<UsbDriverInstaller>
PlatformDriverInstaller(const QString& driverFolder, std::function<void(const QString&)> note) {
    LinuxDriverInstaller::Setup setup;
    setup.driverFolder = driverFolder;
    setup.usbId = QStringLiteral(HPM_PREAMP_USB_ID);
    return std::make_unique<LinuxDriverInstaller>(LocalSerialAccessSystem(), std::move(setup),
                                                  std::move(note));
}

} // namespace hpm
