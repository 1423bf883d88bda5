// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A command line that does not say what to do: exit code 2 and a pointer to
// --help, as opposed to a core Error, which is a failure of the work itself.

#include <stdexcept>

namespace zorvik::cli {

class UsageError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

} // namespace zorvik::cli
