// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Cuts a fuzzer's bytes into the arguments of one call: numbers in a range,
// flags and length-prefixed strings from the front, the rest at the end.
// Running out of bytes yields the smallest values, so every input is usable.

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace zorvik::fuzz {

class FuzzInput {
public:
    FuzzInput(const std::uint8_t* data, std::size_t size)
        : bytes_(reinterpret_cast<const char*>(data), size) {}

    // A value in lo..hi (inclusive) from the next four bytes.
    int IntInRange(int lo, int hi);
    bool Flag();
    // A string of at most maxLength bytes, its length taken from the next byte.
    std::string String(std::size_t maxLength);
    // Every byte not yet taken.
    std::string Rest();

private:
    std::uint8_t Byte();

    std::string_view bytes_;
    std::size_t offset_ = 0;
};

} // namespace zorvik::fuzz
