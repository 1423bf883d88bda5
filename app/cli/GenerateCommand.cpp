// SPDX-License-Identifier: GPL-3.0-or-later
// zorvik-cli generate: the automatic text of a text number.

#include "app/cli/CliOptions.h"
#include "app/cli/TextSource.h"

#include <ostream>

namespace zorvik::cli {

int RunGenerate(const CliOptions& options, std::ostream& out)
{
    out << options.Encoded(AutomaticText(options)) << '\n';
    return 0;
}

} // namespace zorvik::cli
