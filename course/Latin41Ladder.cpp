// SPDX-License-Identifier: GPL-3.0-or-later
// The order of 41 symbols that a large web trainer of Koch's method uses:
// close to the classic order, with E earlier and the sign = among them.

#include "course/KochLadder.h"

namespace zorvik::course {

extern const std::string_view kLatin41Order = "KMURESNAPTLWI.JZ=FOY,VG5/Q92H38B?47C1D60X";

} // namespace zorvik::course
