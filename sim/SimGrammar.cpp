// SPDX-FileCopyrightText: 2026 The Harlowe Digital Preamp Manager developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "sim/SimGrammar.h"

#include "common/Helpers.h"
#include "common/NumberText.h"

#include <cmath>
#include <set>

namespace hpm {

namespace {

// What one value is on the wire.
enum class Number {
    Byte,   // whole, 0 to 255 (a fraction is rounded, halves to the even neighbour)
    Nibble, // whole, 0 to 15: one of the codec's four-bit fields
    Real,   // as written
    Text,   // the rest of the line, kept as exactly ten characters
};

struct Range {
    int lo;
    int hi;
};

// One value a field holds, with its letter on the wire ('\0' for a field without letters).
struct Part {
    char letter;
    Number number;
};

// Which number of a reply its spoiled variant replaces.
enum class Spoil { Never, LastIndex, Value, Join };

// The few words that read differently from the rest of the table.
enum class Quirk {
    None,
    SlotsPastTheLastStoreNothing, // "level": a slot number 8 to 255 is taken and stores nothing
    SetsPastTheLastAreFinal,      // "filter": every set number but 0 to 3 is the final set
    UnusedChannel,                // "codec dacgain": a channel comes before the value, unused
    BothChannelsWhenBare,         // "codec logain": asked without channel, one or both in one line
    AddressNeedsLetter,           // "svfilt": without a letter any byte is taken and nothing stored
};

struct Field {
    std::string word;           // after "set " and "get "
    std::vector<Range> indexes; // the numbers that address a value, in order
    std::vector<Part> parts;    // one per letter, or one without letter
    std::string join;           // between the address and the value in a reply
    Spoil spoil = Spoil::Never;
    std::string spoilText; // the bad number of the spoiled variant
    Quirk quirk = Quirk::None;
    bool allAtOnce = false; // a "set " line without letter gives every part, in letter order
};

constexpr int kFinalSet = 4;
constexpr int kLastFinalPosition = 3;
constexpr size_t kLabelLength = 10;

const std::vector<Field>& fields() {
    static const std::vector<Field> table = [] {
        using enum Number;
        const std::vector<Part> real{{'\0', Real}};
        const std::vector<Part> byte{{'\0', Byte}};
        const std::vector<Part> nibble{{'\0', Nibble}};
        const std::vector<Part> text{{'\0', Text}};
        const std::vector<Part> ends{{'l', Real}, {'h', Real}};
        const std::vector<Part> filter{{'t', Byte}, {'f', Real}, {'q', Real}, {'d', Real}};
        const std::vector<Part> freqQ{{'f', Real}, {'q', Real}};
        const std::vector<Range> channel{{0, 1}};
        const std::vector<Range> none;
        const std::vector<Range> setAndPosition{{0, 4}, {0, 4}};
        using enum Spoil;
        using enum Quirk;
        // clang-format off
        std::vector<Field> rows = {
            // word           indexes          values  join   spoiled form       quirk                         all at once
            {"level",         {{0, 7}},        ends,   "",    LastIndex, "-1",   SlotsPastTheLastStoreNothing, true},
            {"filter",        setAndPosition,  filter, "",    LastIndex, "9",    SetsPastTheLastAreFinal,      true},
            {"svfilt",        {{0, 4}},        freqQ,  "",    LastIndex, "9",    AddressNeedsLetter},
            {"codec adclev",  {{0, 2}},        byte,   ",",   LastIndex, "5"},
            {"codec pgalev",  {{0, 2}},        byte,   ",",   Value,     "300"},
            {"codec adcen",   none,            nibble, " ",   Value,     "300"},
            {"codec pgaen",   none,            nibble, " ",   Value,     "300"},
            {"codec daclev",  none,            byte,   " ",   Value,     "300"},
            {"codec micbias", none,            nibble, " ",   Value,     "16"},
            {"codec pga10+",  none,            nibble, " ",   Value,     "16"},
            {"codec route",   channel,         byte,   ",",   LastIndex, "2"},
            {"codec adcgain", channel,         real,   ",",   LastIndex, "2"},
            {"codec pgagain", channel,         real,   ",",   LastIndex, "2"},
            {"codec dacgain", none,            real,   " 0,", Join,      " 300,", UnusedChannel},
            {"codec logain",  channel,         real,   ",",   LastIndex, "2",    BothChannelsWhenBare},
            {"tunerpair",     none,            byte,   " ",   Value,     "300"},
            {"tunermatch",    none,            byte,   " ",   Value,     "300"},
            {"tunescope",     none,            real,   " ",   Never,     ""},
            {"battlow",       channel,         real,   ",",   LastIndex, "2"},
            {"battdead",      channel,         real,   ",",   LastIndex, "2"},
            {"battmax",       channel,         real,   ",",   LastIndex, "2"},
            {"battsplit",     none,            real,   " ",   Never,     ""},
            // Never spoiled: its reply ends the program's read-back of a profile.
            {"virtcent",      none,            real,   " ",   Never,     ""},
            {"label",         {{1, 2}},        text,   " ",   LastIndex, "3"},
        };
        // clang-format on
        // The codec's automatic-gain and dynamic-range controls: the program asks for them
        // and skips the replies, the preamp keeps them like any other value.
        for (const char* name : {"enable", "target", "gainhyst", "hysteresis", "noisethresh",
                                 "maxgain", "attacksetting", "attackscale", "decaysetting",
                                 "decayscale", "noisedebounce", "signaldebounce"})
            rows.push_back({std::string("codec agc ") + name, channel, real, ",", Never, ""});
        for (const char* name :
             {"enable", "thresholdcontrol", "hysteresiscontrol", "hold", "attackrate", "decayrate"})
            rows.push_back({std::string("codec drc ") + name, none, real, " ", Never, ""});
        return rows;
    }();
    return table;
}

bool isBlank(char c) {
    return static_cast<unsigned char>(c) < '!';
}

bool restIsBlank(const std::string& s) {
    for (char c : s)
        if (!isBlank(c)) return false;
    return true;
}

bool isLetter(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}

bool hasLetters(const Field& f) {
    return f.parts.front().letter != '\0';
}

// The largest index i may take, given the indexes before it.
int highOf(const Field& f, size_t i, const std::vector<int>& before) {
    if (f.quirk == Quirk::SetsPastTheLastAreFinal && i == 1 && before[0] == kFinalSet)
        return kLastFinalPosition;
    return f.indexes[i].hi;
}

// The field whose word begins s; the word is cut off. A word running on into letters is
// another word ("levels" is not "level"); a number may follow without a blank.
const Field* takeWord(std::string& s) {
    for (const Field& f : fields()) {
        if (!s.starts_with(f.word)) continue;
        if (s.size() > f.word.size() && isLetter(s[f.word.size()])) continue;
        s.erase(0, f.word.size());
        return &f;
    }
    return nullptr;
}

// How a "set " line spells a word: these take a blank before their first number, the
// others run straight on into it. The word is matched as it stands, whatever follows it
// ("set virtcentral" is the virtual centre with a number missing), as the program's parser
// matches it: the two ends must take the same lines.
bool blankAfterInSetLine(const std::string& word) {
    static const std::set<std::string> words = {
        "level",        "filter",       "label",       "codec daclev", "codec adcen",
        "codec adclev", "codec pgaen",  "codec pgalev", "codec micbias", "tunerpair",
        "tunermatch",   "tunescope"};
    return words.contains(word);
}

const Field* takeSetWord(std::string& s) {
    for (const Field& f : fields()) {
        const std::string word = blankAfterInSetLine(f.word) ? f.word + " " : f.word;
        if (!s.starts_with(word)) continue;
        s.erase(0, word.size());
        return &f;
    }
    return nullptr;
}

// A number at the front of s (after blanks), read in the protocol's number format with the
// separators behind it; nothing when no number is there.
std::optional<double> takeNumber(std::string& s) {
    size_t p = 0;
    while (p < s.size() && isBlank(s[p]))
        ++p;
    if (p < s.size() && s[p] == '-') ++p;
    if (p < s.size() && s[p] == '.') ++p;
    if (p == s.size() || s[p] < '0' || s[p] > '9') return std::nullopt;
    return TakeNumber(s);
}

// A whole number from a "set " line: rounded, halves to even, and kept only in lo..hi. In a
// "set " line a missing number reads as 0, as the program reads it: a line cut short sets
// the same values at both ends.
std::optional<int> takeWhole(std::string& s, double lo, double hi) {
    const double r = std::nearbyint(TakeNumber(s));
    if (!(r >= lo && r <= hi)) return std::nullopt;
    return static_cast<int>(r);
}

const Part* takeLetter(std::string& s, const Field& f) {
    if (s.empty()) return nullptr;
    for (const Part& p : f.parts) {
        if (p.letter != '\0' && p.letter == s.front()) {
            s.erase(0, 1);
            return &p;
        }
    }
    return nullptr;
}

std::string keyOf(const Field& f, const std::vector<int>& indexes, char letter) {
    std::string key = f.word;
    for (size_t i = 0; i < indexes.size(); ++i)
        key += (i == 0 ? " " : ",") + IntText(indexes[i]);
    if (letter != '\0') key += letter;
    return key;
}

std::optional<SimValue> takeValue(std::string& s, Number number) {
    switch (number) {
    case Number::Real:
        return SimValue(TakeNumber(s));
    case Number::Byte:
    case Number::Nibble:
        if (const auto v = takeWhole(s, 0, number == Number::Byte ? 255 : 15))
            return SimValue(double(*v));
        return std::nullopt;
    case Number::Text: {
        // The line ends at a line feed or a carriage return right before one; a carriage
        // return on its own is part of the label, as the program keeps it.
        const size_t lf = s.find('\n');
        std::string text = s.substr(0, lf != std::string::npos && lf > 0 && s[lf - 1] == '\r' ? lf - 1 : lf);
        text.resize(kLabelLength, ' ');
        s.clear();
        return SimValue(std::move(text));
    }
    }
    return std::nullopt;
}

// The indexes of a "set " line; nothing when one is missing or out of range. `nowhere` is
// set when the line is well formed but addresses no stored value.
std::optional<std::vector<int>> takeSetIndexes(std::string& s, const Field& f, bool& nowhere) {
    std::vector<int> indexes;
    for (size_t i = 0; i < f.indexes.size(); ++i) {
        std::optional<int> v;
        if (i == 0 && f.quirk == Quirk::AddressNeedsLetter) {
            v = takeWhole(s, 0, 255);
        } else if (i == 0 && f.quirk == Quirk::SlotsPastTheLastStoreNothing) {
            v = takeWhole(s, 0, 255);
            if (v && *v > f.indexes[0].hi) nowhere = true;
        } else if (i == 0 && f.quirk == Quirk::SetsPastTheLastAreFinal) {
            v = takeWhole(s, -32768, 32767);
            if (v && (*v < 0 || *v >= kFinalSet)) v = kFinalSet;
        } else {
            v = takeWhole(s, f.indexes[i].lo, highOf(f, i, indexes));
        }
        if (!v) return std::nullopt;
        indexes.push_back(*v);
    }
    return indexes;
}

std::string valueText(const SimValue& value, Number number) {
    if (const auto* text = std::get_if<std::string>(&value)) return *text;
    const double v = std::get<double>(value);
    return number == Number::Real ? NumberText(v) : IntText(std::llround(v));
}

// "set " + the address + the join + the value; each piece may be the spoiled one.
std::string replyLine(const Field& f, const std::vector<std::string>& indexes, const Part& part,
                      const std::string& join, const std::string& value) {
    std::string line = "set " + f.word;
    for (size_t i = 0; i < indexes.size(); ++i)
        line += (i == 0 ? " " : ",") + indexes[i];
    if (part.letter != '\0') line += part.letter;
    return line + join + value;
}

std::optional<SimReply> replyFor(const Field& f, const std::vector<int>& indexes, const Part& part,
                                 const SimStore& store) {
    const auto found = store.find(keyOf(f, indexes, part.letter));
    if (found == store.end()) return std::nullopt;
    const std::string value = valueText(found->second, part.number);
    std::vector<std::string> indexTexts;
    for (int i : indexes)
        indexTexts.push_back(IntText(i));
    SimReply reply;
    reply.good = replyLine(f, indexTexts, part, f.join, value);
    switch (f.spoil) {
    case Spoil::Never:
        break;
    case Spoil::LastIndex:
        indexTexts.back() = f.spoilText;
        reply.spoiled = replyLine(f, indexTexts, part, f.join, value);
        break;
    case Spoil::Value:
        reply.spoiled = replyLine(f, indexTexts, part, f.join, f.spoilText);
        break;
    case Spoil::Join:
        reply.spoiled = replyLine(f, indexTexts, part, f.spoilText, value);
        break;
    }
    return reply;
}

void forEachIndexes(const Field& f, std::vector<int>& indexes,
                    const std::function<void(const std::vector<int>&)>& visit) {
    const size_t i = indexes.size();
    if (i == f.indexes.size()) {
        visit(indexes);
        return;
    }
    for (int v = f.indexes[i].lo; v <= highOf(f, i, indexes); ++v) {
        indexes.push_back(v);
        forEachIndexes(f, indexes, visit);
        indexes.pop_back();
    }
}

} // namespace

SimSetLine readSetLine(const std::string& line) {
    SimSetLine out;
    if (!line.starts_with("set ")) return out;
    std::string s = line.substr(4);
    const Field* f = takeSetWord(s);
    if (f == nullptr) return out;
    out.outcome = SimSetLine::Outcome::Refused;
    bool nowhere = false;
    std::vector<std::pair<std::string, SimValue>> values;
    try {
        const auto indexes = takeSetIndexes(s, *f, nowhere);
        if (!indexes) return out;
        if (f->quirk == Quirk::UnusedChannel && !takeWhole(s, 0, 255)) return out;

        std::vector<const Part*> parts;
        if (!hasLetters(*f)) {
            parts.push_back(&f->parts.front());
        } else if (const Part* part = takeLetter(s, *f)) {
            parts.push_back(part);
        } else if (f->allAtOnce) {
            for (const Part& p : f->parts)
                parts.push_back(&p);
        }
        // A word with letters but none of them ("set svfilt 1") addresses nothing.
        if (f->quirk == Quirk::AddressNeedsLetter && !parts.empty() &&
            indexes->front() > f->indexes.front().hi)
            return out;
        for (const Part* part : parts) {
            std::optional<SimValue> v = takeValue(s, part->number);
            if (!v) return out;
            values.emplace_back(keyOf(*f, *indexes, part->letter), std::move(*v));
        }
        // A level slot past the last: its numbers are read (a bad one is refused all the
        // same) and stored nowhere.
        if (!nowhere) out.values = std::move(values);
        out.outcome = SimSetLine::Outcome::Store;
    } catch (const std::exception&) {
        // A number run too long for the protocol's number format. A level line without a
        // letter has stored its low end by the time its high end turns out unreadable (a
        // filter line reads all four values before it stores any).
        if (f->quirk == Quirk::SlotsPastTheLastStoreNothing && !nowhere)
            out.values = std::move(values);
    }
    return out;
}

std::optional<SimReply> replyToGet(const std::string& request, const SimStore& store,
                                   bool bothChannels) {
    std::string s = request;
    const Field* f = takeWord(s);
    if (f == nullptr) return std::nullopt;
    if (f->quirk == Quirk::BothChannelsWhenBare && restIsBlank(s)) {
        const auto first = replyFor(*f, {0}, f->parts.front(), store);
        if (!first) return std::nullopt;
        if (!bothChannels) return first;
        const auto second = replyFor(*f, {1}, f->parts.front(), store);
        if (!second) return std::nullopt;
        // Two commands in one line: the program applies both, so neither channel is lost.
        return SimReply{first->good + " " + second->good, first->spoiled};
    }
    try {
        std::vector<int> indexes;
        for (size_t i = 0; i < f->indexes.size(); ++i) {
            const std::optional<double> v = takeNumber(s);
            if (!v || *v != std::floor(*v) || *v < f->indexes[i].lo || *v > highOf(*f, i, indexes))
                return std::nullopt;
            indexes.push_back(static_cast<int>(*v));
        }
        const Part* part = hasLetters(*f) ? takeLetter(s, *f) : &f->parts.front();
        if (part == nullptr || !restIsBlank(s)) return std::nullopt;
        return replyFor(*f, indexes, *part, store);
    } catch (const std::exception&) {
        return std::nullopt;
    }
}

void forEachSimKey(const std::function<void(const std::string& key, bool text)>& visit) {
    for (const Field& f : fields()) {
        std::vector<int> indexes;
        forEachIndexes(f, indexes, [&](const std::vector<int>& at) {
            for (const Part& part : f.parts)
                visit(keyOf(f, at, part.letter), part.number == Number::Text);
        });
    }
}

} // namespace hpm
