// SPDX-FileCopyrightText: 2026 The Harlowe Digital Preamp Manager developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// Writing a file whole: the bytes go to a new temporary file beside the target, which
// takes the target's name only once it is complete, so a full disk or a crash half-way
// leaves what was there. Two rules, one for each kind of place written to.
#include "common/Errors.h"

#include <string>
#include <string_view>

namespace hpm {

// Why a write was refused. The layers above word it for the player; reason() keeps the
// system's words for the log.
class FileWriteError : public FileError {
public:
    enum class Kind {
        System,     // the system refused (no space, no permission): reason() says why
        NotRegular, // a device, a named pipe or a socket
        Folder,     // a folder
        Link,       // a link, in a folder where links are not followed
        Exists,     // KeptCreate: the name is taken
    };
    FileWriteError(Kind kind, std::string path, std::string reason)
        : FileError(std::move(path), std::move(reason)), kind_(kind) {}
    Kind kind() const { return kind_; }

private:
    Kind kind_;
};

enum class WriteRule {
    // A file a person named: a regular file (or a link to one, whose target is replaced)
    // or nothing yet. A device, a named pipe, a socket or a folder is refused before
    // anything is written.
    NamedFile,
    // A file in a folder the program keeps: a link is never followed (the name is
    // refused), and the file is replaced whole.
    KeptReplace,
    // As KeptReplace, but the name must be free: of several writers at once exactly one
    // succeeds and the others get Kind::Exists.
    KeptCreate,
};

// How far a write is pushed before it returns. ToDisk survives a power cut; Cached only
// a crash or kill of the program (the system still holds it), for small notes written on
// a path where the player waits and that are worth less than the time a flush costs.
enum class Flush { ToDisk, Cached };

// Throws FileWriteError; nothing is left behind when it does.
void WriteFileWhole(const std::string& path, std::string_view bytes, WriteRule rule,
                    Flush flush = Flush::ToDisk);

// Renames a file within its folder to a name that must be free (Kind::Exists when it is
// taken, also when another program takes it at the same moment).
void RenameToFreeName(const std::string& from, const std::string& to);

// Opens a file for reading its bytes, as ::open does (a descriptor, or -1 and errno): the
// open never waits (for a pipe's writer) and never makes a terminal the controlling one.
int OpenForReading(const char* path);

} // namespace hpm
