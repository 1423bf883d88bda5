// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The automatic text of a record as a run with the text source «Авто» makes
// it: the groups of the text number, or the text of the air the record
// chooses instead (the words of a list, as many as the groups would be, or
// one whole contact).

#include "settings/TransmissionSettings.h"

#include <string>

namespace zorvik {

// Windows-1251. Throws Error(NoSelectableSymbol) for groups from a selection
// without a symbol to draw.
std::string AutomaticText(const TransmissionSettings& settings);

} // namespace zorvik
