// SPDX-License-Identifier: GPL-3.0-or-later
#include "check/AlignedView.h"

#include "check/ReceptionScore.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <ostream>
#include <string>
#include <vector>

namespace zorvik {
namespace {

using Lines = std::vector<std::string>;

} // namespace

// gtest finds this printer through the namespace of its argument, and that lookup does not enter
// an unnamed namespace, so the function has to stand outside it.
void PrintTo(const AlignedPosition& position, std::ostream* out)
{
    *out << static_cast<int>(position.kind) << " \"" << position.sent << "\" \"" << position.received << "\"";
}

namespace {

// Reports are pairs of lines, marks above the received text. A point means right, a plus inserted,
// and the sent symbol itself marks a dropped or replaced one.
TEST(AlignedView, MarksOnlyWhatTheScoreCounts)
{
    struct Case {
        const char* name;
        std::string sent;
        std::string received;
        Lines report;
    };
    // Both lines keep the same length: ABCDE received as ABDE gets ..C.. over AB_DE, the
    // underscore holding the dropped place. Separators and signs outside the table get a blank
    // instead of a mark, and a line break is shown as one space.
    const Case cases[] = {
        {"all right, case aside", "PARIS PARIS", "paris Paris", {"..... .....", "paris Paris"}},
        {"dropped", "ABCDE FGHIJ", "ABDE FGHIJ", {"..C.. .....", "AB_DE FGHIJ"}},
        {"inserted", "ABCDE FGHIJ", "ABXCDE FGHIJ", {"..+... .....", "ABXCDE FGHIJ"}},
        {"replaced", "ABCDE", "ABXDE", {"..C..", "ABXDE"}},
        {"dropped and inserted at once", "ABCDE FGH", "ACDE FGYH", {".B... ..+.", "A_CDE FGYH"}},
        // АБВ ГД received as абв гжд, then АБ received as аВ
        {"Cyrillic", "\xC0\xC1\xC2 \xC3\xC4 \xC0\xC1", "\xE0\xE1\xE2 \xE3\xE6\xE4 \xE0\xC2",
         {"... .+. .\xC1", "\xE0\xE1\xE2 \xE3\xE6\xE4 \xE0\xC2"}},
        {"CR LF typed for a space", "ABC DEF GHI", "ABC\r\nDEF\r\nGHI", {"... ... ...", "ABC DEF GHI"}},
        {"a line break beside a drop", "AB CD", "AB\r\nD", {".. C.", "AB _D"}},
        {"more separators on one side", "A  B\tC", "ABC", {".  . .", "A  B C"}},
        {"signs outside the table", "A#B", "A%B", {". .", "A%B"}},
        {"nothing received", "AB", "", {"AB", "__"}},
        {"nothing sent", "", "AB", {"++", "AB"}},
        {"both empty", "", "", {}},
        {"text ends at NUL", std::string("AB\0CD", 5), "AB", {"..", "AB"}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(AlignedReport(AlignTexts(c.sent, c.received)), c.report) << c.name;
}

TEST(AlignedView, PositionsKeepWhatWasSentAndReceived)
{
    using enum AlignedKind;
    // CR LF against a space is a single position. A separator with no partner keeps an empty side,
    // like the last line break, and is not called inserted.
    const std::vector<AlignedPosition> expected = {
        {Right, "A", "a"},    {Separator, " ", "\r\n"}, {Replaced, "B", "X"}, {Right, "C", "C"},
        {Dropped, "D", ""},   {Right, "E", "E"},        {Right, "F", "F"},    {Inserted, "", "Y"},
        {Right, "G", "G"},    {Right, "H", "H"},        {Separator, "", "\n"},
    };
    EXPECT_EQ(AlignTexts("A BCDEFGH", "a\r\nXCEFYGH\n"), expected);
}

TEST(AlignedView, AgreesWithTheScoreAndIsCutIntoPiecesOfThirty)
{
    // 40 symbols in groups of five, one dropped and one inserted.
    std::string sent;
    // Each fifth symbol is followed by a space, so the text has 48 characters and ends with one.
    for (int i = 0; i < 40; ++i)
        sent += std::string(1, static_cast<char>('A' + i % 26)) + (i % 5 == 4 ? " " : "");
    std::string received = sent;
    // Removes the D of the first group. The insertion below counts its index in the already
    // shortened text.
    received.erase(3, 1);
    received.insert(30, "Q");
    const Lines report = AlignedReport(AlignTexts(sent, received));
    // 48 sent characters and one inserted make 49 positions: a piece of 30 and one of 19, with two
    // lines each.
    ASSERT_EQ(report.size(), 4u);
    EXPECT_EQ(report[0].size(), 30u);
    EXPECT_EQ(report[1].size(), 30u);
    std::string marks = report[0] + report[2];
    const auto marked = std::count_if(marks.begin(), marks.end(), [](char c) { return c != '.' && c != ' '; });
    // Blanks stand for separators and are no errors, so the marks left over must equal the score's
    // count, here 2.
    EXPECT_EQ(marked, ScoreReception(sent, received).errors);
    EXPECT_EQ(report[1].substr(0, 5), "ABC_E");
}

} // namespace
} // namespace zorvik
