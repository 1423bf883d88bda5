// SPDX-License-Identifier: GPL-3.0-or-later
#include "MorseMidiFixture.h"

#include "morse/MidiWriter.h"

#include <fstream>
#include <stdexcept>

namespace zorvik::test {

// With head and coda switched off, the notes are the text's signs alone, so tests can match
// detected tones to score notes one by one.
std::string MorseMidiBytes(const MorseText& text)
{
    RenderParameters parameters;
    parameters.text = text.text;
    parameters.speed = text.speed;
    parameters.tone = text.key;
    parameters.channel = text.channel;
    parameters.program = text.program;
    parameters.pauseFactor = text.pauseFactor;
    parameters.framing.HeadNeed = false;
    parameters.framing.CodaNeed = false;
    return RenderMidiBytes(parameters);
}

void WriteMorseMidi(const MorseText& text, const std::filesystem::path& path)
{
    // Binary mode keeps line-end translation from altering MIDI bytes.
    std::ofstream file(path, std::ios::binary | std::ios::trunc);
    file << MorseMidiBytes(text);
    // Flushing first brings a failed buffered write to light here; the destructor would swallow
    // it.
    if (!file.flush())
        throw std::runtime_error("cannot write " + path.string());
}

} // namespace zorvik::test
