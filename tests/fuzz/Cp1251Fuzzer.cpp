// SPDX-License-Identifier: GPL-3.0-or-later
// The text conversions on arbitrary bytes: every Windows-1251 text survives
// the way to UTF-8 and back, the UTF-8 made is valid, any bytes taken as
// UTF-8 give one Windows-1251 byte for each character or invalid byte, and
// upper case changes nothing a second time.

#include "FuzzCheck.h"

#include "common/Cp1251.h"

#include <cstddef>
#include <cstdint>
#include <string>

namespace {

// The length of the sequence a lead byte starts, 0 for no lead byte.
std::size_t SequenceLength(unsigned char lead)
{
    if (lead < 0x80)
        return 1;
    if ((lead >> 5) == 0x6)
        return 2;
    if ((lead >> 4) == 0xE)
        return 3;
    return (lead >> 3) == 0x1E ? 4 : 0;
}

// Strict UTF-8, checked apart from the decoder under test.
bool IsValidUtf8(const std::string& s)
{
    for (std::size_t i = 0; i < s.size();) {
        const auto lead = static_cast<unsigned char>(s[i]);
        const std::size_t length = SequenceLength(lead);
        if (length == 0 || i + length > s.size())
            return false;
        std::uint32_t code = length == 1 ? lead : lead & (0x7F >> length);
        for (std::size_t k = 1; k < length; ++k) {
            const auto next = static_cast<unsigned char>(s[i + k]);
            if ((next & 0xC0) != 0x80)
                return false;
            code = code << 6 | (next & 0x3F);
        }
        const std::uint32_t smallest[] = {0, 0, 0x80, 0x800, 0x10000};
        if (code < smallest[length] || code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF))
            return false;
        i += length;
    }
    return true;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string bytes(reinterpret_cast<const char*>(data), size);

    const std::string utf8 = zorvik::Cp1251ToUtf8(bytes);
    FUZZ_CHECK(IsValidUtf8(utf8));
    FUZZ_CHECK(zorvik::Utf8ToCp1251(utf8) == bytes);

    const std::string single = zorvik::Utf8ToCp1251(bytes);
    FUZZ_CHECK(single.size() <= bytes.size());
    if (IsValidUtf8(bytes))
        FUZZ_CHECK(zorvik::Cp1251ToUtf8(single).size() <= bytes.size());

    const std::string file = zorvik::TextFileToCp1251(bytes);
    FUZZ_CHECK(file.size() <= bytes.size());
    // UTF-16, by its mark or its zero bytes: two bytes a character, and an
    // odd last byte one character of its own.
    const bool utf16 = zorvik::IsUtf16Text(bytes);
    FUZZ_CHECK(!utf16 || file.size() <= (bytes.size() + 1) / 2);
    FUZZ_CHECK(utf16 || zorvik::IsUtf8WithNonAscii(bytes) || file == bytes);

    const std::string upper = zorvik::UpperCase1251(bytes);
    FUZZ_CHECK(upper.size() == bytes.size() && zorvik::UpperCase1251(upper) == upper);
    return 0;
}
