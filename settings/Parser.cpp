// SPDX-FileCopyrightText: 2026 The Harlowe Digital Preamp Manager developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Received: the one grammar shared by the preamp's replies and the commands made on the PC.
#include "common/Errors.h"
#include "common/Helpers.h"
#include "common/NumberText.h"
#include "settings/ControlSink.h"
#include "settings/ProfileSettings.h"

#include <string_view>

namespace hpm {

namespace {

uint8_t ToByte(double v) {
    const double r = RoundHalfEven(v);
    if (!(r >= 0 && r <= 255))
        throw OverflowError("number " + NumberText(v) + " does not fit a byte");
    return static_cast<uint8_t>(r);
}

int ToInteger(double v) {
    const double r = RoundHalfEven(v);
    if (!(r >= -32768 && r <= 32767))
        throw OverflowError("number " + NumberText(v) + " does not fit a 16-bit integer");
    return static_cast<int>(r);
}

uint8_t TakeByte(std::string& s) {
    return ToByte(TakeNumber(s));
}
int TakeInteger(std::string& s) {
    return ToInteger(TakeNumber(s));
}

// A suffix letter counts only directly at the front (the separators before it are already
// gone with the number in front of it).
bool TakeLetter(std::string& s, char letter) {
    if (s.empty() || s.front() != letter) return false;
    s.erase(0, 1);
    return true;
}

void CheckIndex(int i, int count, const char* what) {
    if (i < 0 || i >= count)
        throw SubscriptError(std::string(what) + " index " + IntText(i) + " out of range");
}

// Where a label ends: the CR of a CR LF pair or a lone LF, whichever comes first.
size_t LabelLineEnd(const std::string& s) {
    for (size_t i = 0; i < s.size(); ++i) {
        if (s[i] == '\n') return i;
        if (s[i] == '\r' && i + 1 < s.size() && s[i + 1] == '\n') return i;
    }
    return std::string::npos;
}

enum class Keyword {
    DacLev,
    AdcEn,
    AdcLev,
    PgaEn,
    PgaLev,
    Pga10,
    MicBias,
    Route,
    AdcGain,
    PgaGain,
    DacGain,
    LoGain,
    TunerPair,
    TunerMatch,
    TuneScope,
    Level,
    Filter,
    SvFilt,
    Label,
    BattLow,
    BattMax,
    BattDead,
    BattSplit,
    VirtCent,
};

// Tested in this order, each directly after "set " and with its exact case and blanks.
constexpr std::pair<std::string_view, Keyword> kKeywords[] = {
    {"codec daclev ", Keyword::DacLev},   {"codec adcen ", Keyword::AdcEn},
    {"codec adclev ", Keyword::AdcLev},   {"codec pgaen ", Keyword::PgaEn},
    {"codec pgalev ", Keyword::PgaLev},   {"codec pga10+", Keyword::Pga10},
    {"codec micbias ", Keyword::MicBias}, {"codec route", Keyword::Route},
    {"codec adcgain", Keyword::AdcGain},  {"codec pgagain", Keyword::PgaGain},
    {"codec dacgain", Keyword::DacGain},  {"codec logain", Keyword::LoGain},
    {"tunerpair ", Keyword::TunerPair},   {"tunermatch ", Keyword::TunerMatch},
    {"tunescope ", Keyword::TuneScope},   {"level ", Keyword::Level},
    {"filter ", Keyword::Filter},         {"svfilt", Keyword::SvFilt},
    {"label ", Keyword::Label},           {"battlow", Keyword::BattLow},
    {"battmax", Keyword::BattMax},        {"battdead", Keyword::BattDead},
    {"battsplit", Keyword::BattSplit},    {"virtcent", Keyword::VirtCent},
};

// Applies one command at a time to a record and, when asked, tells the controls bound to
// it (through the sink; null when no control is to follow).
class CommandApplier {
public:
    CommandApplier(PreampSettings& rec, ControlSink* controls) : rec_(rec), controls_(controls) {}

    // s starts right after "set ". Returns true when a virtual-centre value was stored,
    // which the caller reports (a read-back pass may end there).
    bool apply(std::string& s) {
        for (const auto& [word, keyword] : kKeywords) {
            if (MatchPrefix(s, word)) return run(keyword, s);
        }
        return false;
    }

private:
    using Kind = BoundField::Kind;

    void showValue(Kind kind, int index, int position, double value) const {
        if (controls_) controls_->show(BoundField{kind, index, position}, value);
    }

