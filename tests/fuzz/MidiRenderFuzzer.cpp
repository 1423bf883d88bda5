// SPDX-License-Identifier: GPL-3.0-or-later
// Any text with any render parameters through FrameText, BuildElementStream
// and RenderMidiBytes: the element stream keeps its invariants, parameters
// the file cannot hold and texts with nothing to send are refused with their
// error, and everything else is one well-formed track whose notes and
// silences give back the element stream and whose length in time is the
// symbol count at the speed, or at the Farnsworth speed when one below the
// speed stretches the gaps.

#include "FuzzCheck.h"
#include "FuzzInput.h"
#include "SmfReader.h"

#include "common/Error.h"
#include "morse/ElementStream.h"
#include "morse/MidiWriter.h"

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <string>

namespace {

using zorvik::fuzz::SmfEvent;

bool IsSound(char e)
{
    return e == 'D' || e == 'T';
}

bool IsGap(char e)
{
    return e == 'Q' || e == 'R';
}

void CheckStreamInvariants(const zorvik::ElementStream& stream)
{
    const std::string& s = stream.elements;
    FUZZ_CHECK(s.find_first_not_of("DTPQR") == std::string::npos);
    FUZZ_CHECK(s.empty() == (stream.symbolCount == 0));
    if (s.empty())
        return;
    FUZZ_CHECK(IsSound(s.front()) && IsSound(s.back()));
    for (std::size_t i = 0; i + 1 < s.size(); ++i) {
        FUZZ_CHECK(!(IsGap(s[i]) && IsGap(s[i + 1])));
        // Sounds and silences alternate: P, Q and R each stand between two sounds.
        FUZZ_CHECK(IsSound(s[i]) != IsSound(s[i + 1]));
    }
}

// Standard-gap ticks of the stream, whatever the pause factor.
std::int64_t NominalTicks(const std::string& elements)
{
    std::int64_t ticks = 0;
    for (char e : elements)
        ticks += e == 'T' || e == 'Q' ? 48 : e == 'R' ? 112 : 16;
    return ticks;
}

// With stretched gaps a sign gap and a word gap are told apart by the
// stream alone: both read as 'G', longer than the standard gap of their kind.
char SilenceLetter(std::uint32_t ticks, int pauseFactor)
{
    if (ticks == 16)
        return 'P';
    if (pauseFactor == 0)
        return ticks >= 48 ? 'G' : '?';
    if (ticks == 16u * pauseFactor)
        return 'Q';
    if (ticks == 16u * (2 * pauseFactor + 1))
        return 'R';
    return '?';
}

// The element letters that the note events sound, read from the file alone.
std::string DecodeElements(const std::vector<SmfEvent>& events, std::size_t first, std::size_t end, int channel,
                           int note, int pauseFactor)
{
    std::string elements;
    for (std::size_t i = first; i < end; i += 2) {
        FUZZ_CHECK(i + 1 < end);
        const SmfEvent& on = events[i];
        const SmfEvent& off = events[i + 1];
        for (const SmfEvent* e : {&on, &off}) {
            FUZZ_CHECK(e->status == (0x90 | channel));
            FUZZ_CHECK(static_cast<std::uint8_t>(e->data[0]) == note);
        }
        FUZZ_CHECK(on.data[1] == 100 && off.data[1] == 0);
        if (i == first)
            FUZZ_CHECK(on.delta == 0);
        else
            elements += SilenceLetter(on.delta, pauseFactor);
        FUZZ_CHECK(off.delta == 16 || off.delta == 48);
        elements += off.delta == 16 ? 'D' : 'T';
    }
    return elements;
}

void CheckFile(const std::string& bytes, const zorvik::RenderParameters& p, const zorvik::ElementStream& stream)
{
    const zorvik::fuzz::SmfResult smf = zorvik::fuzz::ReadSmf(bytes);
    FUZZ_CHECK(smf.error.empty());
    const auto& events = smf.file.events;
    FUZZ_CHECK(events.size() >= 5);
    FUZZ_CHECK(events[0].status == 0xFF && events[0].metaType == 0x51 && events[0].data.size() == 3);
    FUZZ_CHECK(events[1].status == (0xC0 | p.channel) && events[1].data[0] == p.program);
    FUZZ_CHECK(events[0].delta == 0 && events[1].delta == 0 && events.back().delta == 0);
    const bool stretched = p.Stretched() && stream.elements.find_first_of("QR") != std::string::npos;
    std::string expected = stream.elements;
    if (stretched)
        for (char& e : expected)
            e = IsGap(e) ? 'G' : e;
    FUZZ_CHECK(DecodeElements(events, 2, events.size() - 1, p.channel, p.tone, stretched ? 0 : p.pauseFactor) ==
               expected);

    // The signs keep the tempo of the speed: the nominal length lasts symbol
    // count / speed minutes.
    const std::uint32_t tempo = zorvik::fuzz::FirstTempo(smf.file);
    FUZZ_CHECK(tempo >= 1);
    const long double division = smf.file.division;
    const long double nominal = NominalTicks(stream.elements);
    const long double wanted = stream.symbolCount * 60.0e6L / p.speed;
    const long double actual = nominal * tempo / division;
    FUZZ_CHECK(std::fabs(actual - wanted) <= wanted / tempo);
    // A lowered division is the largest whose tempo fits three bytes.
    FUZZ_CHECK(division == 255 || wanted * (division + 1) / nominal > 0xFFFFFF - 1);
    if (stretched) {
        // The whole text, within a tick, lasts symbol count / Farnsworth speed minutes.
        const long double whole = stream.symbolCount * 60.0e6L / p.farnsworthSpeed;
        const long double tick = tempo / division;
        const long double played = static_cast<long double>(zorvik::fuzz::TotalTicks(smf.file)) * tick;
        FUZZ_CHECK(std::fabs(played - whole) <= tick + whole / tempo);
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    zorvik::fuzz::FuzzInput input(data, size);
    zorvik::RenderParameters p;
    p.speed = input.IntInRange(-5, 20000);
    p.tone = input.IntInRange(-5, 140);
    p.channel = input.IntInRange(-2, 18);
    p.program = input.IntInRange(-2, 130);
    p.pauseFactor = input.IntInRange(0, 11);
    p.farnsworthSpeed = input.IntInRange(-2, 20000);
    p.framing.HeadNeed = input.Flag();
    p.framing.HeadStandard = input.Flag();
    p.framing.CodaNeed = input.Flag();
    p.framing.CodaStandard = input.Flag();
    p.framing.HeadText = input.String(64);
    p.framing.CodaText = input.String(64);
    p.text = input.Rest();

    const zorvik::ElementStream stream = zorvik::BuildElementStream(zorvik::FrameText(p.text, p.framing));
    CheckStreamInvariants(stream);

    const bool valid = p.speed >= 1 && p.tone >= 0 && p.tone <= 127 && p.channel >= 0 && p.channel <= 15 &&
                       p.program >= 0 && p.program <= 127 &&
                       (p.pauseFactor == 3 || p.pauseFactor == 5 || p.pauseFactor == 7 || p.pauseFactor == 9) &&
                       p.farnsworthSpeed >= 0 && p.farnsworthSpeed <= p.speed;
    std::string bytes;
    try {
        bytes = zorvik::RenderMidiBytes(p);
    } catch (const zorvik::Error& error) {
        FUZZ_CHECK(error.kind() == (valid ? zorvik::ErrorKind::EmptyText : zorvik::ErrorKind::InvalidParameter));
        FUZZ_CHECK(!valid || stream.elements.empty());
        return 0;
    }
    FUZZ_CHECK(valid && !stream.elements.empty());
    CheckFile(bytes, p, stream);
    return 0;
}
