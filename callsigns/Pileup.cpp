// SPDX-License-Identifier: GPL-3.0-or-later
#include "callsigns/Pileup.h"

#include "callsigns/CallList.h"
#include "morse/SymbolTable.h"

#include <algorithm>
#include <stdexcept>

namespace zorvik {

// Plays a pile-up as a growing schedule of transmissions. The constructor brings in the first
// stations and starts a round; after that each Answer logs a reply and goes through CallAgain,
// which drops the stations that are out of rounds, may refill the group and schedules one call for
// each station left. No clock is kept: the caller passes the time in, and Send only appends to the
// log and returns when the sound ends.
int MorseElements(std::string_view cp1251)
{
    int elements = 0;
    for (char c : cp1251) {
        const std::string_view pattern = SymbolPattern(c).pattern;
        elements += static_cast<int>(std::count_if(pattern.begin(), pattern.end(),
                                                   [](char element) { return element == 'D' || element == 'T'; }));
    }
    return elements;
}

int TransmissionMs(std::string_view cp1251, int speed)
{
    // Characters per minute: n signs take n / speed minutes.
    const auto signs = std::count_if(cp1251.begin(), cp1251.end(), [](char c) { return SymbolPattern(c).known; });
    // Five signs at 100 characters a minute last 5 * 60000 / 100 = 3000 ms; max() keeps a speed of
    // 0 from dividing by zero.
    return static_cast<int>(signs * 60000 / std::max(1, speed));
}

Pileup::Pileup(PileupRules rules, std::function<std::string()> nextCall, CallDraw& draw)
    : rules_(rules), nextCall_(std::move(nextCall)), draw_(draw)
{
    // The limits must be applied before the first draw, since Below throws for a count under 1.
    rules_.activity = std::clamp(rules_.activity, kPileupActivityLimit.lowest, kPileupActivityLimit.highest);
    rules_.minutes = std::clamp(rules_.minutes, kPileupMinutesLimit.lowest, kPileupMinutesLimit.highest);
    rules_.learnerSpeed = std::max(1, rules_.learnerSpeed);
    Arrive(1 + draw_.Below(rules_.activity));
    StartRound(0);
}

void Pileup::Arrive(int count)
{
    for (int i = 0; i < count; ++i) {
        PileupStation station;
        station.id = ++arrived_;
        station.call = nextCall_();
        // Below(601) gives 0 to 600, so the offset runs from -300 to 300, both ends included.
        station.offsetHz = draw_.Below(2 * kPileupOffsetHz + 1) - kPileupOffsetHz;
        // The percentage is 50 + Below(51), so 50 to 100. A learner's speed of 1 could round down
        // to 0, which max() lifts back to 1.
        station.speed = std::max(1, rules_.learnerSpeed *
                                        (kPileupSlowestPercent + draw_.Below(101 - kPileupSlowestPercent)) / 100);
        station.strengthDb = -draw_.Below(1 - kPileupWeakestDb);
        // Starts fall on a grid of 100 ms: Below(13) * 100 gives 0 to 1200.
        station.startMs = draw_.Below(kPileupLatestStartMs / 100 + 1) * 100;
        station.roundsLeft = kPileupFewestRounds + draw_.Below(kPileupMostRounds - kPileupFewestRounds + 1);
        calling_.push_back(std::move(station));
    }
}

// After a station has left: up to the activity, and never none.
void Pileup::Refill()
{
    // With activity 4 and one station calling, room is 3 and Below(4) adds 0 to 3; with none
    // calling, 1 + Below(4) adds 1 to 4.
    const int room = rules_.activity - static_cast<int>(calling_.size());
    const int fewest = calling_.empty() ? 1 : 0;
    Arrive(fewest + draw_.Below(room - fewest + 1));
}

int Pileup::Send(int station, const std::string& text, int offsetHz, int speed, int strengthDb, int atMs)
{
    const int lengthMs = TransmissionMs(text, speed);
    transmissions_.push_back({station, text, offsetHz, speed, strengthDb, atMs, lengthMs});
    return atMs + lengthMs;
}

void Pileup::StartRound(int atMs)
{
    roundEndMs_ = atMs;
    for (PileupStation& station : calling_) {
        roundEndMs_ = std::max(roundEndMs_, Send(station.id, station.call, station.offsetHz, station.speed,
                                                 station.strengthDb, atMs + station.startMs));
        // A round is used up when it is scheduled, so a station given 3 rounds calls three times
        // and is dropped by the CallAgain that follows.
        --station.roundsLeft;
    }
}

PileupReply Pileup::Answer(std::string_view typed, int nowMs)
{
    if (Finished(nowMs))
        throw std::logic_error("the pile-up is over");
    const std::string call = NormalisedCall(typed);
    PileupReply reply{call.empty() ? PileupReplyKind::Repeat : PileupReplyKind::Wrong};
    int replyEndMs = 0;
    // The station's call is compared as it stands, so nextCall must supply calls already in
    // normalised form, or they can never be worked. Of two stations with the same call, the one
    // that arrived first is taken.
    const auto found = std::find_if(calling_.begin(), calling_.end(),
                                    [&](const PileupStation& station) { return station.call == call; });
    if (!call.empty() && found != calling_.end()) {
        reply = {PileupReplyKind::Worked, found->id};
        // The station's data must be used before erase() below, which invalidates `found`.
        replyEndMs = Send(found->id, "TU", found->offsetHz, found->speed, found->strengthDb, nowMs);
        worked_.push_back(found->call);
        calling_.erase(found);
    } else {
        if (!call.empty())
            wrong_.push_back(call);
        replyEndMs = Send(kLearner, "?", 0, rules_.learnerSpeed, 0, nowMs);
    }
    CallAgain(replyEndMs + kPileupGapMs);
    return reply;
}

void Pileup::CallAgain(int nowMs)
{
    // Those who have called their last round give up.
    for (auto station = calling_.begin(); station != calling_.end();) {
        if (station->roundsLeft > 0) {
            ++station;
            continue;
        }
        missed_.push_back(station->call);
        station = calling_.erase(station);
    }
    // Refill needs this check: with more stations than the activity allows, its count for Below
    // could drop under 1.
    if (static_cast<int>(calling_.size()) < rules_.activity)
        Refill();
    StartRound(nowMs);
}

PileupResult Pileup::Result() const
{
    PileupResult result{worked_, missed_, wrong_};
    // Stations still calling are added to the copy only, so Result can be asked for in mid-run
    // without changing the pile-up.
    for (const PileupStation& station : calling_)
        result.missed.push_back(station.call);
    for (const std::string& call : worked_)
        result.points += MorseElements(call);
    // The constructor's clamp keeps minutes at 1 or more, so the division is defined; 25 calls in
    // 10 minutes give 2.
    result.ratePerMinute = static_cast<int>(worked_.size()) / rules_.minutes;
    return result;
}

} // namespace zorvik
