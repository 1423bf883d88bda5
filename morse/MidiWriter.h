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
    FramingOptions framing;
};

struct NoteEvents {
    std::string bytes;        // the first event carries the note-on status, the rest run on it
    // Length in ticks at the standard sign gap (pause factor 3): the tempo is
    // set from it, so a longer pause factor adds time instead of quickening
    // the signs.
    std::int64_t nominal = 0;
};

NoteEvents BuildNoteEvents(std::string_view elementStream, int note, int channel, int pauseFactor);
std::string MidiVarLen(std::uint32_t value);
// "MThd" up to and including the track length field; division is the ticks
// per quarter note (255 unless the tempo had to be brought into 24 bits).
std::string MidiHeader(std::uint32_t trackLength, std::uint16_t division = 255);

// The whole file as bytes. Throws Error: EmptyText when nothing of the text
// is sendable, TextTooLong above kLongestText characters, InvalidParameter
// for values the file format cannot hold.
std::string RenderMidiBytes(const RenderParameters& parameters);

// Writes RenderMidiBytes to parameters.path through a temporary file in the
// same folder and a rename, so a failure leaves any old file as it was.
// Throws Error (FileWrite with the path, or the errors of RenderMidiBytes).
void WriteMidiFile(const RenderParameters& parameters);

} // namespace zorvik
