// SPDX-License-Identifier: GPL-3.0-or-later
// The band's cost as a stage of the export: a second of 48 kHz mix through
// the whole band (noise, filter and gain control, fading, four stations,
// static), and through each part alone.
//   build/default/bench/band_bench
#include "band/Band.h"

#include <benchmark/benchmark.h>

#include <cmath>
#include <numbers>
#include <vector>

namespace {

using namespace zorvik::band;

// Times one Band's Process on blocks of a 700 Hz tone, with all the settings filled in and with
// one group of them at a time. Whole holds the full set of figures, and Part copies chosen fields
// of it into default settings, so a part is measured at the values it has in the whole. RunSeconds
// makes the band and its buffers before the timed loop, and the same band serves all iterations of
// a run.
constexpr int kRate = 48000;
constexpr int kBlock = 4096;

BandSettings Whole()
{
    BandSettings settings;
    settings.snrDb = 5;
    settings.filterHz = 500;
    settings.qsb = Fading{0.3, 15, false};
    settings.flutterHz = 10;
    settings.qrm = {{200, -6, 100, true}, {-300, -3, 150, false}, {450, -12, 120, true}, {-700, -9, 200, false}};
    settings.qrn = Static{3, 0};
    return settings;
}

void RunSeconds(benchmark::State& state, BandSettings settings)
{
    Band band(settings, {kRate, 700, 0.125, 1});
    std::vector<float> tone(kBlock);
    for (int i = 0; i < kBlock; ++i)
        tone[i] = static_cast<float>(0.5 * std::sin(2 * std::numbers::pi * 700 * i / kRate));
    std::vector<float> block(kBlock);
    const std::vector<float> under(kBlock);
    for (auto _ : state) {
        // Twelve blocks a pass: 11 x 4096 = 45056 is still below 48000, so 49152 samples are
        // processed.
        for (int done = 0; done < kRate; done += kBlock) {
            // Process works in a writable buffer, so each block starts from the clean tone; the
            // sizes match, so the copy needs no new allocation.
            block = tone;
            band.Process(block.data(), under.data(), kBlock);
        }
        benchmark::DoNotOptimize(block.data());
    }
    // Seconds of sound a second of work renders.
    state.counters["realtime_x"] =
        benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
}

BandSettings Part(void (*keep)(BandSettings& part, const BandSettings& whole))
{
    BandSettings part;
    // Fields that keep does not copy stay at their defaults.
    keep(part, Whole());
    return part;
}

BENCHMARK_CAPTURE(RunSeconds, WholeBand, Whole())->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(RunSeconds, NoiseOnly, Part([](BandSettings& p, const BandSettings& w) { p.snrDb = w.snrDb; }))
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(RunSeconds, FourStations, Part([](BandSettings& p, const BandSettings& w) { p.qrm = w.qrm; }))
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(RunSeconds, FilterAndGainControl,
                  Part([](BandSettings& p, const BandSettings& w) { p.filterHz = w.filterHz; }))
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(RunSeconds, FadingAndFlutter, Part([](BandSettings& p, const BandSettings& w) {
                      p.qsb = w.qsb;
                      p.flutterHz = w.flutterHz;
                  }))->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(RunSeconds, Static, Part([](BandSettings& p, const BandSettings& w) { p.qrn = w.qrn; }))
    ->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
