// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The sent and the received text laid side by side along the score's own
// alignment (AlignSymbols over the sendable symbols), so that a dropped or
// inserted symbol marks itself alone and not every symbol after it, as the
// positional report does. Windows-1251 in and out.

#include <string>
#include <string_view>
#include <vector>

namespace zorvik {

enum class AlignedKind {
    Right,     // the sent symbol was received (case aside)
    Replaced,  // received as another symbol
    Dropped,   // sent, nothing received for it
    Inserted,  // received, nothing sent for it
    Separator, // spaces, line breaks and signs outside the table: the score
               // leaves them out, so any one matches any other or none
};

struct AlignedPosition {
    AlignedKind kind;
    std::string sent;     // the sent symbol or separator; empty where none
    std::string received; // the same of the received text
    // A line break ("\r\n", or a lone "\r" or "\n") is one separator.

    friend bool operator==(const AlignedPosition&, const AlignedPosition&) = default;
};

std::vector<AlignedPosition> AlignTexts(std::string_view sent, std::string_view received);

// The plain-text form, in the report's order: for each piece of at most 30
// positions a marks line, then the received line. Marks: "." over a right
// symbol, the sent symbol over a replaced one, the sent symbol over the "_"
// that stands in the received line for a dropped one, "+" over an inserted
// one, a space over a separator. A separator shows in the received line as
// received, a space for a blank or a line break, so the lines stay in step.
std::vector<std::string> AlignedReport(const std::vector<AlignedPosition>& positions);

} // namespace zorvik
