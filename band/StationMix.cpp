// SPDX-License-Identifier: GPL-3.0-or-later
#include "band/StationMix.h"

#include "common/Error.h"
#include "morse/ElementStream.h"

#include <cmath>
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
    station.gap = station.calling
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
        for (int i = 0; i < frames; ++i, ++station.position) {
            station.phase *= station.turn;
            if (station.position < 0)
                continue;
            if (station.position >= station.passFrames + station.gap)
                EndPass(station);
            while (station.next < station.keyDowns.size() && station.keyDowns[station.next].to <= station.position)
                ++station.next;
            if (station.next == station.keyDowns.size() || station.keyDowns[station.next].from > station.position)
                continue;
            mix[i] += station.amplitude * Envelope(station, station.keyDowns[station.next]) *
                      static_cast<float>(station.phase.imag());
        }
        station.phase /= std::abs(station.phase); // no drift of the level over hours
    }
}

} // namespace zorvik::band
