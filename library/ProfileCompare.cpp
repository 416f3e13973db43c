// SPDX-FileCopyrightText: 2026 The Harlowe Digital Preamp Manager developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "library/ProfileCompare.h"

#include "common/NumberText.h"
#include "settings/ProfileFields.h"
#include "settings/ProfileHost.h"
#include "settings/ProfileSettings.h"

#include <QCoreApplication>

#include <map>

namespace hpm {

namespace {

// The file's words, under one context that lupdate and Words::tr() agree on.
struct Words {
    // tr() here translates in the "ProfileCompare" context, the same one the QT_TRANSLATE_NOOP
    // tables below mark, so Words::tr(it->second) finds their entries.
    Q_DECLARE_TR_FUNCTIONS(ProfileCompare)
};

// One value of the walk over the record, by its path ("filters", "face", "4", "type").
struct Value {
    std::vector<std::string> path;
    double number = 0;
    bool isType = false;
    // A part starting with a digit is an array index and goes in brackets; any other is joined
    // with a dot, so {"filters","face","4","type"} gives "filters.face[4].type".
    std::string key() const {
        std::string k;
        for (const std::string& p : path) {
            const bool index = !p.empty() && std::isdigit(static_cast<unsigned char>(p[0]));
            if (index)
                k += "[" + p + "]";
            else
                k += (k.empty() ? "" : ".") + p;
        }
        return k;
    }
};

// Collects the sounding values of the record from the profile's own walk, so the fields
// and their names are those of every other view of a profile.
class Collector final : public FieldVisitor {
public:
    std::vector<Value> values;

