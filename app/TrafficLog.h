// SPDX-FileCopyrightText: 2026 The Harlowe Digital Preamp Manager developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The lines the link wrote and received, newest last, bounded: what the traffic view shows.
#include <QString>
#include <cstddef>
#include <cstdint>
#include <deque>
#include <string>

namespace hpm {

class TrafficLog {
public:
    struct Entry {
        int64_t ms = 0;         // since the connection began
        bool written = false;   // to the preamp; else from it
        bool keepAlive = false; // the keep-alive poll or the status line that answers it
        std::string line;
    };

    explicit TrafficLog(size_t capacity = 20000) : capacity_(capacity) {}

    void written(int64_t ms, const std::string& line, bool keepAlive);
    void received(int64_t ms, const std::string& line);
    void clear() { entries_.clear(); }

    const std::deque<Entry>& entries() const { return entries_; }
    // Every entry ever added, those dropped since included: once the log is full its size
    // stays the same while lines keep coming, and this count still moves.
    uint64_t appended() const { return appended_; }
    size_t capacity() const { return capacity_; }

    // One entry as a line of text: milliseconds since connect, direction, the line itself.
    static QString format(const Entry& e);
    // The whole log as text, keep-alive lines left out when asked.
    QString text(bool withKeepAlive) const;

private:
    void add(Entry e);

    size_t capacity_;
    std::deque<Entry> entries_;
    uint64_t appended_ = 0;
    bool answerIsKeepAlive_ = false; // the line in flight is the keep-alive poll
};

} // namespace hpm
