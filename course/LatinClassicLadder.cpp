// SPDX-License-Identifier: GPL-3.0-or-later
// The classic order of Koch's method for the Latin alphabet, 40 symbols, as
// course books and club courses have taught it for decades: letters of
// clearly different rhythm first (K M R S U A ...), figures and signs
// spread among them.

#include "course/KochLadder.h"

namespace zorvik::course {

extern const std::string_view kLatinClassicOrder = "KMRSUAPTLOWI.NJEF0Y,VG5/Q9ZH38B?427C1D6X";

} // namespace zorvik::course
