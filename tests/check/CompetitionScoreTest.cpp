// SPDX-License-Identifier: GPL-3.0-or-later
#include "check/CompetitionScore.h"

#include <gtest/gtest.h>

namespace zorvik {
namespace {

// Scores a competition in which several texts are sent at rising speeds and copied into one
// received text. Paragraphs splits that text at blank lines, and ScoreCompetition sets the
// paragraphs against the sent texts and gives each a step with its errors and whether it passed.
// The highest passed speed is taken from these steps, with training texts left out.
TEST(CompetitionScore, ParagraphsAreSplitAtBlankLines)
{
    using Texts = std::vector<std::string>;
    struct Case {
        const char* received;
        Texts paragraphs;
    };
    // Lines inside a paragraph are joined with CR LF, whichever line end was typed. Several blank
    // lines in a row, or blank lines at either end, make no empty paragraph.
    const Case cases[] = {
        {"", {}},
        {"AB\r\n\r\nCD", {"AB", "CD"}},
        {"\n\nAB\nCD\n  \n\t\n\nEF\n", {"AB\r\nCD", "EF"}},
        {"AB\r\rCD\r", {"AB", "CD"}},
        // Windows line ends inside a paragraph keep it one paragraph.
        {"AB\r\nCD\r\nEF\r\n", {"AB\r\nCD\r\nEF"}},
        // A line of nothing a reader can see separates, whatever control characters it holds.
        {"AB\r\n\f \v\r\nCD", {"AB", "CD"}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Paragraphs(c.received), c.paragraphs) << c.received;
}

TEST(CompetitionScore, EachTextAgainstItsParagraph)
{
    const std::vector<SoundedText> texts = {
        {"TRAIN 100 AAAAA", 100, true},
        {"OOOOO 100 ABCDE FGHIJ", 100, false},
        {"OOOOO 110 KLMNO PQRST", 110, false},
        {"OOOOO 120 UVWXY ZABCD", 120, false},
        {"OOOOO 130 EFGHI JKLMN", 130, false},
    };
    // The training text badly, 100 with one error, 110 with four, 120 with
    // exactly five, 130 never received.
    const std::string received = "TRAIN 100 AA\n\n"
                                 "OOOOO 100 ABCDE FGHJ\n\n"
                                 "OOOOO 110 KLMN\nPQ\n\n"
                                 "OOOOO 120 UVWXY\n";
    const CompetitionScore score = ScoreCompetition(texts, received);
    // Stops on a wrong count, because the loop indexes steps and texts together.
    ASSERT_EQ(score.steps.size(), texts.size());
    struct Expected {
        bool received;
        int errors;
        bool passed;
    };
    // A text without a paragraph counts all its symbols as errors: OOOOO 130 EFGHI JKLMN has 5 + 3
    // + 5 + 5 = 18. Exactly five errors still pass, as the 120 step shows.
    const Expected expected[] = {{true, 3, true}, {true, 1, true}, {true, 4, true}, {true, 5, true}, {false, 18, false}};
    for (std::size_t i = 0; i < texts.size(); ++i) {
        EXPECT_EQ(score.steps[i].speed, texts[i].speed) << i;
        EXPECT_EQ(score.steps[i].training, texts[i].training) << i;
        EXPECT_EQ(score.steps[i].received, expected[i].received) << i;
        EXPECT_EQ(score.steps[i].score.errors, expected[i].errors) << i;
        EXPECT_EQ(score.steps[i].passed, expected[i].passed) << i;
    }
    EXPECT_EQ(score.highestPassed, 120);
}

TEST(CompetitionScore, SixErrorsFailAndTrainingCountsForNothing)
{
    // ABCD for ABCDEFGHIJ leaves out six symbols, one more than passes.
    const std::vector<SoundedText> texts = {{"TRAIN 50 ABCDEF", 50, true}, {"OOOOO 50 ABCDEFGHIJ", 50, false}};
    const CompetitionScore score = ScoreCompetition(texts, "TRAIN 50 ABCDEF\n\nOOOOO 50 ABCD");
    EXPECT_TRUE(score.steps[0].passed);
    EXPECT_EQ(score.steps[1].score.errors, 6);
    EXPECT_FALSE(score.steps[1].passed);
    // The training text passed at 50, yet no speed is reported, so the value stays empty rather
    // than 0.
    EXPECT_FALSE(score.highestPassed.has_value());
}

} // namespace
} // namespace zorvik
