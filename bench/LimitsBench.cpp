// SPDX-License-Identifier: GPL-3.0-or-later
// The longest text the program takes, opened and rendered: every accepted
// file must open in the window's editor in under a second, and every
// accepted text render in under a second and 200 MB. Each text is the
// worst of its kind: one line without a break (the editor lays it out as
// one paragraph), and only dots (the most notes a character can give).
//
//   build/default/bench/limits_bench --benchmark_repetitions=3

#include "common/TextFile.h"
#include "morse/MidiWriter.h"

#include <QApplication>
#include <QPlainTextEdit>

#include <benchmark/benchmark.h>

#include <sys/resource.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

namespace {

std::string LongestText(int kind)
{
    switch (kind) {
    case 0: return std::string(zorvik::kLongestText, '.');                  // one line of dots
    case 1: return std::string(zorvik::kLongestText, 'E');                  // one line of letters
    default: {
        std::string lines;
        while (lines.size() + 12 <= zorvik::kLongestText)
            lines += "PARIS PARIS\n";
        return lines;                                                       // lines of words
    }
    }
}

void PeakMemory(benchmark::State& state)
{
    rusage usage{};
    ::getrusage(RUSAGE_SELF, &usage);
    state.counters["peak_MB"] = static_cast<double>(usage.ru_maxrss) / 1024;
}

// From the file to the laid-out editor, as «Открыть» does it.
void BM_OpenLongestFile(benchmark::State& state)
{
    const std::filesystem::path file = std::filesystem::temp_directory_path() / "zorvik-limits-bench.txt";
    std::ofstream(file, std::ios::binary) << LongestText(static_cast<int>(state.range(0)));
    QPlainTextEdit editor;
    editor.resize(600, 300);
    editor.show();
    for (auto _ : state) {
        const std::string text = zorvik::ReadTextFile(file, zorvik::TextFileKinds::PlainFilesOnly);
        editor.setPlainText(QString::fromLatin1(text.data(), static_cast<qsizetype>(text.size())));
        QApplication::processEvents();
        editor.repaint();
    }
    std::filesystem::remove(file);
    PeakMemory(state);
}
BENCHMARK(BM_OpenLongestFile)->DenseRange(0, 2)->Unit(benchmark::kMillisecond);

void BM_RenderLongestText(benchmark::State& state)
{
    zorvik::RenderParameters parameters;
    parameters.text = LongestText(static_cast<int>(state.range(0)));
    std::size_t bytes = 0;
    for (auto _ : state)
        bytes = zorvik::RenderMidiBytes(parameters).size();
    state.counters["file_MB"] = static_cast<double>(bytes) / (1 << 20);
    PeakMemory(state);
}
BENCHMARK(BM_RenderLongestText)->DenseRange(0, 2)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    ::setenv("QT_QPA_PLATFORM", "offscreen", 0);
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
