// SPDX-License-Identifier: GPL-3.0-or-later
#include "check/ReceptionCheck.h"

#include "common/Cp1251.h"
#include "common/Error.h"
#include "common/PlainText.h"

#include <algorithm>
#include <utility>

namespace zorvik {

namespace {

// Compares two texts position by position, ignoring case, after cutting each at its first NUL and
// padding the shorter. The marks and the count share the same padding and comparison, so they
// agree on which positions differ.
constexpr std::size_t kLineWidth = 30;

// Both texts up to their NUL, the shorter padded with spaces.
std::pair<std::string, std::string> Padded(std::string_view sent, std::string_view received)
{
    std::pair<std::string, std::string> texts{CheckedPart(sent), CheckedPart(received)};
    const std::size_t n = std::max(texts.first.size(), texts.second.size());
    texts.first.resize(n, ' ');
    texts.second.resize(n, ' ');
    return texts;
}

bool Differ(char sent, char received)
{
    return UpperCase1251(sent) != UpperCase1251(received);
}

} // namespace

// The sent text is tested first, so two blank texts report NothingSent.
void RequireSomethingToCheck(std::string_view sent, std::string_view received)
{
    if (IsBlank(CheckedPart(sent)))
        throw Error(ErrorKind::NothingSent);
    if (IsBlank(CheckedPart(received)))
        throw Error(ErrorKind::NothingReceived);
}

std::string_view CheckedPart(std::string_view text)
{
    // Without a NUL, find gives npos and min turns it into the full length. The result is a view
    // of the caller's characters and must not outlive them.
    return text.substr(0, std::min(text.find('\0'), text.size()));
}

int PositionalDifferences(std::string_view sent, std::string_view received)
{
    const auto [sentPadded, receivedPadded] = Padded(sent, received);
    int differences = 0;
    for (std::size_t i = 0; i < sentPadded.size(); ++i)
        differences += Differ(sentPadded[i], receivedPadded[i]);
    return differences;
}

std::vector<std::string> CheckReception(std::string_view sent, std::string_view received)
{
    const auto [sentPadded, receivedPadded] = Padded(sent, received);
    const std::size_t n = sentPadded.size();

    std::string marks;
    for (std::size_t i = 0; i < n; ++i) {
        const char s = sentPadded[i];
        // A sent space shows as a space whether it matched or not; PositionalDifferences still
        // counts the mismatch.
        if (Differ(s, receivedPadded[i]))
            marks += s;
        else
            marks += s == ' ' ? ' ' : '.';
    }

    std::vector<std::string> lines;
    // Both lines are cut at the same start: 70 positions give pieces of 30, 30 and 10, six lines
    // in all. Two empty texts give no lines.
    for (std::size_t start = 0; start < n; start += kLineWidth) {
        lines.push_back(marks.substr(start, kLineWidth));
        lines.push_back(receivedPadded.substr(start, kLineWidth));
    }
    return lines;
}

} // namespace zorvik
