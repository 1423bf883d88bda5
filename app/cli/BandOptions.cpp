// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/cli/BandOptions.h"

#include "app/cli/UsageError.h"
#include "band/BandStage.h"
#include "band/BandText.h"

#include <cmath>
#include <string>
#include <vector>

namespace zorvik::cli {

namespace {

// Reads the band options into one settings record and builds from it the stage that the mix passes
// through. BandSettingsOf starts from a preset, if one is named, and lays the single options over
// it, splitting values at their colons and checking each number against its limit. BandStageMaker
// then prepares what is known beforehand and returns a function that finishes the stage once the
// power of the text and the noise are known. Bad input ends in a UsageError that names the option.
std::string RangeOf(const band::BandLimit& limit)
{
    return "from " + band::ShownNumber(limit.lowest) + " to " + band::ShownNumber(limit.highest);
}

// Empty fields are kept, so the caller's count sees them: "5::7" gives three fields, "5:" gives
// two and an empty value gives one.
std::vector<std::string> Fields(const std::string& value)
{
    std::vector<std::string> fields;
    std::size_t from = 0;
    for (std::size_t colon; (colon = value.find(':', from)) != std::string::npos; from = colon + 1)
        fields.push_back(value.substr(from, colon - from));
    fields.push_back(value.substr(from));
    return fields;
}

// One number of an option's value, checked against its row.
double NumberIn(const std::string& text, const band::BandLimit& limit, std::string_view option,
                std::string_view what)
{
    const std::optional<double> number = band::NumberOf(text);
    if (!number)
        throw UsageError("--" + std::string(option) + ": " + std::string(what) + " must be a number, not '" + text + "'");
    const double value = *number;
    // The message quotes the text as typed, not the parsed number, so the user recognises it.
    if (!limit.Holds(value))
        throw UsageError("--" + std::string(option) + ": " + std::string(what) + " must lie " + RangeOf(limit) +
                         ", not " + text);
    return value;
}

// The value split at its colons, with `least` to `most` fields.
std::vector<std::string> FieldsOf(const std::string& value, std::size_t least, std::size_t most,
                                  std::string_view option, std::string_view form)
{
    std::vector<std::string> fields = Fields(value);
    // Checking the count here lets callers index the fields up to `least` without looking, and
    // test the size for the optional one.
    if (fields.size() < least || fields.size() > most)
        throw UsageError("--" + std::string(option) + " takes " + std::string(form) + ", not '" + value + "'");
    return fields;
}

band::OtherStation StationOf(const std::string& value)
{
    constexpr std::string_view kForm = "OFFSET_HZ:LEVEL_DB:SPEED[:call]";
    const auto fields = FieldsOf(value, 3, 4, "qrm", kForm);
    band::OtherStation station;
    station.offsetHz = NumberIn(fields[0], band::kQrmOffsetLimit, "qrm", "the offset in Hz");
    station.levelDb = NumberIn(fields[1], band::kQrmLevelLimit, "qrm", "the level in dB");
    const double speed = NumberIn(fields[2], band::kQrmSpeedLimit, "qrm", "the speed in characters per minute");
    // Tested before the cast, which would silently drop a fraction: 120.5 is refused, while 120.0
    // passes as 120.
    if (speed != std::floor(speed))
        throw UsageError("--qrm: the speed must be a whole number, not " + fields[2]);
    station.speed = static_cast<int>(speed);
    if (fields.size() == 4) {
        // The fourth field is a fixed word, not a value; anything else in its place is an error
        // rather than ignored.
        if (fields[3] != "call")
            throw UsageError("--qrm takes " + std::string(kForm) + ", not '" + value + "'");
        station.calling = true;
    }
    return station;
}

} // namespace

band::BandSettings BandSettingsOf(const CliOptions& options)
{
    band::BandSettings band;
    // The preset is copied first and the options below overwrite its fields, so the order on the
    // command line does not matter.
    if (const auto preset = options.Value("band-preset")) {
        const band::BandPreset* found = band::FindPreset(*preset);
        if (!found) {
            std::string names;
            for (const band::BandPreset& p : band::BandPresets())
                names += (names.empty() ? "" : ", ") + std::string(p.id);
            throw UsageError("--band-preset takes " + names + ", not '" + *preset + "'");
        }
        band = found->settings;
    }
    if (const auto snr = options.Value("snr"))
        band.snrDb = NumberIn(*snr, band::kSnrLimit, "snr", "the ratio in dB");
    if (const auto filter = options.Value("filter"))
        band.filterHz = NumberIn(*filter, band::kFilterLimit, "filter", "the width in Hz");
    if (const auto qsb = options.Value("qsb")) {
        const auto fields = FieldsOf(*qsb, 2, 3, "qsb", "RATE_HZ:DEPTH_DB[:sine]");
        // Starts from a new record, so --qsb replaces the preset's fading as a whole: without
        // ":sine" the result is not a sine even if the preset's was.
        band::Fading fading;
        fading.rateHz = NumberIn(fields[0], band::kQsbRateLimit, "qsb", "the rate in Hz");
        fading.depthDb = NumberIn(fields[1], band::kQsbDepthLimit, "qsb", "the depth in dB");
        if (fields.size() == 3 && fields[2] != "sine")
            throw UsageError("--qsb takes RATE_HZ:DEPTH_DB[:sine], not '" + *qsb + "'");
        // Any other third word has thrown above, so three fields can mean only "sine".
        fading.sine = fields.size() == 3;
        band.qsb = fading;
    }
    if (const auto flutter = options.Value("flutter"))
        band.flutterHz = NumberIn(*flutter, band::kFlutterLimit, "flutter", "the rate in Hz");
    if (const auto& stations = options.Values("qrm"); !stations.empty()) {
        if (stations.size() > static_cast<std::size_t>(band::kMostStations))
            throw UsageError("--qrm may be given at most " + std::to_string(band::kMostStations) + " times");
        // The stations given replace those of the preset instead of joining them. Without --qrm
        // the preset's stay.
        band.qrm.clear();
        for (const std::string& station : stations)
            band.qrm.push_back(StationOf(station));
    }
    if (const auto qrn = options.Value("qrn")) {
        const auto fields = FieldsOf(*qrn, 2, 2, "qrn", "RATE_PER_S:LEVEL_DB");
        // Braces evaluate from left to right, so when both numbers are bad the rate is the one
        // reported.
        band.qrn = band::Static{NumberIn(fields[0], band::kQrnRateLimit, "qrn", "the rate per second"),
                                NumberIn(fields[1], band::kQrnLevelLimit, "qrn", "the level in dB")};
    }
    if (const auto seed = options.Value("seed")) {
        const double value = NumberIn(*seed, band::kSeedLimit, "seed", "the seed");
        // The seed is read as a double like the other numbers, so a fraction has to be refused
        // before the conversion to an integer.
        if (value != std::floor(value))
            throw UsageError("--seed must be a whole number, not " + *seed);
        band.seed = static_cast<std::uint32_t>(value);
    }
    return band;
}

// An empty result means no stage, and calling it would throw std::bad_function_call, so callers
// test it first. The settings are used only during this call: the function returned keeps copies
// of the band and its context and can run after the arguments are gone.
StageMaker BandStageMaker(const band::BandSettings& band, const TransmissionSettings& settings, int sampleRate)
{
    if (!band.On())
        return {};
    const band::BandContext context = band::ContextFor(band, settings, sampleRate);
    return [band, context](const StageSource& source) -> std::shared_ptr<MixStage> {
        // Written as a negated comparison so that a NaN power is refused along with zero and
        // negative ones.
        if (band.snrDb && !(source.wantedPower > 0))
            throw UsageError("--snr needs a text that sounds: the ratio is measured against its tone");
        // The captured context is const and stays unfinished; each call completes a copy of its
        // own, so one source leaves no trace in the next stage.
        band::BandContext ready = context;
        ready.wantedPower = source.wantedPower;
        // A recording is measured only when a ratio is asked for.
        if (band.snrDb && source.noiseLoop)
            band::MeasureRecording(ready, *source.noiseLoop);
        return std::make_shared<band::Band>(band, ready);
    };
}

// Begins with its own comma and is empty when the band is off, so it can be appended without a
// test.
const char* BandNote(const band::BandSettings& band)
{
    return band.On() ? ", on the band" : "";
}

} // namespace zorvik::cli