    void beginObject(std::string_view key) override { push(key); }
    void endObject() override { pop(); }
    void beginArray(std::string_view key) override {
        push(key);
        stack_.back().array = true;
    }
    void endArray() override { pop(); }
    void real(std::string_view key, double& v) override { add(key, v, false); }
    // Only real numbers and filter types are compared; bytes, nibbles, hex, text and the signature
    // are passed over.
    void byte(std::string_view, uint8_t&) override {}
    void nibble(std::string_view, uint8_t&, int) override {}
    void hex(std::string_view, std::span<uint8_t>) override {}
    void text(std::string_view, std::string&) override {}
    // The type byte is kept as a number so the comparison treats it like any other value; isType
    // lets valueText show its name instead.
    void filterType(std::string_view key, uint8_t& type) override { add(key, type, true); }
    void signature(std::string_view, std::string&) override {}

private:
    struct Frame {
        std::string key;
        bool array = false;
        int next = 0;
    };
    // Inside an array the given key is ignored and children are numbered 0, 1, 2 in visit order,
    // objects and values alike.
    std::string name(std::string_view key) {
        if (!stack_.empty() && stack_.back().array) return std::to_string(stack_.back().next++);
        return std::string(key);
    }
    void push(std::string_view key) {
        // The root object gets no name and uses no index; add leaves its frame out of every path.
        std::string n = stack_.empty() ? std::string() : name(key);
        stack_.push_back({std::move(n)});
    }
    void pop() { stack_.pop_back(); }
    // The name is taken before the group filter, so a dropped value still uses up its array index
    // and the kept ones keep their true positions.
    void add(std::string_view key, double v, bool isType) {
        Value value;
        for (size_t i = 1; i < stack_.size(); ++i)
            value.path.push_back(stack_[i].key);
        value.path.push_back(name(key));
        const std::string& top = value.path.front();
        // Only the levels, the volume centre, the crossovers and the filters are kept; any other
        // top-level group is skipped.
        if (top != "levels" && top != "virtualCentre" && top != "crossovers" && top != "filters")
            return;
        value.number = v;
        value.isType = isType;
        values.push_back(std::move(value));
    }
    std::vector<Frame> stack_;
};

std::vector<Value> Sounding(const PreampSettings& rec) {
    // The visitor's callbacks get references into the record, so the walk runs on a copy and the
    // const rec is never handed out.
    PreampSettings copy = rec;
    Collector c;
    VisitProfile(copy, c);
    return std::move(c.values);
}

QString Source(const std::string& key) {
    static const std::map<std::string, const char*> names = {
        {"bridge", QT_TRANSLATE_NOOP("ProfileCompare", "Bridge")},
        {"face", QT_TRANSLATE_NOOP("ProfileCompare", "Face")},
        {"bridgeFace", QT_TRANSLATE_NOOP("ProfileCompare", "Bridge+Face")},
        {"microphone", QT_TRANSLATE_NOOP("ProfileCompare", "Mic")},
        {"output", QT_TRANSLATE_NOOP("ProfileCompare", "Volume")},
        {"bass", QT_TRANSLATE_NOOP("ProfileCompare", "Bass")},
        {"midrange", QT_TRANSLATE_NOOP("ProfileCompare", "Midrange")},
        {"treble", QT_TRANSLATE_NOOP("ProfileCompare", "Treble")},
        {"final", QT_TRANSLATE_NOOP("ProfileCompare", "Output EQ")}};
    const auto it = names.find(key);
    // A key missing from the table is shown as it is, untranslated.
    return it == names.end() ? QString::fromStdString(key) : Words::tr(it->second);
}

QString Part(const std::string& part) {
    if (part == "freq") return Words::tr("Frequency");
    if (part == "q") return Words::tr("Q");
    if (part == "dB") return Words::tr("Gain");
    if (part == "type") return Words::tr("Type");
    return QString::fromStdString(part);
}

QString FieldName(const std::vector<std::string>& p) {
    // Levels read "<source> Minimum" or "<source> Maximum", any part other than "low" counting as
    // the high end, so {"levels","output","low"} gives "Volume Minimum".
    if (p[0] == "levels")
        return Source(p[1]) + QLatin1Char(' ') +
               (p[2] == "low" ? Words::tr("Minimum") : Words::tr("Maximum"));
    if (p[0] == "virtualCentre") return Words::tr("Volume Centre");
    if (p[0] == "crossovers") {
        static const char* const xovers[] = {
            QT_TRANSLATE_NOOP("ProfileCompare", "Input Xover"),
            QT_TRANSLATE_NOOP("ProfileCompare", "Bass to Midrange Xover"),
            QT_TRANSLATE_NOOP("ProfileCompare", "Midrange to Treble Xover")};
        // Crossovers 0 to 2 have names and any other index is numbered from one, so index 5 reads
        // "Xover 6"; the part follows, as in "Bass to Midrange Xover Frequency".
        const int i = std::stoi(p[1]);
        return (i >= 0 && i < 3 ? Words::tr(xovers[i]) : Words::tr("Xover %1").arg(i + 1)) +
               QLatin1Char(' ') + Part(p[2]);
    }
    // filters.<set>.<position>.<part>
    const int position = std::stoi(p[2]);
    QString where;
    // The output EQ's filters are numbered from one; the other sets name the knob's two ends and
    // number the steps between, so position 4 of "face" reads "Face Knob Step 4 Type" unless 4 is
    // the last position.
    if (p[1] == "final")
        where = Words::tr("Filter %1").arg(position + 1);
    else if (position == 0)
        where = Words::tr("Anti-Clockwise");
    else if (position == kFilterPositions - 1)
        where = Words::tr("Clockwise");
    else
        where = Words::tr("Knob Step %1").arg(position);
    return Source(p[1]) + QLatin1Char(' ') + where + QLatin1Char(' ') + Part(p[3]);
}

QString valueText(const Value& v) {
    const QString n = QString::fromStdString(NumberText(v.number));
    if (v.isType) {
        const std::string_view name = FilterTypeName(static_cast<uint8_t>(v.number));
        return name.empty() ? n : QCoreApplication::translate("FilterType", name.data());
    }
    const std::string& last = v.path.back();
    // Every level and any dB part gets "dB", a freq part gets "Hz", and a Q is shown bare.
    if (v.path[0] == "levels" || last == "dB") return n + QStringLiteral("dB");
    if (last == "freq") return n + QStringLiteral("Hz");
    return n;
}

} // namespace

QString ProfileChange::text() const {
    return field + QLatin1Char(' ') + from + QStringLiteral(" → ") + to;
}

std::vector<ProfileChange> CompareProfiles(const PreampSettings& from, const PreampSettings& to) {
    const std::vector<Value> a = Sounding(from);
    const std::vector<Value> b = Sounding(to);
    std::vector<ProfileChange> out;
    // Both walks visit the same fields in the same order, so values are paired by position; the
    // key and field name come from the from side, and the shorter walk ends the comparison.
    for (size_t i = 0; i < a.size() && i < b.size(); ++i) {
        if (a[i].number == b[i].number) continue;
        out.push_back({a[i].key(), FieldName(a[i].path), valueText(a[i]), valueText(b[i])});
    }
    return out;
}

std::vector<std::pair<QString, QString>> MainValues(const PreampSettings& rec) {
    std::vector<std::pair<QString, QString>> out;
    // Filters are left out; each remaining value becomes a name and its text, in walk order.
    for (const Value& v : Sounding(rec))
        if (v.path[0] != "filters") out.emplace_back(FieldName(v.path), valueText(v));
    return out;
}

std::string ChangeCommands(const PreampSettings& playing, const PreampSettings& wanted) {
    // The record's own builders write the lines, so they are those a load sends.
    ProfileHost scratch;
    // The builders run on a settings object holding wanted, so every line carries the wanted
    // value.
    ProfileSettings w(scratch);
    w.replaceSettings(wanted);
    using Level = std::string (ProfileSettings::*)() const;
    // The order follows the slot index of levels[k]: slot 4 is the output, the slot VolumeEditor
    // sends as "set level 4".
    static constexpr Level levels[kLevelSlots] = {
        &ProfileSettings::bridgeLevelText,     &ProfileSettings::faceLevelText,
        &ProfileSettings::bridgeFaceLevelText, &ProfileSettings::micLevelText,
        &ProfileSettings::outputLevelText,     &ProfileSettings::bassLevelText,
        &ProfileSettings::midsLevelText,       &ProfileSettings::trebleLevelText};
    std::string text;
    for (int k = 0; k < kLevelSlots; ++k)
        if (playing.levels[k] != wanted.levels[k]) text += (w.*levels[k])();
    if (playing.virtCent != wanted.virtCent)
        text += "set virtcent " + NumberText(wanted.virtCent) + "\r\n";
    for (int i = 0; i < kSvFilters; ++i) {
        // Frequency and Q of each crossover are checked apart, so changing only the Q sends one
        // line.
        if (playing.svFilters[i].freq != wanted.svFilters[i].freq)
            text += w.crossoverFrequencyText(i);
        if (playing.svFilters[i].Q != wanted.svFilters[i].Q) text += w.crossoverQText(i);
    }
    using Filter = std::string (ProfileSettings::*)(int) const;
    static constexpr Filter sets[] = {
        &ProfileSettings::bridgeFilterText, &ProfileSettings::faceFilterText,
        &ProfileSettings::bridgeFaceFilterText, &ProfileSettings::micFilterText,
        &ProfileSettings::finalFilterText};
    // sets[g] must be the builder for the group that filterSet(g) returns; each filter position
    // that differs gets its own line.
    for (int g = 0; g < 5; ++g) {
        const auto a = playing.filterSet(g);
        const auto b = wanted.filterSet(g);
        for (size_t p = 0; p < a.size(); ++p)
            if (a[p] != b[p]) text += (w.*sets[g])(static_cast<int>(p));
    }
    return text;
}

QString ModelName(int model) {
    // Only 2 and 3 are known; 0 and any other number read "unknown model".
    if (model == 2) return Words::tr("two-way");
    if (model == 3) return Words::tr("three-way");
    return Words::tr("unknown model");
}

} // namespace hpm
