// SPDX-License-Identifier: GPL-3.0-or-later
#include "callsigns/CallList.h"

#include "common/Error.h"
#include "common/Messages.h"

#include <gtest/gtest.h>

namespace zorvik {
namespace {

TEST(CallList, ReadsOneCallALineUpperCasedAndTrimmed)
{
    struct Case {
        const char* text;
        std::vector<std::string> calls;
    };
    // Endings may be LF or CR LF, even mixed in one text, and the last line may lack one. A final
    // newline does not start another, empty line.
    const Case cases[] = {
        {"K1ABC\n", {"K1ABC"}},
        {"k1abc\r\n  ua3xyz \r\nOH/DL1AB/P", {"K1ABC", "UA3XYZ", "OH/DL1AB/P"}},
        {"RA3ABCDEFGHI\n", {"RA3ABCDEFGHI"}}, // twelve characters: the longest
    };
    for (const Case& c : cases)
        EXPECT_EQ(ParseCallList(c.text, "club.txt"), c.calls) << c.text;
}

TEST(CallList, NamesEveryBadLineInOneError)
{
    struct Case {
        const char* text;
        const char* lines;
    };
    const Case cases[] = {
        {"K1ABC\n\nDL1AB\n", "2"},                         // empty
        {"K1ABC\nRA3ABCDEFGHIJ\n", "2"},                   // thirteen characters
        {"K1 ABC\nDL1AB\nG4#X\n  \n", "1, 3, 4"},          // a space inside, a sign outside the table, blank
        {"\xD1\xC8\xC3\xCD\xC0\xCB\n\xA8\n", "2"},         // Cyrillic is in the table, Ё is not
    };
    for (const Case& c : cases) {
        try {
            ParseCallList(c.text, "club.txt");
            ADD_FAILURE() << c.text;
        } catch (const Error& error) {
            EXPECT_EQ(error.kind(), ErrorKind::CallListBadLines);
            EXPECT_EQ(error.detail(), c.lines);
            // The file name passed to ParseCallList has to reach the message, closing quote
            // included; the Russian message is checked for the line numbers instead.
            EXPECT_NE(EnglishMessage(error).find(std::string("club.txt\" hold no call")), std::string::npos);
            EXPECT_NE(RussianMessage(error).find(c.lines), std::string::npos);
        }
    }
}

TEST(CallList, RefusesAnEmptyList)
{
    for (const char* text : {"", "\n"}) {
        try {
            ParseCallList(text, "log.txt");
            ADD_FAILURE() << "accepted an empty list";
        } catch (const Error& error) {
            EXPECT_EQ(error.kind(), ErrorKind::CallListEmpty);
            EXPECT_EQ(error.path(), "log.txt");
        }
    }
}

} // namespace
} // namespace zorvik
