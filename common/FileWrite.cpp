// SPDX-FileCopyrightText: 2026 The Harlowe Digital Preamp Manager developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "common/FileWrite.h"

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#ifndef _WIN32
#include <climits>
#endif

// Marks a refusal for lupdate in this plain C++ library; the window translates the reason
// where it shows it (context "FileError").
#ifndef QT_TRANSLATE_NOOP
#define QT_TRANSLATE_NOOP(context, text) text
#endif

namespace hpm {

namespace {

using Kind = FileWriteError::Kind;

[[noreturn]] void Fail(Kind kind, const std::string& path, int error) {
    throw FileWriteError(kind, path, std::strerror(error));
}

[[noreturn]] void Refuse(Kind kind, const std::string& path) {
    const char* why = kind == Kind::Folder ? QT_TRANSLATE_NOOP("FileError", "it is a folder")
                      : kind == Kind::Link ? QT_TRANSLATE_NOOP("FileError", "it is a link")
                      : kind == Kind::NotRegular
                          ? QT_TRANSLATE_NOOP("FileError", "it is not a regular file")
                          : QT_TRANSLATE_NOOP("FileError", "it exists");
    throw FileWriteError(kind, path, why);
}

#ifndef _WIN32

std::string FolderOf(const std::string& path) {
    const size_t slash = path.find_last_of('/');
    if (slash == std::string::npos) return ".";
    return slash == 0 ? "/" : path.substr(0, slash);
}

std::string BaseOf(const std::string& path) {
    const size_t slash = path.find_last_of('/');
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

// A new file beside the target holding the bytes, flushed; its name is returned. The
// temporary name is made with O_EXCL, so it never opens an existing file or a link.
std::string WriteTemporary(const std::string& target, std::string_view bytes, mode_t mode,
                           Flush flush) {
    std::string temp = FolderOf(target) + "/." + BaseOf(target).substr(0, 200) + ".XXXXXX";
    const int fd = ::mkostemp(temp.data(), O_CLOEXEC);
    if (fd < 0) Fail(Kind::System, target, errno);
    const auto abandon = [&](int error) {
        ::close(fd);
        ::unlink(temp.c_str());
        Fail(Kind::System, target, error);
    };
    size_t done = 0;
    while (done < bytes.size()) {
        const ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) abandon(n < 0 ? errno : ENOSPC);
        done += static_cast<size_t>(n);
    }
    if (::fchmod(fd, mode) != 0 || (flush == Flush::ToDisk && ::fsync(fd) != 0)) abandon(errno);
    if (::close(fd) != 0) {
        const int error = errno;
        ::unlink(temp.c_str());
        Fail(Kind::System, target, error);
    }
    return temp;
}

mode_t NewFileMode() {
    const mode_t mask = ::umask(0);
    ::umask(mask);
    return 0666 & ~mask;
}

// Moves temp to target only when target is free: renameat2's no-replace where the file
// system has it, otherwise a hard link (which fails on an existing name as well).
void MoveToFreeName(const std::string& temp, const std::string& target, bool removeTemp) {
    int error = EINVAL;
#ifdef RENAME_NOREPLACE
    if (::renameat2(AT_FDCWD, temp.c_str(), AT_FDCWD, target.c_str(), RENAME_NOREPLACE) == 0)
        return;
    error = errno;
#endif
    if (error == EINVAL || error == ENOSYS) {
        if (::link(temp.c_str(), target.c_str()) == 0) {
            ::unlink(temp.c_str());
            return;
        }
        error = errno;
    }
    if (removeTemp) ::unlink(temp.c_str());
    if (error == EEXIST) Refuse(Kind::Exists, target);
    Fail(Kind::System, target, error);
}

#endif

} // namespace

#ifndef _WIN32

void WriteFileWhole(const std::string& path, std::string_view bytes, WriteRule rule, Flush flush) {
    struct stat st {};
    std::string target = path;
    mode_t mode = NewFileMode();
    if (rule == WriteRule::NamedFile) {
        if (::stat(path.c_str(), &st) == 0) {
            if (S_ISDIR(st.st_mode)) Refuse(Kind::Folder, path);
            if (!S_ISREG(st.st_mode)) Refuse(Kind::NotRegular, path);
            mode = st.st_mode & 07777;
            // A link the person named stays a link: its target is replaced.
            char resolved[PATH_MAX];
            if (::lstat(path.c_str(), &st) == 0 && S_ISLNK(st.st_mode) &&
                ::realpath(path.c_str(), resolved))
                target = resolved;
        } else if (errno != ENOENT) {
            Fail(Kind::System, path, errno);
        } else if (::lstat(path.c_str(), &st) == 0) {
            Refuse(Kind::Link, path); // a link to nothing: where it leads is not ours to make
        }
    } else if (::lstat(path.c_str(), &st) == 0) {
        if (S_ISLNK(st.st_mode)) Refuse(Kind::Link, path);
        if (rule == WriteRule::KeptCreate) Refuse(Kind::Exists, path);
        if (S_ISDIR(st.st_mode)) Refuse(Kind::Folder, path);
        if (!S_ISREG(st.st_mode)) Refuse(Kind::NotRegular, path);
    } else if (errno != ENOENT) {
        Fail(Kind::System, path, errno);
    }
    const std::string temp = WriteTemporary(target, bytes, mode, flush);
    if (rule == WriteRule::KeptCreate) return MoveToFreeName(temp, target, true);
    // rename() replaces the name itself, never what a link there points at.
    if (::rename(temp.c_str(), target.c_str()) != 0) {
        const int error = errno;
        ::unlink(temp.c_str());
        Fail(Kind::System, path, error);
    }
}

void RenameToFreeName(const std::string& from, const std::string& to) {
    MoveToFreeName(from, to, false);
}

#else

// Windows has no links in the folders the program keeps and no device names among the
// files a person picks; the write is whole and a taken name is refused.
void WriteFileWhole(const std::string& path, std::string_view bytes, WriteRule rule, Flush) {
    struct stat st {};
    if (::stat(path.c_str(), &st) == 0) {
        if (rule == WriteRule::KeptCreate) Refuse(Kind::Exists, path);
        if (S_ISDIR(st.st_mode)) Refuse(Kind::Folder, path);
        if (!S_ISREG(st.st_mode)) Refuse(Kind::NotRegular, path);
    }
    const std::string temp = path + ".new";
    std::FILE* f = std::fopen(temp.c_str(), "wb");
    if (!f) Fail(Kind::System, path, errno);
    const bool written = std::fwrite(bytes.data(), 1, bytes.size(), f) == bytes.size();
    const int error = errno;
    if (std::fclose(f) != 0 || !written) {
        std::remove(temp.c_str());
        Fail(Kind::System, path, written ? errno : error);
    }
    if (rule != WriteRule::KeptCreate) std::remove(path.c_str());
    if (std::rename(temp.c_str(), path.c_str()) != 0) {
        const int failed = errno;
        std::remove(temp.c_str());
        if (failed == EEXIST) Refuse(Kind::Exists, path);
        Fail(Kind::System, path, failed);
    }
}

void RenameToFreeName(const std::string& from, const std::string& to) {
    if (std::rename(from.c_str(), to.c_str()) != 0) {
        if (errno == EEXIST) Refuse(Kind::Exists, to);
        Fail(Kind::System, to, errno);
    }
}

#endif

int OpenForReading(const char* path) {
#ifdef _WIN32
    // Windows opens files in text mode unless told otherwise, which would turn a
    // profile's CR LF bytes into LF.
    return ::open(path, O_RDONLY | O_BINARY);
#else
    return ::open(path, O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
#endif
}

} // namespace hpm
