// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Texts of the air: words (the most frequent of English or of Russian, or the
// abbreviations and Q-codes of amateur telegraphy) and whole contacts built
// from templates with generated calls, names and places. Reproducible from
// the text number as the groups are; Windows-1251 as every text of the core.
// The word lists and templates are the data files in airtexts/data/.

#include <array>
#include <string>
#include <string_view>
#include <vector>

namespace zorvik {

enum class WordList {
    English,
    Russian,
    Abbreviations,
};

enum class QsoLanguage {
    English,
    Russian,
};

// The words of a list, in the file's order (Windows-1251).
const std::vector<std::string>& Words(WordList list);

// `count` words drawn from the list, each followed by a space, as the
// groups of the group generator are.
std::string WordText(WordList list, int count, const std::array<int, 4>& digits);

// One contact between two generated stations: the overs from the CQ to the
// last 73, one a line (carriage return and line feed between them).
std::string QsoText(QsoLanguage language, const std::array<int, 4>& digits);

// A template file taken apart: its overs (the alternatives of each) and the
// words of its other sections. Throws std::invalid_argument naming the line
// that breaks the format, or a placeholder whose section is missing.
struct QsoTemplates {
    std::vector<std::vector<std::string>> overs;
    std::vector<std::pair<std::string, std::vector<std::string>>> sections;
};
QsoTemplates ParseQsoTemplates(std::string_view utf8);

} // namespace zorvik
