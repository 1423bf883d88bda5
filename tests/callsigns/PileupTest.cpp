// SPDX-License-Identifier: GPL-3.0-or-later
#include "callsigns/Pileup.h"

#include "callsigns/CallsignGenerator.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <stdexcept>

namespace zorvik {
namespace {

// Drives a pileup, several stations calling at once, with a scripted learner and checks the
// schedule of transmissions it produces. RunScripted plays one session to its end and records who
// called in each round, what was sent and the result; the tests below it judge those records. A
// turn reads the calling stations, waits for the round to end, then answers or lets them call
// again, which appends the next round to the transmissions. Calls and timing come from number
// sequences, so the same number replays the same session.
TEST(Pileup, ElementsAndLengthsOfTransmissions)
{
    struct Case {
        const char* text;
        int elements;
        int speed;
        int lengthMs;
    };
    // Elements are dots and dashes: TU is one dash plus two dots and a dash, 4 in all. The length
    // counts characters at speed characters per minute: K1ABC at 100 takes 5 * 60000 / 100 = 3000
    // ms.
    const Case cases[] = {
        {"K1ABC", 18, 100, 3000}, {"TU", 4, 60, 2000}, {"?", 6, 120, 500}, {"OH/DL1AB", 30, 200, 2400},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(MorseElements(c.text), c.elements) << c.text;
        EXPECT_EQ(TransmissionMs(c.text, c.speed), c.lengthMs) << c.text;
    }
}

// A learner who copies one calling station right, then types a call no
// station has, then lets a round pass, over and over.
struct ScriptedRun {
    PileupRules rules;
    // The station ids calling at the start of each turn, including the turn on which the run ends.
    std::vector<std::set<int>> callingEachRound;
    PileupResult result;
    std::vector<PileupTransmission> transmissions;
    // Ordered by station id, so the station with id n stands at index n - 1.
    std::vector<std::string> stationsSeen;
};

ScriptedRun RunScripted(PileupRules rules, const std::array<int, 4>& number)
{
    ScriptedRun run;
    run.rules = rules;
    // Calls and timing draw from separate streams of one number, so draws for the timing do not
    // shift the calls.
    SequenceDraw callDraw(number);
    CallsignGenerator calls({}, callDraw);
    SequenceDraw timing(number, 1);
    // The lambda refers to calls, which is declared earlier and so outlives the pileup.
    Pileup pileup(rules, [&] { return calls.Next(); }, timing);
    for (int turn = 0;; ++turn) {
        std::set<int> ids;
        for (const PileupStation& station : pileup.Calling()) {
            ids.insert(station.id);
            // Ids count up from 1, so an id above the number of stations seen marks a new one.
            // This holds only while new stations are listed in rising order of id.
            if (static_cast<int>(run.stationsSeen.size()) < station.id)
                run.stationsSeen.push_back(station.call);
        }
        run.callingEachRound.push_back(ids);
        // The learner reacts 700 ms after the round has ended, so an answer does not overlap the
        // calls.
        const int now = pileup.RoundEndMs() + 700;
        if (pileup.Finished(now))
            break;
        // Index of the first transmission this turn adds; the reply, if there is one, stands
        // exactly there.
        const std::size_t before = pileup.Transmissions().size();
        switch (turn % 3) {
        case 0: {
            // A copy, because Answer removes the station from the list and the checks below still
            // need its values. The turn number varies which place in the list is picked.
            const PileupStation target = pileup.Calling()[static_cast<std::size_t>(turn) % pileup.Calling().size()];
            const PileupReply reply = pileup.Answer(target.call, now);
            EXPECT_EQ(reply.kind, PileupReplyKind::Worked);
            EXPECT_EQ(reply.station, target.id);
            // «TU» from that station at once, at its pitch and strength; it is gone.
            const PileupTransmission& tu = pileup.Transmissions()[before];
            EXPECT_EQ(tu.text, "TU");
            EXPECT_EQ(tu.station, target.id);
            EXPECT_EQ(tu.startMs, now);
            EXPECT_EQ(tu.offsetHz, target.offsetHz);
            EXPECT_EQ(tu.strengthDb, target.strengthDb);
            EXPECT_TRUE(std::none_of(pileup.Calling().begin(), pileup.Calling().end(),
                                     [&](const PileupStation& s) { return s.id == target.id; }));
            break;
        }
        case 1: {
            EXPECT_EQ(pileup.Answer("N0CALL", now).kind, PileupReplyKind::Wrong);
            const PileupTransmission& query = pileup.Transmissions()[before];
            EXPECT_EQ(query.text, "?");
            // The question mark is sent by the learner, unlike TU, which comes from the station.
            EXPECT_EQ(query.station, kLearner);
            break;
        }
        default:
            pileup.CallAgain(now);
        }
        // The next round: every station calls again after the reply.
        const std::size_t repliesSent = turn % 3 == 2 ? 0 : 1;
        // Counted after the reply, so a station just worked is no longer expected to call, while
        // one that has just joined is.
        EXPECT_EQ(pileup.Transmissions().size(), before + repliesSent + pileup.Calling().size());
    }
    EXPECT_THROW(pileup.Answer("K1ABC", pileup.EndMs()), std::logic_error);
    // Read after the refused answer, so the result also shows that the exception left nothing
    // behind in the lists compared later.
    run.result = pileup.Result();
    run.transmissions = pileup.Transmissions();
    return run;
}

TEST(Pileup, TheScheduleKeepsItsActivityOffsetsSpeedsAndStrengthsInRange)
{
    for (int activity : {1, 4, 6, 8}) {
        SCOPED_TRACE(activity);
        const PileupRules rules{.activity = activity, .minutes = 3, .learnerSpeed = 120};
        const ScriptedRun run = RunScripted(rules, {0, 4, 1, 7});
        for (const std::set<int>& calling : run.callingEachRound) {
            EXPECT_GE(calling.size(), 1u);
            // Activity is the upper limit of stations calling at once, not a fixed number.
            EXPECT_LE(calling.size(), static_cast<std::size_t>(activity));
        }
        std::size_t most = 0;
        for (const auto& calling : run.callingEachRound)
            most = std::max(most, calling.size());
        // With an activity of 1 there can be no second station, so the check makes no sense there.
        if (activity > 1) {
            EXPECT_GT(most, 1u); // several at once, not one after another
        }
        for (const PileupTransmission& t : run.transmissions) {
            // The learner's question marks have no place in the stations' ranges; a station's TU
            // is checked like its calls.
            if (t.station == kLearner)
                continue;
            EXPECT_LE(std::abs(t.offsetHz), kPileupOffsetHz);
            EXPECT_GE(t.speed, rules.learnerSpeed * kPileupSlowestPercent / 100);
            EXPECT_LE(t.speed, rules.learnerSpeed);
            EXPECT_LE(t.strengthDb, 0);
            EXPECT_GE(t.strengthDb, kPileupWeakestDb);
            EXPECT_GT(t.lengthMs, 0);
        }
    }
}

TEST(Pileup, EveryStationIsWorkedOrMissedAndOnlyRightCallsScore)
{
    const ScriptedRun run = RunScripted({.activity = 4, .minutes = 2, .learnerSpeed = 100}, {2, 0, 2, 6});
    // Has to stop the test: with nothing worked, the size() - 1 below would wrap to a huge number.
    ASSERT_FALSE(run.result.worked.empty());
    // A multiset, because worked and missed stations come in another order than they appeared, and
    // a call drawn twice must be counted twice.
    std::multiset<std::string> accounted(run.result.worked.begin(), run.result.worked.end());
    accounted.insert(run.result.missed.begin(), run.result.missed.end());
    EXPECT_EQ(accounted, std::multiset<std::string>(run.stationsSeen.begin(), run.stationsSeen.end()));
    EXPECT_EQ(run.result.wrong, std::vector<std::string>(run.result.wrong.size(), "N0CALL"));
    // A right copy is followed by a wrong one on the next turn, except when the session ends in
    // between: three worked means at least two wrong.
    EXPECT_GE(run.result.wrong.size(), run.result.worked.size() - 1);
    int points = 0;
    for (const std::string& call : run.result.worked)
        points += MorseElements(call);
    EXPECT_EQ(run.result.points, points);
    // Two minutes of session, divided in whole numbers: 11 worked would give 5.
    EXPECT_EQ(run.result.ratePerMinute, static_cast<int>(run.result.worked.size()) / 2);
    // Stations that are never answered give up within their rounds.
    EXPECT_FALSE(run.result.missed.empty());
}

TEST(Pileup, TheSameNumberGivesTheSameScheduleAndAnEmptyCopyIsNoWrongCall)
{
    const PileupRules rules{.activity = 5, .minutes = 1, .learnerSpeed = 150};
    const ScriptedRun first = RunScripted(rules, {7, 7, 0, 1});
    const ScriptedRun again = RunScripted(rules, {7, 7, 0, 1});
    // Stops on a different count, so the loop can index both lists.
    ASSERT_EQ(first.transmissions.size(), again.transmissions.size());
    for (std::size_t i = 0; i < first.transmissions.size(); ++i) {
        EXPECT_EQ(first.transmissions[i].text, again.transmissions[i].text);
        EXPECT_EQ(first.transmissions[i].startMs, again.transmissions[i].startMs);
        EXPECT_EQ(first.transmissions[i].offsetHz, again.transmissions[i].offsetHz);
    }
    EXPECT_NE(RunScripted(rules, {7, 7, 0, 2}).stationsSeen, first.stationsSeen);

    SequenceDraw timing({1, 1, 1, 1});
    int made = 0;
    // Makes K1AB, K2AB and so on, which lets the test know a calling station beforehand.
    Pileup pileup(rules, [&] { return "K" + std::to_string(++made) + "AB"; }, timing);
    EXPECT_EQ(pileup.Answer("", 5000).kind, PileupReplyKind::Repeat);
    // The last transmissions are the new round, one for each station, and the question mark stands
    // right before them: with 12 in all and 5 stations, at index 6.
    EXPECT_EQ(pileup.Transmissions()[pileup.Transmissions().size() - pileup.Calling().size() - 1].text, "?");
    EXPECT_EQ(pileup.Answer("k1ab", 9000).kind, PileupReplyKind::Worked); // typed in lower case
    // The empty copy asked for a repeat and the other was right, so neither is listed.
    EXPECT_TRUE(pileup.Result().wrong.empty());
}

} // namespace
} // namespace zorvik
