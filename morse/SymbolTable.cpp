// SPDX-License-Identifier: GPL-3.0-or-later
#include "morse/SymbolTable.h"

#include "common/Cp1251.h"

#include <array>

namespace zorvik {

namespace {

// A pattern ends on its last element, without a closing Q. The full stop has Q inside it, between
// three pairs of dots, yet still counts as one sign.
struct Row {
    unsigned char code; // upper-case Windows-1251 byte
    std::string_view pattern;
};

// Letters of the two alphabets can share a pattern, as 'A' and 192 both give DPT, so a pattern
// does not lead back to one character.
constexpr Row kRows[] = {
    {'!', "TPTPDPDPTPT"}, {'*', "DPTPDPTPD"},   {',', "TPTPDPTPDPT"}, {'.', "DPDQDPDQDPD"},
    {'/', "TPDPDPTPD"},   {'0', "TPTPTPTPT"},   {'1', "DPTPTPTPT"},   {'2', "DPDPTPTPT"},
    {'3', "DPDPDPTPT"},   {'4', "DPDPDPDPT"},   {'5', "DPDPDPDPD"},   {'6', "TPDPDPDPD"},
    {'7', "TPTPDPDPD"},   {'8', "TPTPTPDPD"},   {'9', "TPTPTPTPD"},   {'=', "TPDPDPDPT"},
    {'?', "DPDPTPTPDPD"},
    // Latin
    {'A', "DPT"},     {'B', "TPDPDPD"}, {'C', "TPDPTPD"}, {'D', "TPDPD"},   {'E', "D"},
    {'F', "DPDPTPD"}, {'G', "TPTPD"},   {'H', "DPDPDPD"}, {'I', "DPD"},     {'J', "DPTPTPT"},
    {'K', "TPDPT"},   {'L', "DPTPDPD"}, {'M', "TPT"},     {'N', "TPD"},     {'O', "TPTPT"},
    {'P', "DPTPTPD"}, {'Q', "TPTPDPT"}, {'R', "DPTPD"},   {'S', "DPDPD"},   {'T', "T"},
    {'U', "DPDPT"},   {'V', "DPDPDPT"}, {'W', "DPTPT"},   {'X', "TPDPDPT"}, {'Y', "TPDPTPT"},
    {'Z', "TPTPDPD"},
    // Cyrillic А-Я, 192-223
    {192, "DPT"},       {193, "TPDPDPD"}, {194, "DPTPT"},     {195, "TPTPD"},   {196, "TPDPD"},
    {197, "D"},         {198, "DPDPDPT"}, {199, "TPTPDPD"},   {200, "DPD"},     {201, "DPTPTPT"},
    {202, "TPDPT"},     {203, "DPTPDPD"}, {204, "TPT"},       {205, "TPD"},     {206, "TPTPT"},
    {207, "DPTPTPD"},   {208, "DPTPD"},   {209, "DPDPD"},     {210, "T"},       {211, "DPDPT"},
    {212, "DPDPTPD"},   {213, "DPDPDPD"}, {214, "TPDPTPD"},   {215, "TPTPTPD"}, {216, "TPTPTPT"},
    {217, "TPTPDPT"},   {218, "TPDPDPDPT"}, {219, "TPDPTPT"}, {220, "TPDPDPT"}, {221, "DPDPTPDPD"},
    {222, "DPDPTPT"},   {223, "DPTPDPT"},
};
// 17 digits and marks, 26 Latin and 32 Cyrillic letters. A lost row would otherwise only make its
// character an unknown one.
static_assert(std::size(kRows) == 75);

// The rows spread over all 256 bytes; an empty pattern marks a byte outside
// the table.
constexpr std::array<std::string_view, 256> BuildLookup()
{
    std::array<std::string_view, 256> lookup{};
    for (const Row& row : kRows)
        lookup[row.code] = row.pattern;
    return lookup;
}

constexpr std::array<std::string_view, 256> kLookup = BuildLookup();

} // namespace

SymbolPatternResult SymbolPattern(char character)
{
    // The rows hold capitals only, so the case is raised first. Where char is signed, byte 192 is
    // -64, and without the cast it would index outside the array.
    const std::string_view pattern = kLookup[static_cast<unsigned char>(UpperCase1251(character))];
    if (pattern.empty())
        return {"Q", 0};
    // The view points at a string literal, so it stays valid for the whole run.
    return {pattern, 1};
}

} // namespace zorvik
