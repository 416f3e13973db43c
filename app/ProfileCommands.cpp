// SPDX-FileCopyrightText: 2026 The Harlowe Digital Preamp Manager developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/ProfileCommands.h"

#include "common/Errors.h"
#include "common/qt/WidgetHelpers.h"
#include "session/PreampSession.h"
#include "settings/ProfileSettings.h"

#include <QCoreApplication>
#include <QDir>
#include <QMessageBox>

#include <exception>

namespace hpm {

namespace {
const char* const kErrorTitle =
    QT_TRANSLATE_NOOP("hpm::MainWindow", "Harlowe Digital Preamp Manager");
} // namespace

ProfileCommands::ProfileCommands(PreampSession& session, QWidget* parent)
    : session_(session), parent_(parent), fileDialog_(&ShowFileDialog),
      messageBox_([parent](const QString& title, const QString& text) {
          QMessageBox::warning(parent, title, text);
      }) {}

void ProfileCommands::loadProfile() {
    run(1, Op::Load);
}
void ProfileCommands::saveProfile() {
    run(1, Op::SaveUser);
}
void ProfileCommands::loadFactoryProfile() {
    run(0, Op::LoadFactory);
}

void ProfileCommands::saveFactoryProfile() {
    // The menu item is hidden outside factory mode; refuse here too, so that no other
    // way into this command can write a factory profile.
    if (!session_.factoryMode) return;
    run(0, Op::SaveFactory);
}

void ProfileCommands::switchToUserProfile() {
    session_.transmit("set profile 1");
    session_.transmit("get profile");
}

void ProfileCommands::run(int profileIndex, Op op) {
    // The commands are only reachable once the profiles exist; without them there is
    // nothing to load into or save.
    const std::shared_ptr<ProfileSettings> target = session_.profiles[profileIndex];
    if (!target) return;

    const bool save = op == Op::SaveUser || op == Op::SaveFactory;
    bool cancelled = true;
    const QString path =
        fileDialog_(parent_, save ? 1 : 0, cancelled, save ? OverwritePrompt : FileMustExist,
                    QString::fromLatin1(kDefaultName),
                    QCoreApplication::translate("hpm::ProfileCommands", kFilter), 0);
    if (cancelled || path.isEmpty()) return;

    const QString shown = QDir::toNativeSeparators(path);
    const QString action =
        save ? QCoreApplication::translate("hpm::ProfileCommands",
                                           "The profile could not be saved to\n%1\n\n%2")
             : QCoreApplication::translate("hpm::ProfileCommands",
                                           "The profile could not be loaded from\n%1\n\n%2");
    // A failure ends the command, never the program: the record and the preamp stay
    // as the operation left them (a file error changes nothing).
    try {
        switch (op) {
        case Op::Load:
            target->load(path);
            break;
        case Op::LoadFactory:
            target->loadFactory(path);
            break;
        case Op::SaveUser:
            target->saveAs(path, false);
            break;
        case Op::SaveFactory:
            target->saveAs(path, true);
            break;
        }
    } catch (const FileError& e) {
        if (messageBox_)
            messageBox_(
                QCoreApplication::translate("hpm::MainWindow", kErrorTitle),
                action.arg(shown, QCoreApplication::translate("FileError", e.reason().c_str())));
    } catch (const std::exception& e) {
        if (messageBox_)
            messageBox_(QCoreApplication::translate("hpm::MainWindow", kErrorTitle),
                        action.arg(shown, QString::fromStdString(e.what())));
    }
}

} // namespace hpm
