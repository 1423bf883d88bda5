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

} // namespace zorvik
