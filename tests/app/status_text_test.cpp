// SPDX-FileCopyrightText: 2026 The Harlowe Digital Preamp Manager developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The status fields in the information frame's words.
#include "app/StatusText.h"

#include <gtest/gtest.h>

using hpm::StatusField;

TEST(StatusFieldText, WordsEachFieldAsTheFrameShowsIt) {
    const QString micro = QString(QChar(0xB5));
    struct Case {
        StatusField field;
        double value;
        std::optional<QString> want;
    } cases[] = {
        {StatusField::MixedPeak, 1000, "Mixed Peak: 69.077dB"},
        {StatusField::MixedPeak, 1, "Mixed Peak: 0pdB"},
        // Silence has no level: shown as at start.
        {StatusField::OutputPeak, 0, "Output Peak: -(infinity)dB"},
        // Nor has a negative peak: its label keeps its last reading.
        {StatusField::MixedPeak, -1, std::nullopt},
        {StatusField::OutputPeak, -0.5, std::nullopt},
        {StatusField::ProcessorPeak, 12.5, "Audio Processing Peak Usage: 12.5%"},
        {StatusField::MemoryPeak, 1234567, "Audio Memory Block Peak: 1234567"},
        {StatusField::Battery, 0.0005, "Battery: 500" + micro + "V"},
        {StatusField::Battery, 9.1, "Battery: 9.1V"},
        {StatusField::Battery, 2500, "Battery: 2.5KV"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(hpm::StatusFieldText(c.field, c.value), c.want)
            << int(c.field) << " " << c.value;
}
