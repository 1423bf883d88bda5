// SPDX-License-Identifier: GPL-3.0-or-later
#include "FuzzInput.h"

#include <algorithm>

namespace zorvik::fuzz {

// Once the bytes run out this yields 0 and leaves offset_ alone, so offset_ never passes
// bytes_.size(), which String and Rest rely on when they cut from there.
std::uint8_t FuzzInput::Byte()
{
    return offset_ < bytes_.size() ? static_cast<std::uint8_t>(bytes_[offset_++]) : 0;
}

int FuzzInput::IntInRange(int lo, int hi)
{
    std::uint32_t raw = 0;
    for (int i = 0; i < 4; ++i)
        raw = raw << 8 | Byte();
    // Widening first keeps the full int range from overflowing. For -2..60 the span is 63, so a
    // raw value of 65 gives 0.
    const std::uint64_t span = static_cast<std::uint64_t>(std::int64_t{hi} - lo) + 1;
    return static_cast<int>(lo + static_cast<std::int64_t>(raw % span));
}

bool FuzzInput::Flag()
{
    return (Byte() & 1) != 0;
}

std::string FuzzInput::String(std::size_t maxLength)
{
    const std::size_t wanted = std::min<std::size_t>(Byte(), maxLength);
    const std::size_t length = std::min(wanted, bytes_.size() - offset_);
    std::string text(bytes_.substr(offset_, length));
    offset_ += length;
    return text;
}

std::string FuzzInput::Rest()
{
    std::string text(bytes_.substr(offset_));
    offset_ = bytes_.size();
    return text;
}

} // namespace zorvik::fuzz
