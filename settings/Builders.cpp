// SPDX-FileCopyrightText: 2026 The Harlowe Digital Preamp Manager developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Command text built from the record. Single builders end their line with CR LF (the form
// the preamp replays), group builders with LF alone; Received accepts both.
#include "common/Errors.h"
#include "common/NumberText.h"
#include "settings/ProfileSettings.h"

namespace hpm {

namespace {

constexpr const char* kCrLf = "\r\n";
constexpr const char* kLf = "\n";

// Builds "set level <slot>,<low>,<high>" from the record's level pair at that slot, ended by the
// caller's choice of line end.
std::string LevelLine(const PreampSettings& rec, int slot, const char* eol) {
    const LevelPair& lv = rec.levels[slot];
    return "set level " + IntText(slot) + "," + NumberText(lv.low) + "," + NumberText(lv.high) +
           eol;
}

// Checks only the position against the chosen set's entries and throws SubscriptError outside 0 to
// size minus one, so a bad position never indexes the set.
const FilterRec& CheckedFilter(const PreampSettings& rec, int set, int p) {
    const auto entries = rec.filterSet(set);
    if (p < 0 || static_cast<size_t>(p) >= entries.size())
        throw SubscriptError("filter position " + IntText(p) + " out of range for set " +
                             IntText(set));
    return entries[p];
}

// Fields go in the order set, position, filter type, frequency, Q and gain, all comma-separated
// after "set filter".
std::string FilterLine(const PreampSettings& rec, int set, int p, const char* eol) {
    const FilterRec& f = CheckedFilter(rec, set, p);
    return "set filter " + IntText(set) + "," + IntText(p) + "," + IntText(f.filterType) + "," +
           NumberText(f.filterFreq) + "," + NumberText(f.filterQ) + "," + NumberText(f.filterdB) +
           eol;
}

// Accepts indices 0 to kSvFilters minus one and throws SubscriptError for any other, naming the
// index.
const SvFilter& CheckedSvFilter(const PreampSettings& rec, int i) {
    if (i < 0 || i >= kSvFilters)
        throw SubscriptError("state-variable filter " + IntText(i) + " out of range");
    return rec.svFilters[i];
}

// The index and the field letter are joined without a comma: index 1 gives "set svfilt 1f"
// followed by the frequency's text.
std::string SvFreqLine(const PreampSettings& rec, int i, const char* eol) {
    return "set svfilt " + IntText(i) + "f" + NumberText(CheckedSvFilter(rec, i).freq) + eol;
}

// Same form as the frequency line but with the letter q and the filter's Q.
std::string SvQLine(const PreampSettings& rec, int i, const char* eol) {
    return "set svfilt " + IntText(i) + "q" + NumberText(CheckedSvFilter(rec, i).Q) + eol;
}

} // namespace

std::string ProfileSettings::bridgeLevelText() const {
    return LevelLine(rec_, 0, kCrLf);
}
std::string ProfileSettings::faceLevelText() const {
    return LevelLine(rec_, 1, kCrLf);
}
std::string ProfileSettings::bridgeFaceLevelText() const {
    return LevelLine(rec_, 2, kCrLf);
}
std::string ProfileSettings::micLevelText() const {
    return LevelLine(rec_, 3, kCrLf);
}
std::string ProfileSettings::outputLevelText() const {
    return LevelLine(rec_, 4, kCrLf);
}
std::string ProfileSettings::bassLevelText() const {
    return LevelLine(rec_, 5, kCrLf);
}
std::string ProfileSettings::midsLevelText() const {
    return LevelLine(rec_, 6, kCrLf);
}
std::string ProfileSettings::trebleLevelText() const {
    return LevelLine(rec_, 7, kCrLf);
}

std::string ProfileSettings::crossoverFrequencyText(int i) const {
    return SvFreqLine(rec_, i, kCrLf);
}
std::string ProfileSettings::crossoverQText(int i) const {
    return SvQLine(rec_, i, kCrLf);
}

std::string ProfileSettings::bridgeFilterText(int p) const {
    return FilterLine(rec_, 0, p, kCrLf);
}
std::string ProfileSettings::faceFilterText(int p) const {
    return FilterLine(rec_, 1, p, kCrLf);
}
std::string ProfileSettings::bridgeFaceFilterText(int p) const {
    return FilterLine(rec_, 2, p, kCrLf);
}
std::string ProfileSettings::micFilterText(int p) const {
    return FilterLine(rec_, 3, p, kCrLf);
}
std::string ProfileSettings::finalFilterText(int p) const {
    return FilterLine(rec_, 4, p, kCrLf);
}

// The volume group is the output level (slot 4) followed by the virtual centre, two LF-ended lines
// sent together.
std::string ProfileSettings::volumeControlsText() const {
    return LevelLine(rec_, 4, kLf) + "set virtcent " + NumberText(rec_.virtCent) + kLf;
}

// Seven lines that interleave each tone level with the crossover that follows it: bass (slot 5),
// crossover 1 frequency and Q, mids (slot 6), crossover 2 frequency and Q, then treble (slot 7).
std::string ProfileSettings::toneControlsText() const {
    std::string text = LevelLine(rec_, 5, kLf);
    text += SvFreqLine(rec_, 1, kLf);
    text += SvQLine(rec_, 1, kLf);
    text += LevelLine(rec_, 6, kLf);
    text += SvFreqLine(rec_, 2, kLf);
    text += SvQLine(rec_, 2, kLf);
    text += LevelLine(rec_, 7, kLf);
    return text;
}

namespace {

// A mix group: for each of the two sources its level and its filters at the two ends of
// the rotary control (positions 0 and 4), the only positions the dialogs edit.
std::string MixGroup(const PreampSettings& rec, int first, int second) {
    std::string text;
    // Each source adds three lines, so a group is six lines; for bridge and face (slots 0 and 1)
    // they are level 0, filter 0/0, filter 0/4, then level 1, filter 1/0, filter 1/4.
    for (int n : {first, second}) {
        text += LevelLine(rec, n, kLf);
        text += FilterLine(rec, n, 0, kLf);
        text += FilterLine(rec, n, 4, kLf);
    }
    return text;
}

} // namespace

std::string ProfileSettings::bridgeFaceMixControlsText() const {
    return MixGroup(rec_, 0, 1);
}
std::string ProfileSettings::bridgeFaceMicMixControlsText() const {
    return MixGroup(rec_, 2, 3);
}

// Reuses the single builders, so every line ends in CR LF: all level slots first, then one round
// per filter position.
std::string ProfileSettings::allSettingsText() const {
    std::string text;
    for (int slot = 0; slot < kLevelSlots; ++slot)
        text += LevelLine(rec_, slot, kCrLf);
    for (int n = 0; n < kFilterPositions; ++n) {
        // Crossovers and final filters have fewer entries than the filter positions, so they are
        // written only while n is below their own count; the four source sets get a line at every
        // position.
        if (n < kSvFilters) {
            text += crossoverFrequencyText(n);
            text += crossoverQText(n);
        }
        // If any set holds fewer than kFilterPositions entries, CheckedFilter throws and no text
        // is returned.
        if (n < kFinalFilters) text += finalFilterText(n);
        text += bridgeFilterText(n);
        text += faceFilterText(n);
        text += bridgeFaceFilterText(n);
        text += micFilterText(n);
    }
    return text;
}

} // namespace hpm
