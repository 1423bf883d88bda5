// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A Standard MIDI File read into notes and program changes on a time line in
// seconds: what the synthesiser has to sound, with the tempo map applied.

#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace zorvik {

struct MidiNote {
    double start = 0;  // seconds from the start of the file
    double length = 0; // seconds
    std::uint8_t channel = 0;
    std::uint8_t key = 0;
    std::uint8_t velocity = 0;
};

struct MidiProgramChange {
    double time = 0;
    std::uint8_t channel = 0;
    std::uint8_t program = 0;
};

struct MidiScore {
    std::vector<MidiNote> notes;              // by start time
    std::vector<MidiProgramChange> programs;  // by time
    double duration = 0;                      // end of the last track or note
};

// Reads the bytes of a MIDI file (formats 0 and 1, any division). Throws
// Error (not MIDI) naming path when the bytes are not a valid file.
MidiScore ReadMidiScore(std::string_view bytes, const std::string& path);
// Reads the file; throws Error when it is missing, unreadable or not MIDI.
MidiScore ReadMidiFile(const std::filesystem::path& path);

} // namespace zorvik
