// SPDX-License-Identifier: GPL-3.0-or-later
#include "morse/MidiWriter.h"

#include "common/AtomicFile.h"
#include "common/Error.h"
#include "common/Extended.h"
#include "common/TextFile.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <vector>

namespace zorvik {

namespace {

constexpr int kDotTicks = 16;
constexpr std::uint16_t kStandardDivision = 255;
constexpr std::int64_t kLargestTempo = 0xFFFFFF; // three bytes
constexpr char kVelocityOn = 100;
constexpr std::int64_t kSignGapShares = 3;
constexpr std::int64_t kWordGapShares = 7;
constexpr std::int64_t kLargestDelta = 0x0FFFFFFF; // four bytes of a variable-length quantity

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

// The note events of a stream: the sounds and the dot gaps here, the
// silence of each sign gap (Q) and word gap (R) as `gapTicks(letter)` gives
// it. The nominal length counts the standard gaps. `ended(ticks)` hears
// where each element ends.
template <class GapTicks, class Ended>
NoteEvents AssembleEvents(std::string_view elementStream, int note, int channel, GapTicks gapTicks, Ended ended)
{
    Require(note >= 0 && note <= 127, "note");
    Require(channel >= 0 && channel <= 15, "MIDI channel");

    // A sound is a Note On, its length, and a Note On with velocity 0; a
    // silence is only the delta before the next sound.
    const std::string on{static_cast<char>(note), kVelocityOn};
    const std::string off{static_cast<char>(note), '\0'};
    const std::string dot = on + MidiVarLen(kDotTicks) + off;
    const std::string dash = on + MidiVarLen(3 * kDotTicks) + off;
    const std::string dotGap = MidiVarLen(kDotTicks);

    NoteEvents events;
    events.bytes.reserve(2 + 4 * elementStream.size());
    events.bytes += '\0';
    events.bytes += static_cast<char>(0x90 | channel);
    std::int64_t elapsed = 0;
    for (char letter : elementStream) {
        switch (letter) {
        case 'D':
            events.bytes += dot;
            events.nominal += kDotTicks;
            elapsed += kDotTicks;
            break;
        case 'T':
            events.bytes += dash;
            events.nominal += 3 * kDotTicks;
            elapsed += 3 * kDotTicks;
            break;
        case 'P':
            events.bytes += dotGap;
            events.nominal += kDotTicks;
            elapsed += kDotTicks;
            break;
        case 'Q':
        case 'R': {
            const std::int64_t ticks = gapTicks(letter);
            events.bytes += MidiVarLen(static_cast<std::uint32_t>(ticks));
            events.nominal += (letter == 'Q' ? 3 : 7) * kDotTicks;
            elapsed += ticks;
            break;
        }
        default:
            Require(false, "element stream");
        }
        ended(elapsed);
    }
    return events;
}

constexpr auto kUnheard = [](std::int64_t) {};

template <class Ended>
NoteEvents StandardEvents(std::string_view elementStream, int note, int channel, int pauseFactor, Ended ended)
{
    Require(pauseFactor == 3 || pauseFactor == 5 || pauseFactor == 7 || pauseFactor == 9, "pause factor");
    return AssembleEvents(
        elementStream, note, channel,
        [&](char gap) { return std::int64_t{kDotTicks} * (gap == 'Q' ? pauseFactor : 2 * pauseFactor + 1); }, ended);
}

template <class Ended>
NoteEvents StretchedEvents(std::string_view elementStream, int note, int channel, std::int64_t extraTicks,
                           Ended ended)
{
    Require(extraTicks >= 0, "Farnsworth speed");
    const std::int64_t signGaps = std::count(elementStream.begin(), elementStream.end(), 'Q');
    const std::int64_t wordGaps = std::count(elementStream.begin(), elementStream.end(), 'R');
    const std::int64_t allShares = kSignGapShares * signGaps + kWordGapShares * wordGaps;
    // Without a gap there is nowhere to put the extra time.
    const std::int64_t extra = allShares == 0 ? 0 : extraTicks;
    std::int64_t sharesSoFar = 0;
    std::int64_t extraSoFar = 0;
    return AssembleEvents(
        elementStream, note, channel,
        [&](char gap) {
            const bool sign = gap == 'Q';
            sharesSoFar += sign ? kSignGapShares : kWordGapShares;
            const std::int64_t extraAfter = (2 * extra * sharesSoFar + allShares) / (2 * allShares);
            const std::int64_t ticks = (sign ? 3 : 7) * kDotTicks + extraAfter - extraSoFar;
            extraSoFar = extraAfter;
            Require(ticks <= kLargestDelta, "Farnsworth speed");
            return ticks;
        },
        ended);
}

// Ticks that make the whole text last symbols/farnsworth minutes at the
// tempo the speed gave, rounded: the tick is tempo/division microseconds.
std::int64_t FarnsworthTicks(int symbolCount, int farnsworthSpeed, const Timing& timing)
{
    constexpr std::int64_t kMicrosecondsAMinute = 60'000'000;
    const std::int64_t numerator = std::int64_t{symbolCount} * kMicrosecondsAMinute * timing.division;
    const std::int64_t denominator = std::int64_t{farnsworthSpeed} * timing.tempo;
    return (2 * numerator + denominator) / (2 * denominator);
}

struct FileEvents {
    NoteEvents notes;
    Timing timing;
};

// The events the file of `parameters` sounds, at the standard gaps or
// stretched to the Farnsworth speed; `ended` hears the elements' ends.
template <class Ended>
FileEvents EventsOfFile(const RenderParameters& parameters, const ElementStream& stream, Ended ended)
{
    const bool stretched = parameters.Stretched();
    const auto standardEnded = [&](std::int64_t ticks) {
        if (!stretched)
            ended(ticks);
    };
    NoteEvents events = StandardEvents(stream.elements, parameters.tone, parameters.channel, parameters.pauseFactor,
                                       standardEnded);
    if (stream.elements.empty())
        throw Error(ErrorKind::EmptyText);
    // The speed sets the tempo of the signs in either case.
    const Timing timing = ChooseTiming(stream.symbolCount, parameters.speed, events.nominal);
    if (stretched) {
        const std::int64_t ticks = FarnsworthTicks(stream.symbolCount, parameters.farnsworthSpeed, timing);
        events = StretchedEvents(stream.elements, parameters.tone, parameters.channel,
                                 std::max<std::int64_t>(ticks - events.nominal, 0), ended);
    }
    return {std::move(events), timing};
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
    return StandardEvents(elementStream, note, channel, pauseFactor, kUnheard);
}

NoteEvents BuildStretchedNoteEvents(std::string_view elementStream, int note, int channel, std::int64_t extraTicks)
{
    return StretchedEvents(elementStream, note, channel, extraTicks, kUnheard);
}

std::string RenderMidiBytes(const RenderParameters& parameters)
{
    Require(parameters.speed >= 1, "speed");
    Require(parameters.program >= 0 && parameters.program <= 127, "MIDI program");
    // Checked before any work: a pasted megabyte took seconds and gigabytes.
    if (parameters.text.size() > kLongestText)
        throw Error(ErrorKind::TextTooLong);

    Require(parameters.farnsworthSpeed >= 0 && parameters.farnsworthSpeed <= parameters.speed, "Farnsworth speed");

    const ElementStream stream = BuildElementStream(FrameText(parameters.text, parameters.framing));
    const FileEvents events = EventsOfFile(parameters, stream, kUnheard);

    std::string track("\0\xFF\x51\x03", 4);
    AppendBigEndian(track, events.timing.tempo, 3);
    track += std::string{'\0', static_cast<char>(0xC0 | parameters.channel), static_cast<char>(parameters.program)};
    track += events.notes.bytes;
    track += std::string("\0\xFF\x2F\0", 4);
    Require(track.size() <= std::numeric_limits<std::uint32_t>::max(), "text length");
    return MidiHeader(static_cast<std::uint32_t>(track.size()), events.timing.division) + track;
}

void WriteMidiFile(const RenderParameters& parameters)
{
    WriteFileAtomically(parameters.path, RenderMidiBytes(parameters));
}

double PlayingSeconds(const RenderParameters& parameters)
{
    const ElementStream stream = BuildElementStream(FrameText(parameters.text, parameters.framing));
    const auto& elements = stream.elements;
    const auto signGaps = std::count(elements.begin(), elements.end(), 'Q');
    const auto wordGaps = std::count(elements.begin(), elements.end(), 'R');
    if (elements.empty() || parameters.speed <= 0)
        return 0.0;
    const double standardSeconds = 60.0 * stream.symbolCount / parameters.speed;
    if (parameters.Stretched())
        return signGaps + wordGaps == 0 ? standardSeconds : 60.0 * stream.symbolCount / parameters.farnsworthSpeed;
    // Each pause factor step above 3 adds a unit to every sign gap and two to
    // every word gap.
    const NoteEvents events =
        BuildNoteEvents(elements, parameters.tone, parameters.channel, parameters.pauseFactor);
    const auto nominal = static_cast<double>(events.nominal);
    const double added = kDotTicks * (parameters.pauseFactor - 3) * static_cast<double>(signGaps + 2 * wordGaps);
    return standardSeconds * (nominal + added) / nominal;
}

std::size_t ElementsSounded(const RenderParameters& parameters, double fraction)
{
    const ElementStream stream = BuildElementStream(FrameText(parameters.text, parameters.framing));
    if (stream.elements.empty())
        return 0;
    std::vector<std::int64_t> ends;
    ends.reserve(stream.elements.size());
    EventsOfFile(parameters, stream, [&](std::int64_t ticks) { ends.push_back(ticks); });
    // To the nearest tick, so that the end of an element is reached at its
    // own fraction of the whole.
    const std::int64_t reached = std::llround(std::clamp(fraction, 0.0, 1.0) * static_cast<double>(ends.back()));
    return static_cast<std::size_t>(std::upper_bound(ends.begin(), ends.end(), reached) - ends.begin());
}

} // namespace zorvik
