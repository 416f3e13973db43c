// SPDX-FileCopyrightText: 2026 The Harlowe Digital Preamp Manager developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/TrafficLog.h"

namespace hpm {

void TrafficLog::written(int64_t ms, const std::string& line, bool keepAlive) {
    answerIsKeepAlive_ = keepAlive;
    add({ms, true, keepAlive, line});
}

void TrafficLog::received(int64_t ms, const std::string& line) {
    // One line is in flight at a time: the next line received answers it.
    const bool keepAlive = answerIsKeepAlive_;
    answerIsKeepAlive_ = false;
    add({ms, false, keepAlive, line});
}

void TrafficLog::add(Entry e) {
    if (capacity_ == 0) return;
    if (entries_.size() == capacity_) entries_.pop_front();
    entries_.push_back(std::move(e));
    ++appended_;
}

QString TrafficLog::format(const Entry& e) {
    return QStringLiteral("%1 ms  %2  %3")
        .arg(e.ms, 8)
        .arg(e.written ? QLatin1String("PC >") : QLatin1String("< HPM"), -5)
        .arg(QString::fromLatin1(e.line.data(), qsizetype(e.line.size())));
}

QString TrafficLog::text(bool withKeepAlive) const {
    QString out;
    for (const Entry& e : entries_) {
        if (e.keepAlive && !withKeepAlive) continue;
        out += format(e);
        out += QLatin1Char('\n');
    }
    return out;
}

} // namespace hpm
