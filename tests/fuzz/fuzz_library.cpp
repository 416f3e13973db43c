// SPDX-FileCopyrightText: 2026 The Harlowe Digital Preamp Manager developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The profile library's folder as someone else may have left it: one profile file under a
// name from the input, beside its metadata file holding bytes from the input. The first
// byte chooses what happens; then come the file name and the metadata, split at the first
// NUL byte:
//   bit 0  the profile file is a good profile (else the metadata's bytes serve as the file)
//   bit 1  the file name is taken as bytes on disk (else as the UTF-8 of a player's name,
//          stored under the library's own file name for it)
// Whatever the bytes: listing the folder gives exactly that one entry, good exactly when
// its profile file is one (and then with the file's values) under a name Qt can spell,
// and the entry is found again by the name the listing gave it. A player's name comes back from its
// file name unchanged.
#include "FuzzCheck.h"
#include "FuzzFolder.h"
#include "library/ProfileLibrary.h"
#include "settings/PreampSettings.h"
#include "settings/ProfileFile.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>

namespace {

using namespace hpm;

// An empty folder of its own for each run.
const std::string& Folder() {
    return fuzz::Scratch("library", "");
}

std::string GoodProfile() {
    PreampSettings rec;
    rec.model = 3;
    rec.levels[4] = {-40, -6};
    rec.labels = {"Stage     ", "Bright    "};
    std::string bytes = SerializeProfile(rec);
    const std::string sig = ProfileSignature(rec, false);
    bytes.replace(kSignatureOffset, sig.size(), sig);
    return bytes;
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
    static QCoreApplication app(*argc, *argv);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size == 0) return 0;
    const uint8_t mode = data[0];
    const std::string rest(reinterpret_cast<const char*>(data) + 1, size - 1);
    const size_t cut = rest.find('\0');
    const std::string nameBytes = rest.substr(0, cut);
    const std::string meta = cut == std::string::npos ? std::string() : rest.substr(cut + 1);

    // The name as the library writes it, or as bytes a file system takes (no "/", not
    // empty, short enough for the suffix).
    std::string stem;
    if (mode & 2) {
        for (char c : nameBytes.substr(0, 200))
            stem += c == '/' ? '_' : c;
        if (stem.empty() || stem == "." || stem == "..") stem += "x";
    } else {
        const QString name = QString::fromUtf8(nameBytes);
        const QString fileStem = ProfileLibrary::fileStem(name);
        // The escaped stem is at most three characters a byte of the name's UTF-8 (not of
        // the input: a byte that is not UTF-8 becomes a three-byte replacement character):
        // shorter than the limit, it is never cut, and the name must come back from it.
        if (name.toUtf8().size() * 3 < 190)
            FUZZ_CHECK(ProfileLibrary::nameFromStem(fileStem) == name);
        if (fileStem.isEmpty()) return 0;
        stem = QFile::encodeName(fileStem).toStdString();
    }

    const std::string folder = Folder();
    const std::string profile = (mode & 1) ? GoodProfile() : meta;
    fuzz::WriteFile(folder + "/" + stem + ProfileLibrary::kProfileSuffix, profile);
    fuzz::WriteFile(folder + "/" + stem + ProfileLibrary::kMetaSuffix, meta);

    const ProfileLibrary library(QFile::decodeName(folder.c_str()));
    const std::vector<LibraryEntry> entries = library.entries();
    if (entries.size() != 1)
        std::fprintf(stderr, "%zu entries for %s\n", entries.size(), stem.c_str());
    FUZZ_CHECK(entries.size() == 1);
    const LibraryEntry& e = entries.front();
    // A file name that is not UTF-8 is listed, but cannot be used by its name.
    const QByteArray rawName = QByteArray::fromStdString(stem);
    const bool spelled = QFile::encodeName(QFile::decodeName(rawName)) == rawName;
    if (!spelled) FUZZ_CHECK(e.state == LibraryEntry::State::Unreadable);
    if ((mode & 1) && spelled) {
        if (!e.usable())
            std::fprintf(stderr, "entry %s: %s\n", e.profilePath.toLocal8Bit().constData(),
                         e.problem.toLocal8Bit().constData());
        FUZZ_CHECK(e.usable());
        FUZZ_CHECK(e.bytes.toStdString() == profile);
        FUZZ_CHECK(e.settings == ParseProfile(profile));
    }
    if (e.usable()) FUZZ_CHECK(e.bytes.size() == qsizetype(kProfileFileSize));
    const std::optional<LibraryEntry> found = library.find(e.name);
    FUZZ_CHECK(found.has_value());
    FUZZ_CHECK(found->profilePath == e.profilePath);
    return 0;
}
