// SPDX-License-Identifier: GPL-3.0-or-later
#include "check/StoppedText.h"

#include "check/ReceptionCheck.h"
#include "morse/SymbolTable.h"

#include <algorithm>

namespace zorvik {

namespace {

// The signs of the header FrameText puts before the text.
int HeaderSigns(const FramingOptions& framing)
{
    if (!framing.HeadNeed)
        return 0;
    FramingOptions headerOnly = framing;
    headerOnly.CodaNeed = false;
    return BuildElementStream(FrameText("", headerOnly)).symbolCount;
}

} // namespace

int TextSymbolsSounded(std::string_view text, const FramingOptions& framing, std::size_t stoppedAt)
{
    const ElementStream stream = BuildElementStream(FrameText(text, framing));
    const int sounded = SignsSounded(stream.elements, stoppedAt) - HeaderSigns(framing);
    return std::clamp(sounded, 0, static_cast<int>(SendableSymbols(text).size()));
}

std::string_view SentPart(std::string_view text, int symbols)
{
    text = CheckedPart(text);
    std::size_t end = 0;
    for (int counted = 0; counted < symbols && end < text.size(); ++end)
        counted += SymbolPattern(text[end]).known;
    return text.substr(0, symbols <= 0 ? 0 : end);
}

ReceptionScore ScoreStoppedReception(std::string_view sent, std::string_view received, int sentSymbols)
{
    ReceptionScore score = ScoreReception(SentPart(sent, sentSymbols), received);
    // The report is of the whole text, and so are its positions.
    score.positionalDifferences = PositionalDifferences(sent, received);
    return score;
}

} // namespace zorvik
