// SPDX-FileCopyrightText: 2026 The Harlowe Digital Preamp Manager developers
// SPDX-License-Identifier: GPL-3.0-or-later

// A set list file as someone else may have left it in the library's setlists/ folder: the
// input is the file's bytes. Whatever they are, reading them never fails but with a
// LibraryError; a set list they are written back and read back the same, and every name
// the folder's listing gives can be loaded (unless the file under it is damaged, and then
// loading says so rather than finding nothing), even when the name inside the file is not
// the one its file is named after.
#include "FuzzCheck.h"
#include "FuzzFolder.h"
#include "library/ProfileLibrary.h"
#include "library/SetList.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <string>

namespace {

using namespace hpm;

// An empty set lists' folder for each run.
const std::string& Library() {
    return fuzz::Scratch("setlist", "setlists");
}

std::optional<SetList> Parsed(const QByteArray& bytes) {
    try {
        return SetLists::parse(bytes);
    } catch (const LibraryError&) {
        return std::nullopt;
    }
}

std::optional<SetList> Loaded(const SetLists& lists, const QString& name) {
    try {
        return lists.load(name);
    } catch (const LibraryError&) {
        return std::nullopt;
    }
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
    static QCoreApplication app(*argc, *argv);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const QByteArray bytes(reinterpret_cast<const char*>(data), qsizetype(size));
    const std::optional<SetList> list = Parsed(bytes);
    if (list) {
        FUZZ_CHECK(!ProfileLibrary::normalName(list->name).isEmpty());
        const std::optional<SetList> again = Parsed(SetLists::serialize(*list));
        FUZZ_CHECK(again.has_value());
        FUZZ_CHECK(*again == *list);
    }

    // The same bytes as a file of the folder, under a name of their own.
    const QString library = QFile::decodeName(Library().c_str());
    SetLists lists(library);
    const QString path = lists.pathOf(QStringLiteral("Gig"));
    {
        QFile file(path);
        FUZZ_CHECK(file.open(QIODevice::WriteOnly));
        FUZZ_CHECK(file.write(bytes) == bytes.size());
    }
    const QStringList names = lists.names();
    FUZZ_CHECK(names.size() == 1);
    const std::optional<SetList> loaded = Loaded(lists, names.front());
    FUZZ_CHECK(loaded.has_value() == list.has_value());
    if (!list) {
        // A damaged file is listed by its file's name, and loading that name says why.
        FUZZ_CHECK(names.front() == QStringLiteral("Gig"));
        return 0;
    }
    // Under the name in the file when that name finds the file, else under the file's.
    FUZZ_CHECK(loaded->name ==
               (lists.pathOf(list->name) == path ? list->name : QStringLiteral("Gig")));
    FUZZ_CHECK(loaded->songs == list->songs);

    // Written back by the program: under its name made plain, read back the same.
    lists.save(*loaded);
    const QString name = ProfileLibrary::normalName(loaded->name);
    SetList expected = *loaded;
    expected.name = name;
    const std::optional<SetList> saved = Loaded(lists, name);
    if (!saved || !(*saved == expected))
        std::fprintf(stderr, "not read back: %s\n", lists.pathOf(name).toLocal8Bit().constData());
    FUZZ_CHECK(saved.has_value());
    FUZZ_CHECK(*saved == expected);
    FUZZ_CHECK(lists.names().contains(name));
    return 0;
}
