// SPDX-License-Identifier: GPL-3.0-or-later
// zorvik-cli render: a text as a MIDI file.

#include "app/cli/CliOptions.h"
#include "app/cli/SoundText.h"
#include "app/cli/StandardStreams.h"
#include "app/cli/Status.h"
#include "morse/MidiWriter.h"

#include <algorithm>
#include <cstdio>
#include <ostream>

namespace zorvik::cli {

namespace {

// How long the file plays: the nominal length lasts symbols/speed minutes,
// and each pause factor step above 3 adds a unit to every sign gap and two
// to every word gap.
double PlayingSeconds(const RenderParameters& parameters, const ElementStream& stream)
{
    const NoteEvents events =
        BuildNoteEvents(stream.elements, parameters.tone, parameters.channel, parameters.pauseFactor);
    const auto& elements = stream.elements;
    const auto gapUnits = std::count(elements.begin(), elements.end(), 'Q') +
                          2 * std::count(elements.begin(), elements.end(), 'R');
    const double ticks = static_cast<double>(events.nominal + 16 * (parameters.pauseFactor - 3) * gapUnits);
    return 60.0 * stream.symbolCount / parameters.speed * ticks / static_cast<double>(events.nominal);
}

} // namespace

int RunRender(const CliOptions& options, std::ostream&)
{
    const std::string output = options.OutputPath();
    const RenderParameters parameters = RenderParametersFor(options, std::u8string(output.begin(), output.end()));
    if (output == "-")
        WriteStandardOutput(RenderMidiBytes(parameters));
    else
        WriteMidiFile(parameters);

    const ElementStream stream = BuildElementStream(FrameText(parameters.text, parameters.framing));
    char seconds[32];
    std::snprintf(seconds, sizeof seconds, "%.1f", PlayingSeconds(parameters, stream));
    StatusOut(options) << "Wrote " << OutputName(output) << ": " << stream.symbolCount << " symbols at "
                       << parameters.speed << " characters per minute, pause factor " << parameters.pauseFactor
                       << ", note " << parameters.tone << ", channel " << parameters.channel + 1 << ", program "
                       << parameters.program << ", " << seconds << " seconds.\n";
    return 0;
}

} // namespace zorvik::cli
