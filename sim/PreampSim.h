#pragma once
// The preamp's side of the serial protocol, without any I/O: one received line in,
// the reply lines out. The simulator program serves it on a pseudo-terminal; tests
// drive it directly.
#include "PreampSession.h"
#include "PreampSettings.h"
#include "clsSettings.h"

#include <array>
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace hpm {

struct SimConfig {
    int model = 2;                        // 2 two-way, 3 three-way
    std::optional<std::string> modelText; // replaces "ZEPH <model> Way" (may be empty)
    uint8_t options = 0;                  // bit 1: ADAU1372 codec; bit 2: extended read-back group
    std::string challenge = "hpm";
    std::string answer = "HPM-v1";
    bool badHandshake = false; // answer the challenge with something other than `answer`
    // Faults, 0 = off. Counting starts at 1 with the first received line.
    int dropEvery = 0;       // no reply to every Nth received line (the line still acts)
    int garbageEvery = 0;    // a garbage line before the reply to every Nth received line
    int outOfRangeEvery = 0; // every Nth settings reply that can carry one has a bad index/number
    int hangupAfter = 0;     // hangupDue() once N lines have been received
};

// Values the preamp keeps that have no field in the settings record.
struct SimExtras {
    std::array<SvFilter, 2> svFilters{};              // state-variable filters 3 and 4
    std::array<double, 3> pgaLevel{};                 // "codec pgalev" 0..2
    std::map<std::string, std::array<double, 2>> agc; // by parameter, channels 0 and 1
    std::map<std::string, double> drc;                // by parameter
    bool operator==(const SimExtras&) const = default;
};

class PreampSim {
public:
    explicit PreampSim(SimConfig config = {});
    ~PreampSim();
    PreampSim(const PreampSim&) = delete;
    PreampSim& operator=(const PreampSim&) = delete;

    // Handles one received line (no line end) and returns the lines to send back
    // (no line ends); empty when the reply is dropped on purpose.
    std::vector<std::string> feed(const std::string& line);

    bool isChallenge(const std::string& line) const { return line == config_.challenge; }
    bool hangupDue() const {
        return config_.hangupAfter > 0 && linesReceived_ >= uint64_t(config_.hangupAfter);
    }
    uint64_t linesReceived() const { return linesReceived_; }
    const SimConfig& config() const { return config_; }
    std::string modelText() const;

    int activeProfile() const { return active_; }
    // Profile 0 factory, 1 user: the live values and those of the last "saveall".
    const PreampSettings& settings(int profile) const;
    const SimExtras& extras(int profile) const;
    const PreampSettings& savedSettings(int profile) const;
    const SimExtras& savedExtras(int profile) const;

    // The values a fresh simulator starts with.
    static PreampSettings seedSettings(int profile, uint8_t model);
    static SimExtras seedExtras(int profile);

    // Parameter names of the codec's automatic-gain and dynamic-range controls.
    static const std::vector<std::string>& agcNames();
    static const std::vector<std::string>& drcNames();

private:
    struct Profile {
        PreampSession session; // no link, no read-back: its seams do nothing
        std::unique_ptr<clsSettings> settings;
        SimExtras extras;
        PreampSettings saved;
        SimExtras savedExtras;
    };

    std::vector<std::string> handle(const std::string& line);
    std::vector<std::string> handleGet(std::string rest);
    std::vector<std::string> handleSet(const std::string& line);
    std::string statusLine();
    // The reply for a read-back request, and the out-of-range variant of it (empty when
    // the request has none).
    bool settingsReply(std::string rest, std::string& good, std::string& bad);
    // Applies the parts of a "set " line that the record has no field for; false when
    // the line is for those values only and the record must not see it.
    static bool applyExtra(const std::string& line, SimExtras& extras);

    SimConfig config_;
    std::array<Profile, 2> profiles_;
    int active_ = 0;
    bool handshaken_ = false;
    uint64_t linesReceived_ = 0;
    uint64_t faultableReplies_ = 0;
    uint64_t peaksCount_ = 0;
};

} // namespace hpm
