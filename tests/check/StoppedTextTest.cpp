// SPDX-License-Identifier: GPL-3.0-or-later
#include "check/StoppedText.h"

#include <gtest/gtest.h>

#include <string>

namespace zorvik {
namespace {

// The index of the element after the gap that follows sign `signs` (1 for
// the first) of a stream: the run stopped there has sounded those signs.
std::size_t AfterSign(const std::string& elements, int signs)
{
    // Each pass moves just past the next gap letter, Q or R. For `paris` below, one sign gives 8,
    // because its first Q stands at index 7. Zero signs gives 0. The stream must hold at least
    // `signs` gaps: `find_first_of` returns npos when none is left, and adding 1 wraps that to 0.
    std::size_t at = 0;
    for (int gap = 0; gap < signs; ++gap)
        at = elements.find_first_of("QR", at) + 1;
    return at;
}

TEST(StoppedText, SignsSoundedCountsOnlyWholeSigns)
{
    const std::string paris = "DPTPTPDQDPTQDPTPDQDPDQDPDPD"; // P A R I S
    struct Case {
        std::size_t stoppedAt;
        int signs;
    };
    // The first sign fills indices 0 to 6, so a stop at 6 leaves its last element unsent and a
    // stop at 7 completes it. The stream has 27 elements. A stop at 26 cuts the fifth sign short,
    // and 1000 counts as a full run.
    const Case cases[] = {{0, 0}, {6, 0}, {7, 1}, {8, 1}, {11, 2}, {26, 4}, {27, 5}, {1000, 5}};
    for (const Case c : cases)
        EXPECT_EQ(SignsSounded(paris, c.stoppedAt), c.signs) << c.stoppedAt;
    EXPECT_EQ(SignsSounded("", 3), 0);
}

TEST(StoppedText, TheHeaderAndTheEndingAreNotTheText)
{
    const std::string text = "ABC DE";
    struct Case {
        const char* name;
        FramingOptions framing;
        int headerSigns;
    };
    FramingOptions none;
    none.HeadNeed = false;
    none.CodaNeed = false;
    FramingOptions custom;
    custom.HeadStandard = false;
    custom.HeadText = "QRV ?";
    custom.CodaStandard = false;
    // "QRV ?" sounds four signs, because the space between words is a gap and not a sign.
    const Case cases[] = {{"standard", FramingOptions{}, 4}, {"none", none, 0}, {"custom", custom, 4}};
    for (const Case& c : cases) {
        const std::string elements = BuildElementStream(FrameText(text, c.framing)).elements;
        EXPECT_EQ(TextSymbolsSounded(text, c.framing, 0), 0) << c.name;
        // Without a header `AfterSign` would return 0, the stop already checked above.
        if (c.headerSigns > 0) {
            EXPECT_EQ(TextSymbolsSounded(text, c.framing, AfterSign(elements, c.headerSigns)), 0) << c.name;
        }
        EXPECT_EQ(TextSymbolsSounded(text, c.framing, AfterSign(elements, c.headerSigns + 1)), 1) << c.name;
        // The fourth symbol is D, past the space in "ABC DE", so the count leaves spaces out.
        EXPECT_EQ(TextSymbolsSounded(text, c.framing, AfterSign(elements, c.headerSigns + 4)), 4) << c.name;
        // The ending sounding or sounded: the whole text was sent.
        EXPECT_EQ(TextSymbolsSounded(text, c.framing, elements.size()), 5) << c.name;
    }
}

TEST(StoppedText, ScoreCountsOnlyWhatWasSent)
{
    struct Case {
        const char* name;
        int sentSymbols;
        const char* received;
        int symbols;
        int errors;
        int positional; // over the whole text, as the report shows it
    };
    const Case cases[] = {
        {"stopped after F, all of it received", 6, "ABCDE F", 6, 0, 4},
        {"stopped after F, one replaced", 6, "ABXDE F", 6, 1, 5},
        {"typed beyond the stop", 6, "ABCDE FG", 6, 1, 3},
        {"stopped before anything", 0, "", 0, 0, 10},
        {"not stopped at all", 10, "ABCDE FGHIJ", 10, 0, 0},
        {"more than the text", 99, "ABCDE", 10, 5, 5},
    };
    for (const Case& c : cases) {
        const ReceptionScore score = ScoreStoppedReception("ABCDE FGHIJ", c.received, c.sentSymbols);
        EXPECT_EQ(score.symbols, c.symbols) << c.name;
        EXPECT_EQ(score.errors, c.errors) << c.name;
        EXPECT_EQ(score.positionalDifferences, c.positional) << c.name;
    }
    // The comma counts as a symbol and the space does not, yet the space is kept in the result.
    EXPECT_EQ(SentPart("AB, CD", 4), "AB, C");
    EXPECT_EQ(SentPart("AB#CD", 2), "AB");
    EXPECT_EQ(SentPart("AB", -1), "");
}

} // namespace
} // namespace zorvik
