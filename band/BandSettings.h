// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The conditions of the band a text is heard on: noise at a ratio, the
// receiver's filter, fading, other stations and static. Everything off is
// the studio sound, unchanged. The ranges and defaults of every number are
// the rows below, read by the command line, the page and the checks alike.

#include <cstdint>
#include <optional>
#include <span>
#include <string_view>
#include <vector>

namespace zorvik::band {

struct BandLimit {
    std::string_view name; // as an option or a field would spell it
    double lowest;
    double highest;
    double defaultValue;

    constexpr bool Holds(double value) const { return value >= lowest && value <= highest; }
};

// Signal to noise: the tone's mean power while it sounds over the noise's
// power within kSnrBandHz centred on the tone's pitch, in dB.
inline constexpr BandLimit kSnrLimit{"snr", -10, 30, 10};
inline constexpr double kSnrBandHz = 500;
inline constexpr BandLimit kFilterLimit{"filter", 100, 3000, 500};
inline constexpr BandLimit kQsbRateLimit{"qsb-rate", 0.05, 1, 0.2};
inline constexpr BandLimit kQsbDepthLimit{"qsb-depth", 0, 30, 10};
inline constexpr BandLimit kFlutterLimit{"flutter", 3, 30, 10};
inline constexpr BandLimit kQrmOffsetLimit{"qrm-offset", -1000, 1000, 300};
inline constexpr BandLimit kQrmLevelLimit{"qrm-level", -30, 10, -6};
inline constexpr BandLimit kQrmSpeedLimit{"qrm-speed", 20, 399, 100};
inline constexpr BandLimit kQrnRateLimit{"qrn-rate", 0.1, 20, 2};
inline constexpr BandLimit kQrnLevelLimit{"qrn-level", -30, 20, 0};
inline constexpr BandLimit kSeedLimit{"seed", 0, 4294967295.0, 0};
inline constexpr int kMostStations = 8;

struct Fading {
    double rateHz = kQsbRateLimit.defaultValue;
    double depthDb = kQsbDepthLimit.defaultValue;
    bool sine = false; // a regular fade, for measuring, instead of a random one
    friend bool operator==(const Fading&, const Fading&) = default;
};

struct OtherStation {
    double offsetHz = kQrmOffsetLimit.defaultValue; // from the wanted pitch
    double levelDb = kQrmLevelLimit.defaultValue;   // against the wanted tone
    int speed = static_cast<int>(kQrmSpeedLimit.defaultValue);
    bool calling = false; // calls now and then instead of sending on and on
    friend bool operator==(const OtherStation&, const OtherStation&) = default;
};

struct Static {
    double ratePerSecond = kQrnRateLimit.defaultValue;
    double levelDb = kQrnLevelLimit.defaultValue; // crash peaks against the wanted tone's
    friend bool operator==(const Static&, const Static&) = default;
};

struct BandSettings {
    std::optional<double> snrDb;
    std::optional<double> filterHz;
    std::optional<Fading> qsb;
    std::optional<double> flutterHz;
    std::vector<OtherStation> qrm;
    std::optional<Static> qrn;
    // The band's seed; without it the text number is.
    std::optional<std::uint32_t> seed;

    // Whether anything differs from the studio sound.
    bool On() const { return snrDb || filterHz || qsb || flutterHz || !qrm.empty() || qrn; }
    friend bool operator==(const BandSettings&, const BandSettings&) = default;
};

// The first value outside its row, or a station too many: nothing when the
// settings can be played.
struct BandFault {
    std::string_view name; // the row's name, or "qrm" for too many stations
    double value;
};
std::optional<BandFault> FindFault(const BandSettings& settings);

struct BandPreset {
    std::string_view id; // as the command line names it
    BandSettings settings;
};
std::span<const BandPreset> BandPresets();
const BandPreset* FindPreset(std::string_view id);

} // namespace zorvik::band
