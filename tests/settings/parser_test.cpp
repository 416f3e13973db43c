// SPDX-FileCopyrightText: 2026 The Harlowe Digital Preamp Manager developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Received: every keyword, both forms of the level and filter commands, labels, codec flag
// arithmetic, errors and what stays applied after them, and the report of a stored virtual
// centre.
#include "common/Errors.h"
#include "common/Scramble.h"
#include "settings_support.h"

#include <algorithm>
#include <functional>
#include <memory>

namespace hpm {
namespace {

using test::RecordingSession;
using test::SameRecord;

// A record where every field holds something other than its default, so that a command
// which touches the wrong field, or one field too many, shows.
PreampSettings BusyRecord() {
    // The test builds this record twice, once for the profile and once for the expected record,
    // and compares them, so it relies on RandomRecord giving the same record for the same seed,
    // here 7.
    PreampSettings r = test::RandomRecord(7);
    // The two flag bytes use four different nibbles, so a nibble write that hits the wrong half or
    // clears the other shows: adcen 3 turns 0xA5 into 0xA3, while micbias 2 turns it into 0x25.
    r.adcFlags = 0xA5;
    r.pgaFlags = 0x5C;
    return r;
}

struct ParseCase {
    const char* name;
    std::string text;
    // The test applies this to a copy of BusyRecord() to build the expected record; an empty
    // lambda means the text must leave every field as it was.
    std::function<void(PreampSettings&)> change; // what the text does to BusyRecord()
};

const std::vector<ParseCase>& ParseCases() {
    // Built once, on the first call, and shared by every later call; the lambdas capture nothing,
    // so the table holds no dangling references.
    static const std::vector<ParseCase> cases = {
        // codec
        {"daclev", "set codec daclev 17", [](auto& r) { r.dacLevel = 17; }},
        {"adcen keeps high nibble", "set codec adcen 3", [](auto& r) { r.adcFlags = 0xA3; }},
        {"adclev", "set codec adclev 2,200", [](auto& r) { r.adcLevel[2] = 200; }},
        {"pgaen keeps high nibble", "set codec pgaen 6", [](auto& r) { r.pgaFlags = 0x56; }},
        {"pgalev stores nothing", "set codec pgalev 1,40", [](auto&) {}},
        {"pga10+ keeps low nibble", "set codec pga10+ 3", [](auto& r) { r.pgaFlags = 0x3C; }},
        {"pga10+ 15 is the largest", "set codec pga10+15", [](auto& r) { r.pgaFlags = 0xFC; }},
        {"micbias keeps low nibble", "set codec micbias 2", [](auto& r) { r.adcFlags = 0x25; }},
        {"route", "set codec route1,7", [](auto& r) { r.routing[1] = 7; }},
        {"adcgain doubled", "set codec adcgain 1,3", [](auto& r) { r.adcGain[1] = 6; }},
        {"pgagain doubled", "set codec pgagain 0,-2.25", [](auto& r) { r.pgaGain[0] = -4.5; }},
        {"dacgain skips channel, doubled", "set codec dacgain 0,-1.5",
         [](auto& r) { r.dacGain = -3; }},
        {"logain not doubled", "set codec logain 1,-4", [](auto& r) { r.lineOutGain[1] = -4; }},
        {"agc is no keyword", "set codec agc enable 1", [](auto&) {}},
        // tuner and battery
        {"tunerpair", "set tunerpair 9", [](auto& r) { r.tunerPair = 9; }},
        {"tunermatch", "set tunermatch 250", [](auto& r) { r.tunerMatch = 250; }},
        {"tunescope", "set tunescope 0.125", [](auto& r) { r.tuneScope = 0.125; }},
        {"battlow", "set battlow 1,3.3", [](auto& r) { r.battLow[1] = 3.3; }},
        {"battmax without blank", "set battmax0,9.5", [](auto& r) { r.battMax[0] = 9.5; }},
        {"battdead", "set battdead 1,2.9", [](auto& r) { r.battDead[1] = 2.9; }},
        {"battsplit", "set battsplit 6.5", [](auto& r) { r.battSplit = 6.5; }},
        {"virtcent", "set virtcent 0.25", [](auto& r) { r.virtCent = 0.25; }},
        // byte rounding: halves go to the even neighbour
        {"byte 2.5 rounds to 2", "set codec daclev 2.5", [](auto& r) { r.dacLevel = 2; }},
        {"byte 3.5 rounds to 4", "set codec daclev 3.5", [](auto& r) { r.dacLevel = 4; }},
        {"byte 255.4 fits", "set tunermatch 255.4", [](auto& r) { r.tunerMatch = 255; }},
        {"byte -0.5 rounds to 0", "set tunerpair -0.5", [](auto& r) { r.tunerPair = 0; }},
        // levels
        {"level both ends", "set level 0,-20.5,-3",
         [](auto& r) {
             // A two-number level line sets the pair in low, high order.
             r.levels[0] = {-20.5, -3};
         }},
        {"level low only", "set level 4l-40", [](auto& r) { r.levels[4].low = -40; }},
        {"level high only", "set level 4h-2.5", [](auto& r) { r.levels[4].high = -2.5; }},
        {"level letter after separators", "set level 6, l-1",
         [](auto& r) { r.levels[6].low = -1; }},
        {"level missing high reads 0", "set level 3,-10",
         [](auto& r) {
             // The missing high end is not kept from the busy record but overwritten with 0.
             r.levels[3] = {-10, 0};
         }},
        {"level cut after index", "set level 5",
         [](auto& r) {
             // With nothing after the slot, both ends are still written, each as 0.
             r.levels[5] = {0, 0};
         }},
        {"level upper case letter is no letter", "set level 2L5",
         [](auto& r) {
             // Since 'L' is not taken as the low letter, the line falls back to the comma form,
             // finds no numbers and zeroes both ends.
             r.levels[2] = {0, 0};
         }},
        {"level slot 9 ignored, next line applied", "set level 9,1,2\nset level 1,-6,0",
         [](auto& r) {
             // Slot 9 fits a byte but has no level, so it is skipped without an error, unlike slot
             // 256, which overflows; parsing goes on to the next line.
             r.levels[1] = {-6, 0};
         }},
        {"level slot 255 ignored", "set level 255h4", [](auto&) {}},
        {"two lines, CR LF", "set level 1,-6,0\r\nset level 2,-8,0",
         [](auto& r) {
             // The CR before the LF does not stop the second line from being read.
             r.levels[1] = {-6, 0}, r.levels[2] = {-8, 0};
         }},
        {"surplus number skipped", "set level 7,1,2,3 set level 6,4,5",
         [](auto& r) {
             // The extra number 3 is passed over until the next "set", which is then parsed on the
             // same line.
             r.levels[7] = {1, 2}, r.levels[6] = {4, 5};
         }},
        // filters: set numbers 2 and 3 are stored the other way round
        {"filter four values", "set filter 1,2,3,1000,0.707,-6",
         [](auto& r) {
             // Set 1 is the face set; after the position come type, frequency, Q and dB, in that
             // order.
             r.faceFilt[2] = {3, 1000, 0.707, -6};
         }},
        {"filter type", "set filter 3,4t7", [](auto& r) { r.micFilt[4].filterType = 7; }},
        {"filter freq", "set filter 2,1f125.5", [](auto& r) { r.brfaFilt[1].filterFreq = 125.5; }},
        {"filter q", "set filter 0,4q1.41", [](auto& r) { r.bridgeFilt[4].filterQ = 1.41; }},
        {"filter dB set 2 is bridge+face", "set filter 2,0d-1.5",
         [](auto& r) { r.brfaFilt[0].filterdB = -1.5; }},
        {"filter set 3 is microphone", "set filter 3,0,4,80,2,1",
         [](auto& r) {
             // In the profile file the microphone set sits before bridge+face, yet on the command
             // line set 3 names the microphone.
             r.micFilt[0] = {4, 80, 2, 1};
         }},
        {"filter set 4 final", "set filter 4,3,6,9000,0.5,2",
         [](auto& r) {
             // The final set has four positions, so 3 is its last; position 4 throws
             // SubscriptError in the error table.
             r.finalFilt[3] = {6, 9000, 0.5, 2};
         }},
        {"filter set 7 is final", "set filter 7,0t2",
         [](auto& r) { r.finalFilt[0].filterType = 2; }},
        {"filter set -1 is final", "set filter -1,3f80",
         [](auto& r) { r.finalFilt[3].filterFreq = 80; }},
        {"filter set -32768 is final", "set filter -32768,1q3",
         [](auto& r) { r.finalFilt[1].filterQ = 3; }},
        {"filter cut short stores zeros", "set filter 1,2", [](auto& r) { r.faceFilt[2] = {}; }},
        // state-variable filters
        {"svfilt freq", "set svfilt 1f250", [](auto& r) { r.svFilters[1].freq = 250; }},
        {"svfilt q without blank", "set svfilt2q0.707", [](auto& r) { r.svFilters[2].Q = 0.707; }},
        {"svfilt without letter", "set svfilt 1x5", [](auto&) {}},
        {"svfilt without letter, any index", "set svfilt 7", [](auto&) {}},
        // labels
        {"label padded", "set label 1 Stage\r\n", [](auto& r) { r.labels[0] = "Stage     "; }},
        {"label cut to 10", "set label 2 ABCDEFGHIJKL",
         [](auto& r) { r.labels[1] = "ABCDEFGHIJ"; }},
        {"label separators not kept", "set label 1,;:= Hi\nset level 5,1,2",
         [](auto& r) {
             // Separators between the label number and its text are dropped, the text is padded
             // with blanks to ten characters, and the LF ends the label, so the level line after
             // it is still applied.
             r.labels[0] = "Hi        ", r.levels[5] = {1, 2};
         }},
        {"label keeps a lone CR", "set label 2 A\rB\r\nset level 6,1,2",
         [](auto& r) {
             // Only CR LF ends the label; the lone CR stays as one of its ten characters.
             r.labels[1] = "A\rB       ", r.levels[6] = {1, 2};
         }},
        {"empty label keeps the next line", "set label 1\r\nset level 7,1,2",
         [](auto& r) {
             // An empty label is stored as ten blanks and does not swallow the following line.
             r.labels[0] = "          ", r.levels[7] = {1, 2};
         }},
        {"label without line end takes the rest", "set label 2 xyz set level 0,1,2",
         [](auto& r) { r.labels[1] = "xyz set le"; }},
        {"label of 8-bit bytes", "set label 1 \xE9t\xE9\n",
         [](auto& r) { r.labels[0] = "\xE9t\xE9       "; }},
        // text that is no command
        {"get is no command", "get level 0,1,2", [](auto&) {}},
        {"Set is no command", "Set level 0,1,2", [](auto&) {}},
        {"two blanks", "set  level 0,1,2", [](auto&) {}},
        {"keyword in other case", "set Level 0,1,2", [](auto&) {}},
        {"empty text", "", [](auto&) {}},
        {"set anywhere on the line", "xx: set level 2,1,2",
         [](auto& r) {
             // "set " is found anywhere in the text, so the prefix before it is ignored.
             r.levels[2] = {1, 2};
         }},
        {"unknown command then a known one", "set set level 2,1,2",
         [](auto& r) {
             // The first "set" has an unknown keyword, "set", and the search goes on to the second
             // one, which is applied.
             r.levels[2] = {1, 2};
         }},
        {"set glued to a word", "reset level 2,1,2",
         [](auto& r) {
             // The match needs no word boundary: the "set" inside "reset" starts a command.
             r.levels[2] = {1, 2};
         }},
        {"level text run on into the next command", "set level 1,2set level 3,4,5",
         [](auto& r) {
             // The high end of the first line cannot be read from "set", so it becomes 0, and the
             // run-on command after it is still parsed.
             r.levels[1] = {2, 0}, r.levels[3] = {4, 5};
         }},
    };
    return cases;
}

TEST(ReceivedTest, EachCommandChangesExactlyItsFields) {
    for (const auto& c : ParseCases()) {
        SCOPED_TRACE(c.name);
        // With docontrol true the text counts as a line from the preamp and is only stored; with
        // false it counts as a command from the PC, which is also queued for sending.
        for (bool docontrol : {true, false}) {
            RecordingSession rs;
            ProfileSettings s(rs.session);
            // Starting from the busy record makes a field the command should not touch differ from
            // its default, so a stray write shows.
            s.replaceSettings(BusyRecord());
            s.received(c.text, docontrol);
            PreampSettings want = BusyRecord();
            c.change(want);
            EXPECT_TRUE(SameRecord(s.settings(), want)) << (docontrol ? "docontrol" : "sent");
            // Text from the PC is queued once and unchanged, even when it holds no command: the
            // empty-text case queues one empty string.
            const std::vector<std::string> queued =
                docontrol ? std::vector<std::string>{} : std::vector<std::string>{c.text};
            EXPECT_EQ(rs.sent, queued);
        }
    }
}

// Picks which exception type the case expects, since EXPECT_THROW needs the type at compile time.
enum class Err { Subscript, Overflow };

struct ErrorCase {
    const char* name;
    std::string text;
    Err error;
    // A null value means the fault lies in the first command, so the record must stay exactly the
    // busy one.
    std::function<void(PreampSettings&)> before; // commands ahead of the bad one
};

const std::vector<ErrorCase>& ErrorCases() {
    // A run of 300 digits is read as an overflow, whether it is the only number on the line or the
    // high end of a level.
    static const std::string longRun(300, '7');
    static const std::vector<ErrorCase> cases = {
        {"final set has 4 entries", "set level 0,1,2\nset filter 4,4t2\nset level 1,3,4",
         Err::Subscript,
         [](auto& r) {
             // The first line is applied, the filter line throws on position 4 of the final set,
             // and the third line is never reached, so levels[1] keeps its busy value.
             r.levels[0] = {1, 2};
         }},
        {"position 5", "set filter 0,5t1", Err::Subscript, nullptr},
        {"negative position", "set filter 0,-1t1", Err::Overflow, nullptr},
        {"set number beyond 16 bits", "set filter 32768,0t1", Err::Overflow, nullptr},
        {"filter type beyond a byte", "set filter 0,0t256", Err::Overflow, nullptr},
        {"bad type stores no freq either", "set filter 1,1,300,50,1,2", Err::Overflow, nullptr},
        {"svfilt 3", "set level 2,5,6 set svfilt 3f250", Err::Subscript,
         [](auto& r) {
             // The level command on the same line is stored before svfilt 3 throws SubscriptError.
             r.levels[2] = {5, 6};
         }},
        {"label 3", "set label 3 X", Err::Subscript, nullptr},
        {"label 0", "set label 0 X", Err::Subscript, nullptr},
        {"pga10+ 16", "set codec pga10+ 16", Err::Overflow, nullptr},
        {"pga10+ 15.5 rounds to 16", "set codec pga10+ 15.5", Err::Overflow, nullptr},
        {"micbias 16", "set codec micbias 16", Err::Overflow, nullptr},
        // The enables are four bits as well: a wider number would reach the bias and boost
        // bits, which the preamp keeps apart.
        {"adcen 16", "set codec adcen 16", Err::Overflow, nullptr},
        {"pgaen 255", "set codec pgaen 255", Err::Overflow, nullptr},
        {"level -1", "set level -1,0,0", Err::Overflow, nullptr},
        {"level 256", "set level 256,0,0", Err::Overflow, nullptr},
        {"byte 255.5 rounds to 256", "set codec daclev 255.5", Err::Overflow, nullptr},
        {"byte -0.6 rounds to -1", "set tunerpair -0.6", Err::Overflow, nullptr},
        {"adclev 3", "set codec adclev 3,1", Err::Subscript, nullptr},
        {"pgalev index beyond 16 bits", "set codec pgalev 40000,1", Err::Overflow, nullptr},
        {"route 2", "set codec route 2,1", Err::Subscript, nullptr},
        {"adcgain 2", "set codec adcgain 2,1", Err::Subscript, nullptr},
        {"pgagain 2", "set codec pgagain 2,1", Err::Subscript, nullptr},
        {"dacgain channel beyond a byte", "set codec dacgain 256,1", Err::Overflow, nullptr},
        {"logain 2", "set codec logain 2,1", Err::Subscript, nullptr},
        {"battlow 2", "set battlow 2,1", Err::Subscript, nullptr},
        {"battmax 2", "set battmax 2,1", Err::Subscript, nullptr},
        {"battdead 2", "set battdead 2,1", Err::Subscript, nullptr},
        {"number run of 300 digits", "set tunescope " + longRun, Err::Overflow, nullptr},
        {"low stays when high is unreadable", "set level 4," + std::string("-3,") + longRun,
         Err::Overflow, [](auto& r) { r.levels[4].low = -3; }},
    };
    return cases;
}

TEST(ReceivedTest, ErrorsEndTheTextAndKeepWhatCameBefore) {
    for (const auto& c : ErrorCases()) {
        SCOPED_TRACE(c.name);
        for (bool docontrol : {true, false}) {
            RecordingSession rs;
            ProfileSettings s(rs.session);
            s.replaceSettings(BusyRecord());
            // The exception types differ, so each branch names its own; both branches then check
            // the record the same way.
            if (c.error == Err::Subscript)
                EXPECT_THROW(s.received(c.text, docontrol), SubscriptError);
            else
                EXPECT_THROW(s.received(c.text, docontrol), OverflowError);
            PreampSettings want = BusyRecord();
            if (c.before) c.before(want);
            EXPECT_TRUE(SameRecord(s.settings(), want));
            // The text reached the preamp before the parser found the fault.
            const std::vector<std::string> queued =
                docontrol ? std::vector<std::string>{} : std::vector<std::string>{c.text};
            EXPECT_EQ(rs.sent, queued);
        }
    }
}

TEST(ReceivedTest, CommandFromThePcIsQueuedBeforeItIsStored) {
    RecordingSession rs;
    ProfileSettings s(rs.session);
    std::vector<double> lowAtSend;
    // The send seam records levels[4].low at the moment of sending; it sends nothing itself.
    rs.session.send = [&](const std::string&) { lowAtSend.push_back(s.settings().levels[4].low); };
    s.received("set level 4l-40", false);
    // The 0 is the new record's low end, which shows the text was queued before the parser changed
    // the record.
    EXPECT_EQ(lowAtSend, std::vector<double>{0});
    EXPECT_EQ(s.settings().levels[4].low, -40);
}

TEST(ReceivedTest, TextWithoutCommandIsStillQueued) {
    RecordingSession rs;
    ProfileSettings s(rs.session);
    // "saveall" holds no "set", yet from the PC it is still queued unchanged.
    s.received("saveall", false);
    EXPECT_EQ(rs.sent, std::vector<std::string>{"saveall"});
    // No link connected: the seam is empty, the record is still updated.
    PreampSession bare;
    ProfileSettings t(bare);
    t.received("set level 0,1,2", false);
    EXPECT_EQ(t.settings().levels[0], (LevelPair{1, 2}));
}

// Each stored virtual centre is reported, from commands made on the PC as from the
// preamp's lines, also when a later command of the text throws; nothing else is.
TEST(VirtCentReport, EveryStoredVirtualCentreIsReported) {
    RecordingSession rs;
    ProfileSettings s(rs.session);
    // Returns how many virtual-centre values one call stored, counted in the report the call
    // fills.
    const auto report = [&](const std::string& text, bool docontrol) {
        ReceivedReport r;
        s.received(text, docontrol, &r);
        return r.virtCentStored;
    };
    // Two virtcent lines give a count of 2, and the second one's value is the one kept.
    EXPECT_EQ(report("set level 0l-1\r\nset virtcent 1\r\nset virtcent 2\r\nset battsplit 3", true),
              2);
    EXPECT_EQ(s.settings().virtCent, 2);
    EXPECT_EQ(report("set virtcent 0.5", false), 1);
    EXPECT_EQ(s.settings().virtCent, 0.5);
    // A text without virtcent reports 0.
    EXPECT_EQ(report("set level 4,-40,-2", true), 0);
    // Passing no report is allowed; the value is still stored.
    s.received("set virtcent 3", true); // no report asked for

    ReceivedReport beforeFault;
    // virtcent is stored and counted, and then battlow 2 throws; the report and the record both
    // keep what came before the fault.
    EXPECT_THROW(s.received("set virtcent 1.5 set battlow 2,1", true, &beforeFault),
                 SubscriptError);
    EXPECT_EQ(beforeFault.virtCentStored, 1);
    EXPECT_EQ(s.settings().virtCent, 1.5);
}

TEST(ProfilesTest, NewProfilesTakeTheModelAndDropTheTarget) {
    RecordingSession rs;
    rs.session.replaceProfiles();
    // The weak pointer shows whether replacing the profiles destroys the old profile once the
    // session's own pointers to it are gone.
    std::weak_ptr<ProfileSettings> old = rs.session.profiles[1];
    // Pointing the read-back target at an old profile checks that replaceProfiles clears it
    // instead of keeping that profile alive.
    rs.session.readBackTarget = rs.session.profiles[1];
    // Each new profile takes this model number; the first replaceProfiles call ran with the
    // default.
    rs.session.modelImage = 3;
    rs.session.replaceProfiles();
    EXPECT_EQ(rs.session.readBackTarget, nullptr);
    EXPECT_TRUE(old.expired());
    PreampSettings want;
    // A new profile carries the unsigned marker, which HasProfileSignature accepts, rather than a
    // signature built from values.
    want.signature = UnsignedProfileMarker();
    want.model = 3;
    for (const auto& p : rs.session.profiles) {
        ASSERT_NE(p, nullptr);
        EXPECT_TRUE(SameRecord(p->settings(), want));
    }
    // The profiles are separate objects, not one record shared by all slots.
    EXPECT_NE(rs.session.profiles[0], rs.session.profiles[1]);
    EXPECT_NE(rs.session.profiles[1], rs.session.profiles[2]);
}

} // namespace
} // namespace hpm
