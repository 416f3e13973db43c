// SPDX-FileCopyrightText: 2026 The Harlowe Digital Preamp Manager developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/StatusText.h"

#include "common/Helpers.h"
#include "common/NumberText.h"
#include "common/qt/ShownNumber.h"

#include <QCoreApplication>
#include <string>

namespace hpm {

namespace {

// EngFormat writes the micro sign as the Latin-1 byte, like the preamp's own texts; the
// number is shown in the locale's marks.
QString latin1(const std::string& s) {
    return ShownNumberText(QString::fromLatin1(s.data(), static_cast<qsizetype>(s.size())));
}

// The context the translations file them under.
class StatusText {
    Q_DECLARE_TR_FUNCTIONS(StatusText)
};

} // namespace

std::optional<QString> StatusFieldText(StatusField field, double value) {
    // The labels: %1 is the reading with its unit ("-12.5dB", "7.1V").
    switch (field) {
    case StatusField::MixedPeak:
    case StatusField::OutputPeak: {
        if (value < 0) return std::nullopt;
        // No signal at all has no level: shown as at start.
        const QString level = value == 0 ? QStringLiteral("-(infinity)dB")
                                         : latin1(EngFormat(TenLog(value)) + "dB");
        return (field == StatusField::MixedPeak ? StatusText::tr("Mixed Peak: %1") : StatusText::tr("Output Peak: %1"))
            .arg(level);
    }
    case StatusField::ProcessorPeak:
        return StatusText::tr("Audio Processing Peak Usage: %1").arg(latin1(EngFormat(value) + "%"));
    case StatusField::MemoryPeak:
        return StatusText::tr("Audio Memory Block Peak: %1").arg(latin1(NumberText(value)));
    case StatusField::Battery:
        return StatusText::tr("Battery: %1").arg(latin1(EngFormat(value) + "V"));
    }
    return std::nullopt;
}

} // namespace hpm
