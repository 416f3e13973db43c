// SPDX-FileCopyrightText: 2026 The Harlowe Digital Preamp Manager developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Arbitrary bytes into Received and TakeNumber. The first byte chooses the situation
// (docontrol, a read-back in progress, which profile, who owns the target); the rest is
// the text, as the preamp or a damaged profile might deliver it.
#include "common/Errors.h"
#include "common/Helpers.h"
#include "session/PreampSession.h"
#include "settings/ProfileSettings.h"

#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

namespace {

using namespace hpm;

void Require(bool condition) {
    if (!condition) std::abort();
}

// The reals a full settings text carries: only these can come back from it.
std::vector<double> CarriedReals(const PreampSettings& r) {
    std::vector<double> v;
    for (const auto& lv : r.levels)
        v.insert(v.end(), {lv.low, lv.high});
    for (const auto& sv : r.svFilters)
        v.insert(v.end(), {sv.freq, sv.Q});
    for (int g = 0; g <= 4; ++g)
        for (const auto& f : r.filterSet(g))
            v.insert(v.end(), {f.filterFreq, f.filterQ, f.filterdB});
    return v;
}

// Outside this range the written form of a number is the writer's own choice, and a number
// text longer than the reader's limit would not come back at all.
bool WithinPlainRange(double x) {
    const double a = std::fabs(x);
    return x == 0 || (a >= 1e-100 && a < 1e15);
}

void CheckRecord(const PreampSettings& r) {
    Require(r.signature.size() == static_cast<size_t>(kSignatureLength));
    for (const auto& label : r.labels)
        Require(label.size() == static_cast<size_t>(kLabelLength));
    for (double x : CarriedReals(r))
        Require(std::isfinite(x));
}

// A record's settings text read into a fresh object gives the same text again: every
// number comes back as exactly the value that was written.
void CheckTextFixedPoint(PreampSession& session, const ProfileSettings& source) {
    for (double x : CarriedReals(source.settings()))
        if (!WithinPlainRange(x)) return;
    const std::string first = source.allSettingsText();
    ProfileSettings copy(session);
    copy.received(first, true); // must not throw: the text is the program's own
    Require(copy.allSettingsText() == first);
}

void WalkNumbers(std::string text) {
    while (!text.empty()) {
        const size_t before = text.size();
        try {
            Require(std::isfinite(TakeNumber(text)));
        } catch (const OverflowError&) {
            return;
        }
        Require(text.size() <= before);
        if (text.size() == before) text.erase(0, 1); // neither number nor separator
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size == 0) return 0;
    const uint8_t mode = data[0];
    const std::string text(reinterpret_cast<const char*>(data) + 1, size - 1);
    const bool docontrol = mode & 1;

    PreampSession session;
    std::vector<std::string> sent;
    session.send = [&](const std::string& t) { sent.push_back(t); };
    session.modelImage = (mode & 0x40) ? 3 : 2;
    session.replaceProfiles();
    session.readBackPending = mode & 2;
    session.activeProfile = (mode & 4) ? 1 : 0;
    // Either one of the profiles, or an object that only the session holds.
    if (mode & 0x20)
        session.readBackTarget.reset(new ProfileSettings(session));
    else
        session.readBackTarget = session.profiles[(mode >> 3) % 3];
    ProfileSettings* target = session.readBackTarget.get();

    ReceivedReport report;
    try {
        target->received(text, docontrol, &report);
    } catch (const SubscriptError&) {
    } catch (const OverflowError&) {
    }
    // A stored virtual centre is reported, never more of them than the text names; the
    // routing may then drop the session's hold on the target (as the end of a read-back
    // does), which must leave the profiles sound.
    size_t named = 0;
    for (size_t at = text.find("virtcent"); at != std::string::npos;
         at = text.find("virtcent", at + 1))
        ++named;
    Require(report.virtCentStored >= 0 && size_t(report.virtCentStored) <= named);
    if (report.virtCentStored > 0) session.readBackTarget.reset();

    if (!docontrol) Require(!sent.empty() && sent.front() == text);
    for (const auto& p : session.profiles) {
        CheckRecord(p->settings());
        CheckTextFixedPoint(session, *p);
    }

    WalkNumbers(text);
    return 0;
}
