// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Text inside the core is single-byte Windows-1251. These are the only
// conversions between it and UTF-8 (the window and the command line).

#include <string>
#include <cstddef>
#include <string_view>

namespace zorvik {

// Upper case under Windows-1251: a-z -> A-Z, а-я (224-255) -> А-Я (192-223),
// ё (184) -> Ё (168); every other byte unchanged.
char UpperCase1251(char c);
std::string UpperCase1251(std::string_view text);

// Every one of the 256 bytes maps to one code point and back, so a text
// survives Cp1251 -> UTF-8 -> Cp1251 unchanged (the undefined byte 0x98 is
// carried as U+0098).
std::string Cp1251ToUtf8(std::string_view bytes);

// Characters that Windows-1251 lacks become a space (a separator), never a
// sendable sign. Invalid UTF-8 sequences are treated the same way; `unkept`,
// when given, counts them.
std::string Utf8ToCp1251(std::string_view utf8, std::size_t* unkept = nullptr);

// True when the bytes are valid UTF-8 and contain at least one non-ASCII byte.
bool IsUtf8WithNonAscii(std::string_view bytes);

// UTF-16 as TextFileToCp1251 reads it: by its byte order mark, or by its
// zero bytes where it has none.
bool IsUtf16Text(std::string_view bytes);

// The contents of a text file as Windows-1251: decoded from UTF-16 (little
// or big endian) when it begins with that byte order mark or holds zero
// bytes (UTF-16 without its mark; the endianness from where the zeros
// stand), from UTF-8 when
// IsUtf8WithNonAscii (a leading byte order mark dropped), taken as they are
// otherwise. Characters that Windows-1251 lacks become a space, counted in
// `unkept` when given.
std::string TextFileToCp1251(std::string_view bytes, std::size_t* unkept = nullptr);

} // namespace zorvik
