// SPDX-FileCopyrightText: 2026 The Harlowe Digital Preamp Manager developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// Error types shared by every layer. A bad index and a number too large for its
// field are told apart by type so that callers (and tests) can react to each.
#include <stdexcept>
#include <string>

namespace hpm {

// An index outside the range of the array it addresses.
class SubscriptError : public std::out_of_range {
public:
    using std::out_of_range::out_of_range;
};

// A number that does not fit the field (byte, 16-bit integer, 8-bit counter) it goes to.
class OverflowError : public std::overflow_error {
public:
    using std::overflow_error::overflow_error;
};

// A file that cannot be opened, read or written: carries the path and the system's reason.
class FileError : public std::runtime_error {
public:
    FileError(std::string path, std::string reason)
        : std::runtime_error(path + ": " + reason), path_(std::move(path)),
          reason_(std::move(reason)) {}
    const std::string& path() const { return path_; }
    const std::string& reason() const { return reason_; }

private:
    std::string path_;
    std::string reason_;
};

} // namespace hpm
