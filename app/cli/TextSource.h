// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Which text a command works on: the one given, or the automatic text of
// the generator options, as a send run with the text source "Авто" makes it.

#include "app/cli/CliOptions.h"

#include <string>

namespace zorvik::cli {

// The groups of the generator options, with --words or --qso the words or
// the contact of the text number, or the text of the lesson the course
// options choose. Throws Error(NoSelectableSymbol), or UsageError for a
// --words or --qso that names no list or a lesson outside its ladder.
std::string AutomaticText(const CliOptions& options);

// The given text, or the automatic one; an empty text becomes "*" as it does
// before a send run.
std::string TextToSend(const CliOptions& options);

} // namespace zorvik::cli
