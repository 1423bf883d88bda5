// SPDX-License-Identifier: GPL-3.0-or-later
// The core's path from a text number to the bytes of a MIDI file, stage by
// stage, for the largest automatic text and for a text of about 1 MB.

#include "course/Lesson.h"
#include "generator/GroupGenerator.h"
#include "morse/ElementStream.h"
#include "morse/MidiWriter.h"

#include <benchmark/benchmark.h>

namespace {

using namespace zorvik;

struct TextShape {
    int groups;
    int groupSize;
};

constexpr TextShape kLargestAutomatic{199, 9};
constexpr TextShape kMegabyte{1'000'000 / 11, 10}; // ten symbols and a space a group

TextShape ShapeOf(const benchmark::State& state)
{
    return state.range(0) == 0 ? kLargestAutomatic : kMegabyte;
}

std::string Generate(const TextShape& shape)
{
    SymbolSelection allSymbols;
    return GenerateGroups(shape.groups, 5, 0, 4, 1, 7, shape.groupSize, allSymbols);
}

RenderParameters Parameters(std::string text)
{
    RenderParameters parameters;
    parameters.text = std::move(text);
    parameters.speed = 300;
    return parameters;
}

void BM_Generate(benchmark::State& state)
{
    for (auto _ : state)
        benchmark::DoNotOptimize(Generate(ShapeOf(state)));
}

void BM_FrameAndStream(benchmark::State& state)
{
    const std::string text = Generate(ShapeOf(state));
    for (auto _ : state)
        benchmark::DoNotOptimize(BuildElementStream(FrameText(text, FramingOptions{})));
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * text.size()));
}

void BM_MidiBytes(benchmark::State& state)
{
    const RenderParameters parameters = Parameters(Generate(ShapeOf(state)));
    for (auto _ : state)
        benchmark::DoNotOptimize(RenderMidiBytes(parameters));
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * parameters.text.size()));
}

// The same with the gaps stretched to a Farnsworth speed of 200.
void BM_FarnsworthMidiBytes(benchmark::State& state)
{
    RenderParameters parameters = Parameters(Generate(ShapeOf(state)));
    parameters.farnsworthSpeed = 200;
    for (auto _ : state)
        benchmark::DoNotOptimize(RenderMidiBytes(parameters));
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * parameters.text.size()));
}

// The longest lesson text, five minutes at 75, by the selected mode
// (lesson 9) and by the weighted draw (lesson 39).
void BM_LessonText(benchmark::State& state)
{
    const course::KochLadder& ladder = course::LadderOf(course::LadderId::Latin);
    const int groups = course::LessonGroupCount(5, 100, 75, course::kLessonGroupSize);
    for (auto _ : state)
        benchmark::DoNotOptimize(course::LessonText(ladder, static_cast<int>(state.range(0)), {0, 4, 1, 7}, groups,
                                                    course::kLessonGroupSize));
}

void BM_Everything(benchmark::State& state)
{
    for (auto _ : state)
        benchmark::DoNotOptimize(RenderMidiBytes(Parameters(Generate(ShapeOf(state)))));
}

// Argument 0: 199 groups of 9; argument 1: about 1 MB.
BENCHMARK(BM_Generate)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_FrameAndStream)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_MidiBytes)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Everything)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_FarnsworthMidiBytes)->Arg(0)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_LessonText)->Arg(9)->Arg(39)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
