// SPDX-License-Identifier: GPL-3.0-or-later
#include "callsigns/PrefixTable.h"

#include <charconv>
#include <sstream>
#include <stdexcept>

namespace zorvik {

// Turns the compiled-in prefix text into a list of countries, one from each line that is neither
// empty nor a comment, and throws at the first line that breaks the format. A line is split into
// four blank-separated fields and a name; its series are expanded first and the resulting prefixes
// checked afterwards. PrefixCountries parses on first use and then hands out views of that same
// list.
std::string_view PrefixTableText(); // generated from data/prefixes.txt

namespace {

bool IsLetter(char c)
{
    return c >= 'A' && c <= 'Z';
}

bool IsDigit(char c)
{
    return c >= '0' && c <= '9';
}

[[noreturn]] void Broken(int line, const std::string& why)
{
    throw std::invalid_argument("prefix table, line " + std::to_string(line) + ": " + why);
}

// Takes upper-case letters and digits only: "4X", "R1" and "G" pass, "44", "A" and "7" do not.
bool IsPrefix(std::string_view prefix)
{
    if (prefix.size() == 1)
        return IsOneLetterSeries(prefix[0]);
    if (prefix.size() != 2 || !(IsLetter(prefix[0]) || IsDigit(prefix[0])) || !(IsLetter(prefix[1]) || IsDigit(prefix[1])))
        return false;
    return IsLetter(prefix[0]) || IsLetter(prefix[1]); // a digit pair would read as the call's digit
}

// "DA-DR" → DA, DB, ... DR; "OH" → OH.
void AddSeries(std::string_view item, int line, std::vector<std::string>& prefixes)
{
    // Only five characters with a dash in the middle are read as a range; anything else goes on
    // whole and is left to IsPrefix. Both ends must share their first character and run upwards,
    // so "DA-EC" and "DR-DA" are refused, while "DA-DA" gives just DA.
    if (item.size() == 5 && item[2] == '-') {
        if (item[0] != item[3] || !IsLetter(item[1]) || !IsLetter(item[4]) || item[1] > item[4])
            Broken(line, "bad range " + std::string(item));
        for (char second = item[1]; second <= item[4]; ++second)
            prefixes.push_back({item[0], second});
        return;
    }
    prefixes.emplace_back(item);
}

} // namespace

bool IsOneLetterSeries(char letter)
{
    return std::string_view("BFGIKMNRW").find(letter) != std::string_view::npos;
}

bool PrefixCountry::InRegion(CallRegion region) const
{
    switch (region) {
    case CallRegion::World:
        return true;
    case CallRegion::Europe:
        return europe;
    case CallRegion::Russia:
        return russia;
    }
    return false;
}

std::vector<PrefixCountry> ParsePrefixTable(std::string_view text)
{
    std::vector<PrefixCountry> countries;
    std::istringstream lines{std::string(text)};
    std::string rawLine;
    // The counter also advances over comments and empty lines, so the number in an error matches
    // the line in the text.
    for (int line = 1; std::getline(lines, rawLine); ++line) {
        if (rawLine.empty() || rawLine[0] == '#')
            continue;
        std::istringstream fields(rawLine);
        std::string weight, areas, digits, series;
        PrefixCountry country;
        // Skipping blanks first lets getline take the rest of the line as the name, inner spaces
        // included.
        if (!(fields >> weight >> areas >> digits >> series) || !std::getline(fields >> std::ws, country.name) ||
            country.name.empty())
            Broken(line, "needs weight, areas, digits, prefixes and the country");
        // from_chars stops at the first character it cannot use, so the end is checked too;
        // otherwise "12x" would pass as 12.
        const auto [end, error] = std::from_chars(weight.data(), weight.data() + weight.size(), country.weight);
        if (error != std::errc() || end != weight.data() + weight.size() || country.weight < 1)
            Broken(line, "bad weight " + weight);
        std::istringstream areaList(areas);
        for (std::string area; std::getline(areaList, area, ',');) {
            if (area == "eu")
                country.europe = true;
            else if (area == "ru")
                country.russia = true;
            else if (area != "-")
                Broken(line, "unknown area " + area);
        }
        for (char digit : digits)
            if (!IsDigit(digit))
                Broken(line, "bad digits " + digits);
        country.digits = digits;
        std::istringstream seriesList(series);
        for (std::string item; std::getline(seriesList, item, ',');)
            AddSeries(item, line, country.prefixes);
        for (const std::string& prefix : country.prefixes)
            if (!IsPrefix(prefix))
                Broken(line, "bad prefix " + prefix);
        countries.push_back(std::move(country));
    }
    if (countries.empty())
        throw std::invalid_argument("prefix table: no country");
    return countries;
}

std::span<const PrefixCountry> PrefixCountries()
{
    // Initialised once even with several threads calling; if the parse throws, the next call tries
    // again.
    static const std::vector<PrefixCountry> countries = ParsePrefixTable(PrefixTableText());
    return countries;
}

} // namespace zorvik
