// SPDX-FileCopyrightText: 2026 The Harlowe Digital Preamp Manager developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "cli/ReadBackAudit.h"

#include "cli/CliWords.h"

#include "profile/ProfileDiff.h"
#include "session/PreampSession.h"
#include "settings/ProfileFields.h"
#include "settings/ProfileSettings.h"

#include <algorithm>
#include <array>
#include <charconv>

namespace hpm::cli {

namespace {

// Moves every value of a record away from what it was; the signature, the spare bytes
// and the model are never read back and stay as they are.
class Perturb final : public FieldVisitor {
public:
    // Only leaf values change; opening and closing an object or array needs no action, since the
    // walk itself supplies the field names.
    void beginObject(std::string_view) override {}
    void endObject() override {}
    void beginArray(std::string_view) override {}
    void endArray() override {}
    // Any real becomes 1, except 1 itself, which becomes 2, so every value ends up different from
    // where it started.
    void real(std::string_view, double& v) override { v = v == 1 ? 2 : 1; }
    void byte(std::string_view key, uint8_t& v) override {
        // Adding one wraps 255 to 0, so the byte still changes. The model byte is left alone
        // because it is never read back.
        if (key != "model") v = static_cast<uint8_t>(v + 1);
    }
    void nibble(std::string_view, uint8_t& flags, int shift) override {
        // XOR flips only the four bits at shift. For example, shift 4 turns 0x3A into 0xCA and
        // leaves the other nibble intact.
        flags = static_cast<uint8_t>(flags ^ (0x0F << shift));
    }
    // Hex spans are left as they are. They never differ after perturbing, so they never appear as
    // set or as missing.
    void hex(std::string_view, std::span<uint8_t>) override {}
    void text(std::string_view, std::string& s) override {
        // Each character becomes 'x', or 'y' where it was already 'x'. The length is kept, so an
        // empty text stays empty.
        for (char& c : s)
            c = c == 'x' ? 'y' : 'x';
    }
    void filterType(std::string_view, uint8_t& type) override {
        // Wraps like byte, so the type always differs.
        type = static_cast<uint8_t>(type + 1);
    }
    void signature(std::string_view, std::string&) override {}
};

// Keeps only the field names, in the order the diff reports them.
std::vector<std::string> Names(const std::vector<FieldDifference>& diffs) {
    std::vector<std::string> out;
    out.reserve(diffs.size());
    for (const FieldDifference& d : diffs)
        out.push_back(d.field);
    return out;
}

// substr clamps to the string's length, so a string shorter than head compares shorter and fails.
bool StartsWith(std::string_view s, std::string_view head) {
    return s.substr(0, head.size()) == head;
}

// "face[1]" -> ("face", 1); a name without an index gives -1.
std::pair<std::string_view, int> Indexed(std::string_view part) {
    // For "face[1]", open is 4 and from_chars reads "1" up to the ']'. If there are no digits, n
    // stays -1.
    const auto open = part.find('[');
    if (open == std::string_view::npos) return {part, -1};
    int n = -1;
    std::from_chars(part.data() + open + 1, part.data() + part.size(), n);
    return {part.substr(0, open), n};
}

// "filters.bass[0].freq" gives "filters", "bass[0]" and "freq". An empty string gives one empty
// part. On the last part, dot - start is huge and substr clamps it to the end.
std::vector<std::string_view> Split(std::string_view s) {
    std::vector<std::string_view> out;
    for (size_t start = 0;;) {
        const size_t dot = s.find('.', start);
        out.push_back(s.substr(start, dot - start));
        if (dot == std::string_view::npos) return out;
        start = dot + 1;
    }
}

// Returns the untranslated source words, which Said translates later. An unknown key returns
// empty, which callers treat as no group.
std::string_view GroupWords(std::string_view name) {
    static constexpr std::array<std::pair<std::string_view, std::string_view>, 9> kGroups = {{
        {"bridge", QT_TRANSLATE_NOOP("CliWords", "Bridge")},
        //: the soundboard pickup (under the guitar's top), not a human face
        {"face", QT_TRANSLATE_NOOP("CliWords", "Face")},
        {"bridgeFace", QT_TRANSLATE_NOOP("CliWords", "Bridge+Face")},
        {"microphone", QT_TRANSLATE_NOOP("CliWords", "Microphone")},
        {"output", QT_TRANSLATE_NOOP("CliWords", "Volume")},
        {"bass", QT_TRANSLATE_NOOP("CliWords", "Bass")},
        {"midrange", QT_TRANSLATE_NOOP("CliWords", "Midrange")},
        {"treble", QT_TRANSLATE_NOOP("CliWords", "Treble")},
        {"final", QT_TRANSLATE_NOOP("CliWords", "Final")},
    }};
    for (const auto& [key, words] : kGroups)
        if (key == name) return words;
    return {};
}

std::string_view FilterPart(std::string_view name) {
    if (name == "type") return QT_TRANSLATE_NOOP("CliWords", "type");
    if (name == "freq") return QT_TRANSLATE_NOOP("CliWords", "frequency");
    // Q is the same in every language, so it is not marked for translation.
    if (name == "q") return "Q";
    //: a filter's boost or cut in dB
    if (name == "dB") return QT_TRANSLATE_NOOP("CliWords", "gain");
    return {};
}

// Indices count from zero but are shown counting from one, so index 0 is shown as "1".
std::string Number(int index) {
    return std::to_string(index + 1);
}

} // namespace

ReadBackAudit::ReadBackAudit() = default;
ReadBackAudit::~ReadBackAudit() = default;

// Builds two records on one session for the model, where b is a perturbed copy of a. Any field a
// reply sets ends up equal in both, so a field that still differs was never set. The records are
// built on the session, so the old ones are dropped before the session is replaced.
void ReadBackAudit::begin(int profile, uint8_t model) {
    Pass& p = passes_[size_t(profile)];
    p.b.reset();
    p.a.reset();
    p.session = std::make_unique<PreampSession>();
    p.session->modelImage = model;
    p.a = std::make_unique<ProfileSettings>(*p.session);
    p.b = std::make_unique<ProfileSettings>(*p.session);
    p.b->replaceSettings(Perturbed(p.a->settings()));
    p.skipped = 0;
}

void ReadBackAudit::received(int profile, const std::string& line) {
    // Replies for any profile other than 0 or 1, or for a pass not begun, are ignored.
    if (profile < 0 || profile > 1) return;
    Pass& p = passes_[size_t(profile)];
    if (!p.a) return;
    const auto first = line.find_first_not_of(' ');
    // Only "set" lines count, after any leading spaces.
    if (first == std::string::npos || line.compare(first, 4, "set ") != 0) return;
    // The routing reads these itself; they carry no field of the profile.
    if (line.compare(first, 12, "set profile ") == 0 ||
        line.compare(first, 12, "set options ") == 0)
        return;
    // Crossovers 3 and 4 of the extended group have no place in a profile: the routing
    // refuses their replies by design, and so does the record here.
    if (line.compare(first, 12, "set svfilt 3") == 0 ||
        line.compare(first, 12, "set svfilt 4") == 0)
        return;
    // Both records get the same line. A line that either record rejects is counted in skipped
    // instead of ending the audit.
    try {
        p.a->received(line, true);
        p.b->received(line, true);
    } catch (const std::exception&) {
        ++p.skipped;
    }
}

// Returns the fields where a and b still differ, limited by ReadBackField under the options to the
// fields a read-back is expected to cover.
std::vector<std::string> ReadBackAudit::missing(int profile, uint8_t options) const {
    const Pass& p = passes_[size_t(profile)];
    if (!p.a) return {};
    return Names(DiffProfiles(p.a->settings(), p.b->settings(),
                              [options](std::string_view f) { return ReadBackField(f, options); }));
}

namespace {

// Fields that one request fetches together, of which a reply that carries any one
// answers the request: "get codec logain" names no channel, and a preamp that answers it
// with one "set" line carries one of the two.
constexpr std::array<std::array<std::string_view, 2>, 1> kOneOfRequests = {{
    {"codec.tlv320aic3254.lineOutGain[0]", "codec.tlv320aic3254.lineOutGain[1]"},
}};

// Splits the missing fields into those unread and those untold.
void Sort(const std::vector<std::string>& missing, std::vector<std::string>* unread,
          std::vector<std::string>* untold) {
    // A field in a one-of group counts as answered when a sibling is absent from missing. For
    // example, if lineOutGain[0] is missing but [1] is not, [0] is untold. If both are missing,
    // both are unread, as is any field outside every group.
    for (const std::string& field : missing) {
        bool answered = false;
        for (const auto& group : kOneOfRequests) {
            if (std::find(group.begin(), group.end(), field) == group.end()) continue;
            for (std::string_view sibling : group)
                answered =
                    answered || std::find(missing.begin(), missing.end(), sibling) == missing.end();
        }
        if (answered) {
            if (untold) untold->push_back(field);
        } else if (unread) {
            unread->push_back(field);
        }
    }
}

} // namespace

// Unread fields are those whose request got no reply carrying them.
std::vector<std::string> ReadBackAudit::unread(int profile, uint8_t options) const {
    std::vector<std::string> out;
    Sort(missing(profile, options), &out, nullptr);
    return out;
}

// Untold fields are those whose shared request was answered through a sibling field.
std::vector<std::string> ReadBackAudit::untold(int profile, uint8_t options) const {
    std::vector<std::string> out;
    Sort(missing(profile, options), nullptr, &out);
    return out;
}

// Takes the record by value and returns the changed copy.
PreampSettings Perturbed(PreampSettings rec) {
    Perturb perturb;
    VisitProfile(rec, perturb);
    return rec;
}

// Finds the fields the text sets, using the same pair of records as begin. Unlike received, lines
// are not filtered here, and a rejected line throws to the caller.
std::vector<std::string> FieldsSetBy(const std::string& text, uint8_t model) {
    PreampSession session;
    session.modelImage = model;
    ProfileSettings a(session);
    ProfileSettings b(session);
    b.replaceSettings(Perturbed(a.settings()));
    a.received(text, true);
    b.received(text, true);
    std::vector<std::string> set;
    // all is every field Perturb can move, and unset is every field the text left differing. The
    // result is all minus unset, kept in diff order.
    const auto all = DiffProfiles(a.settings(), Perturbed(a.settings()));
    const auto unset = DiffProfiles(a.settings(), b.settings());
    for (const FieldDifference& d : all) {
        bool left = false;
        for (const FieldDifference& u : unset)
            left = left || u.field == d.field;
        if (!left) set.push_back(d.field);
    }
    return set;
}

namespace {

// A word of the tables above in the player's language.
std::string Said(std::string_view words) {
    // The table words are only marked for translation, so they are looked up here when used.
    return Fill(CliWords::tr(std::string(words).c_str()));
}

} // namespace

// Field paths that no branch recognises come back as written. For example, "levels.bass.low" gives
// "Bass Minimum", "filters.treble[2].freq" gives "Treble filter 3 frequency", and
// "crossovers[1].q" gives "Bass to Midrange crossover Q".
std::string PlayerWords(std::string_view field) {
    const std::vector<std::string_view> parts = Split(field);
    const std::string whole(field);
    if (parts.size() == 3 && parts[0] == "levels") {
        const std::string_view group = GroupWords(parts[1]);
        if (group.empty()) return whole;
        //: the bottom of a knob's range, as in "Bass Minimum"
        if (parts[2] == "low") return Fill(CliWords::tr("%1 Minimum"), {Said(group)});
        //: the top of a knob's range, as in "Bass Maximum"
        if (parts[2] == "high") return Fill(CliWords::tr("%1 Maximum"), {Said(group)});
        return whole;
    }
    if (parts.size() == 1 && parts[0] == "virtualCentre")
        return Fill(CliWords::tr("Volume Virtual Centre"));
    if (parts.size() == 2 && StartsWith(parts[0], "crossovers[")) {
        static constexpr std::array<std::string_view, 3> kCrossovers = {
            QT_TRANSLATE_NOOP("CliWords", "Input crossover"),
            QT_TRANSLATE_NOOP("CliWords", "Bass to Midrange crossover"),
            QT_TRANSLATE_NOOP("CliWords", "Midrange to Treble crossover")};
        const auto [name, n] = Indexed(parts[0]);
        // Only the three named crossovers are given words. Any other index keeps the raw path.
        if (n < 0 || n >= int(kCrossovers.size())) return whole;
        const std::string crossover = Said(kCrossovers[size_t(n)]);
        return parts[1] == "freq" ? Fill(CliWords::tr("%1 frequency"), {crossover})
               : parts[1] == "q"  ? Fill(CliWords::tr("%1 Q"), {crossover})
                                  : crossover;
    }
    if (parts.size() == 3 && parts[0] == "filters") {
        const auto [set, n] = Indexed(parts[1]);
        const std::string_view group = GroupWords(set);
        const std::string_view part = FilterPart(parts[2]);
        if (group.empty() || part.empty() || n < 0) return whole;
        //: %1 the group ("Bass"), %2 the filter's number, %3 its part ("frequency")
        return Fill(CliWords::tr("%1 filter %2 %3"), {Said(group), Number(n), Said(part)});
    }
    if (parts.size() >= 2 && parts[0] == "battery") {
        const auto [name, n] = Indexed(parts[1]);
        return n < 0 ? Fill(CliWords::tr("Battery %1"), {std::string(name)})
                     : Fill(CliWords::tr("Battery %1 %2"), {std::string(name), Number(n)});
    }
    if (parts.size() == 2 && parts[0] == "tuner")
        return Fill(CliWords::tr("Tuner %1"), {std::string(parts[1])});
    if (parts.size() == 1 && StartsWith(parts[0], "labels[")) {
        const auto [name, n] = Indexed(parts[0]);
        return Fill(CliWords::tr("Label %1"), {Number(n)});
    }
    // The third part names the register: "codec.tlv320aic3254.lineOutGain[1]" gives "Codec
    // lineOutGain 2".
    if (parts.size() >= 3 && parts[0] == "codec") {
        const auto [name, n] = Indexed(parts[2]);
        return n < 0 ? Fill(CliWords::tr("Codec %1"), {std::string(name)})
                     : Fill(CliWords::tr("Codec %1 %2"), {std::string(name), Number(n)});
    }
    return whole;
}

// With five fields and shown 2, this gives "5 fields (A, B and 3 more)". An empty list gives only
// the count, with no parentheses.
std::string FieldList(const std::vector<std::string>& fields, size_t shown) {
    const int count = int(fields.size());
    const std::string out = Fill(count == 1 ? CliWords::tr("%n field", nullptr, count)
                                            : CliWords::tr("%n fields", nullptr, count));
    if (fields.empty()) return out;
    std::string names;
    for (size_t i = 0; i < fields.size() && i < shown; ++i)
        names += (i == 0 ? "" : Fill(CliWords::tr(", "))) + PlayerWords(fields[i]);
    if (fields.size() > shown)
        names =
            Fill(CliWords::tr("%1 and %2 more"), {names, std::to_string(fields.size() - shown)});
    return Fill(CliWords::tr("%1 (%2)"), {out, names});
}

} // namespace hpm::cli
