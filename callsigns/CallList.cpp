// SPDX-License-Identifier: GPL-3.0-or-later
#include "callsigns/CallList.h"

#include "common/Cp1251.h"
#include "common/Error.h"
#include "common/TextFile.h"
#include "morse/SymbolTable.h"

#include <algorithm>

namespace zorvik {

namespace {

// Turns the text of a call list into normalised calls, one a line, or throws. ReadCallList loads
// the file and hands its text to ParseCallList, which normalises each line before IsCall judges
// its length and signs. Bad lines are gathered and reported together, so a list is accepted whole
// or not at all.
bool IsCall(std::string_view call)
{
    return !call.empty() && call.size() <= kLongestCall &&
           std::all_of(call.begin(), call.end(), [](char c) { return SymbolPattern(c).known != 0; });
}

} // namespace

std::string NormalisedCall(std::string_view typed)
{
    constexpr std::string_view kBlank = " \t\r\n";
    const auto first = typed.find_first_not_of(kBlank);
    if (first == std::string_view::npos)
        return {};
    return UpperCase1251(typed.substr(first, typed.find_last_not_of(kBlank) - first + 1));
}

std::vector<std::string> ParseCallList(std::string_view cp1251, const std::string& path)
{
    std::vector<std::string> calls;
    std::string badLines;
    // A final line break ends the last line; it starts no empty one.
    if (cp1251.ends_with('\n'))
        cp1251.remove_suffix(1);
    // A lone line break is empty by now and throws here; two line breaks leave two empty lines,
    // reported as "1, 2".
    if (cp1251.empty())
        throw Error(ErrorKind::CallListEmpty, path);
    std::size_t number = 0;
    for (std::size_t start = 0; start <= cp1251.size(); ++number) {
        // After the last break find() gives npos, which min() turns into the text's size; start
        // then passes the size and ends the loop.
        const std::size_t end = std::min(cp1251.find('\n', start), cp1251.size());
        std::string call = NormalisedCall(cp1251.substr(start, end - start));
        if (IsCall(call))
            calls.push_back(std::move(call));
        else
            badLines += (badLines.empty() ? "" : ", ") + std::to_string(number + 1);
        start = end + 1;
    }
    if (!badLines.empty())
        throw Error(ErrorKind::CallListBadLines, path, badLines);
    return calls;
}

std::vector<std::string> ReadCallList(const std::filesystem::path& path, bool pipesAndDevices)
{
    const std::string text =
        ReadTextFile(path, pipesAndDevices ? TextFileKinds::PipesAndDevices : TextFileKinds::PlainFilesOnly);
    return ParseCallList(text, path.string());
}

} // namespace zorvik
