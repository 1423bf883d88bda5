// SPDX-License-Identifier: GPL-3.0-or-later
#include "morse/ElementStream.h"

#include "common/Cp1251.h"

#include <gtest/gtest.h>

#include <random>
#include <string>

namespace zorvik {
namespace {

// Switches off both header and ending, so a case sees the signs of its own text alone. An empty
// text is the exception: FrameText still gives "*" for it.
FramingOptions NoFraming()
{
    FramingOptions framing;
    framing.HeadNeed = false;
    framing.CodaNeed = false;
    return framing;
}

// HeadNeed and CodaNeed keep their defaults, which are on, as the "custom" case below gets both
// texts. Clearing the two Standard flags makes FrameText take these texts in place of "vvv=" and
// "*".
FramingOptions CustomFraming(std::string head, std::string coda)
{
    FramingOptions framing;
    framing.HeadStandard = false;
    framing.HeadText = std::move(head);
    framing.CodaStandard = false;
    framing.CodaText = std::move(coda);
    return framing;
}

TEST(FrameText, HeaderAndEnding)
{
    struct Case {
        const char* name;
        std::string text;
        FramingOptions framing;
        std::string framed;
    };
    FramingOptions headOnly = NoFraming();
    headOnly.HeadNeed = true;
    FramingOptions codaOnly = NoFraming();
    codaOnly.CodaNeed = true;
    // The line breaks differ by kind of framing: the standard ending has its break before the "*",
    // while a custom ending joins the text directly and is followed by its break, hence
    // "ABCAR\r\n".
    const Case cases[] = {
        {"standard", "ABC", FramingOptions{}, "vvv=\r\nABC\r\n*"},
        {"custom", "ABC", CustomFraming("XY", "AR"), "XY\r\nABCAR\r\n"},
        {"none", "ABC", NoFraming(), "ABC"},
        {"head only", "ABC", headOnly, "vvv=\r\nABC"},
        {"coda only", "ABC", codaOnly, "ABC\r\n*"},
        {"empty without framing", "", NoFraming(), "*"},
        {"empty custom texts", "", CustomFraming("", ""), "\r\n\r\n"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(FrameText(c.text, c.framing), c.framed) << c.name;
}

TEST(ReplaceAll, SearchesCaseInsensitivelyWithoutOverlap)
{
    struct Case {
        std::string source, pattern, replacement, expected;
    };
    // The search goes on after each match, so seven Q hold two QQQ and leave one Q. An empty
    // pattern changes nothing. In Windows-1251 а and А lie 0x20 apart but ё and Ё only 0x10, so
    // each pair needs its own case.
    const Case cases[] = {
        {"QQQQQQQ", "QQQ", "R", "RRQ"},
        {"QQQ", "QQ", "Q", "QQ"},           // the replacement is not searched again
        {"aXbxc", "x", "-", "a-b-c"},       // case is ignored, the rest kept as it was
        {"abAB", "Ab", "", ""},
        {"\xE0\xC0\xB8\xA8", "\xC0", "1", "11\xB8\xA8"}, // а А ё Ё
        {"\xB8\xA8", "\xA8", "2", "22"},
        {"ABC", "", "X", "ABC"},
        {"", "Q", "R", ""},
        {"QRQ", "RQ", "R", "QR"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(ReplaceAll(c.source, c.pattern, c.replacement), c.expected)
            << c.source << " / " << c.pattern;
}

TEST(BuildElementStream, Examples)
{
    struct Case {
        std::string text;
        FramingOptions framing;
        std::string elements;
        int count;
    };
    // D and T are dot and dash; P, Q and R are the gaps within a sign, between signs and between
    // words. Spaces, line breaks and # merge into one R between signs and vanish at the ends of
    // the text. The count is of characters: "." holds two Q of its own, yet counts as 1.
    const Case cases[] = {
        {"PARIS", NoFraming(), "DPTPTPDQDPTQDPTPDQDPDQDPDPD", 5},
        {"A B", NoFraming(), "DPTRTPDPDPD", 2},
        {"A  B", NoFraming(), "DPTRTPDPDPD", 2},
        {"\xC0 \xC1", NoFraming(), "DPTRTPDPDPD", 2},
        {"ab\r\ncd", NoFraming(), "DPTQTPDPDPDRTPDPTPDQTPDPD", 4},
        {".", NoFraming(), "DPDQDPDQDPD", 1},
        {"E", NoFraming(), "D", 1},
        {"#A", NoFraming(), "DPT", 1},
        {"##A", NoFraming(), "DPT", 1},
        {"A#", NoFraming(), "DPT", 1},
        {"A#B", NoFraming(), "DPTRTPDPDPD", 2},
        {"", NoFraming(), "DPTPDPTPD", 1},
        {"ABC", FramingOptions{}, "DPDPDPTQDPDPDPTQDPDPDPTQTPDPDPDPTRDPTQTPDPDPDQTPDPTPDRDPTPDPTPD", 8},
        {"ABC", CustomFraming("XY", "AR"), "TPDPDPTQTPDPTPTRDPTQTPDPDPDQTPDPTPDQDPTQDPTPD", 7},
        {"---", NoFraming(), "", 0},
        {"((", NoFraming(), "", 0},
        {"  \t\r\n", NoFraming(), "", 0},
    };
    for (const Case& c : cases) {
        const ElementStream stream = BuildElementStream(FrameText(c.text, c.framing));
        EXPECT_EQ(stream.elements, c.elements) << Cp1251ToUtf8(c.text);
        EXPECT_EQ(stream.symbolCount, c.count) << Cp1251ToUtf8(c.text);
    }
}

// The stream's invariants hold for any text, whatever its separators.
TEST(BuildElementStream, InvariantsHoldForRandomTexts)
{
    // The NUL is appended separately because a string built from a literal ends at the first NUL.
    const std::string alphabet = std::string("EeT.*,  \r\n-(#\xC0\xE0\xA8") + '\0';
    std::mt19937 random(1251);
    for (int round = 0; round < 2000; ++round) {
        std::string text;
        const int length = static_cast<int>(random() % 12);
        for (int i = 0; i < length; ++i)
            text += alphabet[random() % alphabet.size()];
        // Binding the reference to a member of the returned temporary keeps the whole stream alive
        // until the end of the round.
        const std::string& elements = BuildElementStream(text).elements;
        if (elements.empty())
            continue;
        const auto isSound = [](char c) { return c == 'D' || c == 'T'; };
        EXPECT_TRUE(isSound(elements.front())) << elements;
        EXPECT_TRUE(isSound(elements.back())) << elements;
        for (std::size_t i = 0; i + 1 < elements.size(); ++i) {
            // Sounds and gaps must alternate; with a sound at both ends, a stream that is not
            // empty has an odd length.
            const bool gap = !isSound(elements[i]);
            EXPECT_FALSE(gap && !isSound(elements[i + 1])) << "two gaps touch in " << elements;
            EXPECT_FALSE(!gap && isSound(elements[i + 1])) << "two sounds touch in " << elements;
        }
    }
}

} // namespace
} // namespace zorvik
