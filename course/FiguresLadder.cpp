// SPDX-License-Identifier: GPL-3.0-or-later
// Figures and signs for learners who know the letters. The figures come in
// pairs that sound alike and must be told apart: 0 and 5 (all dashes, all
// dots) first, then each figure with its mirror, its sign read backwards
// (1 .---- and 9 ----., 2 and 8, 3 and 7, 4 and 6); the signs of a message
// follow: / = ? . ,

#include "course/KochLadder.h"

namespace zorvik::course {

extern const std::string_view kFiguresOrder = "0519283746/=?.,";

} // namespace zorvik::course
