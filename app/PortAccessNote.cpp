// SPDX-FileCopyrightText: 2026 The Harlowe Digital Preamp Manager developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "PortAccessNote.h"

#include "Form1.h"
#include "QtSerialPortSeam.h"

#include <QFile>
#include <memory>

#ifdef Q_OS_UNIX
#include <grp.h>
#include <sys/stat.h>
#endif

namespace hpm {

QString DeviceGroup(const QString& device) {
#ifdef Q_OS_UNIX
    struct stat st {};
    if (::stat(QFile::encodeName(device).constData(), &st) != 0) return {};
    if (st.st_gid == 0 || (st.st_mode & (S_IRGRP | S_IWGRP)) != (S_IRGRP | S_IWGRP)) return {};
    const group* g = ::getgrgid(st.st_gid);
    return g ? QString::fromLocal8Bit(g->gr_name) : QString();
#else
    Q_UNUSED(device);
    return {};
#endif
}

QString DeniedDeviceNote(const QString& device, const QString& group) {
    const QString fix = QStringLiteral("click \"Install/Update USB Driver\" below");
    if (group.isEmpty()) return QStringLiteral("Permission denied on %1: %2.").arg(device, fix);
    return QStringLiteral("Permission denied on %1: %2, or join the group %3.")
        .arg(device, fix, group);
}

void ExplainDeniedDevices(QtSerialPortSeam& seam, Form1& window,
                          std::function<QString(const QString&)> groupOf) {
    auto shown = std::make_shared<QString>(); // the note this function put up last
    QObject::connect(&seam, &QtSerialPortSeam::deniedDevicesChanged, &window,
                     [&seam, &window, shown, groupOf = std::move(groupOf)] {
                         const QStringList denied = seam.deniedDevices();
                         if (!denied.isEmpty()) {
                             *shown = DeniedDeviceNote(denied.front(), groupOf(denied.front()));
                             window.setStatusNote(*shown);
                         } else if (!shown->isEmpty() && window.statusNote() == *shown) {
                             window.setStatusNote({});
                             shown->clear();
                         }
                     });
}

} // namespace hpm
