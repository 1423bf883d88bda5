// SPDX-License-Identifier: GPL-3.0-or-later
#include "morse/MidiWriter.h"

#include "common/AtomicFile.h"
#include "common/Error.h"
#include "common/Extended.h"
#include "common/TextFile.h"

#include <limits>

namespace zorvik {

namespace {

constexpr int kDotTicks = 16;
constexpr std::uint16_t kStandardDivision = 255;
constexpr std::int64_t kLargestTempo = 0xFFFFFF; // three bytes
constexpr char kVelocityOn = 100;

void Require(bool condition, const char* parameter)
{
    if (!condition)
        throw Error(ErrorKind::InvalidParameter, "", parameter);
}

void AppendBigEndian(std::string& out, std::uint32_t value, int bytes)
{
    for (int shift = 8 * (bytes - 1); shift >= 0; shift -= 8)
        out += static_cast<char>((value >> shift) & 0xFF);
}

struct Timing {
    std::uint32_t tempo;
    std::uint16_t division;
};

// Microseconds per quarter note for `division` ticks a quarter, evaluated
// left to right in extended precision so the standard division gives
// exactly the tempo of the file format.
std::int64_t TempoAt(int symbolCount, int speed, std::int64_t nominal, int division)
{
    const Extended tempo = Extended::FromInt(symbolCount) / Extended::FromInt(speed) * Extended::FromInt(60) /
                           Extended::FromInt(nominal) * Extended::FromInt(division) * Extended::FromInt(1000000);
    return tempo.RoundHalfEven();
}

// The standard division whenever its tempo fits three bytes. Otherwise the
// largest smaller division whose tempo fits: the tick keeps its length, so
// the text keeps its duration.
Timing ChooseTiming(int symbolCount, int speed, std::int64_t nominal)
{
    for (int division = kStandardDivision; division >= 1; --division) {
        const std::int64_t tempo = TempoAt(symbolCount, speed, nominal, division);
        if (tempo <= kLargestTempo) {
            Require(tempo >= 1, "speed");
            return {static_cast<std::uint32_t>(tempo), static_cast<std::uint16_t>(division)};
        }
    }
    // A tick of more than 16 seconds: only a speed below 1 gets here.
    throw Error(ErrorKind::InvalidParameter, "", "speed");
}

} // namespace

std::string MidiVarLen(std::uint32_t value)
{
    std::string groups(1, static_cast<char>(value & 0x7F));
    while ((value >>= 7) != 0)
        groups.insert(groups.begin(), static_cast<char>(0x80 | (value & 0x7F)));
    return groups;
}

std::string MidiHeader(std::uint32_t trackLength, std::uint16_t division)
{
    // Bit 15 would mean SMPTE time, 0 no time at all.
    Require(division >= 1 && division <= 0x7FFF, "division");
    std::string header("MThd\0\0\0\x06\0\0\0\x01", 12);
    AppendBigEndian(header, division, 2);
    header += "MTrk";
    AppendBigEndian(header, trackLength, 4);
    return header;
}

NoteEvents BuildNoteEvents(std::string_view elementStream, int note, int channel, int pauseFactor)
{
    Require(note >= 0 && note <= 127, "note");
    Require(channel >= 0 && channel <= 15, "MIDI channel");
    Require(pauseFactor == 3 || pauseFactor == 5 || pauseFactor == 7 || pauseFactor == 9, "pause factor");

    // A sound is a Note On, its length, and a Note On with velocity 0; a
    // silence is only the delta before the next sound.
    const std::string on{static_cast<char>(note), kVelocityOn};
    const std::string off{static_cast<char>(note), '\0'};
    struct Element {
        std::string bytes;
        int nominalTicks; // with the standard gaps, whatever the pause factor
    };
    constexpr std::string_view kLetters = "DTPQR";
    const Element elements[] = {
        {on + MidiVarLen(kDotTicks) + off, kDotTicks},
        {on + MidiVarLen(3 * kDotTicks) + off, 3 * kDotTicks},
        {MidiVarLen(kDotTicks), kDotTicks},
        {MidiVarLen(kDotTicks * pauseFactor), 3 * kDotTicks},
        {MidiVarLen(kDotTicks * (2 * pauseFactor + 1)), 7 * kDotTicks},
    };

    NoteEvents events;
    events.bytes.reserve(2 + 4 * elementStream.size());
    events.bytes += '\0';
    events.bytes += static_cast<char>(0x90 | channel);
    for (char letter : elementStream) {
        const std::size_t index = kLetters.find(letter);
        Require(index != std::string_view::npos, "element stream");
        events.bytes += elements[index].bytes;
        events.nominal += elements[index].nominalTicks;
    }
    return events;
}

std::string RenderMidiBytes(const RenderParameters& parameters)
{
    Require(parameters.speed >= 1, "speed");
    Require(parameters.program >= 0 && parameters.program <= 127, "MIDI program");
    // Checked before any work: a pasted megabyte took seconds and gigabytes.
    if (parameters.text.size() > kLongestText)
        throw Error(ErrorKind::TextTooLong);

    const ElementStream stream = BuildElementStream(FrameText(parameters.text, parameters.framing));
    const NoteEvents events =
        BuildNoteEvents(stream.elements, parameters.tone, parameters.channel, parameters.pauseFactor);
    if (stream.elements.empty())
        throw Error(ErrorKind::EmptyText);
    const Timing timing = ChooseTiming(stream.symbolCount, parameters.speed, events.nominal);

    std::string track("\0\xFF\x51\x03", 4);
    AppendBigEndian(track, timing.tempo, 3);
    track += std::string{'\0', static_cast<char>(0xC0 | parameters.channel), static_cast<char>(parameters.program)};
    track += events.bytes;
    track += std::string("\0\xFF\x2F\0", 4);
    Require(track.size() <= std::numeric_limits<std::uint32_t>::max(), "text length");
    return MidiHeader(static_cast<std::uint32_t>(track.size()), timing.division) + track;
}

void WriteMidiFile(const RenderParameters& parameters)
{
    WriteFileAtomically(parameters.path, RenderMidiBytes(parameters));
}

} // namespace zorvik
