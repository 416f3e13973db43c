// SPDX-FileCopyrightText: 2026 The Harlowe Digital Preamp Manager developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// A folder of the fuzz target's own for the readers of library files: made once a
// process (in memory where the system has a place for it) and removed at a normal exit;
// each run starts from an empty folder, so that no input sees what the one before left.
#include "FuzzCheck.h"

#include <QDir>
#include <QFile>

#include <cstdio>
#include <cstdlib>
#include <dirent.h>
#include <string>
#include <unistd.h>

namespace fuzz {

inline std::string& ScratchRoot() {
    static std::string root;
    return root;
}

inline void RemoveScratch() {
    if (!ScratchRoot().empty()) QDir(QFile::decodeName(ScratchRoot().c_str())).removeRecursively();
}

// The folder (named after `tag`, as "setlist"), with its subfolder `sub` ("" for the
// folder itself) there and empty.
inline const std::string& Scratch(const char* tag, const char* sub) {
    std::string& root = ScratchRoot();
    if (root.empty()) {
        std::string shm = std::string("/dev/shm/hpm-fuzz-") + tag + "-XXXXXX";
        std::string tmp = std::string("/tmp/hpm-fuzz-") + tag + "-XXXXXX";
        const char* made = ::mkdtemp(shm.data());
        if (made == nullptr) made = ::mkdtemp(tmp.data());
        FUZZ_CHECK(made != nullptr);
        root = made;
        std::atexit(RemoveScratch);
    }
    const std::string folder = *sub ? root + "/" + sub : root;
    FUZZ_CHECK(QDir().mkpath(QFile::decodeName(folder.c_str())));
    if (DIR* d = ::opendir(folder.c_str())) {
        while (dirent* entry = ::readdir(d)) {
            const std::string n = entry->d_name;
            if (n != "." && n != "..") ::unlink((folder + "/" + n).c_str());
        }
        ::closedir(d);
    }
    return root;
}

inline void WriteFile(const std::string& path, const std::string& bytes) {
    std::FILE* f = std::fopen(path.c_str(), "wb");
    FUZZ_CHECK(f != nullptr);
    FUZZ_CHECK(std::fwrite(bytes.data(), 1, bytes.size(), f) == bytes.size());
    FUZZ_CHECK(std::fclose(f) == 0);
}

} // namespace fuzz
