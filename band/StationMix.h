// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Several stations on one band: each a keyed tone of its own pitch, speed
// and level, rendered to the sample and added to a mix block by block. The
// band's other stations are one use; a pile-up of callers is another.
//
//   StationMix mix({{"CQ DE R3ABC", 900.0, 120, 0.3, 1.5, true}}, 48000, seed);
//   mix.AddTo(block, frames); // again and again, for as long as it sounds

#include "band/BandRandom.h"

#include <complex>
#include <cstdint>
#include <string>
#include <vector>

namespace zorvik::band {

struct Station {
    std::string text; // Windows-1251; sent again and again
    double pitchHz = 0;
    int speed = 100;        // characters per minute
    double amplitude = 0;   // the tone's peak
    double startSeconds = 0;
    bool calling = false;   // a pause of a few seconds between its calls, else a word gap
    bool once = false;      // sent once from its start, then silent (a pile-up's call)
};

class StationMix {
public:
    // Throws Error for a station whose text has nothing to send.
    StationMix(const std::vector<Station>& stations, int sampleRate, std::uint64_t seed);

    void AddTo(float* mix, int frames);
    bool Empty() const { return keyed_.empty(); }

private:
    struct KeyDown {
        std::int64_t from;
        std::int64_t to;
    };
    struct Keyed {
        explicit Keyed(BandRandom keyingRandom) : random(keyingRandom) {}
        std::vector<KeyDown> keyDowns; // in one pass of the text, from its start
        std::int64_t passFrames = 0;   // the text's last key up
        std::int64_t gapFrames = 0;    // after a pass when sending on and on
        bool calling = false;
        bool once = false;
        std::int64_t position = 0; // in the pass; negative before the station starts
        std::size_t next = 0;      // the key down that sounds or comes next
        std::int64_t gap = 0;      // frames of the pause after this pass
        float amplitude = 0;
        std::complex<double> phase{1, 0};
        std::complex<double> turn{1, 0};
        BandRandom random;
    };

    void EndPass(Keyed& station) const;
    float Envelope(const Keyed& station, const KeyDown& key) const;

    int sampleRate_;
    std::vector<float> rise_; // the raised-cosine edge of a key down
    std::vector<Keyed> keyed_;
};

} // namespace zorvik::band
