// SPDX-License-Identifier: GPL-3.0-or-later
#include "band/StationMix.h"

#include "common/Error.h"
#include "morse/ElementStream.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <numbers>

namespace zorvik::band {

namespace {

constexpr double kEdgeSeconds = 0.004; // the rise and fall of a key down: no click
constexpr double kLeastCallPause = 2;  // seconds between the calls of a calling station
constexpr double kMostCallPause = 6;
constexpr int kWordGapDots = 7;

struct Element {
    int dots;
    bool keyDown;
};

// The lengths the MIDI writer gives the elements, in dots.
Element ElementOf(char element)
{
    switch (element) {
    case 'D': return {1, true};
    case 'T': return {3, true};
    case 'P': return {1, false};
    case 'Q': return {3, false};
    default: return {kWordGapDots, false};
    }
}

} // namespace

StationMix::StationMix(const std::vector<Station>& stations, int sampleRate, std::uint64_t seed)
    : sampleRate_(sampleRate)
{
    const auto edge = static_cast<std::size_t>(std::lround(kEdgeSeconds * sampleRate));
    rise_.resize(edge);
    for (std::size_t i = 0; i < edge; ++i)
        rise_[i] = static_cast<float>(0.5 - 0.5 * std::cos(std::numbers::pi * (i + 0.5) / static_cast<double>(edge)));
    for (std::size_t index = 0; index < stations.size(); ++index) {
        const Station& station = stations[index];
        const ElementStream stream = BuildElementStream(station.text);
        if (stream.elements.empty())
            throw Error(ErrorKind::EmptyText);
        int units = 0;
        for (const char element : stream.elements)
            units += ElementOf(element).dots;
        // As fast as the MIDI writer sends: symbols a minute over the whole text.
        const double dotFrames = 60.0 * stream.symbolCount / station.speed / units * sampleRate;
        Keyed keyed(BandRandom::For(seed, "station-keying", index));
        int at = 0;
        for (const char element : stream.elements) {
            const Element e = ElementOf(element);
            if (e.keyDown)
                keyed.keyDowns.push_back({std::llround(at * dotFrames), std::llround((at + e.dots) * dotFrames)});
            at += e.dots;
        }
        keyed.passFrames = std::llround(at * dotFrames);
        keyed.gapFrames = std::llround(kWordGapDots * dotFrames);
        keyed.calling = station.calling;
        keyed.once = station.once;
        keyed.position = -std::llround(station.startSeconds * sampleRate);
        keyed.amplitude = static_cast<float>(station.amplitude);
        keyed.turn = std::polar(1.0, 2 * std::numbers::pi * station.pitchHz / sampleRate);
        keyed_.push_back(std::move(keyed));
        EndPass(keyed_.back());
        keyed_.back().position = -std::llround(station.startSeconds * sampleRate);
    }
}

void StationMix::EndPass(Keyed& station) const
{
    station.position = 0;
    station.next = 0;
    // A station sent once waits out its pause for ever.
    station.gap = station.once ? std::numeric_limits<std::int64_t>::max() / 2 - station.passFrames
                  : station.calling
                      ? std::llround(station.random.Between(kLeastCallPause, kMostCallPause) * sampleRate_)
                      : station.gapFrames;
}

float StationMix::Envelope(const Keyed& station, const KeyDown& key) const
{
    const std::int64_t edge = static_cast<std::int64_t>(rise_.size());
    const std::int64_t fromStart = station.position - key.from;
    const std::int64_t toEnd = key.to - station.position;
    if (fromStart < edge)
        return rise_[static_cast<std::size_t>(fromStart)];
    if (toEnd <= edge)
        return rise_[static_cast<std::size_t>(toEnd - 1)];
    return 1.0f;
}

void StationMix::AddTo(float* mix, int frames)
{
    for (Keyed& station : keyed_) {
        // A call sent once and ended costs nothing more: a pile-up's end
        // holds hundreds of them.
        if (station.once && station.position >= station.passFrames)
            continue;
        for (int i = 0; i < frames;) {
            // Up to the next change: the station's start, the end of its
            // pass and pause, a key down or a key up.
            std::int64_t until = station.passFrames + station.gap;
            bool sounding = false;
            if (station.position < 0) {
                until = 0;
            } else {
                if (station.position >= until) {
                    EndPass(station);
                    until = station.passFrames + station.gap;
                }
                while (station.next < station.keyDowns.size() &&
                       station.keyDowns[station.next].to <= station.position)
                    ++station.next;
                if (station.next < station.keyDowns.size()) {
                    const KeyDown& key = station.keyDowns[station.next];
                    sounding = key.from <= station.position;
                    until = sounding ? key.to : key.from;
                }
            }
            const int run = static_cast<int>(std::min<std::int64_t>(frames - i, until - station.position));
            if (sounding) {
                const KeyDown& key = station.keyDowns[station.next];
                for (int j = 0; j < run; ++j, ++station.position) {
                    station.phase *= station.turn;
                    mix[i + j] += station.amplitude * Envelope(station, key) * static_cast<float>(station.phase.imag());
                }
            } else {
                // The carrier runs on while the key is up, as a transmitter's does.
                station.phase *= std::polar(1.0, std::arg(station.turn) * run);
                station.position += run;
            }
            i += run;
        }
        station.phase /= std::abs(station.phase); // no drift of the level over hours
    }
}

} // namespace zorvik::band
