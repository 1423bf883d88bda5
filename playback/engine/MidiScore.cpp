// SPDX-License-Identifier: GPL-3.0-or-later
#include "playback/engine/MidiScore.h"

#include "common/Error.h"
#include "common/FileReading.h"

#include <algorithm>
#include <map>
#include <stdexcept>

namespace zorvik {

namespace {

// A parse failure; turned into the user's message with the path at the top.
struct Malformed : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// One event of a track at its absolute tick. Channel messages fill the data bytes; tempo, in
// microseconds per quarter note, is set for tempo changes only.
struct TickEvent {
    std::uint64_t tick = 0;
    int order = 0;           // keeps the file's order of events at one tick
    std::uint8_t status = 0; // 0xFF for a tempo change
    std::uint8_t data1 = 0;
    std::uint8_t data2 = 0;
    std::uint32_t tempo = 0;
};

// Walks a view of bytes it does not own, so they must outlive it. Reading past the end throws
// Malformed, and pos_ never passes the size, which keeps the subtraction in Take from wrapping.
class ByteReader {
public:
    ByteReader(std::string_view bytes) : bytes_(bytes) {}

    bool AtEnd() const { return pos_ >= bytes_.size(); }
    std::uint8_t Byte()
    {
        if (AtEnd())
            throw Malformed("the data end in the middle of an event");
        return static_cast<std::uint8_t>(bytes_[pos_++]);
    }
    std::uint32_t BigEndian(int count)
    {
        std::uint32_t value = 0;
        for (int i = 0; i < count; ++i)
            value = value << 8 | Byte();
        return value;
    }
    // Seven bits a byte, highest first, with the top bit set on all but the last: 0x81 0x48 gives
    // 1 << 7 | 0x48 = 200. Four bytes fill 28 bits, so the value cannot overflow.
    std::uint32_t VarLen()
    {
        std::uint32_t value = 0;
        for (int i = 0; i < 4; ++i) {
            const std::uint8_t byte = Byte();
            value = value << 7 | (byte & 0x7F);
            if (!(byte & 0x80))
                return value;
        }
        throw Malformed("a delta time is longer than four bytes");
    }
    std::string_view Take(std::size_t count)
    {
        // Compared with what is left rather than as pos_ + count, which could wrap for a huge
        // count.
        if (count > bytes_.size() - pos_)
            throw Malformed("a chunk runs past the end of the file");
        const std::string_view part = bytes_.substr(pos_, count);
        pos_ += count;
        return part;
    }

private:
    std::string_view bytes_;
    std::size_t pos_ = 0;
};

// Program change (0xC0) and channel pressure (0xD0) carry one data byte, the other channel
// messages two. A wrong count would shift the reading of the rest of the track.
int DataBytesOf(std::uint8_t status)
{
    const std::uint8_t kind = status & 0xF0;
    return kind == 0xC0 || kind == 0xD0 ? 1 : 2;
}

// Appends the events of one track; returns the tick of its end.
std::uint64_t ReadTrack(std::string_view data, std::vector<TickEvent>& events)
{
    ByteReader reader(data);
    std::uint64_t tick = 0;
    std::uint8_t running = 0;
    while (!reader.AtEnd()) {
        // Skipped events add their delta time too, since the next event counts from them.
        tick += reader.VarLen();
        std::uint8_t status = reader.Byte();
        TickEvent event;
        event.tick = tick;
        event.order = static_cast<int>(events.size());
        if (status == 0xFF) {
            const std::uint8_t type = reader.Byte();
            // The body is taken whatever the type, which leaves the reader at the next delta time.
            const std::string_view body = reader.Take(reader.VarLen());
            if (type == 0x2F)
                return tick;
            if (type == 0x51 && body.size() == 3) {
                ByteReader tempo(body);
                event.status = 0xFF;
                // Three bytes, highest first: 07 A1 20 is 500000 microseconds, or 120 beats a
                // minute.
                event.tempo = tempo.BigEndian(3);
                if (event.tempo == 0)
                    throw Malformed("a tempo of zero");
                events.push_back(event);
            }
            continue;
        }
        if (status == 0xF0 || status == 0xF7) {
            reader.Take(reader.VarLen());
            continue;
        }
        std::uint8_t first;
        // Without the top bit the byte is already the first data byte, and the last status holds
        // again: after 90 3C 40, a delta time and 3C 00 make a second 0x90 event, with key 60 and
        // velocity 0.
        if (status & 0x80) {
            if (status > 0xEF)
                throw Malformed("an unknown system event");
            running = status;
            first = reader.Byte();
        } else {
            if (!running)
                throw Malformed("running status without a status byte");
            first = status;
            status = running;
        }
        event.status = status;
        event.data1 = first & 0x7F;
        if (DataBytesOf(status) == 2)
            event.data2 = reader.Byte() & 0x7F;
        events.push_back(event);
    }
    // Reached only when the track has no end event; its last event's tick then counts as the end.
    return tick;
}

// Turns ticks into seconds piece by piece: a tempo change stores the time reached, and later ticks
// count from there. Ticks must come in rising order, as one before baseTick_ would wrap the
// unsigned subtraction.
class TempoClock {
public:
    explicit TempoClock(std::uint16_t division)
    {
        // The top bit marks a time code division: the high byte is the negated frame rate, the low
        // byte the ticks per frame. 0xE728 means 25 frames of 40 ticks, so a tick lasts 1/1000 s
        // and tempo changes have no effect.
        if (division & 0x8000) {
            const int framesPerSecond = -static_cast<std::int8_t>(division >> 8);
            const int ticksPerFrame = division & 0xFF;
            if (framesPerSecond <= 0 || ticksPerFrame == 0)
                throw Malformed("an invalid time code division");
            fixedSecondsPerTick_ = 1.0 / (framesPerSecond * ticksPerFrame);
        } else if (division == 0) {
            throw Malformed("a division of zero ticks");
        }
        ticksPerQuarter_ = division;
    }
    void SetTempo(std::uint64_t tick, std::uint32_t microsecondsPerQuarter)
    {
        // Must come before the new tempo is stored: the stretch up to this tick still runs at the
        // old one.
        baseSeconds_ = Seconds(tick);
        baseTick_ = tick;
        tempo_ = microsecondsPerQuarter;
    }
    double Seconds(std::uint64_t tick) const
    {
        const double ticks = static_cast<double>(tick - baseTick_);
        if (fixedSecondsPerTick_ > 0)
            return baseSeconds_ + ticks * fixedSecondsPerTick_;
        // With 480 ticks a quarter and the default tempo, tick 960 falls at 960 * 500000 / 480 /
        // 1e6 = 1 second.
        return baseSeconds_ + ticks * tempo_ / ticksPerQuarter_ / 1e6;
    }

private:
    double fixedSecondsPerTick_ = 0;
    std::uint32_t ticksPerQuarter_ = 0;
    std::uint32_t tempo_ = 500000; // the standard's default of 120 beats a minute
    std::uint64_t baseTick_ = 0;
    double baseSeconds_ = 0;
};

MidiScore BuildScore(std::vector<TickEvent>& events, std::uint64_t endTick, std::uint16_t division)
{
    // Stable, as order matters within a tick: if a note's on and off at one tick were swapped, the
    // off would end nothing and the note would sound to the end of the file.
    std::stable_sort(events.begin(), events.end(),
                     [](const TickEvent& a, const TickEvent& b) { return a.tick < b.tick; });
    TempoClock clock(division);
    MidiScore score;
    std::map<int, std::vector<MidiNote>> sounding; // by channel << 8 | key
    for (const TickEvent& event : events) {
        const double time = clock.Seconds(event.tick);
        const std::uint8_t kind = event.status & 0xF0;
        const std::uint8_t channel = event.status & 0x0F;
        if (event.status == 0xFF) {
            clock.SetTempo(event.tick, event.tempo);
        } else if (kind == 0xC0) {
            score.programs.push_back({time, channel, event.data1});
        } else if (kind == 0x90 && event.data2 > 0) {
            // A note-on with velocity 0 counts as a note-off and falls through to the next branch.
            sounding[channel << 8 | event.data1].push_back({time, 0, channel, event.data1, event.data2});
        } else if (kind == 0x80 || kind == 0x90) {
            auto& open = sounding[channel << 8 | event.data1];
            if (open.empty())
                continue; // a stray note-off ends nothing
            // The oldest strike of a key ends first: starts at 1.0 and 1.5 with offs at 2.0 and
            // 3.0 give lengths of 1.0 and 1.5.
            MidiNote note = open.front();
            open.erase(open.begin());
            note.length = time - note.start;
            score.notes.push_back(note);
        }
    }
    // endTick is at or after the tick of each event, since ReadTrack returns the last tick it
    // reached, so no hanging note gets a negative length.
    score.duration = clock.Seconds(endTick);
    for (auto& [key, open] : sounding)
        for (MidiNote note : open) { // notes never ended last to the end of the file
            note.length = score.duration - note.start;
            score.notes.push_back(note);
        }
    // Until here the notes stand in the order in which they ended.
    std::stable_sort(score.notes.begin(), score.notes.end(),
                     [](const MidiNote& a, const MidiNote& b) { return a.start < b.start; });
    for (const MidiNote& note : score.notes)
        score.duration = std::max(score.duration, note.start + note.length);
    return score;
}

} // namespace

MidiScore ReadMidiScore(std::string_view bytes, const std::string& path)
{
    try {
        ByteReader reader(bytes);
        if (bytes.size() < 14 || reader.Take(4) != "MThd")
            throw Malformed("no MThd header");
        const std::uint32_t headerLength = reader.BigEndian(4);
        if (headerLength < 6)
            throw Malformed("a header shorter than six bytes");
        // Takes the declared length, so that a header longer than six bytes still leaves the
        // reader at the next chunk.
        ByteReader header(reader.Take(headerLength));
        const std::uint32_t format = header.BigEndian(2);
        const std::uint32_t trackCount = header.BigEndian(2);
        const auto division = static_cast<std::uint16_t>(header.BigEndian(2));
        if (format > 1)
            throw Malformed("format " + std::to_string(format) + " is not supported");
        std::vector<TickEvent> events;
        std::uint64_t endTick = 0;
        std::uint32_t tracksRead = 0;
        // Bytes after the announced number of tracks are ignored, and fewer tracks than announced
        // will do, as long as there is one.
        while (!reader.AtEnd() && tracksRead < trackCount) {
            const std::string_view type = reader.Take(4);
            const std::string_view data = reader.Take(reader.BigEndian(4));
            if (type != "MTrk")
                continue; // unknown chunks are skipped, as the standard asks
            endTick = std::max(endTick, ReadTrack(data, events));
            ++tracksRead;
        }
        if (tracksRead == 0)
            throw Malformed("no track");
        return BuildScore(events, endTick, division);
    } catch (const Malformed& malformed) {
        throw Error(ErrorKind::NotMidi, path, malformed.what());
    }
}

MidiScore ReadMidiFile(const std::filesystem::path& path)
{
    std::error_code error;
    if (!std::filesystem::is_regular_file(path, error))
        throw Error(ErrorKind::MissingFile, path.string());
    return ReadMidiScore(ReadFileBytes(path), path.string());
}

} // namespace zorvik
