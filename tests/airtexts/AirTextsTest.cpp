// SPDX-License-Identifier: GPL-3.0-or-later
#include "airtexts/AirTexts.h"
#include "airtexts/AutomaticText.h"

#include "generator/GroupGenerator.h"
#include "morse/SymbolTable.h"

#include <gtest/gtest.h>

#include <set>
#include <sstream>
#include <stdexcept>

namespace zorvik {
namespace {

// Extraction skips runs of whitespace, so a trailing space or a CR LF yields no empty word.
std::vector<std::string> Split(const std::string& text)
{
    std::istringstream in(text);
    std::vector<std::string> words;
    for (std::string word; in >> word;)
        words.push_back(word);
    return words;
}

// Looks up one byte at a time, which suits Windows-1251, where a character is one byte. An empty
// word passes, since there is nothing in it to fail.
bool Sendable(std::string_view word)
{
    return std::all_of(word.begin(), word.end(), [](char c) { return SymbolPattern(c).known != 0; });
}

TEST(AirTexts, WordListsAreLargeDistinctAndSendable)
{
    struct Case {
        WordList list;
        std::size_t fewest;
        const char* oneOfThem; // Windows-1251
    };
    const Case cases[] = {
        {WordList::English, 250, "WEATHER"},
        {WordList::Russian, 250, "\xD1\xC2\xDF\xC7\xDC"}, // СВЯЗЬ
        {WordList::Abbreviations, 60, "QTH"},
    };
    for (const Case& c : cases) {
        const auto& words = Words(c.list);
        EXPECT_GE(words.size(), c.fewest);
        // A set keeps one copy of each word, so its size falls below the list's as soon as a word
        // repeats.
        EXPECT_EQ(std::set<std::string>(words.begin(), words.end()).size(), words.size()) << "a word twice";
        EXPECT_NE(std::find(words.begin(), words.end(), c.oneOfThem), words.end()) << c.oneOfThem;
        for (const std::string& word : words)
            EXPECT_TRUE(Sendable(word)) << word;
    }
}

TEST(AirTexts, WordTextsAreReproducibleFromTheNumber)
{
    for (WordList list : {WordList::English, WordList::Russian, WordList::Abbreviations}) {
        // The four digits of the text number act as the seed: the same digits must give the same
        // text, and a change in the last digit alone must give another.
        const std::string text = WordText(list, 40, {0, 4, 1, 7});
        EXPECT_EQ(WordText(list, 40, {0, 4, 1, 7}), text);
        EXPECT_NE(WordText(list, 40, {0, 4, 1, 8}), text);
        const auto words = Split(text);
        ASSERT_EQ(words.size(), 40u);
        // The closing space is part of the text, though Split drops it and still counts 40 words.
        EXPECT_EQ(text.back(), ' ');
        for (const std::string& word : words)
            EXPECT_NE(std::find(Words(list).begin(), Words(list).end(), word), Words(list).end()) << word;
        // Repeats are allowed among the 40 words, but more than half must be distinct, so a
        // generator stuck on a few words fails.
        EXPECT_GT(std::set<std::string>(words.begin(), words.end()).size(), 20u);
    }
}

// The record's kind chooses the text; the words are as many as the groups
// would be (a group count of 0 stands for 50), a contact has its own length,
// and the groups are those of the group generator.
TEST(AirTexts, TheAutomaticTextIsTheKindTheRecordChooses)
{
    TransmissionSettings record;
    record.Number = {0, 4, 1, 7};
    // Digits, hundreds first: 0 * 100 + 3 * 10 + 0 = 30, the count passed to the expected texts
    // below.
    record.NumberGroupe = {0, 3, 0};
    // The kind has not been set yet, so this checks the default, Groups. The loop below covers the
    // other five kinds.
    EXPECT_EQ(AutomaticText(record), GenerateGroups(30, 0, 0, 4, 1, 7, 5, record.selection));
    struct Case {
        AutoText kind;
        std::string expected;
    };
    const Case cases[] = {
        {AutoText::EnglishWords, WordText(WordList::English, 30, record.Number)},
        {AutoText::RussianWords, WordText(WordList::Russian, 30, record.Number)},
        {AutoText::Abbreviations, WordText(WordList::Abbreviations, 30, record.Number)},
        {AutoText::EnglishQso, QsoText(QsoLanguage::English, record.Number)},
        {AutoText::RussianQso, QsoText(QsoLanguage::Russian, record.Number)},
    };
    for (const Case& c : cases) {
        record.autoText = c.kind;
        EXPECT_EQ(AutomaticText(record), c.expected) << static_cast<int>(c.kind);
    }
    // The digits now compose to 0, so 50 words are expected.
    record.NumberGroupe = {0, 0, 0};
    // The loop left the kind on a contact, whose length does not follow the group count, so a word
    // list is chosen again before counting.
    record.autoText = AutoText::Abbreviations;
    EXPECT_EQ(Split(AutomaticText(record)).size(), static_cast<std::size_t>(kGroupCountOfZero));
}

TEST(AirTexts, AContactRunsFromCqTo73WithTheSameCallsThroughout)
{
    struct Case {
        QsoLanguage language;
        const char* opening; // Windows-1251
    };
    for (const Case& c : {Case{QsoLanguage::English, "CQ"}, Case{QsoLanguage::Russian, "\xC2\xD1\xC5\xCC"}}) {
        const std::string qso = QsoText(c.language, {1, 2, 3, 4});
        EXPECT_EQ(QsoText(c.language, {1, 2, 3, 4}), qso);
        EXPECT_NE(QsoText(c.language, {4, 3, 2, 1}), qso);
        std::vector<std::string> overs;
        // Cuts the contact at each CR LF. After the last over, find returns npos, min turns it
        // into the size, and the step of 2 ends the loop. The <= matters: a text ending in CR LF
        // would add an empty over and break the count of seven. For "AB\r\nC", of size 5, the
        // starts are 0 and 4, then 7 stops it.
        for (std::size_t at = 0; at <= qso.size();) {
            const std::size_t end = std::min(qso.find("\r\n", at), qso.size());
            overs.push_back(qso.substr(at, end - at));
            at = end + 2;
        }
        // Asserted rather than expected, because the checks below index into the overs.
        ASSERT_EQ(overs.size(), 7u);
        EXPECT_TRUE(overs.front().starts_with(c.opening)) << overs.front();
        EXPECT_NE(overs.back().find("73"), std::string::npos);
        // A brace left in the text would be a template field that was not filled in.
        EXPECT_EQ(qso.find('{'), std::string::npos);
        // The station that calls CQ is the one the answer calls.
        const auto cq = Split(overs[0]);
        // The answer opens with the call it is addressed to, so its first word must occur
        // somewhere in the CQ over.
        const auto answer = Split(overs[1]);
        EXPECT_NE(std::find(cq.begin(), cq.end(), answer[0]), cq.end()) << overs[0] << " / " << overs[1];
        // The answering station's own call ends its over, possibly followed by one closing signal.
        // With "K" last, the call is the word before it; with no such signal, it is the last word
        // itself. The final over must open with that same call, which shows the calls stay the
        // same to the end.
        EXPECT_EQ(Split(overs.back())[0], answer.back() == "K" || answer.back() == "AR" ||
                                                  answer.back() == "\xCF\xD0\xC8\xC5\xCC"
                                              ? answer[answer.size() - 2]
                                              : answer.back());
    }
}

TEST(AirTexts, BrokenTemplatesAreNamed)
{
    struct Case {
        const char* text;
        const char* says;
    };
    const Case cases[] = {
        {"CQ\n[over]\nCQ\n", "line 1: a line before"},
        {"[over\nCQ\n", "line 1: a section"},
        {"[over]\nCQ {call A\n", "line 2: a { without"},
        {"[name]\nJOHN\n", "no [over]"},
        {"[over]\n[over]\nCQ\n", "an empty [over]"},
        {"[over]\nOP {name A}\n", "no section [name]"},
        {"[over]\nOP {name A}\n[name]\n", "section [name] is empty"},
    };
    for (const Case& c : cases) {
        try {
            // Returning at all means the broken template was accepted, which is a failure. An
            // exception of another type is not caught here and fails the test too.
            ParseQsoTemplates(c.text);
            ADD_FAILURE() << c.text;
        } catch (const std::invalid_argument& error) {
            EXPECT_NE(std::string(error.what()).find(c.says), std::string::npos) << error.what();
        }
    }
}

} // namespace
} // namespace zorvik
