// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Status lines ("Wrote ...", "Played ...", "Stopped.") go to standard error,
// so that standard output carries only the data a pipeline reads on.

#include "app/cli/CliOptions.h"

#include <ostream>

namespace zorvik::cli {

// Standard error, or a stream that drops everything under --quiet.
std::ostream& StatusOut(const CliOptions& options);

} // namespace zorvik::cli
