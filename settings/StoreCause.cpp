// SPDX-FileCopyrightText: 2026 The Harlowe Digital Preamp Manager developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "settings/StoreCause.h"

#include <QCoreApplication>
#include <array>
#include <utility>

namespace hpm {

namespace {

constexpr std::array<std::pair<StoreCause::Kind, const char*>, 6> kCauseKeys = {{
    {StoreCause::Kind::Apply, "apply"},
    {StoreCause::Kind::Load, "load"},
    {StoreCause::Kind::LoadFactory, "load-factory"},
    {StoreCause::Kind::Keep, "keep"},
    {StoreCause::Kind::Restore, "restore"},
    {StoreCause::Kind::PutBack, "put-back"},
}};

} // namespace

QString StoreCause::text() const {
    const auto tr = [](const char* text) {
        return QCoreApplication::translate("hpm::StoreCause", text);
    };
    switch (kind) {
    case Kind::Apply:
        //: %1 is the editor's title, "Tone Controls"
        return tr("Apply in %1").arg(detail);
    case Kind::Load:
        //: %1 is a profile file's name
        return tr("Load Profile %1").arg(detail);
    case Kind::LoadFactory:
        return tr("Load Factory Profile %1").arg(detail);
    case Kind::Keep:
        //: %1 is a library profile's name
        return tr("Keep \"%1\"").arg(detail);
    case Kind::Restore:
        return detail.isEmpty() ? tr("restore from the command line")
                                //: %1 is a profile file's name
                                : tr("restore of %1 from the command line").arg(detail);
    case Kind::PutBack:
        //: %1 says when the snapshot that was put back was taken
        return tr("Put Back of the snapshot of %1").arg(detail);
    }
    return detail;
}

const char* StoreCause::key(Kind kind) {
    for (const auto& [k, word] : kCauseKeys)
        if (k == kind) return word;
    return "apply";
}

bool StoreCause::fromKey(const QString& key, Kind& kind) {
    for (const auto& [k, word] : kCauseKeys)
        if (key == QLatin1String(word)) {
            kind = k;
            return true;
        }
    return false;
}

} // namespace hpm
