// SPDX-License-Identifier: GPL-3.0-or-later
#include "airtexts/AirTexts.h"

#include "callsigns/CallsignGenerator.h"
#include "common/Cp1251.h"

#include <algorithm>
#include <map>
#include <sstream>
#include <stdexcept>

namespace zorvik {

// Generated from the files in data/.
std::string_view EnglishWordsText();
// The text of a list or template file comes back whole, in UTF-8; DataLines and ParseQsoTemplates
// split it into lines and convert them.
std::string_view RussianWordsText();
std::string_view AbbreviationsText();
std::string_view EnglishQsoText();
std::string_view RussianQsoText();

namespace {

// The texts' draws come from a stream of their own, so that words and
// contacts do not start as the calls of the same number do.
constexpr int kWordStream = 2;
// The stream number helps fix the draw, so changing it changes the contact that a given text
// number yields.
constexpr int kQsoStream = 3;

// Drops blank lines and those that begin with #, and converts the rest one by one in the file's
// order. A # further along stays part of the line.
std::vector<std::string> DataLines(std::string_view utf8)
{
    std::vector<std::string> lines;
    std::istringstream in{std::string(utf8)};
    for (std::string line; std::getline(in, line);)
        if (!line.empty() && line[0] != '#')
            lines.push_back(Utf8ToCp1251(line));
    return lines;
}

// Returns the first section of that name, so a second one with the same name is never reached. The
// reference points into the templates and lives no longer than they do. ParseQsoTemplates relies
// on the throw to report a placeholder without a section.
const std::vector<std::string>& SectionWords(const QsoTemplates& templates, const std::string& name)
{
    for (const auto& [section, words] : templates.sections)
        if (section == name)
            return words;
    throw std::invalid_argument("QSO templates: no section [" + name + "]");
}

// Fills one over's placeholders; a station's words are drawn once and kept.
class Filler {
public:
    // Keeps references to both arguments, so the templates and the draw must outlive the filler.
    Filler(const QsoTemplates& templates, CallDraw& draw) : templates_(templates), draw_(draw), calls_({}, draw) {}

    // Copies the plain text and puts a value in place of each {placeholder}. A value is not
    // scanned again, so braces in a section's words would stay as they are.
    std::string Fill(const std::string& over)
    {
        std::string text;
        for (std::size_t at = 0; at < over.size();) {
            const std::size_t open = over.find('{', at);
            if (open == std::string::npos) {
                text += over.substr(at);
                break;
            }
            // In "DE {call 1} K" open is 3 and close is 10: "DE " is copied, Value gets "call 1"
            // and the scan goes on at 11. The parser has refused a { without its }, so close is a
            // real position here.
            const std::size_t close = over.find('}', open);
            text += over.substr(at, open - at) + Value(over.substr(open + 1, close - open - 1));
            at = close + 1;
        }
        return text;
    }

private:
    std::string Value(const std::string& placeholder)
    {
        // The key is the whole placeholder: "name 1" and "name 2" are drawn separately from
        // section "name", while a second "name 1" repeats the first word without using up a draw.
        const auto [kept, added] = kept_.try_emplace(placeholder);
        if (added) {
            const std::string section = placeholder.substr(0, placeholder.find(' '));
            kept->second = section == "call" ? calls_.Next() : DrawOne(draw_, SectionWords(templates_, section));
        }
        return kept->second;
    }

