// SPDX-License-Identifier: GPL-3.0-or-later
#include "callsigns/PileupRecording.h"

#include "callsigns/CallDraw.h"

#include <algorithm>

namespace zorvik {

namespace {

// Plays a pile-up through with two draws from the same digits, one for the calls and one for the
// timing, so the number of timing values drawn leaves the calls unchanged.
constexpr int kTimingStream = 1; // the calls take stream 0, as `calls generate` does

} // namespace

std::vector<PileupTransmission> RecordedPileup(const PileupRules& rules, const std::array<int, 4>& digits,
                                               CallOptions options)
{
    SequenceDraw callDraw(digits);
    CallsignGenerator calls(options, callDraw);
    SequenceDraw timing(digits, kTimingStream);
    Pileup pileup(rules, [&calls] { return calls.Next(); }, timing);
    // The gap is counted in the test, so each repeated round starts strictly before EndMs.
    while (pileup.RoundEndMs() + kPileupGapMs < pileup.EndMs())
        pileup.CallAgain(pileup.RoundEndMs() + kPileupGapMs);
    std::vector<PileupTransmission> heard = pileup.Transmissions();
    // A stable sort keeps transmissions with equal starts in the order Pileup lists them.
    std::stable_sort(heard.begin(), heard.end(),
                     [](const PileupTransmission& a, const PileupTransmission& b) { return a.startMs < b.startMs; });
    return heard;
}

} // namespace zorvik
