#include "PreampSim.h"

#include "Errors.h"
#include "Helpers.h"
#include "NumberText.h"

#include <cmath>
#include <cstring>

namespace hpm {

namespace {

// An exact decimal value from thousandths: the division is correctly rounded, so the
// result is the same double that reading the decimal text gives, and every seeded value
// survives the trip through command text unchanged.
double milli(long long thousandths) {
    return double(thousandths) / 1000.0;
}

std::string N(double v) {
    return NumberText(v);
}
std::string I(long long v) {
    return IntText(v);
}

bool atEnd(const std::string& s) {
    for (char c : s)
        if (static_cast<unsigned char>(c) >= '!') return false;
    return true;
}

// A whole index lo..hi at the front of s (separators after it are consumed). Requests
// with anything else are not answered with a value.
bool takeIndex(std::string& s, int lo, int hi, int& out) {
    size_t p = 0;
    while (p < s.size() && static_cast<unsigned char>(s[p]) < '!')
        ++p;
    if (p == s.size() || !((s[p] >= '0' && s[p] <= '9') || s[p] == '-')) return false;
    const double v = TakeNumber(s);
    if (v != std::floor(v) || v < lo || v > hi) return false;
    out = int(v);
    return true;
}

bool takeLetter(std::string& s, const char* letters, char& out) {
    if (s.empty() || std::strchr(letters, s[0]) == nullptr || s[0] == '\0') return false;
    out = s[0];
    s.erase(0, 1);
    return true;
}

// Matches one of names followed by a blank; returns its position or -1.
int takeName(std::string& s, const std::vector<std::string>& names) {
    for (size_t i = 0; i < names.size(); ++i)
        if (MatchPrefix(s, names[i] + " ")) return int(i);
    return -1;
}

// Not a line of the protocol: high bytes and a control character, no command word.
const std::string kGarbage = "~\xb5\xfe#garbage#\x01~";

} // namespace

const std::vector<std::string>& PreampSim::agcNames() {
    static const std::vector<std::string> names = {
        "enable",       "target",     "gainhyst",      "hysteresis",
        "noisethresh",  "maxgain",    "attacksetting", "attackscale",
        "decaysetting", "decayscale", "noisedebounce", "signaldebounce"};
    return names;
}

const std::vector<std::string>& PreampSim::drcNames() {
    static const std::vector<std::string> names = {
        "enable", "thresholdcontrol", "hysteresiscontrol", "hold", "attackrate", "decayrate"};
    return names;
}

PreampSettings PreampSim::seedSettings(int profile, uint8_t model) {
    // Factory (0) and user (1) differ in every value the protocol carries, so a value read
    // from the wrong profile shows.
    const long long u = profile == 0 ? 0 : 1;
    PreampSettings s;
    s.model = model;
    for (int k = 0; k < kLevelSlots; ++k)
        s.levels[k] = {milli(-20500 + 1250 * k - 3500 * u), milli(-6500 + 750 * k - 1500 * u)};
    s.spareValue = 0;
    s.virtCent = u ? 0.375 : 0.5;
    if (u)
        s.svFilters = {{{100, 0.6}, {300, 0.8}, {3200, 1.2}}};
    else
        s.svFilters = {{{120, 0.707}, {250, 0.5}, {2500, 1.41}}};
    for (int g = 0; g <= 4; ++g) {
        auto set = s.filterSet(g);
        for (size_t e = 0; e < set.size(); ++e) {
            const long long ee = static_cast<long long>(e);
            set[e].filterType = uint8_t(1 + (g * 5 + ee + 3 * u) % 7);
            set[e].filterFreq = milli(80000 + 1000000 * g + 123250 * ee + 37500 * u);
            set[e].filterQ = milli(707 + 100 * ee + 50 * g + 250 * u);
            set[e].filterdB = milli(-12500 + 1250 * ee + 500 * g - 1750 * u);
        }
    }
    s.adcFlags = u ? 0x13 : 0x25;
    s.adcLevel = u ? std::array<uint8_t, 3>{90, 95, 105} : std::array<uint8_t, 3>{100, 110, 120};
    s.dacLevel = u ? 180 : 200;
    s.pgaFlags = u ? 0x12 : 0x37;
    s.routing = u ? std::array<uint8_t, 2>{2, 3} : std::array<uint8_t, 2>{1, 2};
    // Gains are kept as twice the protocol number.
    s.adcGain = u ? std::array<double, 2>{5, 2} : std::array<double, 2>{6, 9};
    s.pgaGain = u ? std::array<double, 2>{12, 15} : std::array<double, 2>{21, 24};
    s.dacGain = u ? -1 : -3;
    s.lineOutGain = u ? std::array<double, 2>{-2, 3} : std::array<double, 2>{-4, 2};
    s.battLow = u ? std::array<double, 2>{7.4, 7.1} : std::array<double, 2>{7.2, 7};
    s.battDead = u ? std::array<double, 2>{6.6, 6.4} : std::array<double, 2>{6.5, 6.3};
    s.battSplit = u ? 8.3 : 8.1;
    s.battMax = u ? std::array<double, 2>{9.5, 9.3} : std::array<double, 2>{9.6, 9.4};
    s.tuneScope = u ? 15.25 : 12.5;
    s.tunerPair = u ? 5 : 3;
    s.tunerMatch = u ? 9 : 7;
    s.labels = u ? std::array<std::string, 2>{"Studio    ", "Bright    "}
                 : std::array<std::string, 2>{"Stage     ", "Factory   "};
    return s;
}

SimExtras PreampSim::seedExtras(int profile) {
    const int u = profile == 0 ? 0 : 1;
    SimExtras x;
    if (u)
        x.svFilters = {{{4200, 0.8}, {5600, 1.3}}};
    else
        x.svFilters = {{{4500, 0.9}, {5000, 1.1}}};
    x.pgaLevel = u ? std::array<double, 3>{15, 25, 35} : std::array<double, 3>{10, 20, 30};
    for (size_t j = 0; j < agcNames().size(); ++j)
        x.agc[agcNames()[j]] = {double(1 + j + 5 * u), double(3 + j + 5 * u)};
    for (size_t j = 0; j < drcNames().size(); ++j)
        x.drc[drcNames()[j]] = double(2 + j + 3 * u);
    return x;
}

PreampSim::PreampSim(SimConfig config) : config_(std::move(config)) {
    const uint8_t model = uint8_t(config_.model);
    for (int p = 0; p < 2; ++p) {
        Profile& prof = profiles_[p];
        prof.session.ModelImage = model;
        prof.session.ReadbackPending = false;
        prof.settings = std::make_unique<clsSettings>(prof.session);
        prof.settings->ReplaceSettings(seedSettings(p, model));
        prof.extras = seedExtras(p);
        prof.saved = prof.settings->Settings();
        prof.savedExtras = prof.extras;
    }
}

PreampSim::~PreampSim() = default;

std::string PreampSim::modelText() const {
    if (config_.modelText) return *config_.modelText;
    return "ZEPH " + I(config_.model) + " Way";
}

const PreampSettings& PreampSim::settings(int profile) const {
    return profiles_.at(size_t(profile)).settings->Settings();
}
const SimExtras& PreampSim::extras(int profile) const {
    return profiles_.at(size_t(profile)).extras;
}
const PreampSettings& PreampSim::savedSettings(int profile) const {
    return profiles_.at(size_t(profile)).saved;
}
const SimExtras& PreampSim::savedExtras(int profile) const {
    return profiles_.at(size_t(profile)).savedExtras;
}

std::vector<std::string> PreampSim::feed(const std::string& line) {
    ++linesReceived_;
    std::vector<std::string> out;
    try {
        out = handle(line);
    } catch (const std::exception&) {
        // A line the simulator cannot make sense of still gets its one reply.
        out = {"?"};
    }
    const uint64_t n = linesReceived_;
    if (config_.dropEvery > 0 && n % uint64_t(config_.dropEvery) == 0) return {};
    if (config_.garbageEvery > 0 && n % uint64_t(config_.garbageEvery) == 0)
        out.insert(out.begin(), kGarbage);
    return out;
}

std::vector<std::string> PreampSim::handle(const std::string& line) {
    if (isChallenge(line)) {
        // Also a later challenge: the program sends it again right after connecting, and
        // once more whenever it reopens the port.
        handshaken_ = true;
        return {config_.badHandshake ? config_.answer + "?" : config_.answer};
    }
    if (!handshaken_) return {"?"};
    if (line == "id") return {"id:" + modelText()};
    if (line == "peaks") return {statusLine()};
    if (line == "saveall") {
        for (Profile& p : profiles_) {
            p.saved = p.settings->Settings();
            p.savedExtras = p.extras;
        }
        return {"ok"};
    }
    if (line == "get options") return {"set options " + I(config_.options)};
    if (line == "get profile") return {"set profile " + I(active_)};

    std::string rest = line;
    if (MatchPrefix(rest, "get ")) return handleGet(rest);
    if (MatchPrefix(rest, "set profile ")) {
        const double p = TakeNumber(rest);
        if (!atEnd(rest) || (p != 0 && p != 1)) return {"err"};
        active_ = int(p);
        return {"set profile " + I(active_)};
    }
    if (line.starts_with("set ")) return handleSet(line);
    return {"?"};
}

std::vector<std::string> PreampSim::handleGet(std::string rest) {
    std::string good, bad;
    if (!settingsReply(std::move(rest), good, bad)) return {"?"};
    if (!bad.empty()) {
        ++faultableReplies_;
        if (config_.outOfRangeEvery > 0 &&
            faultableReplies_ % uint64_t(config_.outOfRangeEvery) == 0)
            return {bad};
    }
    return {good};
}

bool PreampSim::settingsReply(std::string s, std::string& good, std::string& bad) {
    const PreampSettings& r = settings(active_);
    const SimExtras& x = profiles_[size_t(active_)].extras;
    int k = 0, e = 0;
    char c = 0;

    if (MatchPrefix(s, "level ")) {
        if (!takeIndex(s, 0, kLevelSlots - 1, k) || !takeLetter(s, "lh", c) || !atEnd(s))
            return false;
        const std::string v = N(c == 'l' ? r.levels[k].low : r.levels[k].high);
        good = "set level " + I(k) + c + v;
        bad = "set level -1" + std::string(1, c) + v; // the slot is a byte
        return true;
    }
    if (MatchPrefix(s, "filter ")) {
        if (!takeIndex(s, 0, 4, k) ||
            !takeIndex(s, 0, k == 4 ? kFinalFilters - 1 : kFilterPositions - 1, e) ||
            !takeLetter(s, "tfqd", c) || !atEnd(s))
            return false;
        const FilterRec& f = r.filterSet(k)[size_t(e)];
        const std::string v = c == 't'   ? I(f.filterType)
                              : c == 'f' ? N(f.filterFreq)
                              : c == 'q' ? N(f.filterQ)
                                         : N(f.filterdB);
        good = "set filter " + I(k) + "," + I(e) + c + v;
        bad = "set filter " + I(k) + ",9" + c + v;
        return true;
    }
    if (MatchPrefix(s, "svfilt ")) {
        if (!takeIndex(s, 0, 4, k) || !takeLetter(s, "fq", c) || !atEnd(s)) return false;
        const SvFilter& f = k < kSvFilters ? r.svFilters[size_t(k)] : x.svFilters[size_t(k - 3)];
        const std::string v = N(c == 'f' ? f.freq : f.Q);
        good = "set svfilt " + I(k) + c + v;
        bad = "set svfilt 9" + std::string(1, c) + v;
        return true;
    }
    if (MatchPrefix(s, "codec ")) {
        if (MatchPrefix(s, "adclev ")) {
            if (!takeIndex(s, 0, 2, k) || !atEnd(s)) return false;
            good = "set codec adclev " + I(k) + "," + I(r.adcLevel[size_t(k)]);
            bad = "set codec adclev 5," + I(r.adcLevel[size_t(k)]);
            return true;
        }
        if (MatchPrefix(s, "pgalev ")) {
            if (!takeIndex(s, 0, 2, k) || !atEnd(s)) return false;
            good = "set codec pgalev " + I(k) + "," + N(x.pgaLevel[size_t(k)]);
            bad = "set codec pgalev " + I(k) + ",300";
            return true;
        }
        // Single values: the word, the value, and a value too large for its byte.
        struct Single {
            const char* word;
            int value;
            const char* tooLarge;
        };
        const Single singles[] = {
            {"adcen", r.adcFlags & 0x0F, "300"}, {"pgaen", r.pgaFlags & 0x0F, "300"},
            {"daclev", r.dacLevel, "300"},       {"micbias", r.adcFlags >> 4, "16"},
            {"pga10+", r.pgaFlags >> 4, "16"},
        };
        for (const Single& one : singles) {
            std::string t = s;
            if (MatchPrefix(t, one.word) && atEnd(t)) {
                good = std::string("set codec ") + one.word + " " + I(one.value);
                bad = std::string("set codec ") + one.word + " " + one.tooLarge;
                return true;
            }
        }
        struct Pair {
            const char* word;
            const std::array<double, 2>* values;
            double scale; // the record keeps some gains doubled
        };
        const Pair pairs[] = {{"adcgain ", &r.adcGain, 0.5},
                              {"pgagain ", &r.pgaGain, 0.5},
                              {"logain ", &r.lineOutGain, 1}};
        for (const Pair& pair : pairs) {
            if (MatchPrefix(s, pair.word)) {
                if (!takeIndex(s, 0, 1, k) || !atEnd(s)) return false;
                const std::string v = N((*pair.values)[size_t(k)] * pair.scale);
                good = std::string("set codec ") + pair.word + I(k) + "," + v;
                bad = std::string("set codec ") + pair.word + "2," + v;
                return true;
            }
        }
        if (MatchPrefix(s, "route ")) {
            if (!takeIndex(s, 0, 1, k) || !atEnd(s)) return false;
            good = "set codec route " + I(k) + "," + I(r.routing[size_t(k)]);
            bad = "set codec route 2," + I(r.routing[size_t(k)]);
            return true;
        }
        if (s == "dacgain") {
            // The channel number in front of the value is read and ignored by the program.
            good = "set codec dacgain 0," + N(r.dacGain * 0.5);
            bad = "set codec dacgain 300," + N(r.dacGain * 0.5);
            return true;
        }
        if (s == "logain") {
            // Asked for once without a channel: one line carries both line-out gains, as
            // two commands, so neither is lost.
            good = "set codec logain 0," + N(r.lineOutGain[0]) + " set codec logain 1," +
                   N(r.lineOutGain[1]);
            bad = "set codec logain 2," + N(r.lineOutGain[0]);
            return true;
        }
        if (MatchPrefix(s, "agc ")) {
            const int j = takeName(s, agcNames());
            if (j < 0 || !takeIndex(s, 0, 1, k) || !atEnd(s)) return false;
            good = "set codec agc " + agcNames()[size_t(j)] + " " + I(k) + "," +
                   N(x.agc.at(agcNames()[size_t(j)])[size_t(k)]);
            return true;
        }
        if (MatchPrefix(s, "drc ")) {
            std::string t = s + " ";
            const int j = takeName(t, drcNames());
            if (j < 0 || !atEnd(t)) return false;
            good =
                "set codec drc " + drcNames()[size_t(j)] + " " + N(x.drc.at(drcNames()[size_t(j)]));
            return true;
        }
        return false;
    }
    struct Pair {
        const char* word;
        const std::array<double, 2>* values;
    };
    const Pair batt[] = {
        {"battlow ", &r.battLow}, {"battdead ", &r.battDead}, {"battmax ", &r.battMax}};
    for (const Pair& pair : batt) {
        if (MatchPrefix(s, pair.word)) {
            if (!takeIndex(s, 0, 1, k) || !atEnd(s)) return false;
            const std::string v = N((*pair.values)[size_t(k)]);
            good = std::string("set ") + pair.word + I(k) + "," + v;
            bad = std::string("set ") + pair.word + "2," + v;
            return true;
        }
    }
    if (s == "battsplit") {
        good = "set battsplit " + N(r.battSplit);
        return true;
    }
    if (s == "virtcent") {
        // Never replaced by a bad line: it ends the program's read-back of a profile.
        good = "set virtcent " + N(r.virtCent);
        return true;
    }
    if (s == "tunescope") {
        good = "set tunescope " + N(r.tuneScope);
        return true;
    }
    if (s == "tunerpair" || s == "tunermatch") {
        good = "set " + s + " " + I(s == "tunerpair" ? r.tunerPair : r.tunerMatch);
        bad = "set " + s + " 300";
        return true;
    }
    if (MatchPrefix(s, "label ")) {
        if (!takeIndex(s, 1, 2, k) || !atEnd(s)) return false;
        good = "set label " + I(k) + " " + r.labels[size_t(k - 1)];
        bad = "set label 3 " + r.labels[size_t(k - 1)];
        return true;
    }
    return false;
}

bool PreampSim::applyExtra(const std::string& line, SimExtras& extras) {
    std::string s = line;
    if (!MatchPrefix(s, "set ")) return true;
    if (MatchPrefix(s, "svfilt")) {
        const double i = TakeNumber(s);
        if (i != 3 && i != 4) return true;
        SvFilter& f = extras.svFilters[size_t(i) - 3];
        if (MatchPrefix(s, "f"))
            f.freq = TakeNumber(s);
        else if (MatchPrefix(s, "q"))
            f.Q = TakeNumber(s);
        return false;
    }
    if (MatchPrefix(s, "codec pgalev ")) {
        const double k = TakeNumber(s);
        const double v = RoundHalfEven(TakeNumber(s));
        if ((k == 0 || k == 1 || k == 2) && v >= 0 && v <= 255) extras.pgaLevel[size_t(k)] = v;
        return true;
    }
    if (MatchPrefix(s, "codec agc ")) {
        const int j = takeName(s, agcNames());
        if (j >= 0) {
            const double k = TakeNumber(s);
            const double v = TakeNumber(s);
            if (k == 0 || k == 1) extras.agc[agcNames()[size_t(j)]][size_t(k)] = v;
        }
        return true;
    }
    if (MatchPrefix(s, "codec drc ")) {
        const int j = takeName(s, drcNames());
        if (j >= 0) extras.drc[drcNames()[size_t(j)]] = TakeNumber(s);
        return true;
    }
    return true;
}

std::vector<std::string> PreampSim::handleSet(const std::string& line) {
    Profile& p = profiles_[size_t(active_)];
    SimExtras extras = p.extras;
    try {
        if (applyExtra(line, extras)) p.settings->Received(line, true);
    } catch (const SubscriptError&) {
        return {"err"};
    } catch (const OverflowError&) {
        return {"err"};
    }
    p.extras = std::move(extras);
    return {line};
}

std::string PreampSim::statusLine() {
    // Steps that are prime to each cycle length, so every value changes from one call to
    // the next.
    const long long n = static_cast<long long>(peaksCount_++ % (23 * 19 * 17 * 5 * 9));
    const double bfm = milli(12 + 9 * ((n * 7) % 23));
    const double out = milli(45 + 11 * ((n * 5) % 19));
    const double proc = milli(12500 + 750 * ((n * 3) % 17));
    const long long mem = 7 + n % 5;
    const double batt = milli(8910 - 10 * (n % 9));
    return "bfm " + N(bfm) + " out " + N(out) + " AudioProcessorUsageMax: " + N(proc) +
           " AudioMemoryUsageMax: " + I(mem) + " Battery: " + N(batt);
}

} // namespace hpm
