// SPDX-License-Identifier: GPL-3.0-or-later
#include "band/BandRandom.h"

#include <cmath>

namespace zorvik::band {

namespace {

std::uint64_t SplitMix(std::uint64_t& x)
{
    // The caller's x moves on with each call, so repeated calls on one variable give a sequence.
    std::uint64_t z = (x += 0x9E3779B97F4A7C15ULL);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ULL;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBULL;
    return z ^ (z >> 31);
}

std::uint64_t RotateLeft(std::uint64_t x, int k)
{
    return (x << k) | (x >> (64 - k));
}

// FNV-1a: a part's name as a number, the same everywhere.
std::uint64_t NameHash(std::string_view name)
{
    std::uint64_t hash = 0xCBF29CE484222325ULL;
    // The cast matters because char is signed on some platforms and would give another hash there.
    for (const char c : name)
        hash = (hash ^ static_cast<unsigned char>(c)) * 0x100000001B3ULL;
    return hash;
}

} // namespace

BandRandom::BandRandom(std::uint64_t seed)
{
    // The seed is a copy that advances with each word. Four different steps give four different
    // words, so the state can't be all zeros, from which Next would never leave.
    for (std::uint64_t& word : state_)
        word = SplitMix(seed);
}

BandRandom BandRandom::For(std::uint64_t seed, std::string_view part, std::uint64_t index)
{
    std::uint64_t mixed = seed ^ NameHash(part);
    const std::uint64_t first = SplitMix(mixed);
    // The multiplier is odd, so different indexes of one part give different seeds; index 0 leaves
    // first as it is.
    return BandRandom(first ^ (index * 0xD1B54A32D192ED03ULL));
}

std::uint64_t BandRandom::Next()
{
    const std::uint64_t result = RotateLeft(state_[1] * 5, 7) * 9;
    const std::uint64_t t = state_[1] << 17;
    state_[2] ^= state_[0];
    state_[3] ^= state_[1];
    state_[1] ^= state_[2];
    state_[0] ^= state_[3];
    state_[2] ^= t;
    state_[3] = RotateLeft(state_[3], 45);
    return result;
}

double BandRandom::Uniform()
{
    // The top 53 bits fill a double's precision exactly; the largest result is 1 - 2^-53, so 1 is
    // not reached.
    return static_cast<double>(Next() >> 11) * 0x1.0p-53;
}

double BandRandom::Between(double low, double high)
{
    return low + (high - low) * Uniform();
}

int BandRandom::Below(int count)
{
    return static_cast<int>(Uniform() * count);
}

double BandRandom::Exponential(double mean)
{
    // Uniform can return 0 but not 1, so the logarithm's argument stays above 0.
    return -mean * std::log(1.0 - Uniform());
}

float BandRandom::RoughNormal()
{
    // One draw is cut into four 16-bit parts, so the result stays within about -3.46 to 3.46.
    const std::uint64_t bits = Next();
    int sum = 0;
    for (int i = 0; i < 4; ++i)
        sum += static_cast<int>((bits >> (16 * i)) & 0xFFFF);
    // Four uniforms of 0..65535: mean 131070, variance 4 * 65536^2 / 12.
    constexpr float kScale = 1.7320508f / 65536.0f;
    return (static_cast<float>(sum) - 131070.0f) * kScale;
}

} // namespace zorvik::band
