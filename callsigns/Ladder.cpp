// SPDX-License-Identifier: GPL-3.0-or-later
#include "callsigns/Ladder.h"

#include "callsigns/CallList.h"
#include "check/SymbolAlignment.h"
#include "common/Cp1251.h"

#include <algorithm>
#include <stdexcept>

namespace zorvik {

// Scores a run of calls sent one at a time and moves the sending speed after each answer. The size
// of answered_ is the only progress counter: Finished, Current and Position all follow from the
// push in Answer. The speed and the repeated flag belong to the current call until Answer records
// them and sets both for the next.
int LadderPoints(int speed, int length, int wrongSymbols, bool repeated)
{
    const long long worth = std::max(0, length - 2 * wrongSymbols);
    // The division comes last, so little is lost to rounding: speed 105, length 5 and one wrong
    // symbol give 11025 * 3 / 1000 = 33, or 16 when repeated.
    const long long points = static_cast<long long>(speed) * speed * worth / 1000;
    return static_cast<int>(repeated ? points / 2 : points);
}

Ladder::Ladder(std::vector<std::string> calls, LadderRules rules)
    : calls_(std::move(calls)), rules_(rules),
      speed_(std::clamp(rules.startSpeed, rules.lowestSpeed, rules.highestSpeed))
{
    if (calls_.empty())
        throw std::invalid_argument("a ladder needs at least one call");
}

const std::string& Ladder::Current() const
{
    if (Finished())
        throw std::logic_error("the ladder is over");
    return calls_[answered_.size()];
}

bool Ladder::Repeat()
{
    if (Finished() || repeated_)
        return false;
    repeated_ = true;
    return true;
}

const LadderCall& Ladder::Answer(std::string_view typed)
{
    LadderCall call;
    // Current() throws when the ladder is over, before any state has changed.
    call.sent = Current();
    call.typed = NormalisedCall(typed);
    call.speed = speed_;
    call.repeated = repeated_;
    call.wrongSymbols = AlignSymbols(UpperCase1251(call.sent), call.typed).cost;
    call.right = call.wrongSymbols == 0;
    call.points = LadderPoints(call.speed, static_cast<int>(call.sent.size()), call.wrongSymbols, call.repeated);
    speed_ = std::clamp(speed_ + (call.right ? rules_.step : -rules_.step), rules_.lowestSpeed, rules_.highestSpeed);
    repeated_ = false;
    answered_.push_back(std::move(call));
    // The reference points into a vector, so the next Answer may invalidate it.
    return answered_.back();
}

LadderResult Ladder::Result() const
{
    LadderResult result;
    result.calls = answered_;
    result.finished = Finished();
    for (const LadderCall& call : answered_) {
        result.points += call.points;
        if (call.right)
            result.topSpeed = std::max(result.topSpeed, call.speed);
    }
    return result;
}

} // namespace zorvik
