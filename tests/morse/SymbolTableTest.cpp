// SPDX-License-Identifier: GPL-3.0-or-later
#include "morse/SymbolTable.h"

#include "common/Cp1251.h"

#include <gtest/gtest.h>

#include <map>
#include <string>

namespace zorvik {
namespace {

// Element letters from dot-dash notation: "." a dot, "-" a dash, " " a sign
// gap; one element gap between neighbouring elements.
std::string FromSigns(std::string_view signs)
{
    // Quoted patterns in this test are made of four letters: 'D' for a dot, 'T' for a dash, 'P'
    // between two elements of one sign and 'Q' for a sign gap.
    std::string pattern;
    for (char sign : signs) {
        const bool element = sign != ' ';
        // The element gap goes in before an element, not after it, so no pattern ends in 'P', and
        // none follows a 'Q'. ".-" gives "DPT", and ".. .. .." gives "DPDQDPDQDPD".
        if (element && !pattern.empty() && pattern.back() != 'Q')
            pattern += 'P';
        pattern += sign == '.' ? 'D' : sign == '-' ? 'T' : 'Q';
    }
    return pattern;
}

// The code in its usual written form, keyed by upper-case Windows-1251 byte.
const std::map<unsigned char, std::string_view>& Signs()
{
    // Built on the first call and shared afterwards. The unsigned key keeps the Cyrillic bytes
    // from 0xC0 up positive, whatever the sign of plain char.
    static const std::map<unsigned char, std::string_view> signs = {
        {'!', "--..--"}, {'*', ".-.-."}, {',', "--.-.-"}, {'.', ".. .. .."}, {'/', "-..-."},
        {'0', "-----"}, {'1', ".----"}, {'2', "..---"}, {'3', "...--"}, {'4', "....-"},
        {'5', "....."}, {'6', "-...."}, {'7', "--..."}, {'8', "---.."}, {'9', "----."},
        {'=', "-...-"}, {'?', "..--.."},
        {'A', ".-"}, {'B', "-..."}, {'C', "-.-."}, {'D', "-.."}, {'E', "."}, {'F', "..-."},
        {'G', "--."}, {'H', "...."}, {'I', ".."}, {'J', ".---"}, {'K', "-.-"}, {'L', ".-.."},
        {'M', "--"}, {'N', "-."}, {'O', "---"}, {'P', ".--."}, {'Q', "--.-"}, {'R', ".-."},
        {'S', "..."}, {'T', "-"}, {'U', "..-"}, {'V', "...-"}, {'W', ".--"}, {'X', "-..-"},
        {'Y', "-.--"}, {'Z', "--.."},
        {0xC0, ".-"}, {0xC1, "-..."}, {0xC2, ".--"}, {0xC3, "--."}, {0xC4, "-.."}, {0xC5, "."},
        {0xC6, "...-"}, {0xC7, "--.."}, {0xC8, ".."}, {0xC9, ".---"}, {0xCA, "-.-"}, {0xCB, ".-.."},
        {0xCC, "--"}, {0xCD, "-."}, {0xCE, "---"}, {0xCF, ".--."}, {0xD0, ".-."}, {0xD1, "..."},
        {0xD2, "-"}, {0xD3, "..-"}, {0xD4, "..-."}, {0xD5, "...."}, {0xD6, "-.-."}, {0xD7, "---."},
        {0xD8, "----"}, {0xD9, "--.-"}, {0xDA, "-...-"}, {0xDB, "-.--"}, {0xDC, "-..-"},
        {0xDD, "..-.."}, {0xDE, "..--"}, {0xDF, ".-.-"},
    };
    return signs;
}

TEST(SymbolTable, EveryByteGivesItsSignOrASignGap)
{
    // A map drops a repeated key without a word, so the count shows a row typed twice: 17 marks
    // and digits, 26 Latin letters and 32 Cyrillic ones.
    ASSERT_EQ(Signs().size(), 75u);
    for (int b = 0; b < 256; ++b) {
        const char c = static_cast<char>(b);
        // Both cases of a letter must find the same row, so the byte is folded first. The cast
        // back to unsigned matters where char is signed: there 0xDF would otherwise be looked up
        // as a negative number.
        const auto row = Signs().find(static_cast<unsigned char>(UpperCase1251(c)));
        const SymbolPatternResult result = SymbolPattern(c);
        // A byte without a row still has a pattern, a single sign gap, and only the known flag
        // tells it from a real sign.
        if (row == Signs().end()) {
            EXPECT_EQ(result.pattern, "Q") << "byte " << b;
            EXPECT_EQ(result.known, 0) << "byte " << b;
        } else {
            EXPECT_EQ(result.pattern, FromSigns(row->second)) << "byte " << b;
            EXPECT_EQ(result.known, 1) << "byte " << b;
        }
    }
}

// These patterns are spelled out by hand, so a mistake in FromSigns cannot hide the same mistake
// in the table.
TEST(SymbolTable, Examples)
{
    // The character is a string so that a failure can print it through Cp1251ToUtf8; only its
    // first byte is looked up.
    struct Case {
        const char* character; // Windows-1251
        std::string_view pattern;
        int known;
    };
    const Case cases[] = {
        {"a", "DPT", 1},          {"A", "DPT", 1},
        {"\xFF", "DPTPDPT", 1},   {"\xDF", "DPTPDPT", 1},      // я Я
        {"B", "TPDPDPD", 1},      {"\xC2", "DPTPT", 1},        // Latin B, Cyrillic В
        {"H", "DPDPDPD", 1},      {"\xCD", "TPD", 1},          // H, Н
        {"P", "DPTPTPD", 1},      {"\xD0", "DPTPD", 1},        // P, Р
        {"C", "TPDPTPD", 1},      {"\xD1", "DPDPD", 1},        // C, С
        {"\xDA", "TPDPDPDPT", 1}, {"=", "TPDPDPDPT", 1},       // Ъ and =
        {"*", "DPTPDPTPD", 1},    {"!", "TPTPDPDPTPT", 1},     {",", "TPTPDPTPDPT", 1},
        {".", "DPDQDPDQDPD", 1},
        {"\xA8", "Q", 0},         {"\xB8", "Q", 0},            // Ё ё
        {" ", "Q", 0},            {"\r", "Q", 0},              {"\n", "Q", 0},
        {"-", "Q", 0},            {"(", "Q", 0},               {":", "Q", 0},
    };
    for (const Case& c : cases) {
        const SymbolPatternResult result = SymbolPattern(c.character[0]);
        EXPECT_EQ(result.pattern, c.pattern) << Cp1251ToUtf8(c.character);
        EXPECT_EQ(result.known, c.known) << Cp1251ToUtf8(c.character);
    }
    // Stops at 32, the space: byte 33 is '!', the first one that has a sign.
    for (int b = 0; b < 33; ++b)
        EXPECT_EQ(SymbolPattern(static_cast<char>(b)).known, 0) << b;
}

} // namespace
} // namespace zorvik
