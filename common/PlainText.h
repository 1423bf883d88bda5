// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The rules of the program's plain texts (Windows-1251): how a line ends and
// what a reader sees as nothing.

#include <algorithm>
#include <string_view>

namespace zorvik {

// What ends a line in every text the program keeps, sends and scores.
inline constexpr std::string_view kLineBreak = "\r\n";

// A space, a tab, a line break or another control character.
constexpr bool IsBlank(char c)
{
    return static_cast<unsigned char>(c) <= ' ';
}

// True for an empty text too.
constexpr bool IsBlank(std::string_view text)
{
    return std::all_of(text.begin(), text.end(), [](char c) { return IsBlank(c); });
}

} // namespace zorvik
