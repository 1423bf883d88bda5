// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// How the command line takes a number: the range and the default of its
// row in the table of limits, shown with the row's offset (channels count
// from 1), and the help's words for them ("40-110 (default 73)", "3|5|7|9").
//
// Where a 0 stands for another value (zeroMeans), 0 and that value are both
// accepted even when the row stops short of them: the arrows offer groups
// of 1-9 symbols, a stored 0 is a group of ten, and the command line takes
// 10 as well as 0 for it.

#include "settings/SettingLimits.h"

#include <cstddef>
#include <string>
#include <string_view>

namespace zorvik::cli {

struct NumberForm {
    const SettingLimit* limit = nullptr;
    int zeroMeans = 0;      // what a typed 0 stands for; 0 where it is itself
    bool allDigits = false; // typed with every digit of the highest value, leading zeros too

    // The range as typed.
    int Lowest() const;
    int Highest() const;
    // The number of digits of an all-digits value.
    std::size_t Digits() const;
    // Whether a typed value within the range lies on the row's step.
    bool OnStep(int typed) const;
    // A typed value as the settings keep it.
    int Stored(int typed) const;

    // A kept value as the user types it.
    std::string Shown(int value) const;
    // Every value of a stepped row, lowest first: "3|5|7|9", "3, 5, 7 or 9".
    std::string Steps(std::string_view separator, std::string_view lastSeparator) const;
    // What follows the option in the help: "40-110", "3|5|7|9", "NNNN".
    std::string Typed() const;
    // What follows the option's description: ", 0 means 50 (default 50)".
    std::string HelpEnding() const;
};

} // namespace zorvik::cli
