// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The signals that end the program as its own Stop or closing would: an
// interrupt, a termination and the end of the session. The command line
// and the window both catch these.

#include <array>
#include <csignal>

namespace zorvik {

inline constexpr std::array<int, 3> kStopSignals = {SIGINT, SIGTERM, SIGHUP};

} // namespace zorvik
