// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A user's own list of calls (a club's members, a contest's log): a plain
// text file, one call a line.

#include <cstddef>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace zorvik {

// The longest call a list may hold: a home call of six characters with a
// prefix in front and a portable part behind fits.
inline constexpr std::size_t kLongestCall = 12;

// A call as typed or listed: spaces, tabs and line ends at both ends
// dropped, upper-cased (Windows-1251).
std::string NormalisedCall(std::string_view typed);

// The calls of a list's text (Windows-1251), upper-cased, spaces at the
// ends of a line dropped. Throws Error(CallListBadLines, path, the numbers
// of the bad lines, comma-separated) when any line is empty, longer than
// kLongestCall, or holds a character without a Morse sign (a space inside
// a call too); Error(CallListEmpty, path) when it holds no line at all.
std::vector<std::string> ParseCallList(std::string_view cp1251, const std::string& path);

// The list in the file `path`, read as every text file is (common/TextFile).
std::vector<std::string> ReadCallList(const std::filesystem::path& path, bool pipesAndDevices);

} // namespace zorvik
