// SPDX-FileCopyrightText: 2026 The Harlowe Digital Preamp Manager developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Arbitrary bytes as a profile file, loaded through a real file.
//
// The first input byte chooses what happens; the rest is the file:
//   bit 0  LoadFactory instead of Load
//   bit 1  sign the bytes (so that the load gets past the signature check and the values,
//          huge numbers included, reach the record and the preamp text; a file cut short or
//          holding a NaN or an infinity is refused all the same)
//   bit 2  sign in the factory ordering instead of the user ordering
//   bit 3  the connected preamp is the three-way model
//   bit 4  then load the same file once more while the other model is connected, so that
//          the loaded values go through the model conversion
// Whatever the bytes, a load either takes the file, or refuses it (or fails with an error)
// and leaves the record, the read-back flag and the preamp untouched.
#include "FuzzCheck.h"
#include "common/Errors.h"
#include "session/PreampSession.h"
#include "settings/ProfileFile.h"
#include "settings/ProfileSettings.h"

#include <QString>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <exception>
#include <string>
#include <unistd.h>

namespace {

std::string g_path;

void RemoveFile() {
    if (!g_path.empty()) ::unlink(g_path.c_str());
}

const std::string& FilePath() {
    if (g_path.empty()) {
        char name[] = "/tmp/hpm-fuzz-load-XXXXXX";
        const int fd = ::mkstemp(name);
        FUZZ_CHECK(fd >= 0);
        ::close(fd);
        g_path = name;
        std::atexit(RemoveFile);
    }
    return g_path;
}

void WriteFile(const std::string& bytes) {
    std::FILE* f = std::fopen(FilePath().c_str(), "wb");
    FUZZ_CHECK(f != nullptr);
    FUZZ_CHECK(std::fwrite(bytes.data(), 1, bytes.size(), f) == bytes.size());
    FUZZ_CHECK(std::fclose(f) == 0);
}

struct Outcome {
    bool accepted = false;
    bool refused = false;
};

// One load; checks that a refusal or an error changed nothing.
Outcome LoadOnce(hpm::PreampSession& session, hpm::ProfileSettings& target, bool factory,
                 int& sentCount, int& messageCount) {
    const std::string before = hpm::SerializeProfile(target.settings());
    const bool pendingBefore = session.readBackPending;
    const int sentBefore = sentCount;
    const int messagesBefore = messageCount;
    Outcome out;
    try {
        factory ? target.loadFactory(QString::fromStdString(FilePath()))
                : target.load(QString::fromStdString(FilePath()));
        out.refused = messageCount != messagesBefore;
        out.accepted = !out.refused;
    } catch (const hpm::FileError&) {
        std::abort(); // a readable regular file never fails
    } catch (const std::exception&) {
        // A number that cannot travel as command text stops the model conversion before
        // anything has changed.
        out.refused = true;
    }
    if (out.refused) {
        FUZZ_CHECK(hpm::SerializeProfile(target.settings()) == before);
        FUZZ_CHECK(session.readBackPending == pendingBefore);
        FUZZ_CHECK(sentCount == sentBefore);
    } else {
        FUZZ_CHECK(messageCount == messagesBefore);
        FUZZ_CHECK(sentCount > sentBefore);
        FUZZ_CHECK(target.settings().model == session.modelImage);
    }
    return out;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size == 0) return 0;
    const uint8_t mode = data[0];
    std::string bytes(reinterpret_cast<const char*>(data + 1), size - 1);

    const bool factory = mode & 1;
    if (mode & 2) {
        hpm::PreampSettings r = hpm::ParseProfile(bytes);
        const std::string sig = hpm::ProfileSignature(r, (mode & 4) != 0);
        if (bytes.size() < hpm::kProfileFileSize) bytes.resize(hpm::kProfileFileSize, '\0');
        bytes.replace(hpm::kSignatureOffset, sig.size(), sig);
    }
    WriteFile(bytes);
    const hpm::PreampSettings file = hpm::ParseProfile(bytes);

    int sentCount = 0;
    int messageCount = 0;
    hpm::PreampSession session;
    session.modelImage = (mode & 8) ? 3 : 2;
    session.send = [&sentCount](const std::string&) { ++sentCount; };
    session.showMessage = [&messageCount](const std::string&, const std::string&) {
        ++messageCount;
    };

    hpm::ProfileSettings target(session);
    hpm::PreampSettings start;
    start.levels[2] = {-12.5, 3};
    start.brfaFilt[0] = {4, 2500, 0.707, -6};
    start.micFilt[4] = {2, 120, 1.41, 2};
    start.labels[0] = "Current   ";
    start.model = session.modelImage;
    target.replaceSettings(start);

    const Outcome first = LoadOnce(session, target, factory, sentCount, messageCount);
    const bool shouldAccept =
        factory ? hpm::HasFactorySignature(file) : hpm::HasProfileSignature(file);
    if (!shouldAccept) FUZZ_CHECK(first.refused);
    if (bytes.size() < hpm::kProfileFileSize || !hpm::AllValuesFinite(file))
        FUZZ_CHECK(first.refused);
    if (first.accepted) {
        // Everything but the model and the mix group comes from the file as it stands.
        hpm::PreampSettings expected = file;
        hpm::PreampSettings got = target.settings();
        expected.model = got.model;
        expected.levels[2] = got.levels[2];
        expected.levels[3] = got.levels[3];
        for (int p : {0, 4}) {
            expected.brfaFilt[p] = got.brfaFilt[p];
            expected.micFilt[p] = got.micFilt[p];
        }
        FUZZ_CHECK(hpm::SerializeProfile(got) == hpm::SerializeProfile(expected));
        if (file.model == session.modelImage)
            FUZZ_CHECK(hpm::SerializeProfile(got) == hpm::SerializeProfile(file));
    }

    if (mode & 16) {
        session.modelImage = session.modelImage == 3 ? 2 : 3;
        LoadOnce(session, target, factory, sentCount, messageCount);
    }
    return 0;
}
