// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The commands of zorvik-cli. A new command is one file with its Run
// function and one row of the table in CommandTable.cpp.

#include "app/cli/CliOptions.h"

#include <cstddef>
#include <ostream>
#include <span>
#include <string_view>

namespace zorvik::cli {

struct Command {
    std::string_view name;
    std::string_view arguments; // what follows the name in the usage line
    std::string_view summary;
    unsigned optionGroups;      // OptionGroup bits
    std::size_t maxPositionals;
    // Does the work and writes its result to `out`; throws Error or
    // UsageError. Returns the exit code.
    int (*run)(const CliOptions& options, std::ostream& out);
};

std::span<const Command> Commands();
const Command* FindCommand(std::string_view name);

} // namespace zorvik::cli
