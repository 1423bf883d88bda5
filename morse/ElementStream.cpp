// SPDX-License-Identifier: GPL-3.0-or-later
#include "morse/ElementStream.h"

#include "common/Cp1251.h"
#include "common/PlainText.h"
#include "morse/SymbolTable.h"

#include <algorithm>

namespace zorvik {

namespace {

// Turns a text into the string of elements the MIDI writer sounds. FrameText puts header and
// ending round it; BuildElementStream then joins the symbols' patterns with gaps and reduces runs
// of gaps through ReplaceAll. SignsSounded works on such a stream to count signs, and no state is
// kept between calls.
constexpr std::string_view kStandardHead = "vvv=";
constexpr std::string_view kStandardCoda = "*";

std::string_view Trimmed(std::string_view text)
{
    while (!text.empty() && IsBlank(text.front()))
        text.remove_prefix(1);
    while (!text.empty() && IsBlank(text.back()))
        text.remove_suffix(1);
    return text;
}

} // namespace

std::string FrameText(std::string_view text, const FramingOptions& framing)
{
    std::string result;
    if (framing.HeadNeed) {
        result += framing.HeadStandard ? kStandardHead : std::string_view(framing.HeadText);
        result += kLineBreak;
    }
    result += text;
    if (framing.CodaNeed) {
        if (framing.CodaStandard) {
            result += kLineBreak;
            result += kStandardCoda;
        } else {
            result += framing.CodaText;
            result += kLineBreak;
        }
    }
    // Reached only for an empty text with header and ending both off, since either adds at least a
    // line break.
    if (result.empty())
        return std::string(kStandardCoda);
    return result;
}

int SignsSounded(std::string_view elements, std::size_t stoppedAt)
{
    const auto isGap = [](char element) { return element == 'Q' || element == 'R'; };
    const std::size_t end = std::min(stoppedAt, elements.size());
    int signs = 0;
    // A sign counts at its last element: DPTQT stopped at 3 gives 1, stopped at 2 gives 0.
    for (std::size_t i = 0; i < end; ++i)
        signs += !isGap(elements[i]) && (i + 1 == elements.size() || isGap(elements[i + 1]));
    return signs;
}

std::string ReplaceAll(std::string_view source, std::string_view pattern, std::string_view replacement)
{
    // An empty pattern would match without moving `from` on, and the loop would never end.
    if (pattern.empty())
        return std::string(source);
    const std::string upperSource = UpperCase1251(source);
    const std::string upperPattern = UpperCase1251(pattern);
    std::string result;
    result.reserve(source.size());
    std::size_t from = 0;
    // Matches are found in the upper-case copy but cut from the source, so unmatched text keeps
    // its case; this needs both to have the same byte positions.
    for (std::size_t match; (match = upperSource.find(upperPattern, from)) != std::string::npos;
         from = match + pattern.size()) {
        result += source.substr(from, match - from);
        result += replacement;
    }
    result += source.substr(from);
    return result;
}

ElementStream BuildElementStream(std::string_view transmissionText)
{
    ElementStream stream;
    std::string& elements = stream.elements;
    for (char c : Trimmed(transmissionText)) {
        const SymbolPatternResult symbol = SymbolPattern(c);
        elements += symbol.pattern;
        elements += 'Q';
        stream.symbolCount += symbol.known;
    }
    // QQQ must become R before QQ is deleted, or a word gap would shrink to Q: DQQQT becomes DRT.
    elements = ReplaceAll(elements, "QQQ", "R");
    elements = ReplaceAll(elements, "QQ", "");
    elements = ReplaceAll(elements, "RQ", "R");
    // One pass joins separate pairs only, so RRRR needs two: RR, then R.
    while (elements.find("RR") != std::string::npos)
        elements = ReplaceAll(elements, "RR", "R");
    if (!elements.empty())
        elements.pop_back();
    elements.erase(0, elements.find_first_not_of("QR")); // npos erases all
    return stream;
}

} // namespace zorvik
