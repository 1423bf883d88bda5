// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The score of a check as the command line prints it.

#include "check/ReceptionScore.h"

#include <string>

namespace zorvik::cli {

// "Errors: E of N symbols (P % right)", with "at most E" when the count is
// an upper bound.
std::string ErrorsLine(const ReceptionScore& score);

// "98.8": tenths of a percent with a full stop.
std::string PercentText(int permille);

// "E" or "at most E".
std::string ErrorCount(const ReceptionScore& score);

} // namespace zorvik::cli
