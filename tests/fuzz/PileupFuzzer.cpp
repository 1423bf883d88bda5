// SPDX-License-Identifier: GPL-3.0-or-later
// A pile-up driven by arbitrary rules, numbers, copies and times: between
// one and `activity` stations call in every round, each within its ranges,
// a worked call is answered by its station's «TU», and at the end every
// station that came is worked or missed exactly once.

#include "FuzzCheck.h"
#include "FuzzInput.h"

#include "callsigns/CallsignGenerator.h"
#include "callsigns/Pileup.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <map>
#include <set>
#include <string>

// Each turn records who is calling, moves the clock to the round's end or later, then answers a
// caller, sends arbitrary text or asks for a repeat. The stations gathered on the way are finally
// held against the result.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    using namespace zorvik;
    fuzz::FuzzInput input(data, size);
    // Braced initialisers run left to right, so the same input bytes always fill the same fields.
    const PileupRules rules{.activity = input.IntInRange(-1, 10),
                            .minutes = input.IntInRange(0, 11),
                            .learnerSpeed = input.IntInRange(-5, 400)};
    const std::array<int, 4> number{input.IntInRange(0, 9), input.IntInRange(0, 9), input.IntInRange(0, 9),
                                    input.IntInRange(0, 9)};
    SequenceDraw callDraw(number);
    CallsignGenerator calls({}, callDraw);
    SequenceDraw timing(number, 1);
    // The lambda holds calls by reference, so calls has to be declared before the pile-up and
    // outlive it.
    Pileup pileup(rules, [&] { return calls.Next(); }, timing);
    // The bounds checked below come from the clamped numbers, since the rules may carry an
    // activity of -1 or a speed of -5.
    const int activity = std::clamp(rules.activity, kPileupActivityLimit.lowest, kPileupActivityLimit.highest);
    const int speed = std::max(1, rules.learnerSpeed);
    std::map<int, std::string> arrived;
    int now = 0;
    for (int turn = 0; turn < 200; ++turn) {
        const auto calling = pileup.Calling();
        FUZZ_CHECK(!calling.empty() && static_cast<int>(calling.size()) <= activity);
        for (const PileupStation& station : calling) {
            FUZZ_CHECK(std::abs(station.offsetHz) <= kPileupOffsetHz);
            // The integer division can round a low speed down to 0, hence the floor of 1.
            FUZZ_CHECK(station.speed >= std::max(1, speed * kPileupSlowestPercent / 100) && station.speed <= speed);
            FUZZ_CHECK(station.strengthDb <= 0 && station.strengthDb >= kPileupWeakestDb);
            // A station calling in several rounds keeps its id, and emplace ignores the repeats.
            arrived.emplace(station.id, station.call);
        }
        now = std::max(now, pileup.RoundEndMs()) + input.IntInRange(0, 3000);
        if (pileup.Finished(now))
            break;
        // The index at which the first transmission added by this turn's answer will stand.
        const std::size_t before = pileup.Transmissions().size();
        switch (input.IntInRange(0, 3)) {
        case 0: {
            // The remainder fits the pick to the callers present: 7 with three calling takes index
            // 1.
            const PileupStation target = calling[static_cast<std::size_t>(input.IntInRange(0, 7)) % calling.size()];
            FUZZ_CHECK(pileup.Answer(target.call, now).kind == PileupReplyKind::Worked);
            FUZZ_CHECK(pileup.Transmissions()[before].text == "TU" &&
                       pileup.Transmissions()[before].station == target.id);
            break;
        }
        case 1:
            pileup.Answer(input.String(14), now);
            break;
        default:
            pileup.CallAgain(now);
        }
    }
    for (const PileupStation& station : pileup.Calling()) // those that came with the last turn
        arrived.emplace(station.id, station.call);
    const PileupResult result = pileup.Result();
    // Multisets, because two stations with the same call must be accounted for twice.
    std::multiset<std::string> accounted(result.worked.begin(), result.worked.end());
    accounted.insert(result.missed.begin(), result.missed.end());
    std::multiset<std::string> came;
    for (const auto& [id, call] : arrived)
        came.insert(call);
    FUZZ_CHECK(accounted == came);
    return 0;
}
