// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The band's random numbers: xoshiro256** seeded through splitmix64, with
// its own conversions to uniform and normal numbers, so that the same seed
// gives the same numbers with every compiler and standard library (the
// standard distributions differ between them). Each part of the band draws
// from a sequence of its own, split off by a name, so that adding a station
// changes nothing of the noise.

#include <cstdint>
#include <string_view>

namespace zorvik::band {

class BandRandom {
public:
    explicit BandRandom(std::uint64_t seed);
    // The sequence of one part of the band, apart from every other part's.
    static BandRandom For(std::uint64_t seed, std::string_view part, std::uint64_t index = 0);

    std::uint64_t Next();
    double Uniform();                        // [0, 1)
    double Between(double low, double high); // [low, high)
    int Below(int count);                    // 0 .. count-1
    double Exponential(double mean);
    // Zero mean, unit variance; the sum of four uniforms, which is what
    // noise becomes anyway once a filter has summed many samples of it.
    float RoughNormal();

private:
    std::uint64_t state_[4];
};

} // namespace zorvik::band
