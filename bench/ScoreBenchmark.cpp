// SPDX-License-Identifier: GPL-3.0-or-later
// The score of a check: a text of 250 symbols, two texts of 1 MB that
// differ in 1 % of their symbols, and two unrelated texts of 1 MB.
#include "check/ReceptionScore.h"

#include <benchmark/benchmark.h>

#include <random>
#include <string>

namespace {

// Groups of five letters and digits with spaces, as the generator writes
// them, of about `bytes` bytes.
std::string GroupText(std::mt19937& random, std::size_t bytes)
{
    const std::string symbols = "ABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";
    std::string text;
    while (text.size() < bytes) {
        for (int i = 0; i < 5; ++i)
            text += symbols[random() % symbols.size()];
        text += ' ';
    }
    return text;
}

// The text with a share of its symbols dropped, replaced or doubled.
std::string Differing(std::mt19937& random, const std::string& text, double share)
{
    std::string result;
    std::uniform_real_distribution<double> chance(0.0, 1.0);
    for (const char c : text) {
        if (c == ' ' || chance(random) >= share) {
            result += c;
            continue;
        }
        switch (random() % 3) {
        case 0: break;
        case 1: result += c == 'Q' ? 'R' : 'Q'; break;
        default: result += std::string(2, c); break;
        }
    }
    return result;
}

void Score(benchmark::State& state, const std::string& sent, const std::string& received)
{
    for (auto _ : state)
        benchmark::DoNotOptimize(zorvik::ScoreReception(sent, received));
}

void BM_Score250Symbols(benchmark::State& state)
{
    std::mt19937 random(1);
    const std::string sent = GroupText(random, 300);
    Score(state, sent, Differing(random, sent, 0.02));
}

void BM_Score1MbOnePercent(benchmark::State& state)
{
    std::mt19937 random(2);
    const std::string sent = GroupText(random, 1 << 20);
    Score(state, sent, Differing(random, sent, 0.01));
}

void BM_Score1MbUnrelated(benchmark::State& state)
{
    std::mt19937 random(3);
    const std::string sent = GroupText(random, 1 << 20);
    Score(state, sent, GroupText(random, 1 << 20));
}

} // namespace

BENCHMARK(BM_Score250Symbols)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_Score1MbOnePercent)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_Score1MbUnrelated)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK_MAIN();
