// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Turns a text into the MIDI file the engine plays: one track of one note a
// dot or dash, with the silences as delta times. A dot unit is always 16
// ticks and the speed lives only in the tempo: the same text at another
// speed differs in the tempo alone.

#include "morse/ElementStream.h"
#include "settings/SettingLimits.h"

#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>

namespace zorvik {

struct RenderParameters {
    std::string text;                           // Windows-1251, before framing
    std::filesystem::path path;                 // where WriteMidiFile puts the file
    int speed = kSpeedLimit.defaultValue;       // characters per minute, at least kLowestRenderSpeed
    int tone = kToneLimit.defaultValue;         // MIDI note number, 40-110
    int channel = kChannelLimit.defaultValue;   // 0-15
    int program = kProgramLimit.defaultValue;   // 0-127
    int pauseFactor = kPauseLimit.defaultValue; // 3, 5, 7 or 9
    // Characters per minute of the text as a whole, the signs keeping
    // `speed`; 0, or the speed itself, is off. Below the speed only the gaps
    // grow, and the pause factor does not apply.
    int farnsworthSpeed = 0;
    FramingOptions framing;

    bool Stretched() const { return farnsworthSpeed > 0 && farnsworthSpeed < speed; }
};

struct NoteEvents {
    std::string bytes;        // the first event carries the note-on status, the rest run on it
    // Length in ticks at the standard sign gap (pause factor 3): the tempo is
    // set from it, so a longer pause factor adds time instead of quickening
    // the signs.
    std::int64_t nominal = 0;
};

NoteEvents BuildNoteEvents(std::string_view elementStream, int note, int channel, int pauseFactor);
// The events at the standard gaps with `extraTicks` more silence spread
// over the gaps by their standard units: 3 shares to a sign gap, 7 to a word
// gap (the ARRL rule for Farnsworth timing). Each gap gets its running share
// rounded, so the gaps add up to exactly `extraTicks` more and none is more
// than a tick from its exact share. `nominal` stays the standard length.
NoteEvents BuildStretchedNoteEvents(std::string_view elementStream, int note, int channel, std::int64_t extraTicks);

std::string MidiVarLen(std::uint32_t value);
// "MThd" up to and including the track length field; division is the ticks
// per quarter note (255 unless the tempo had to be brought into 24 bits).
std::string MidiHeader(std::uint32_t trackLength, std::uint16_t division = 255);

// The whole file as bytes. Throws Error: EmptyText when nothing of the text
// is sendable, TextTooLong above kLongestText characters, InvalidParameter
// for values the file format cannot hold (a Farnsworth speed above the
// speed among them).
std::string RenderMidiBytes(const RenderParameters& parameters);

// Writes RenderMidiBytes to parameters.path through a temporary file in the
// same folder and a rename, so a failure leaves any old file as it was.
// Throws Error (FileWrite with the path, or the errors of RenderMidiBytes).
void WriteMidiFile(const RenderParameters& parameters);

// How long the file of `parameters` plays, from its first sound to the end
// of its last: symbols/speed minutes at the standard gaps, longer by the
// pause factor's gaps, or symbols/Farnsworth speed minutes. 0 for a text
// with nothing to send.
double PlayingSeconds(const RenderParameters& parameters);

// How many elements of the stream of FrameText(parameters.text) had ended
// when `fraction` (0 to 1) of the file's playing time had passed: where a
// send run that was stopped there stopped.
std::size_t ElementsSounded(const RenderParameters& parameters, double fraction);

} // namespace zorvik
