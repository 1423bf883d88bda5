// SPDX-License-Identifier: GPL-3.0-or-later
// The band as a stage: what it leaves of the wanted tones' timing, what it
// refuses, and that its presets are playable. Its sound is measured on
// exported files by the command line's tests.
#include "band/Band.h"
#include "band/BandText.h"
#include "common/Error.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <vector>

namespace zorvik::band {
namespace {

constexpr int kRate = 48000;
constexpr double kPitch = 700;

// Keyed tone bursts of 60 ms every 120 ms at a peak of 0.5.
std::vector<float> Keyed(int frames)
{
    std::vector<float> tone(frames);
    for (int i = 0; i < frames; ++i)
        if (i % 5760 < 2880)
            tone[i] = static_cast<float>(0.5 * std::sin(2 * std::numbers::pi * kPitch * i / kRate));
    return tone;
}

std::vector<float> Through(const BandSettings& settings, std::vector<float> samples)
{
    Band band(settings, {kRate, kPitch, 0.125, 17});
    const std::vector<float> under(samples.size());
    for (std::size_t at = 0; at < samples.size(); at += 4096) {
        const int frames = static_cast<int>(std::min<std::size_t>(4096, samples.size() - at));
        band.Process(samples.data() + at, under.data() + at, frames);
    }
    return samples;
}

TEST(Band, WantedTonesKeepEverySampleOfTheirTimingUnderNoiseStationsAndStatic)
{
    BandSettings settings;
    settings.snrDb = 5;
    settings.qrm = {{300, -6, 120, true}};
    settings.qrn = Static{5, 0};
    const std::vector<float> tone = Keyed(3 * kRate);
    const std::vector<float> withTone = Through(settings, tone);
    const std::vector<float> without = Through(settings, std::vector<float>(tone.size()));
    const double gain = Band(settings, {kRate, kPitch, 0.125, 17}).OutputGain();
    ASSERT_LT(gain, 1.0); // the sum is brought below the limiter
    for (std::size_t i = 0; i < tone.size(); ++i)
        ASSERT_NEAR(withTone[i] - without[i], gain * tone[i], 1e-5) << "at frame " << i;
}

TEST(Band, RefusesEachValueOutsideItsRow)
{
    struct Case {
        BandSettings settings;
        std::string_view name;
    };
    const auto with = [](auto change) {
        BandSettings settings;
        change(settings);
        return settings;
    };
    const Case cases[] = {
        {with([](BandSettings& s) { s.snrDb = -10.5; }), "snr"},
        {with([](BandSettings& s) { s.filterHz = 3001; }), "filter"},
        {with([](BandSettings& s) { s.qsb = Fading{0.01, 10, false}; }), "qsb-rate"},
        {with([](BandSettings& s) { s.qsb = Fading{0.5, 31, true}; }), "qsb-depth"},
        {with([](BandSettings& s) { s.flutterHz = 40; }), "flutter"},
        {with([](BandSettings& s) { s.qrm = {{0, 0, 100}, {-1001, 0, 100}}; }), "qrm-offset"},
        {with([](BandSettings& s) { s.qrm = {{0, 11, 100}}; }), "qrm-level"},
        {with([](BandSettings& s) { s.qrm = {{0, 0, 19}}; }), "qrm-speed"},
        {with([](BandSettings& s) { s.qrm.assign(kMostStations + 1, OtherStation{}); }), "qrm"},
        {with([](BandSettings& s) { s.qrn = Static{0, 0}; }), "qrn-rate"},
        {with([](BandSettings& s) { s.qrn = Static{1, 21}; }), "qrn-level"},
    };
    for (const Case& c : cases) {
        const auto fault = FindFault(c.settings);
        ASSERT_TRUE(fault) << c.name;
        EXPECT_EQ(fault->name, c.name);
        EXPECT_THROW(Band(c.settings, {kRate, kPitch, 0.125, 1}), Error) << c.name;
    }
}

TEST(Band, RatioWithoutAToneToMeasureAgainstIsRefused)
{
    BandSettings settings;
    settings.snrDb = 10;
    try {
        Band band(settings, {kRate, kPitch, 0, 1});
        FAIL() << "no tone, yet a ratio";
    } catch (const Error& error) {
        EXPECT_EQ(error.kind(), ErrorKind::EmptyText);
    }
}

TEST(Band, PresetsArePlayableAndOnlyTheCleanOneIsOff)
{
    for (const BandPreset& preset : BandPresets()) {
        EXPECT_EQ(FindPreset(preset.id), &preset);
        EXPECT_FALSE(FindFault(preset.settings)) << preset.id;
        EXPECT_EQ(preset.settings.On(), preset.id != "clean") << preset.id;
        EXPECT_NO_THROW(Through(preset.settings, Keyed(kRate / 2))) << preset.id;
    }
    EXPECT_EQ(FindPreset("moonbounce"), nullptr);
}

TEST(BandRandom, SequencesArePortableAndEachPartHasItsOwn)
{
    // xoshiro256** from splitmix64(0): its published first output.
    BandRandom random(0);
    EXPECT_EQ(random.Next(), 0x99EC5F36CB75F2B4ULL);
    BandRandom noise = BandRandom::For(7, "noise");
    BandRandom qsb = BandRandom::For(7, "qsb");
    EXPECT_NE(noise.Next(), qsb.Next());
    double sum = 0, squares = 0;
    for (int i = 0; i < 100000; ++i) {
        const double x = noise.RoughNormal();
        sum += x;
        squares += x * x;
    }
    EXPECT_NEAR(sum / 100000, 0, 0.01);
    EXPECT_NEAR(squares / 100000, 1, 0.02);
}

// The text the settings store and the history keep: every preset, with a
// seed and with fractions, reads back as it was written.
TEST(BandText, ReadsBackWhatItWrote)
{
    std::vector<BandSettings> bands;
    for (const BandPreset& preset : BandPresets())
        bands.push_back(preset.settings);
    BandSettings odd;
    odd.snrDb = -9.95;
    odd.flutterHz = 3.3;
    odd.qsb = Fading{0.07, 0.1, true};
    odd.qrm = {{-1000, -29.5, 399, true}};
    odd.seed = 4294967295u;
    bands.push_back(odd);
    for (const BandSettings& band : bands)
        EXPECT_EQ(ParseBandText(BandText(band)), std::optional(band)) << BandText(band);
    EXPECT_EQ(BandText({}), "");
}

TEST(BandText, RefusesWhatTheBandCouldNotPlay)
{
    const char* const refused[] = {
        "snr",                 // no value
        "snr=",                // an empty one
        "snr=ten",             // not a number
        "snr=5  filter=500",   // an empty word
        "noise=5",             // no such condition
        "snr=40",              // outside its row
        "qsb=0.2",             // a field short
        "qsb=0.2:10:square",   // a flag it has not
        "qrm=100:-6:90.5",     // a speed not whole
        "qrm=100:-6:90:call:x",
        "qrn=2:0:1",
        "seed=-1",
        "seed=1.5",
        "qrm=1:0:50 qrm=2:0:50 qrm=3:0:50 qrm=4:0:50 qrm=5:0:50 qrm=6:0:50 qrm=7:0:50 qrm=8:0:50 qrm=9:0:50",
    };
    for (const char* text : refused)
        EXPECT_EQ(ParseBandText(text), std::nullopt) << text;
}

} // namespace
} // namespace zorvik::band
