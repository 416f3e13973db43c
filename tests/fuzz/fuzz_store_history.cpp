// SPDX-FileCopyrightText: 2026 The Harlowe Digital Preamp Manager developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The library's history folder as someone else may have left it: one snapshot's profile
// file under a name from the input, its metadata file and the note of an unfinished store
// holding bytes from the input. The first byte chooses what happens; then come the file
// name, the metadata and the note, split at NUL bytes:
//   bit 0  the profile file is a good profile (else the metadata's bytes serve as the file)
//   bit 1  the file name is taken as bytes on disk (else after a time as the history names
//          its files, which the pruning and the record's look at the newest go by)
//   bit 2  there is a note of an unfinished store
//   bit 3  a store is then recorded over it, of the user or factory profile (bit 4)
// Whatever the bytes: listing the history gives exactly that one snapshot (when Qt can spell
// its name), with a time and a profile, good exactly when its profile file is one; the note
// is told once and then gone; a snapshot the history records reads back as it was written.
#include "FuzzCheck.h"
#include "FuzzFolder.h"
#include "library/ProfileLibrary.h"
#include "library/StoreHistory.h"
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

// An empty history folder for each run.
const std::string& Library() {
    return fuzz::Scratch("history", "history");
}

std::string GoodProfile(int tweak) {
    PreampSettings rec;
    rec.model = 3;
    rec.levels[4] = {-40, -6.0 - tweak};
    rec.labels = {"Stage     ", "Bright    "};
    std::string bytes = SerializeProfile(rec);
    const std::string sig = ProfileSignature(rec, false);
    bytes.replace(kSignatureOffset, sig.size(), sig);
    return bytes;
}

// Splits at the first NUL: what comes before, and the rest after it (empty without one).
std::string Take(std::string& rest) {
    const size_t cut = rest.find('\0');
    std::string head = rest.substr(0, cut);
    rest = cut == std::string::npos ? std::string() : rest.substr(cut + 1);
    return head;
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
    static QCoreApplication app(*argc, *argv);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size == 0) return 0;
    const uint8_t mode = data[0];
    std::string rest(reinterpret_cast<const char*>(data) + 1, size - 1);
    const std::string nameBytes = Take(rest);
    const std::string meta = Take(rest);
    const std::string note = rest;

    std::string stem = (mode & 2) ? std::string() : "20260101-120000-000-";
    for (char c : nameBytes.substr(0, 180))
        stem += c == '/' ? '_' : c;
    if (stem.empty() || stem == "." || stem == "..") stem += "x";

    const std::string library = Library();
    const std::string folder = library + "/history";
    const std::string profile = (mode & 1) ? GoodProfile(0) : meta;
    fuzz::WriteFile(folder + "/" + stem + ProfileLibrary::kProfileSuffix, profile);
    fuzz::WriteFile(folder + "/" + stem + ProfileLibrary::kMetaSuffix, meta);
    if (mode & 4) fuzz::WriteFile(folder + "/store-in-progress.json", note);

    StoreHistory history(QFile::decodeName(library.c_str()));
    // The history names its own files; one whose name is not text (put there by hand) is
    // none of its snapshots.
    const QByteArray rawName = QByteArray::fromStdString(stem);
    const bool spelled = QFile::encodeName(QFile::decodeName(rawName)) == rawName;
    const std::vector<Snapshot> snapshots = history.snapshots();
    if (snapshots.size() != (spelled ? 1u : 0u))
        std::fprintf(stderr, "%zu snapshots for %s\n", snapshots.size(), stem.c_str());
    FUZZ_CHECK(snapshots.size() == (spelled ? 1u : 0u));
    if (!spelled) return 0;
    const Snapshot& s = snapshots.front();
    FUZZ_CHECK(s.taken.isValid());
    FUZZ_CHECK(s.profile == 0 || s.profile == 1);
    if (mode & 1) {
        FUZZ_CHECK(s.usable);
        FUZZ_CHECK(s.bytes.toStdString() == profile);
    }
    if (s.usable) FUZZ_CHECK(s.bytes.size() == qsizetype(kProfileFileSize));
    (void)s.cause.text();
    (void)SnapshotTimeText(s.taken);

    const std::optional<InterruptedStore> interrupted = history.takeInterrupted();
    // A metadata file of that name is the note itself.
    FUZZ_CHECK(interrupted.has_value() == ((mode & 4) || stem == "store-in-progress"));
    if (interrupted) {
        FUZZ_CHECK(interrupted->profile == 0 || interrupted->profile == 1);
        (void)interrupted->cause.text();
        FUZZ_CHECK(!history.takeInterrupted().has_value());
    }

    if (mode & 8) {
        const int which = (mode & 16) ? 0 : 1;
        StoreCause cause;
        cause.kind = StoreCause::Kind::Load;
        cause.detail = QString::fromUtf8(nameBytes.substr(0, 40));
        const QDateTime when = QDateTime::fromMSecsSinceEpoch(1'800'000'000'123LL, Qt::UTC);
        const std::string bytes = GoodProfile((mode >> 5) & 1);
        const Snapshot made = history.record(bytes, 3, which, cause, when);
        FUZZ_CHECK(made.usable);
        FUZZ_CHECK(made.bytes.toStdString() == bytes);
        const std::vector<Snapshot> after = history.snapshots();
        FUZZ_CHECK(after.size() == (made.profilePath == s.profilePath ? 1u : 2u));
        if (made.profilePath != s.profilePath) {
            // A new file: it reads back as the history wrote it.
            bool found = false;
            for (const Snapshot& a : after) {
                if (a.profilePath != made.profilePath) continue;
                found = true;
                FUZZ_CHECK(a.usable);
                FUZZ_CHECK(a.taken == when);
                FUZZ_CHECK(a.profile == which);
                FUZZ_CHECK(a.cause.kind == cause.kind);
                FUZZ_CHECK(a.cause.detail == cause.detail);
            }
            FUZZ_CHECK(found);
        }
    }
    return 0;
}