    bool run(Keyword keyword, std::string& s) {
        switch (keyword) {
        case Keyword::DacLev:
        case Keyword::AdcEn:
        case Keyword::AdcLev:
        case Keyword::PgaEn:
        case Keyword::PgaLev:
        case Keyword::Pga10:
        case Keyword::MicBias:
            adau1372(keyword, s);
            break;
        case Keyword::Route:
        case Keyword::AdcGain:
        case Keyword::PgaGain:
        case Keyword::DacGain:
        case Keyword::LoGain:
            tlv320aic3254(keyword, s);
            break;
        case Keyword::TunerPair:
        case Keyword::TunerMatch:
        case Keyword::TuneScope:
        case Keyword::BattLow:
        case Keyword::BattMax:
        case Keyword::BattDead:
        case Keyword::BattSplit:
            tunerOrBattery(keyword, s);
            break;
        case Keyword::Level:
            level(s);
            break;
        case Keyword::Filter:
            filter(s);
            break;
        case Keyword::SvFilt:
            stateVariableFilter(s);
            break;
        case Keyword::Label:
            label(s);
            break;
        case Keyword::VirtCent:
            rec_.virtCent = TakeNumber(s);
            showValue(Kind::VirtCent, 0, 0, rec_.virtCent);
            return true;
        }
        return false;
    }

    // The ADAU1372 codec's fields.
    void adau1372(Keyword keyword, std::string& s) {
        switch (keyword) {
        case Keyword::DacLev:
            rec_.dacLevel = TakeByte(s);
            break;
        case Keyword::AdcEn:
            rec_.adcFlags = lowNibble(TakeByte(s), rec_.adcFlags);
            break;
        case Keyword::AdcLev: {
            const int i = TakeInteger(s);
            CheckIndex(i, 3, "ADC level");
            rec_.adcLevel[i] = TakeByte(s);
            break;
        }
        case Keyword::PgaEn:
            rec_.pgaFlags = lowNibble(TakeByte(s), rec_.pgaFlags);
            break;
        case Keyword::PgaLev:
            // The preamp reports PGA levels, but the profile has no place for them.
            TakeInteger(s);
            TakeByte(s);
            break;
        case Keyword::Pga10:
            rec_.pgaFlags = highNibble(TakeByte(s), rec_.pgaFlags);
            break;
        case Keyword::MicBias:
            rec_.adcFlags = highNibble(TakeByte(s), rec_.adcFlags);
            break;
        default:
            break;
        }
    }

    // The TLV320AIC3254 codec's fields.
    void tlv320aic3254(Keyword keyword, std::string& s) {
        switch (keyword) {
        case Keyword::Route: {
            const int i = TakeByte(s);
            CheckIndex(i, 2, "routing");
            rec_.routing[i] = TakeByte(s);
            break;
        }
        case Keyword::AdcGain:
            indexedReal(s, rec_.adcGain, 2, "ADC gain");
            break;
        case Keyword::PgaGain:
            indexedReal(s, rec_.pgaGain, 2, "PGA gain");
            break;
        case Keyword::DacGain:
            TakeByte(s); // the channel: the preamp has one DAC gain for both
            rec_.dacGain = 2 * TakeNumber(s);
            break;
        case Keyword::LoGain:
            indexedReal(s, rec_.lineOutGain, 1, "line-out gain");
            break;
        default:
            break;
        }
    }

    void tunerOrBattery(Keyword keyword, std::string& s) {
        switch (keyword) {
        case Keyword::TunerPair:
            rec_.tunerPair = TakeByte(s);
            break;
        case Keyword::TunerMatch:
            rec_.tunerMatch = TakeByte(s);
            break;
        case Keyword::TuneScope:
            rec_.tuneScope = TakeNumber(s);
            break;
        case Keyword::BattLow:
            indexedReal(s, rec_.battLow, 1, "battery low");
            break;
        case Keyword::BattMax:
            indexedReal(s, rec_.battMax, 1, "battery max");
            break;
        case Keyword::BattDead:
            indexedReal(s, rec_.battDead, 1, "battery dead");
            break;
        case Keyword::BattSplit:
            rec_.battSplit = TakeNumber(s);
            break;
        default:
            break;
        }
    }

    // v goes to the high four bits; a v that would not fit them does not fit the byte.
    static uint8_t highNibble(uint8_t v, uint8_t flags) {
        if (v >= 16) throw OverflowError("number " + IntText(v) + " does not fit four bits");
        return static_cast<uint8_t>((v << 4) | (flags & 0x0F));
    }

    // v goes to the low four bits (the channel enables). A wider v is refused like one for
    // the high bits: let through, it would switch the microphone bias or the PGA boost,
    // which the preamp keeps apart and would not change.
    static uint8_t lowNibble(uint8_t v, uint8_t flags) {
        if (v >= 16) throw OverflowError("number " + IntText(v) + " does not fit four bits");
        return static_cast<uint8_t>((flags & 0xF0) | v);
    }

