// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Today's date as a competition protocol's title shows it, for every host
// (the window and the command line), so a protocol reads the same whichever
// wrote it. It follows the user's locale (LC_ALL, LC_TIME, LANG) through
// Qt's own locale data, which needs no locale generated on the system.

#include <string>

namespace zorvik {

// In the locale's short date format ("20.12.2026" in Russian), in
// Windows-1251 as the protocol is kept.
std::string TodayForProtocol();

} // namespace zorvik
