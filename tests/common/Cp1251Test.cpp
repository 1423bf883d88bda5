// SPDX-License-Identifier: GPL-3.0-or-later
#include "common/Cp1251.h"

#include <gtest/gtest.h>

#include <iconv.h>

#include <string>

namespace zorvik {
namespace {

using namespace std::string_literals;

// Checks the conversions between Windows-1251 and UTF-8, the upper casing of Windows-1251 text,
// the test for UTF-8 with non-ASCII characters, and the decoding of whole text files. The full
// byte range goes through a round trip and is then compared with the system's iconv, so a mistake
// made alike in both directions still shows. Tables of cases pin what those sweeps cannot reach:
// characters the code page lacks, malformed UTF-8, and files in UTF-16 with or without a byte
// order mark.
std::string AllBytes()
{
    std::string bytes;
    // The counter is an int because a char could never reach 256 and the loop would not end.
    for (int b = 0; b < 256; ++b)
        bytes += static_cast<char>(b);
    return bytes;
}

// The system's own converter as an independent reference for one byte.
std::string IconvCp1251ToUtf8(char byte)
{
    iconv_t converter = iconv_open("UTF-8", "CP1251");
    // `iconv_open` reports failure as -1 cast to its handle type. The empty string returned then
    // trips the caller's assertion.
    if (converter == reinterpret_cast<iconv_t>(-1))
        return {};
    char in[1] = {byte};
    char out[8];
    char* inPtr = in;
    char* outPtr = out;
    std::size_t inLeft = 1, outLeft = sizeof out;
    const bool ok = iconv(converter, &inPtr, &inLeft, &outPtr, &outLeft) != static_cast<std::size_t>(-1);
    iconv_close(converter);
    // iconv advances `outPtr` past the bytes it wrote, so the range from `out` to `outPtr` is the
    // result. Byte 0 thus yields a string of one NUL, which is not empty.
    return ok ? std::string(out, outPtr) : std::string();
}

TEST(Cp1251, EveryByteRoundTripsThroughUtf8)
{
    const std::string bytes = AllBytes();
    const std::string utf8 = Cp1251ToUtf8(bytes);
    EXPECT_TRUE(IsUtf8WithNonAscii(utf8));
    // Byte 0x98 is undefined in the code page but survives too, since it travels as U+0098, the
    // bytes C2 98.
    EXPECT_EQ(Utf8ToCp1251(utf8), bytes);
}

TEST(Cp1251, EveryDefinedByteMatchesTheSystemConverter)
{
    for (int b = 0; b < 256; ++b) {
        if (b == 0x98)
            continue; // undefined in the code page
        const char byte = static_cast<char>(b);
        const std::string reference = IconvCp1251ToUtf8(byte);
        ASSERT_FALSE(reference.empty()) << "no reference for byte " << b;
        EXPECT_EQ(Cp1251ToUtf8(std::string(1, byte)), reference) << "byte " << b;
    }
}

TEST(Cp1251, KnownCharacters)
{
    struct Case {
        const char* cp1251;
        const char* utf8;
    };
    const Case cases[] = {
        {"\xC0\xC1\xC2", "АБВ"},
        {"\xDF\xE0\xFF", "Яая"},
        {"\xA8\xB8", "Ёё"},
        {"\xB9", "№"},
        {"\x88", "€"},
        {"\x98", "\xC2\x98"},
        {"ABC xyz\r\n", "ABC xyz\r\n"},
        {"\xCF\xC0\xD0\xC8\xC6 PARIS", "ПАРИЖ PARIS"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Cp1251ToUtf8(c.cp1251), c.utf8) << c.utf8;
        EXPECT_EQ(Utf8ToCp1251(c.utf8), c.cp1251) << c.utf8;
    }
}

TEST(Cp1251, WhatTheCodePageLacksBecomesASpace)
{
    struct Case {
        const char* name;
        std::string utf8;
        std::string cp1251;
    };
    // A well-formed character outside the code page costs one space, so the four-byte emoji gives
    // one. Malformed input costs one space a byte, so the three bytes of a surrogate give three.
    // Literals are split before letters such as B, which would otherwise be read as part of the
    // hex escape.
    const Case cases[] = {
        {"emoji", "A\xF0\x9F\x98\x80" "B", "A B"},
        {"Chinese", "\xE4\xB8\xAD\xE6\x96\x87", "  "},
        {"combining acute", "\xD0\xB5\xCC\x81", "\xE5 "},
        {"Latin e acute", "caf\xC3\xA9", "caf "},
        {"lone lead byte", "A\xD0" "B", "A B"},
        {"stray continuation", "\x80" "A", " A"},
        {"invalid byte", "\xFF\xFE", "  "},
        {"truncated at the end", "AB\xE2\x84", "AB  "},
        {"overlong slash", "\xC0\xAF", "  "},
        {"surrogate", "\xED\xA0\x80", "   "},
        {"beyond U+10FFFF", "\xF4\x90\x80\x80", "    "},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Utf8ToCp1251(c.utf8), c.cp1251) << c.name;
}

TEST(Cp1251, UpperCase)
{
    EXPECT_EQ(UpperCase1251("abz\xE0\xFF\xB8 1-\xA8\xC0"), "ABZ\xC0\xDF\xA8 1-\xA8\xC0");
    for (int b = 0; b < 256; ++b) {
        const char c = static_cast<char>(b);
        // Only a to z, 0xE0 to 0xFF and 0xB8 may change. Other small letters of the code page,
        // such as 0xA2 and 0xBA, are expected to come back as they are.
        const bool lower = (b >= 'a' && b <= 'z') || b >= 0xE0 || b == 0xB8;
        if (!lower) {
            EXPECT_EQ(UpperCase1251(c), c) << b;
        }
    }
}

TEST(Cp1251, IsUtf8WithNonAscii)
{
    struct Case {
        std::string bytes;
        bool expected;
    };
    // The result is true only if the whole string is valid UTF-8 and at least one character lies
    // outside ASCII. A byte order mark is enough for the second condition.
    const Case cases[] = {
        {"", false},
        {"PARIS\r\n", false},
        {"ПАРИЖ", true},
        {"\xCF\xC0\xD0\xC8\xC6", false}, // the same word in Windows-1251
        {"A\xC0\xAF", false},            // overlong
        {"ПАРИЖ\xFF", false},            // valid start, invalid end
        {"\xEF\xBB\xBF" "ABC", true},
    };
    for (const Case& c : cases)
        EXPECT_EQ(IsUtf8WithNonAscii(c.bytes), c.expected) << Cp1251ToUtf8(c.bytes);
}

TEST(Cp1251, TextFileContents)
{
    struct Case {
        const char* name;
        std::string file;
        std::string text;
    };
    // The `s` suffix keeps embedded zero bytes, where a plain literal would end at the first one.
    // In little-endian UTF-16 the bytes 1F 04 are U+041F, which becomes 0xCF. The last case has a
    // single zero among eight bytes and must stay unconverted.
    const Case cases[] = {
        {"UTF-8", "Привет\r\nмир", "\xCF\xF0\xE8\xE2\xE5\xF2\r\n\xEC\xE8\xF0"},
        {"UTF-8 with byte order mark", "\xEF\xBB\xBF" "АБ", "\xC0\xC1"},
        {"Windows-1251", "\xCF\xF0\xE8\xE2\xE5\xF2\r\n", "\xCF\xF0\xE8\xE2\xE5\xF2\r\n"},
        {"ASCII", "CQ CQ\r\n", "CQ CQ\r\n"},
        {"empty", "", ""},
        {"UTF-16 LE", "\xFF\xFE\x1F\x04\x40\x04\r\0\n\0A\0"s, "\xCF\xF0\r\nA"},
        {"UTF-16 BE", "\xFE\xFF\x04\x1F\x04\x40\0\r\0\n\0A"s, "\xCF\xF0\r\nA"},
        {"UTF-16 LE of its mark alone", "\xFF\xFE", ""},
        // A pair beyond the code page, a lone surrogate, an odd last byte.
        {"UTF-16 outside the code page", "\xFF\xFE\x3D\xD8\x00\xDE\x00\xDC" "B\0C"s, "  B "},
        // Without a mark its zero bytes tell UTF-16, and where they stand
        // its endianness.
        {"UTF-16 LE without a mark", "\x1F\x04\x40\x04 \0A\0"s, "\xCF\xF0 A"},
        {"UTF-16 BE without a mark", "\x04\x1F\x04\x40\0 \0A"s, "\xCF\xF0 A"},
        {"UTF-16 LE of Latin letters alone", "C\0Q\0\r\0\n\0"s, "CQ\r\n"},
        {"UTF-16 BE of Latin letters alone", "\0C\0Q\0\r\0\n"s, "CQ\r\n"},
        {"binary bytes, zeros among them", "A\0\x01\x02\x03\x05\x06\x07"s, "A\0\x01\x02\x03\x05\x06\x07"s},
    };
    for (const Case& c : cases)
        EXPECT_EQ(TextFileToCp1251(c.file), c.text) << c.name;
}

} // namespace
} // namespace zorvik
