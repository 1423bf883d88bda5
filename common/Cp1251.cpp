// SPDX-License-Identifier: GPL-3.0-or-later
#include "common/Cp1251.h"

#include <algorithm>
#include <array>
#include <optional>

namespace zorvik {

namespace {

// Code points of the bytes 0x80-0xFF. 0x98 is undefined in the code page and
// is carried as U+0098 so that every byte has a code point.
constexpr std::array<char32_t, 128> kHighHalf = {
    0x0402, 0x0403, 0x201A, 0x0453, 0x201E, 0x2026, 0x2020, 0x2021, // 80
    0x20AC, 0x2030, 0x0409, 0x2039, 0x040A, 0x040C, 0x040B, 0x040F, // 88
    0x0452, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014, // 90
    0x0098, 0x2122, 0x0459, 0x203A, 0x045A, 0x045C, 0x045B, 0x045F, // 98
    0x00A0, 0x040E, 0x045E, 0x0408, 0x00A4, 0x0490, 0x00A6, 0x00A7, // A0
    0x0401, 0x00A9, 0x0404, 0x00AB, 0x00AC, 0x00AD, 0x00AE, 0x0407, // A8
    0x00B0, 0x00B1, 0x0406, 0x0456, 0x0491, 0x00B5, 0x00B6, 0x00B7, // B0
    0x0451, 0x2116, 0x0454, 0x00BB, 0x0458, 0x0405, 0x0455, 0x0457, // B8
    0x0410, 0x0411, 0x0412, 0x0413, 0x0414, 0x0415, 0x0416, 0x0417, // C0: А-Я
    0x0418, 0x0419, 0x041A, 0x041B, 0x041C, 0x041D, 0x041E, 0x041F,
    0x0420, 0x0421, 0x0422, 0x0423, 0x0424, 0x0425, 0x0426, 0x0427,
    0x0428, 0x0429, 0x042A, 0x042B, 0x042C, 0x042D, 0x042E, 0x042F,
    0x0430, 0x0431, 0x0432, 0x0433, 0x0434, 0x0435, 0x0436, 0x0437, // E0: а-я
    0x0438, 0x0439, 0x043A, 0x043B, 0x043C, 0x043D, 0x043E, 0x043F,
    0x0440, 0x0441, 0x0442, 0x0443, 0x0444, 0x0445, 0x0446, 0x0447,
    0x0448, 0x0449, 0x044A, 0x044B, 0x044C, 0x044D, 0x044E, 0x044F,
};

constexpr char kUnmappable = ' ';

std::optional<unsigned char> ByteOfCodePoint(char32_t codePoint)
{
    if (codePoint < 0x80)
        return static_cast<unsigned char>(codePoint);
    if (codePoint >= 0x0410 && codePoint <= 0x044F)
        return static_cast<unsigned char>(0xC0 + (codePoint - 0x0410));
    for (std::size_t i = 0; i < kHighHalf.size(); ++i)
        if (kHighHalf[i] == codePoint)
            return static_cast<unsigned char>(0x80 + i);
    return std::nullopt;
}

void AppendUtf8(std::string& out, char32_t codePoint)
{
    if (codePoint < 0x80) {
        out += static_cast<char>(codePoint);
    } else if (codePoint < 0x800) {
        out += static_cast<char>(0xC0 | (codePoint >> 6));
        out += static_cast<char>(0x80 | (codePoint & 0x3F));
    } else {
        // The table holds nothing beyond the Basic Multilingual Plane.
        out += static_cast<char>(0xE0 | (codePoint >> 12));
        out += static_cast<char>(0x80 | ((codePoint >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (codePoint & 0x3F));
    }
}

// One decoded UTF-8 sequence: its code point, or nothing when the bytes at
// the position do not start a valid sequence; `length` bytes are consumed.
struct Decoded {
    std::optional<char32_t> codePoint;
    std::size_t length;
};

// Strict decoding: no overlong forms, no surrogates, nothing above U+10FFFF.
Decoded DecodeUtf8At(std::string_view text, std::size_t at)
{
    const auto lead = static_cast<unsigned char>(text[at]);
    if (lead < 0x80)
        return {lead, 1};
    std::size_t length;
    char32_t codePoint;
    char32_t smallest;
    if ((lead & 0xE0) == 0xC0) {
        length = 2, codePoint = lead & 0x1F, smallest = 0x80;
    } else if ((lead & 0xF0) == 0xE0) {
        length = 3, codePoint = lead & 0x0F, smallest = 0x800;
    } else if ((lead & 0xF8) == 0xF0) {
        length = 4, codePoint = lead & 0x07, smallest = 0x10000;
    } else {
        return {std::nullopt, 1};
    }
    if (at + length > text.size())
        return {std::nullopt, 1};
    for (std::size_t i = 1; i < length; ++i) {
        const auto next = static_cast<unsigned char>(text[at + i]);
        if ((next & 0xC0) != 0x80)
            return {std::nullopt, 1};
        codePoint = (codePoint << 6) | (next & 0x3F);
    }
    if (codePoint < smallest || codePoint > 0x10FFFF || (codePoint >= 0xD800 && codePoint <= 0xDFFF))
        return {std::nullopt, 1};
    return {codePoint, length};
}

constexpr std::string_view kUtf8ByteOrderMark = "\xEF\xBB\xBF";
constexpr std::string_view kUtf16LeByteOrderMark = "\xFF\xFE";
constexpr std::string_view kUtf16BeByteOrderMark = "\xFE\xFF";

char ToCp1251(std::optional<char32_t> codePoint, std::size_t* unkept)
{
    const auto byte = codePoint ? ByteOfCodePoint(*codePoint) : std::nullopt;
    if (!byte && unkept)
        ++*unkept;
    return byte ? static_cast<char>(*byte) : kUnmappable;
}

// UTF-16 without its byte order mark. A pair of surrogates stands for a
// character beyond the Basic Multilingual Plane, which Windows-1251 lacks
// anyway; a lone surrogate or an odd last byte is as invalid as bad UTF-8.
std::string Utf16ToCp1251(std::string_view bytes, bool bigEndian, std::size_t* unkept)
{
    const auto unitAt = [&](std::size_t at) {
        const auto first = static_cast<unsigned char>(bytes[at]);
        const auto second = static_cast<unsigned char>(bytes[at + 1]);
        return static_cast<char16_t>(bigEndian ? first << 8 | second : second << 8 | first);
    };
    std::string out;
    out.reserve(bytes.size() / 2 + 1);
    std::size_t at = 0;
    for (; at + 1 < bytes.size(); at += 2) {
        const char16_t unit = unitAt(at);
        const bool high = unit >= 0xD800 && unit <= 0xDBFF;
        if (high && at + 3 < bytes.size() && unitAt(at + 2) >= 0xDC00 && unitAt(at + 2) <= 0xDFFF)
            at += 2;
        const bool surrogate = unit >= 0xD800 && unit <= 0xDFFF;
        out += ToCp1251(surrogate ? std::nullopt : std::optional<char32_t>(unit), unkept);
    }
    if (at < bytes.size())
        out += ToCp1251(std::nullopt, unkept);
    return out;
}

// Without its mark, UTF-16 gives itself away by its zero bytes, which no
// Windows-1251 text holds, and by its upper halves: nearly all 0x00 (Latin
// letters, digits, spaces, line breaks) or 0x04 (Cyrillic). They stand
// first in big endian. Nothing when the bytes are not such a text (a
// binary file has zeros too, but no such halves).
std::optional<bool> Utf16WithoutMark(std::string_view bytes)
{
    if (bytes.find('\0') == std::string_view::npos || bytes.size() < 2)
        return std::nullopt;
    const auto isUpperHalf = [](char byte) { return byte == '\0' || byte == '\x04'; };
    std::size_t upperFirst = 0;
    std::size_t upperSecond = 0;
    for (std::size_t at = 0; at + 1 < bytes.size(); at += 2) {
        upperFirst += isUpperHalf(bytes[at]);
        upperSecond += isUpperHalf(bytes[at + 1]);
    }
    const std::size_t units = bytes.size() / 2;
    const bool bigEndian = upperFirst > upperSecond;
    // Three in four: room for a dash or a quotation mark of another half.
    if (4 * std::max(upperFirst, upperSecond) < 3 * units)
        return std::nullopt;
    return bigEndian;
}

} // namespace

char UpperCase1251(char c)
{
    const auto byte = static_cast<unsigned char>(c);
    if (byte >= 'a' && byte <= 'z')
        return static_cast<char>(byte - 'a' + 'A');
    if (byte >= 0xE0)
        return static_cast<char>(byte - 0x20);
    if (byte == 0xB8)
        return static_cast<char>(0xA8);
    return c;
}

std::string UpperCase1251(std::string_view text)
{
    std::string result(text);
    for (char& c : result)
        c = UpperCase1251(c);
    return result;
}

std::string Cp1251ToUtf8(std::string_view bytes)
{
    std::string out;
    out.reserve(bytes.size() * 2);
    for (char c : bytes) {
        const auto byte = static_cast<unsigned char>(c);
        AppendUtf8(out, byte < 0x80 ? char32_t{byte} : kHighHalf[byte - 0x80]);
    }
    return out;
}

std::string Utf8ToCp1251(std::string_view utf8, std::size_t* unkept)
{
    std::string out;
    out.reserve(utf8.size());
    for (std::size_t at = 0; at < utf8.size();) {
        const Decoded decoded = DecodeUtf8At(utf8, at);
        at += decoded.length;
        out += ToCp1251(decoded.codePoint, unkept);
    }
    return out;
}

bool IsUtf8WithNonAscii(std::string_view bytes)
{
    bool nonAscii = false;
    for (std::size_t at = 0; at < bytes.size();) {
        const Decoded decoded = DecodeUtf8At(bytes, at);
        if (!decoded.codePoint)
            return false;
        nonAscii = nonAscii || decoded.length > 1;
        at += decoded.length;
    }
    return nonAscii;
}

bool IsUtf16Text(std::string_view bytes)
{
    return bytes.starts_with(kUtf16LeByteOrderMark) || bytes.starts_with(kUtf16BeByteOrderMark) ||
           Utf16WithoutMark(bytes).has_value();
}

std::string TextFileToCp1251(std::string_view bytes, std::size_t* unkept)
{
    // A UTF-16 file read byte by byte would turn its mark into two letters
    // and put a separator after every letter.
    if (bytes.starts_with(kUtf16LeByteOrderMark))
        return Utf16ToCp1251(bytes.substr(kUtf16LeByteOrderMark.size()), false, unkept);
    if (bytes.starts_with(kUtf16BeByteOrderMark))
        return Utf16ToCp1251(bytes.substr(kUtf16BeByteOrderMark.size()), true, unkept);
    if (const auto bigEndian = Utf16WithoutMark(bytes))
        return Utf16ToCp1251(bytes, *bigEndian, unkept);
    if (!IsUtf8WithNonAscii(bytes))
        return std::string(bytes);
    // A byte order mark is not part of the text; kept, it would become a
    // leading space and shift every position of a reception check.
    if (bytes.starts_with(kUtf8ByteOrderMark))
        bytes.remove_prefix(kUtf8ByteOrderMark.size());
    return Utf8ToCp1251(bytes, unkept);
}

} // namespace zorvik
