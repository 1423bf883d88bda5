// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Compares what the listener typed with what was sent.

#include <string>
#include <string_view>
#include <vector>

namespace zorvik {

// The report lines in order: a marks line, then the received line, for each
// piece of 30 positions. "." a match, " " a matched space, the sent
// character where they differ. Windows-1251 in and out.
std::vector<std::string> CheckReception(std::string_view sent, std::string_view received);

// The positions where the report shows a difference.
int PositionalDifferences(std::string_view sent, std::string_view received);

// Throws Error(NothingSent) or Error(NothingReceived) when the sent or the
// received text holds nothing but blanks: such a check is no check, and
// nothing of it is recorded.
void RequireSomethingToCheck(std::string_view sent, std::string_view received);

// What the check reads of a text: all of it up to its first NUL byte.
std::string_view CheckedPart(std::string_view text);

} // namespace zorvik
