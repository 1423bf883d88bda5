// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Every distinct tone a text needs, rendered once and kept: one note of a
// program, key, velocity and sounding length, keyed crisply with the
// shaper's shape and rendered alone through FluidSynth. The mixer then
// places copies at their exact sample positions; with reverb and chorus off
// FluidSynth sums its voices linearly, so the sum is the sound the
// synthesiser would have made.
//
// The bank renders each note held a little past its end, converts it once
// from the synthesiser's rate to the output's, and releases it there at the
// output sample that gives it its exact sounding length (ToneRelease.h).
// With a tone cache it first asks the cache, for a note whose shape is
// known, and makes the synthesiser only for a tone that is missing there.

#include "playback/engine/Synthesiser.h"
#include "playback/engine/ToneCache.h"
#include "playback/engine/ToneShapeCache.h"
#include "playback/engine/ToneShaper.h"

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <tuple>
#include <vector>

namespace zorvik {

// Mono samples at the output's rate, starting at the note-on.
using Tone = std::vector<float>;

class ToneBank {
public:
    static constexpr double kSynthRate = 96000;

    // What the bank renders on; the shaper probes on the same synthesiser.
    struct Renderer {
        Synthesiser& synth;
        ToneShaper& shaper;
    };
    // Tones kept between runs, under the shapes kept for them.
    struct KeptTones {
        const ToneCache& tones;
        const ToneShapeCache& shapes;
    };

    // The renderer is made when the first tone is not kept; it is the
    // bank's while it renders. The second form renders on what it is given.
    ToneBank(std::function<Renderer()> makeRenderer, double outputRate, std::optional<KeptTones> kept = std::nullopt);
    ToneBank(Synthesiser& synth, ToneShaper& shaper, double outputRate);

    double OutputRate() const { return outputRate_; }
    // The tone of a note of that many seconds. Throws Error when the
    // renderer cannot be made (a SoundFont that does not load) or the
    // conversion fails.
    std::shared_ptr<const Tone> ToneFor(int program, int key, int velocity, double seconds);

private:
    using Key = std::tuple<int, int, int, std::int64_t>; // program, key, velocity, synthesiser frames
    std::shared_ptr<const Tone> FromCache(int program, int key, int velocity, std::int64_t frames) const;
    std::shared_ptr<const Tone> Make(int program, int key, int velocity, std::int64_t frames);
    // The note at the synthesiser's rate, held for whole blocks, no release.
    std::vector<float> Render(int program, const ToneShape& shape, int key, int velocity, std::int64_t heldBlocks);
    std::vector<float> ToOutputRate(std::vector<float> samples) const;

    // The renderer, made on the first call.
    Renderer& Rendering();

    std::function<Renderer()> makeRenderer_;
    std::optional<Renderer> renderer_;
    double outputRate_;
    std::optional<KeptTones> kept_;
    std::map<Key, std::shared_ptr<const Tone>> tones_;
};

} // namespace zorvik
