// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/cli/Status.h"

#include <iostream>

namespace zorvik::cli {

std::ostream& StatusOut(const CliOptions& options)
{
    // A stream without a buffer is always failed, so it writes nothing.
    static std::ostream silent(nullptr);
    return options.Has("quiet") ? silent : std::cerr;
}

} // namespace zorvik::cli
