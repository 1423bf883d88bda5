// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Framing a text with header and ending, and flattening it into the element
// stream that the MIDI writer sounds.

#include <cstddef>
#include <string>
#include <string_view>

namespace zorvik {

struct FramingOptions {
    bool HeadNeed = true;
    bool HeadStandard = true;
    std::string HeadText = "VVV=";
    bool CodaNeed = true;
    bool CodaStandard = true;
    std::string CodaText = "AR";

    friend bool operator==(const FramingOptions&, const FramingOptions&) = default;
};

struct ElementStream {
    std::string elements; // over D T P Q R; empty when nothing is sendable
    int symbolCount = 0;  // characters of the text that the table knows
};

std::string FrameText(std::string_view text, const FramingOptions& framing);
ElementStream BuildElementStream(std::string_view transmissionText);

// How many signs of an element stream have sounded whole when the elements
// before index `stoppedAt` have: a sign ends where a gap (Q or R) or the
// stream follows it.
int SignsSounded(std::string_view elements, std::size_t stoppedAt);

// Replaces every non-overlapping match, searching case-insensitively under
// Windows-1251; replacements are not searched again.
std::string ReplaceAll(std::string_view source, std::string_view pattern, std::string_view replacement);

} // namespace zorvik
