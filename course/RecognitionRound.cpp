// SPDX-License-Identifier: GPL-3.0-or-later
#include "course/RecognitionRound.h"

#include "common/Cp1251.h"
#include "generator/RandomSequence.h"
#include "morse/SymbolTable.h"

#include <algorithm>
#include <map>
#include <stdexcept>

namespace zorvik::course {

namespace {

// Runs a drill of single symbols and measures how fast they are recognised. The constructor plans
// all places, Current reads the one at answered_, and Answer stores the reply, moves answered_ on
// and may put the symbol in again further ahead. Results is worked out from the stored replies
// alone, so it can be asked for in the middle of a round.
constexpr double kUnitsACharacter = 10;

} // namespace

double ReactionMilliseconds(double handedToOutputMs, double outputLatencyMs, double signMs, double pressMs)
{
    return std::max(0.0, pressMs - (handedToOutputMs + outputLatencyMs + signMs));
}

double SignMilliseconds(char symbol, int charactersPerMinute)
{
    const SymbolPatternResult sign = SymbolPattern(symbol);
    if (!sign.known || charactersPerMinute <= 0)
        return 0;
    double units = 0;
    for (const char element : sign.pattern)
        units += element == 'D' || element == 'P' ? 1 : 3; // a Q inside: a sign sent as several letters
    // At 100 characters a minute a unit is 60000 / (10 * 100) = 60 ms, so a sign of nine units
    // lasts 540 ms.
    return units * 60'000.0 / (kUnitsACharacter * charactersPerMinute);
}

RecognitionRound::RecognitionRound(std::string symbols, const std::array<int, 4>& number, double slowMilliseconds)
    : slowMilliseconds_(slowMilliseconds)
{
    if (symbols.empty())
        throw std::invalid_argument("a recognition round needs symbols");
    // The sequence draws its two ends half as often as the values between
    // them; drawing 0..n and folding n onto 0 makes every symbol equally likely.
    const int count = static_cast<int>(symbols.size());
    RandomSequence sequence;
    sequence.Seed(0, count, number[0], number[1], number[2], number[3]);
    // With four symbols the draws run from 0 to 4, and 4 % 4 joins the other half-weight end at
    // symbol 0.
    for (int i = 0; i < kRoundLength; ++i)
        plan_.push_back(symbols[static_cast<std::size_t>(sequence.Next() % count)]);
}

char RecognitionRound::Current() const
{
    if (Finished())
        throw std::logic_error("the round is finished");
    return plan_[static_cast<std::size_t>(answered_)];
}

void RecognitionRound::Answer(char pressed, double reactionMs)
{
    if (Finished())
        return;
    // Read before answered_ moves on, as Current would then give the next symbol.
    const char shown = Current();
    const bool right = UpperCase1251(pressed) == shown;
    answers_.push_back({shown, right, reactionMs});
    ++answered_;
    // A wrong answer counts as wrong however slow it was; a reaction exactly at the limit is not
    // slow.
    const int after = !right ? kWrongComesBackAfter : reactionMs > slowMilliseconds_ ? kSlowComesBackAfter : 0;
    // answered_ is already one ahead, hence the - 1. A wrong answer at place 0 returns at place 2;
    // one at place 48 would land on 50, past the end, and is not repeated.
    const int place = answered_ - 1 + after;
    if (after == 0 || place >= kRoundLength)
        return;
    plan_.insert(plan_.begin() + place, shown);
    plan_.pop_back();
}

std::vector<SymbolReaction> RecognitionRound::Results() const
{
    std::map<char, SymbolReaction> bySymbol;
    for (const Reply& answer : answers_) {
        SymbolReaction& row = bySymbol.try_emplace(answer.symbol, SymbolReaction{answer.symbol}).first->second;
        // The running mean needs the old count, so shown goes up afterwards: 400 ms, then 800 ms
        // gives (400 * 1 + 800) / 2 = 600.
        row.meanMs = (row.meanMs * row.shown + answer.reactionMs) / (row.shown + 1);
        ++row.shown;
        row.errors += !answer.right;
    }
    std::vector<SymbolReaction> rows;
    for (const auto& [symbol, row] : bySymbol)
        rows.push_back(row);
    std::stable_sort(rows.begin(), rows.end(), [](const SymbolReaction& a, const SymbolReaction& b) {
        // Cross-multiplying compares the error shares without rounding: 1 of 2 against 2 of 5
        // becomes 5 against 4, so the first ranks higher.
        const long long left = static_cast<long long>(a.errors) * b.shown;
        const long long right = static_cast<long long>(b.errors) * a.shown;
        return left != right ? left > right : a.meanMs > b.meanMs;
    });
    return rows;
}

} // namespace zorvik::course
