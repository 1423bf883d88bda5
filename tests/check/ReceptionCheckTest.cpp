// SPDX-License-Identifier: GPL-3.0-or-later
#include "check/ReceptionCheck.h"

#include "common/Error.h"
#include "common/Messages.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace zorvik {
namespace {

using Lines = std::vector<std::string>;

// Symbols are compared place by place without any alignment, upper and lower case being equal. One
// missing symbol therefore shifts everything after it.
TEST(ReceptionCheck, MarksAndReceivedLines)
{
    struct Case {
        std::string sent;
        std::string received;
        Lines report;
    };
    // The shorter side is filled up with blanks, so both lines end together. In AB CR LF CD
    // against AB CD, the CR meets the space, the LF meets C, C meets D and D meets nothing, so
    // four marks follow the two points.
    const Case cases[] = {
        {"ABC DE", "abx de", {"..C ..", "abx de"}},
        {"ABCD", "AB", {"..CD", "AB  "}},
        {"AB", "ABXY", {"..  ", "ABXY"}},
        {"", "", {}},
        {"A B", "AXB", {". .", "AXB"}}, // a sent space that differs is copied as a space
        {"\xC0\xC1\xA8", "\xE0\xE1\xB8", {"...", "\xE0\xE1\xB8"}}, // АБЁ against абё
        {"AB\r\nCD", "AB CD", {"..\r\nCD", "AB CD "}},
        {std::string("AB\0CD", 5), "AB", {"..", "AB"}}, // text ends at a NUL
        {"AB", std::string("AX\0YZ", 5), {".B", "AX"}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(CheckReception(c.sent, c.received), c.report) << c.sent << " / " << c.received;
}

TEST(ReceptionCheck, ReportIsCutIntoPiecesOfThirty)
{
    struct Case {
        std::size_t length;
        std::vector<std::size_t> lineLengths;
    };
    // Each piece gives two lines: 65 symbols make pieces of 30, 30 and 5, and so six lines.
    const Case cases[] = {{29, {29, 29}}, {30, {30, 30}}, {31, {30, 30, 1, 1}}, {65, {30, 30, 30, 30, 5, 5}}};
    for (const Case& c : cases) {
        std::string sent;
        for (std::size_t i = 0; i < c.length; ++i)
            sent += static_cast<char>('A' + i % 26);
        std::string received = sent;
        // No letter equals the question mark, so exactly the last place differs, and for 31
        // symbols it is alone in the last piece.
        received[c.length - 1] = '?';
        const Lines report = CheckReception(sent, received);
        // Stops on a wrong count; the loops below read the report in pairs.
        ASSERT_EQ(report.size(), c.lineLengths.size()) << c.length;
        for (std::size_t i = 0; i < report.size(); ++i)
            EXPECT_EQ(report[i].size(), c.lineLengths[i]) << c.length << " line " << i;
        // Pieces in order: marks of each piece, then its received text.
        std::string marks, typed;
        for (std::size_t i = 0; i < report.size(); i += 2) {
            marks += report[i];
            typed += report[i + 1];
        }
        // Joined again, the marks are points up to the last place, which shows the sent symbol.
        EXPECT_EQ(marks, std::string(c.length - 1, '.') + sent.back());
        EXPECT_EQ(typed, received);
    }
}

// An empty text raises an error with a message for the user, while any visible sign on both sides
// is enough for a check.
TEST(ReceptionCheck, NothingSentOrReceivedIsNoCheck)
{
    // The window's words (UTF-8).
    const char* const nothingSent = "Нечего проверять: сначала передайте текст";
    const char* const nothingReceived = "Введите принятый текст";
    struct Case {
        std::string sent;
        std::string received;
        const char* russian; // nullptr: a check
    };
    // The sent text is judged first: with both empty, the message is about sending and not about
    // the received text.
    const Case cases[] = {
        {"", "ABC", nothingSent},
        {" \r\n\t", "ABC", nothingSent},
        {"", "", nothingSent},
        {"ABC", "\r\n\r\n  ", nothingReceived},
        {std::string("\0ABC", 4), "ABC", nothingSent}, // the check reads up to a NUL
        // Whatever was typed is a check, errors and all.
        {"ABC", "#", nullptr},
        {"#", "ABC", nullptr},
    };
    for (const Case& c : cases) {
        try {
            RequireSomethingToCheck(c.sent, c.received);
            // Reached when nothing was thrown, which is right only for the cases without a
            // message.
            EXPECT_EQ(c.russian, nullptr) << "no error for " << c.sent << " / " << c.received;
        } catch (const Error& error) {
            // Ends the test on an unexpected error, since the next line needs a message to compare
            // with.
            ASSERT_NE(c.russian, nullptr) << c.sent << " / " << c.received;
            EXPECT_EQ(RussianMessage(error), c.russian);
        }
    }
}

} // namespace
} // namespace zorvik
