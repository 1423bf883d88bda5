// SPDX-License-Identifier: GPL-3.0-or-later
#include "SmfReader.h"

namespace zorvik::fuzz {

namespace {

// Turns the bytes of a MIDI file held in memory into a list of events, or names the first flaw
// that stops the reading. A cursor with one offset refuses reads past its end, so the parsing code
// tests return values instead of positions. ReadSmf takes the header and the track header, copies
// the track's bytes and gives ReadTrack a second cursor over them alone. ReadTrack appends to the
// result's file as it goes, so a failed result still carries the events read before the flaw.
// FirstTempo and TotalTicks then work on that list.
class Cursor {
public:
    explicit Cursor(std::string_view bytes) : bytes_(bytes) {}

    bool AtEnd() const { return offset_ == bytes_.size(); }
    std::size_t Left() const { return bytes_.size() - offset_; }

    bool Byte(std::uint8_t& value)
    {
        if (AtEnd())
            return false;
        value = static_cast<std::uint8_t>(bytes_[offset_++]);
        return true;
    }
    // Leaves the offset alone: under running status the byte seen is already the first data byte,
    // and Take must still find it.
    bool Peek(std::uint8_t& value) const
    {
        if (AtEnd())
            return false;
        value = static_cast<std::uint8_t>(bytes_[offset_]);
        return true;
    }
    bool BigEndian(int count, std::uint32_t& value)
    {
        value = 0;
        // The step after each successful read shifts the new byte in: 01 E0 gives 1, then 1 << 8 |
        // 0xE0 = 480.
        for (std::uint8_t b; count-- > 0; value = value << 8 | b)
            if (!Byte(b))
                return false;
        return true;
    }
    bool Take(std::size_t count, std::string& out)
    {
        // Comparing with what is left, not with offset_ + count, keeps a huge declared length from
        // overflowing the sum.
        if (Left() < count)
            return false;
        out.assign(bytes_.substr(offset_, count));
        offset_ += count;
        return true;
    }
    // A variable-length quantity: at most four bytes, 28 bits.
    bool VarLen(std::uint32_t& value)
    {
        value = 0;
        for (int i = 0; i < 4; ++i) {
            std::uint8_t b;
            if (!Byte(b))
                return false;
            // Seven bits a byte, the highest first: 81 48 gives 1, then 1 << 7 | 0x48 = 200.
            value = value << 7 | (b & 0x7F);
            if ((b & 0x80) == 0)
                return true;
        }
        return false;
    }

private:
    std::string_view bytes_;
    std::size_t offset_ = 0;
};

// Data bytes of a channel message by its high nibble.
int ChannelDataBytes(std::uint8_t status)
{
    const int kind = status >> 4;
    return kind == 0xC || kind == 0xD ? 1 : 2;
}

std::string ReadTrack(Cursor& track, SmfFile& file)
{
    // Zero can stand for "none" because a real status byte has its high bit set.
    std::uint8_t runningStatus = 0;
    while (!track.AtEnd()) {
        SmfEvent event;
        if (!track.VarLen(event.delta))
            return "bad delta time";
        std::uint8_t first;
        if (!track.Peek(first))
            return "delta time without an event";
        if (first & 0x80) {
            track.Byte(first);
            event.status = first;
        } else if (runningStatus != 0) {
            event.status = runningStatus;
        } else {
            return "data byte without a running status";
        }

        if (event.status == 0xFF) {
            std::uint32_t length;
            if (!track.Byte(event.metaType) || !track.VarLen(length) || !track.Take(length, event.data))
                return "truncated meta event";
            // A meta event or SysEx cancels running status, so the next channel message must bring
            // its own status byte.
            runningStatus = 0;
            file.events.push_back(event);
            // An empty string is ReadTrack's success, reached here alone: the end of track must be
            // the last event and carry no data.
            if (event.metaType == 0x2F)
                return track.AtEnd() ? (event.data.empty() ? "" : "end of track with data")
                                     : "bytes after the end of track";
            continue;
        }
        if (event.status == 0xF0 || event.status == 0xF7) {
            std::uint32_t length;
            if (!track.VarLen(length) || !track.Take(length, event.data))
                return "truncated SysEx";
            runningStatus = 0;
            file.events.push_back(event);
            continue;
        }
        // F0, F7 and FF were handled above, so this catches F1 to F6 and F8 to FE.
        if (event.status >= 0xF1)
            return "system message inside a file";
        if (!track.Take(ChannelDataBytes(event.status), event.data))
            return "truncated channel message";
        for (char c : event.data)
            if (static_cast<std::uint8_t>(c) & 0x80)
                return "status byte where a data byte belongs";
        runningStatus = event.status;
        file.events.push_back(event);
    }
    return "track without an end of track";
}

} // namespace

SmfResult ReadSmf(std::string_view bytes)
{
    SmfResult result;
    Cursor cursor(bytes);
    std::string magic;
    std::uint32_t headerLength, format, tracks, division;
    if (!cursor.Take(4, magic) || magic != "MThd" || !cursor.BigEndian(4, headerLength) || headerLength != 6)
        return {result.file, "bad header chunk"};
    if (!cursor.BigEndian(2, format) || !cursor.BigEndian(2, tracks) || !cursor.BigEndian(2, division))
        return {result.file, "truncated header chunk"};
    result.file.format = static_cast<int>(format);
    result.file.division = static_cast<std::uint16_t>(division);
    if (format != 0 || tracks != 1)
        return {result.file, "not format 0 with one track"};
    if (division == 0 || (division & 0x8000) != 0)
        return {result.file, "division not in ticks per quarter note"};

    std::uint32_t trackLength;
    if (!cursor.Take(4, magic) || magic != "MTrk" || !cursor.BigEndian(4, trackLength))
        return {result.file, "bad track chunk"};
    // Equality refuses both a truncated track and bytes after it, and it means the Take below
    // cannot fail.
    if (trackLength != cursor.Left())
        return {result.file, "track length does not match the bytes that follow"};
    std::string trackBytes;
    cursor.Take(trackLength, trackBytes);
    Cursor track(trackBytes);
    result.error = ReadTrack(track, result.file);
    return result;
}

std::uint32_t FirstTempo(const SmfFile& file)
{
    for (const SmfEvent& event : file.events) {
        // A tempo is three bytes, the highest first: 07 A1 20 gives 500000. One of another length
        // is passed over.
        if (event.status == 0xFF && event.metaType == 0x51 && event.data.size() == 3) {
            std::uint32_t tempo = 0;
            for (char c : event.data)
                tempo = tempo << 8 | static_cast<std::uint8_t>(c);
            return tempo;
        }
    }
    return 0;
}

std::uint64_t TotalTicks(const SmfFile& file)
{
    std::uint64_t ticks = 0;
    for (const SmfEvent& event : file.events)
        ticks += event.delta;
    return ticks;
}

} // namespace zorvik::fuzz
