// SPDX-FileCopyrightText: 2026 The Harlowe Digital Preamp Manager developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// Shared by the profile file tests: a record whose every field differs, and file bytes.
// (The recording session they use is tests/support's.)
#include "RecordingSession.h"
#include "session/PreampSession.h"
#include "settings/PreampSettings.h"
#include "settings/ProfileSettings.h"

#include <QFile>
#include <QString>

#include <cstring>
#include <string>
#include <utility>
#include <vector>

namespace hpm::test {

// Every real, byte and character a value of its own, so that two swapped or shifted
// fields cannot go unnoticed. Reals carry fractions, signs and a byte pattern that is
// not symmetric, so a byte-order slip shows too.
inline PreampSettings DistinctRecord(uint8_t model = 2) {
    PreampSettings r;
    double x = 0;
    auto real = [&x] {
        x += 1;
        return (static_cast<int>(x) % 2 ? -1 : 1) * (x + 0.25 + x / 1024);
    };
    uint8_t b = 0;
    auto byte = [&b] { return ++b; };

    for (auto& l : r.levels) {
        l.low = real();
        l.high = real();
    }
    r.spareValue = real();
    r.virtCent = real();
    for (int i = 0; i < kSignatureLength; ++i)
        r.signature[i] = static_cast<char>(0x80 + i);
    r.model = model;
    for (auto& f : r.svFilters) {
        f.freq = real();
        f.Q = real();
    }
    for (auto* set : {&r.bridgeFilt, &r.faceFilt, &r.micFilt, &r.brfaFilt})
        for (auto& f : *set) {
            f.filterType = byte();
            f.filterFreq = real();
            f.filterQ = real();
            f.filterdB = real();
        }
    for (auto& f : r.finalFilt) {
        f.filterType = byte();
        f.filterFreq = real();
        f.filterQ = real();
        f.filterdB = real();
    }
    r.adcFlags = byte();
    for (auto& v : r.adcLevel)
        v = byte();
    r.dacLevel = byte();
    r.pgaFlags = byte();
    for (auto& v : r.spareCodec)
        v = byte();
    for (auto& v : r.routing)
        v = byte();
    for (auto& v : r.adcGain)
        v = real();
    for (auto& v : r.pgaGain)
        v = real();
    r.dacGain = real();
    r.spareGain = real();
    for (auto& v : r.lineOutGain)
        v = real();
    for (auto& v : r.spareBlock1)
        v = byte();
    for (auto& v : r.spareBlock2)
        v = byte();
    for (auto& v : r.battLow)
        v = real();
    for (auto& v : r.battDead)
        v = real();
    r.battSplit = real();
    for (auto& v : r.battMax)
        v = real();
    r.tuneScope = real();
    r.tunerPair = byte();
    r.tunerMatch = byte();
    for (auto& block : r.spareBlock3)
        for (auto& v : block)
            v = byte();
    r.labels[0] = "Stage  \xE9 1";
    r.labels[1] = std::string("Home\0\0mix!", 10);
    return r;
}

inline std::string ReadAll(const QString& path) {
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly)) return {};
    const QByteArray b = f.readAll();
    return std::string(b.constData(), static_cast<size_t>(b.size()));
}

inline bool WriteAll(const QString& path, const std::string& bytes) {
    QFile f(path);
    if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate)) return false;
    return f.write(bytes.data(), static_cast<qint64>(bytes.size())) ==
           static_cast<qint64>(bytes.size());
}

inline double RealAt(const std::string& bytes, size_t offset) {
    uint64_t bits = 0;
    for (int i = 0; i < 8; ++i)
        bits |= uint64_t{static_cast<uint8_t>(bytes.at(offset + i))} << (8 * i);
    double d;
    std::memcpy(&d, &bits, sizeof d);
    return d;
}

inline void PutReal(std::string& bytes, size_t offset, double d) {
    uint64_t bits;
    std::memcpy(&bits, &d, sizeof d);
    for (int i = 0; i < 8; ++i)
        bytes.at(offset + i) = static_cast<char>(bits >> (8 * i));
}

inline uint8_t ByteAt(const std::string& bytes, size_t offset) {
    return static_cast<uint8_t>(bytes.at(offset));
}

} // namespace hpm::test