    const QsoTemplates& templates_;
    CallDraw& draw_;
    CallsignGenerator calls_;
    std::map<std::string, std::string> kept_;
};

const QsoTemplates& Templates(QsoLanguage language)
{
    // Both files are parsed at the first call, whichever language is asked for, so a broken one
    // throws for either. The references stay good afterwards because the templates are static.
    static const QsoTemplates english = ParseQsoTemplates(EnglishQsoText());
    static const QsoTemplates russian = ParseQsoTemplates(RussianQsoText());
    return language == QsoLanguage::English ? english : russian;
}

} // namespace

const std::vector<std::string>& Words(WordList list)
{
    // All three lists are converted once, at the first call, and kept, which lets callers hold the
    // returned reference.
    static const std::vector<std::string> english = DataLines(EnglishWordsText());
    static const std::vector<std::string> russian = DataLines(RussianWordsText());
    static const std::vector<std::string> abbreviations = DataLines(AbbreviationsText());
    switch (list) {
    case WordList::English:
        return english;
    case WordList::Russian:
        return russian;
    case WordList::Abbreviations:
        break;
    }
    return abbreviations;
}

std::string WordText(WordList list, int count, const std::array<int, 4>& digits)
{
    SequenceDraw draw(digits, kWordStream);
    std::string text;
    for (int i = 0; i < count; ++i)
        text += DrawOne(draw, Words(list)) + ' ';
    return text;
}

std::string QsoText(QsoLanguage language, const std::array<int, 4>& digits)
{
    // One draw serves the choice of each over and the filling of its placeholders. The order of
    // these draws is part of the result: another order gives another contact for the same number.
    SequenceDraw draw(digits, kQsoStream);
    const QsoTemplates& templates = Templates(language);
    Filler filler(templates, draw);
    std::string text;
    // The alternative is drawn before its placeholders are filled. The line break goes before each
    // over but the first, so the text does not end in one.
    for (const std::vector<std::string>& over : templates.overs)
        text += (text.empty() ? "" : "\r\n") + filler.Fill(DrawOne(draw, over));
    return text;
}

QsoTemplates ParseQsoTemplates(std::string_view utf8)
{
    QsoTemplates templates;
    std::istringstream in{std::string(utf8)};
    // Points at the section being filled, null until the first header. An emplace_back may move
    // the vectors, but each header sets the pointer anew, so it never refers to a moved element.
    std::vector<std::string>* section = nullptr;
    int number = 0;
    auto broken = [&](const std::string& why) {
        return std::invalid_argument("QSO templates, line " + std::to_string(number) + ": " + why);
    };
    for (std::string line; std::getline(in, line);) {
        ++number;
        if (line.empty() || line[0] == '#')
            continue;
        if (line.front() == '[') {
            // The shortest header is three characters, as "[a]"; "[]" and a lone "[" are refused.
            if (line.back() != ']' || line.size() < 3)
                throw broken("a section is [name]");
            const std::string name = line.substr(1, line.size() - 2);
            // Each [over] opens a new over, in the order of the contact; the lines below it are
            // its alternatives.
            section = name == "over" ? &templates.overs.emplace_back()
                                     : &templates.sections.emplace_back(name, std::vector<std::string>{}).second;
            continue;
        }
        if (!section)
            throw broken("a line before the first section");
        for (std::size_t open = line.find('{'); open != std::string::npos; open = line.find('{', open + 1))
            if (line.find('}', open) == std::string::npos)
                throw broken("a { without its }");
        section->push_back(Utf8ToCp1251(line));
    }
    // QsoText draws one line from each over, so a file without overs, or with an empty one, is
    // refused here.
    if (templates.overs.empty())
        throw std::invalid_argument("QSO templates: no [over] section");
    auto empty = [](const auto& lines) { return lines.empty(); };
    if (std::any_of(templates.overs.begin(), templates.overs.end(), empty))
        throw std::invalid_argument("QSO templates: an empty [over] section");
    // Every placeholder names a section with words (or is a call).
    for (const auto& over : templates.overs)
        for (const std::string& line : over)
            for (std::size_t open = line.find('{'); open != std::string::npos; open = line.find('{', open + 1)) {
                const std::string placeholder = line.substr(open + 1, line.find('}', open) - open - 1);
                const std::string name = placeholder.substr(0, placeholder.find(' '));
                // A call is generated and needs no section. For other names SectionWords throws
                // when the section is missing. This runs after the whole file is read, so a
                // section may stand below the overs that use it.
                if (name != "call" && SectionWords(templates, name).empty())
                    throw std::invalid_argument("QSO templates: section [" + name + "] is empty");
            }
    return templates;
}

} // namespace zorvik
