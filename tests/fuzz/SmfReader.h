// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A small Standard MIDI File reader, written apart from the writer so that
// a fault of the writer cannot hide in a shared misunderstanding. It accepts
// exactly what a format-0 file of one track may hold (meta events, channel
// messages with running status, SysEx) and reports the first flaw it finds.

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace zorvik::fuzz {

struct SmfEvent {
    std::uint32_t delta = 0;
    std::uint8_t status = 0;  // 0xFF for a meta event
    std::uint8_t metaType = 0;
    std::string data;         // the data bytes (of a meta event: its contents)
};

struct SmfFile {
    int format = -1;
    std::uint16_t division = 0;
    std::vector<SmfEvent> events;
};

struct SmfResult {
    SmfFile file;
    std::string error; // empty when the bytes are one well-formed track
};

SmfResult ReadSmf(std::string_view bytes);

// The first Set Tempo in microseconds per quarter note, 0 without one.
std::uint32_t FirstTempo(const SmfFile& file);
// The sum of the delta times: the track's length in ticks.
std::uint64_t TotalTicks(const SmfFile& file);

} // namespace zorvik::fuzz
