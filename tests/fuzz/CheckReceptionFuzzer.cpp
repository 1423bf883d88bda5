// SPDX-License-Identifier: GPL-3.0-or-later
// CheckReception on arbitrary pairs of texts: the report is pairs of lines
// of 30 positions (the last pair shorter), the received lines put together
// give back the received text padded to the longer length, and every mark
// says what it must of its position. The aligned view of the same pair puts
// both texts back together whole, in pieces of at most 30 positions, and
// marks exactly as many positions as the score counts errors.

#include "FuzzCheck.h"
#include "FuzzInput.h"

#include "check/AlignedView.h"
#include "check/ReceptionCheck.h"
#include "check/ReceptionScore.h"
#include "common/Cp1251.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace {

std::string UpToNul(const std::string& text)
{
    return text.substr(0, text.find('\0'));
}

void CheckAlignedView(const std::string& sent, const std::string& received)
{
    const std::vector<zorvik::AlignedPosition> positions = zorvik::AlignTexts(sent, received);
    std::string sentAgain;
    std::string receivedAgain;
    int marked = 0;
    for (const zorvik::AlignedPosition& position : positions) {
        sentAgain += position.sent;
        receivedAgain += position.received;
        const bool separator = position.kind == zorvik::AlignedKind::Separator;
        marked += !separator && position.kind != zorvik::AlignedKind::Right;
        FUZZ_CHECK(separator || position.sent.size() + position.received.size() >= 1);
    }
    FUZZ_CHECK(sentAgain == UpToNul(sent));
    FUZZ_CHECK(receivedAgain == UpToNul(received));
    FUZZ_CHECK(marked == zorvik::ScoreReception(sent, received).errors);

    const std::vector<std::string> lines = zorvik::AlignedReport(positions);
    FUZZ_CHECK(lines.size() == 2 * ((positions.size() + 29) / 30));
    std::size_t shown = 0;
    for (std::size_t i = 0; i < lines.size(); i += 2) {
        FUZZ_CHECK(lines[i].size() == lines[i + 1].size() && lines[i].size() <= 30 && !lines[i].empty());
        shown += lines[i].size();
    }
    FUZZ_CHECK(shown == positions.size());
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    zorvik::fuzz::FuzzInput input(data, size);
    const std::string sentInput = input.String(255);
    const std::string receivedInput = input.Rest();
    const std::vector<std::string> lines = zorvik::CheckReception(sentInput, receivedInput);

    std::string sent = UpToNul(sentInput);
    std::string received = UpToNul(receivedInput);
    const std::size_t n = std::max(sent.size(), received.size());
    sent.resize(n, ' ');
    received.resize(n, ' ');

    constexpr std::size_t kWidth = 30;
    FUZZ_CHECK(lines.size() == 2 * ((n + kWidth - 1) / kWidth));
    std::string marks;
    std::string receivedLines;
    for (std::size_t i = 0; i < lines.size(); i += 2) {
        const bool last = i + 2 == lines.size();
        FUZZ_CHECK(lines[i].size() == lines[i + 1].size());
        FUZZ_CHECK(lines[i].size() == (last ? n - i / 2 * kWidth : kWidth));
        marks += lines[i];
        receivedLines += lines[i + 1];
    }
    FUZZ_CHECK(receivedLines == received);
    for (std::size_t i = 0; i < n; ++i) {
        const bool same = zorvik::UpperCase1251(sent[i]) == zorvik::UpperCase1251(received[i]);
        const char expected = !same ? sent[i] : sent[i] == ' ' ? ' ' : '.';
        FUZZ_CHECK(marks[i] == expected);
    }
    CheckAlignedView(sentInput, receivedInput);
    return 0;
}
