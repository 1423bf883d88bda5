// SPDX-License-Identifier: GPL-3.0-or-later
// zorvik-cli stream: what the MIDI writer sounds for a text.

#include "app/cli/CliOptions.h"
#include "morse/ElementStream.h"

#include <ostream>

namespace zorvik::cli {

int RunStream(const CliOptions& options, std::ostream& out)
{
    const ElementStream stream =
        BuildElementStream(FrameText(options.GivenText().value_or(""), options.Settings().framing));
    out << stream.elements << '\n' << "symbols: " << stream.symbolCount << '\n';
    return 0;
}

} // namespace zorvik::cli
