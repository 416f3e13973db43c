// SPDX-FileCopyrightText: 2026 The Harlowe Digital Preamp Manager developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The "set" lines of a dump and the fields a comparison with the preamp looks at: both
// must cover exactly what a read-back with the preamp's option bits fills in.
#include "ReadBackOracle.h"
#include "profile/ProfileDiff.h"
#include "profile/ProfileJson.h"
#include "profile/ProfileText.h"
#include "profile_support.h"
#include "session/PreampSession.h"
#include "session/ReadBack.h"

#include <gtest/gtest.h>

#include <set>

namespace hpm::cli {
namespace {

using test::readBackPart;

// Values as a preamp reports them: filter types and flags within their ranges, labels of
// text.
PreampSettings PreampLike() {
    PreampSettings rec = test::DistinctRecord(2);
    rec.labels = {"Stage     ", "Home Room "};
    rec.adcFlags = 0x25;
    rec.pgaFlags = 0x13;
    return rec;
}

TEST(ProfileSetLines, GiveBackWhatTheReadBackFills) {
    const PreampSettings rec = PreampLike();
    for (const uint8_t options : {0, 1, 2, 3}) {
        SCOPED_TRACE("options " + std::to_string(options));
        PreampSession session;
        session.modelImage = 2;
        ProfileSettings applied(session);
        const std::string text = ProfileSetLines(rec, options);
        EXPECT_EQ(text.find('\r'), std::string::npos);
        applied.received(text, true);
        const PreampSettings want = readBackPart(rec, options);
        std::string differing;
        for (const auto& d : DiffProfiles(applied.settings(), want))
            differing += "\n  " + d.field + ": got " + d.a + ", want " + d.b;
        EXPECT_TRUE(applied.settings() == want) << differing;
    }
}

TEST(ReadBackField, NamesExactlyTheFieldsTheReadBackFills) {
    const PreampSettings rec = PreampLike();
    PreampSession session;
    const PreampSettings fresh = ProfileSettings(session).settings();
    auto fields = [](const std::vector<FieldDifference>& diff) {
        std::set<std::string> names;
        for (const auto& d : diff)
            names.insert(d.field);
        return names;
    };
    for (const uint8_t options : {0, 1, 2, 3}) {
        SCOPED_TRACE("options " + std::to_string(options));
        const auto filled = fields(DiffProfiles(fresh, readBackPart(rec, options)));
        for (const auto& name : fields(DiffProfiles(fresh, rec)))
            EXPECT_EQ(ReadBackField(name, options), filled.count(name) > 0 || name == "model")
                << name;
    }
}

TEST(DiffProfiles, ListsTheFieldsThatDifferInOrder) {
    PreampSettings a = PreampLike();
    PreampSettings b = a;
    b.levels[4].low = -12;
    b.faceFilt[4].filterType = 5;
    b.labels[0] = "Church    ";
    b.spareBlock2[3] ^= 0xFF;
    const auto diff = DiffProfiles(a, b);
    std::vector<std::string> got;
    for (const auto& d : diff)
        got.push_back(d.field + " " + d.a + " " + d.b);
    const std::vector<std::string> want = {
        "levels.output.low " + RealJson(a.levels[4].low) + " -12",
        "filters.face[4].type " + std::to_string(a.faceFilt[4].filterType) + " 5 (Low Shelf)",
        "labels[0] \"Stage     \" \"Church    \"",
        "spare.block2 " + diff.back().a + " " + diff.back().b,
    };
    EXPECT_EQ(got, want);
    // Only the fields the filter lets through.
    const auto levelsOnly =
        DiffProfiles(a, b, [](std::string_view f) { return f.starts_with("levels."); });
    ASSERT_EQ(levelsOnly.size(), 1u);
    EXPECT_EQ(levelsOnly[0].field, "levels.output.low");
    EXPECT_TRUE(DiffProfiles(a, a).empty());
}

} // namespace
} // namespace hpm::cli
