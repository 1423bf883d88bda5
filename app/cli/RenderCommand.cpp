// SPDX-License-Identifier: GPL-3.0-or-later
// zorvik-cli render: a text as a MIDI file.

#include "app/cli/CliOptions.h"
#include "app/cli/SoundText.h"
#include "app/cli/StandardStreams.h"
#include "app/cli/Status.h"
#include "morse/MidiWriter.h"

#include <cstdio>
#include <ostream>

namespace zorvik::cli {

// Renders the text chosen by the options to MIDI, as bytes on standard output for "-" and as a
// file otherwise, then reports the result as a status line. One set of parameters feeds the
// rendering, the symbol count and the duration, so the report describes what was written. A failed
// write throws past the report, so "Wrote" appears only after the output is done.
int RunRender(const CliOptions& options, std::ostream&)
{
    const std::string output = options.OutputPath();
    // Passing the name as std::u8string makes std::filesystem::path read its bytes as UTF-8.
    const RenderParameters parameters = RenderParametersFor(options, std::u8string(output.begin(), output.end()));
    if (output == "-")
        WriteStandardOutput(RenderMidiBytes(parameters));
    else
        WriteMidiFile(parameters);

    // Built here for its symbolCount; the text is framed with the same framing as in the
    // parameters.
    const ElementStream stream = BuildElementStream(FrameText(parameters.text, parameters.framing));
    char seconds[32];
    std::snprintf(seconds, sizeof seconds, "%.1f", PlayingSeconds(parameters));
    StatusOut(options) << "Wrote " << OutputName(output) << ": " << stream.symbolCount << " symbols at "
                       << parameters.speed << " characters per minute, ";
    if (parameters.Stretched())
        StatusOut(options) << "as a whole " << parameters.farnsworthSpeed << " (Farnsworth)";
    else
        StatusOut(options) << "pause factor " << parameters.pauseFactor;
    // The channel is shown one higher than it is stored: 0 prints as 1.
    StatusOut(options) << ", note " << parameters.tone << ", channel " << parameters.channel + 1 << ", program "
                       << parameters.program << ", " << seconds << " seconds.\n";
    return 0;
}

} // namespace zorvik::cli
