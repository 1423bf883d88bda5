// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A text stopped before its end is scored as what actually sounded: the
// symbols after the stop were never sent, so they are neither sent nor
// dropped. The report still shows the whole text.

#include "check/ReceptionScore.h"
#include "morse/ElementStream.h"

#include <cstddef>
#include <string_view>

namespace zorvik {

// How many sendable symbols of the text, its header left out, had sounded
// whole when its send run stopped at element `stoppedAt` of the element
// stream of FrameText(text, framing): the elements before it had sounded.
int TextSymbolsSounded(std::string_view text, const FramingOptions& framing, std::size_t stoppedAt);

// The text up to and including its first `symbols` sendable symbols.
std::string_view SentPart(std::string_view text, int symbols);

// ScoreReception of the first `sentSymbols` sendable symbols of the sent
// text against the whole received text.
ReceptionScore ScoreStoppedReception(std::string_view sent, std::string_view received, int sentSymbols);

} // namespace zorvik
