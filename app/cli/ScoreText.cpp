// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/cli/ScoreText.h"

namespace zorvik::cli {

// Puts a score into words for the command line, with ErrorsLine() joining the results of the other
// two functions. PercentText() uses whole-number division, so nothing is rounded: 988 gives 98 and
// 8, hence "98.8".
std::string PercentText(int permille)
{
    return std::to_string(permille / 10) + "." + std::to_string(permille % 10);
}

std::string ErrorCount(const ReceptionScore& score)
{
    return (score.errorsAtMost ? "at most " : "") + std::to_string(score.errors);
}

std::string ErrorsLine(const ReceptionScore& score)
{
    return "Errors: " + ErrorCount(score) + " of " + std::to_string(score.symbols) + " symbols (" +
           PercentText(score.PermilleRight()) + " % right)";
}

} // namespace zorvik::cli
