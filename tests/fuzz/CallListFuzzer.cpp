// SPDX-License-Identifier: GPL-3.0-or-later
// ParseCallList on arbitrary bytes: it returns one call a line, each
// upper-cased, trimmed, at most kLongestCall long and made of Morse signs
// only, or it refuses with the empty list or with the numbers of exactly the
// lines that hold no call, in order.

#include "FuzzCheck.h"

#include "callsigns/CallList.h"
#include "common/Cp1251.h"
#include "common/Error.h"
#include "morse/SymbolTable.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace {

std::vector<std::string> Lines(std::string text)
{
    if (!text.empty() && text.back() == '\n')
        text.pop_back();
    std::vector<std::string> lines;
    std::size_t start = 0;
    for (std::size_t end; (end = text.find('\n', start)) != std::string::npos; start = end + 1)
        lines.push_back(text.substr(start, end - start));
    lines.push_back(text.substr(start));
    return lines;
}

bool IsCall(const std::string& call)
{
    if (call.empty() || call.size() > zorvik::kLongestCall)
        return false;
    for (char c : call)
        if (!zorvik::SymbolPattern(c).known)
            return false;
    return true;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string text(reinterpret_cast<const char*>(data), std::min<std::size_t>(size, 4096));
    const std::vector<std::string> lines = Lines(text);
    std::string badLines;
    std::vector<std::string> expected;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        const std::string call = zorvik::NormalisedCall(lines[i]);
        if (IsCall(call))
            expected.push_back(call);
        else
            badLines += (badLines.empty() ? "" : ", ") + std::to_string(i + 1);
    }
    try {
        const std::vector<std::string> calls = zorvik::ParseCallList(text, "list.txt");
        FUZZ_CHECK(badLines.empty() && !text.empty() && text != "\n");
        FUZZ_CHECK(calls == expected);
        for (const std::string& call : calls)
            FUZZ_CHECK(call == zorvik::UpperCase1251(call) && call.find(' ') == std::string::npos);
    } catch (const zorvik::Error& error) {
        if (error.kind() == zorvik::ErrorKind::CallListEmpty) {
            FUZZ_CHECK(text.empty() || text == "\n");
        } else {
            FUZZ_CHECK(error.kind() == zorvik::ErrorKind::CallListBadLines);
            FUZZ_CHECK(error.detail() == badLines && !badLines.empty());
        }
    }
    return 0;
}
