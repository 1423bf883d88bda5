// SPDX-License-Identifier: GPL-3.0-or-later
#include "band/BandSettings.h"

#include <algorithm>
#include <array>

namespace zorvik::band {

namespace {

// Refers to the row instead of copying it; the rows are constants that outlive every Check.
struct Check {
    const BandLimit& limit;
    double value;
};

// Ratio, filter and fading are set in each preset made here; flutter and seed stay unset.
BandSettings Conditions(double snrDb, double filterHz, Fading qsb, std::vector<OtherStation> qrm = {},
                        std::optional<Static> qrn = std::nullopt)
{
    BandSettings band;
    band.snrDb = snrDb;
    band.filterHz = filterHz;
    band.qsb = qsb;
    band.qrm = std::move(qrm);
    band.qrn = qrn;
    return band;
}

const std::array<BandPreset, 4>& Presets()
{
    // The braces follow the order of the fields: {350, -6, 90, false} is a station 350 Hz above
    // the pitch, 6 dB below the wanted tone, at speed 90, sending on and on. Built at the first
    // call and kept, so that spans and pointers into it stay valid.
    static const std::array<BandPreset, 4> presets{{
        {"clean", {}},
        {"weak", Conditions(0, 500, {0.1, 6, false})},
        {"evening40", Conditions(6, 500, {0.2, 15, false}, {{350, -6, 90, false}, {-620, -12, 130, true}}, Static{3, 6})},
        {"contest", Conditions(10, 800, {0.1, 6, false},
                               {{180, -3, 150, true}, {-260, -8, 120, true}, {420, -10, 200, false}, {-700, -15, 110, true}},
                               Static{1, 0})},
    }};
    return presets;
}

} // namespace

std::optional<BandFault> FindFault(const BandSettings& settings)
{
    // The order of the checks decides which fault is told when several values are bad. Conditions
    // that are off add no check.
    std::vector<Check> checks;
    if (settings.snrDb)
        checks.push_back({kSnrLimit, *settings.snrDb});
    if (settings.filterHz)
        checks.push_back({kFilterLimit, *settings.filterHz});
    if (settings.qsb) {
        checks.push_back({kQsbRateLimit, settings.qsb->rateHz});
        checks.push_back({kQsbDepthLimit, settings.qsb->depthDb});
    }
    if (settings.flutterHz)
        checks.push_back({kFlutterLimit, *settings.flutterHz});
    for (const OtherStation& station : settings.qrm) {
        checks.push_back({kQrmOffsetLimit, station.offsetHz});
        checks.push_back({kQrmLevelLimit, station.levelDb});
        checks.push_back({kQrmSpeedLimit, static_cast<double>(station.speed)});
    }
    if (settings.qrn) {
        checks.push_back({kQrnRateLimit, settings.qrn->ratePerSecond});
        checks.push_back({kQrnLevelLimit, settings.qrn->levelDb});
    }
    // Holds is false for NaN, so that is found as a fault too.
    const auto bad = std::find_if(checks.begin(), checks.end(), [](const Check& c) { return !c.limit.Holds(c.value); });
    if (bad != checks.end())
        return BandFault{bad->limit.name, bad->value};
    // Counted last, so a bad value in any station is told before there being too many. Eight
    // stations pass; nine give "qrm" with value 9.
    if (settings.qrm.size() > static_cast<std::size_t>(kMostStations))
        return BandFault{"qrm", static_cast<double>(settings.qrm.size())};
    return std::nullopt;
}

std::span<const BandPreset> BandPresets()
{
    return Presets();
}

const BandPreset* FindPreset(std::string_view id)
{
    const auto& presets = Presets();
    // The id must match exactly, case included; for an unknown one the caller gets a null pointer
    // to check for.
    const auto found = std::find_if(presets.begin(), presets.end(), [id](const BandPreset& p) { return p.id == id; });
    return found == presets.end() ? nullptr : &*found;
}

} // namespace zorvik::band
