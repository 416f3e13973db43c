// SPDX-FileCopyrightText: 2026 The Harlowe Digital Preamp Manager developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "sim/SimStore.h"

#include "common/NumberText.h"
#include "sim/SimGrammar.h"

#include <array>

namespace hpm {

namespace {

// An exact decimal value from thousandths: the division is correctly rounded, so the
// result is the same double that reading the decimal text gives, and every seeded value
// survives the trip through command text unchanged.
double milli(long long thousandths) {
    return double(thousandths) / 1000.0;
}

// One value per channel, 0 first.
template <size_t N>
void setChannels(SimStore& store, const std::string& word, const std::array<double, N>& values) {
    for (size_t k = 0; k < N; ++k)
        store.at(word + " " + IntText(static_cast<long long>(k))) = values[k];
}

using Two = std::array<double, 2>;
using Three = std::array<double, 3>;

// Every seed goes to a key of the table (`at`), so a mistyped key shows at once. u is 0 for
// the factory profile, 1 for the user profile.

// The levels, the filter sets and the state-variable filters.
void seedLevelsAndFilters(SimStore& store, long long u) {
    const auto pick = [u](auto factory, auto user) { return u ? user : factory; };
    for (long long k = 0; k <= 7; ++k) {
        store.at("level " + IntText(k) + "l") = milli(-20500 + 1250 * k - 3500 * u);
        store.at("level " + IntText(k) + "h") = milli(-6500 + 750 * k - 1500 * u);
    }
    for (long long g = 0; g <= 4; ++g) {
        for (long long e = 0; e <= (g == 4 ? 3 : 4); ++e) {
            const std::string at = "filter " + IntText(g) + "," + IntText(e);
            store.at(at + "t") = double(1 + (g * 5 + e + 3 * u) % 7);
            store.at(at + "f") = milli(80000 + 1000000 * g + 123250 * e + 37500 * u);
            store.at(at + "q") = milli(707 + 100 * e + 50 * g + 250 * u);
            store.at(at + "d") = milli(-12500 + 1250 * e + 500 * g - 1750 * u);
        }
    }
    // Frequency and Q of the state-variable filters 0 to 4.
    using Five = std::array<Two, 5>;
    const Five sv = pick(Five{{{120, 0.707}, {250, 0.5}, {2500, 1.41}, {4500, 0.9}, {5000, 1.1}}},
                         Five{{{100, 0.6}, {300, 0.8}, {3200, 1.2}, {4200, 0.8}, {5600, 1.3}}});
    for (size_t i = 0; i < sv.size(); ++i) {
        store.at("svfilt " + IntText(static_cast<long long>(i)) + "f") = sv[i][0];
        store.at("svfilt " + IntText(static_cast<long long>(i)) + "q") = sv[i][1];
    }
}

// The two codecs' settings.
void seedCodecs(SimStore& store, long long u) {
    const auto pick = [u](auto factory, auto user) { return u ? user : factory; };
    // ADAU1372
    store.at("codec adcen") = pick(5.0, 3.0);
    store.at("codec micbias") = pick(2.0, 1.0);
    store.at("codec pgaen") = pick(7.0, 2.0);
    store.at("codec pga10+") = pick(3.0, 1.0);
    store.at("codec daclev") = pick(200.0, 180.0);
    setChannels(store, "codec adclev", pick(Three{100, 110, 120}, Three{90, 95, 105}));
    setChannels(store, "codec pgalev", pick(Three{10, 20, 30}, Three{15, 25, 35}));
    // TLV320AIC3254
    setChannels(store, "codec route", pick(Two{1, 2}, Two{2, 3}));
    setChannels(store, "codec adcgain", pick(Two{3, 4.5}, Two{2.5, 1}));
    setChannels(store, "codec pgagain", pick(Two{10.5, 12}, Two{6, 7.5}));
    store.at("codec dacgain") = pick(-1.5, -0.5);
    setChannels(store, "codec logain", pick(Two{-4, 2}, Two{-2, 3}));
    // The automatic-gain and dynamic-range controls: a different number each, in key order.
    double agc = double(1 + 5 * u), drc = double(2 + 3 * u);
    for (auto& [key, value] : store) {
        if (key.starts_with("codec agc ")) value = agc++;
        if (key.starts_with("codec drc ")) value = drc++;
    }
}

SimStore freshStore(int profile) {
    SimStore store;
    forEachSimKey([&store](const std::string& key, bool text) {
        store[key] = text ? SimValue(std::string(10, ' ')) : SimValue(0.0);
    });
    const long long u = profile == 0 ? 0 : 1;
    const auto pick = [u](auto factory, auto user) { return u ? user : factory; };
    seedLevelsAndFilters(store, u);
    seedCodecs(store, u);
    setChannels(store, "battlow", pick(Two{7.2, 7}, Two{7.4, 7.1}));
    setChannels(store, "battdead", pick(Two{6.5, 6.3}, Two{6.6, 6.4}));
    setChannels(store, "battmax", pick(Two{9.6, 9.4}, Two{9.5, 9.3}));
    store.at("battsplit") = pick(8.1, 8.3);
    store.at("virtcent") = pick(0.5, 0.375);
    store.at("tunescope") = pick(12.5, 15.25);
    store.at("tunerpair") = pick(3.0, 5.0);
    store.at("tunermatch") = pick(7.0, 9.0);
    store.at("label 1") = std::string(pick("Stage     ", "Studio    "));
    store.at("label 2") = std::string(pick("Factory   ", "Bright    "));
    return store;
}

} // namespace

SimStore seedStore(int profile) {
    // Worked out once: tests and the fuzz targets start thousands of preamps.
    static const std::array<SimStore, 2> seeds = {freshStore(0), freshStore(1)};
    return seeds.at(size_t(profile == 0 ? 0 : 1));
}

} // namespace hpm