    // A channel number (byte) and the real it addresses; the index is checked before the
    // value is read, so a bad channel stores nothing.
    static void indexedReal(std::string& s, std::array<double, 2>& field, double factor,
                            const char* what) {
        const int i = TakeByte(s);
        CheckIndex(i, 2, what);
        field[i] = factor * TakeNumber(s);
    }

    void level(std::string& s) {
        const int k = TakeByte(s);
        // Slots past the last one are skipped without complaint; their numbers are still
        // read so that the text goes on behind them.
        LevelPair scratch;
        const bool known = k < kLevelSlots;
        LevelPair& lv = known ? rec_.levels[k] : scratch;
        auto showEnd = [&](int end, double value) {
            if (known) showValue(Kind::Level, k, end, value);
        };
        if (TakeLetter(s, 'l')) {
            lv.low = TakeNumber(s);
            showEnd(0, lv.low);
        } else if (TakeLetter(s, 'h')) {
            lv.high = TakeNumber(s);
            showEnd(1, lv.high);
        } else {
            lv.low = TakeNumber(s);
            showEnd(0, lv.low);
            lv.high = TakeNumber(s);
            showEnd(1, lv.high);
        }
    }

    void filter(std::string& s) {
        const int g = TakeInteger(s);
        const int e = TakeByte(s);
        const auto set = rec_.filterSet(g);
        CheckIndex(e, static_cast<int>(set.size()), "filter position");
        FilterRec& f = set[e];
        // Only the four pickup and microphone sets have controls; the final set has none.
        const bool bindable = g >= 0 && g <= 3;
        auto show = [&](Kind kind, double value) {
            if (bindable) showValue(kind, g, e, value);
        };
        if (TakeLetter(s, 't')) {
            f.filterType = TakeByte(s);
            show(Kind::FilterType, f.filterType);
        } else if (TakeLetter(s, 'f')) {
            f.filterFreq = TakeNumber(s);
            show(Kind::FilterFreq, f.filterFreq);
        } else if (TakeLetter(s, 'q')) {
            f.filterQ = TakeNumber(s);
            show(Kind::FilterQ, f.filterQ);
        } else if (TakeLetter(s, 'd')) {
            f.filterdB = TakeNumber(s);
            show(Kind::FilterdB, f.filterdB);
        } else {
            // All four values are read before any is stored, so a bad type stores nothing.
            FilterRec next;
            next.filterType = TakeByte(s);
            next.filterFreq = TakeNumber(s);
            next.filterQ = TakeNumber(s);
            next.filterdB = TakeNumber(s);
            f = next;
            show(Kind::FilterType, next.filterType);
            show(Kind::FilterFreq, next.filterFreq);
            show(Kind::FilterQ, next.filterQ);
            show(Kind::FilterdB, next.filterdB);
        }
    }

    void stateVariableFilter(std::string& s) {
        const int i = TakeByte(s);
        if (TakeLetter(s, 'f')) {
            CheckIndex(i, kSvFilters, "state-variable filter");
            rec_.svFilters[i].freq = TakeNumber(s);
            showValue(Kind::SvFreq, i, 0, rec_.svFilters[i].freq);
        } else if (TakeLetter(s, 'q')) {
            CheckIndex(i, kSvFilters, "state-variable filter");
            rec_.svFilters[i].Q = TakeNumber(s);
            showValue(Kind::SvQ, i, 0, rec_.svFilters[i].Q);
        }
        // Neither letter: nothing is addressed, nothing more is read.
    }

    void label(std::string& s) {
        // The label and everything its command reads stay on the command's own line: the
        // separators after the number must not run on into the next line, or an empty
        // label would swallow the command that follows it.
        const size_t end = LabelLineEnd(s);
        std::string line = s.substr(0, end);
        std::string rest = end == std::string::npos ? std::string() : s.substr(end + 1);
        const int n = TakeByte(line);
        if (n < 1 || n > 2) throw SubscriptError("label " + IntText(n) + " out of range");
        line.resize(kLabelLength, ' ');
        rec_.labels[n - 1] = std::move(line);
        s = std::move(rest);
    }

    PreampSettings& rec_;
    ControlSink* const controls_;
};

} // namespace

void ProfileSettings::received(const std::string& text, bool docontrol, ReceivedReport* report) {
    // A command made on the PC goes to the preamp first and whole, whatever follows here.
    if (!docontrol) host_.transmit(text);

    // Values that came from the user are not shown back on the control that made them.
    CommandApplier applier(rec_, docontrol ? controls_.get() : nullptr);
    std::string s = text;
    while (!s.empty()) {
        // Anything that is not "set " is skipped a character at a time: jump straight to
        // the next "set ", wherever on the line it stands.
        const size_t at = s.find("set ");
        if (at == std::string::npos) break;
        s.erase(0, at + 4);
        // Noted as it happens, so that the report holds it should a later command throw.
        if (applier.apply(s) && report) ++report->virtCentStored;
    }
}

} // namespace hpm
