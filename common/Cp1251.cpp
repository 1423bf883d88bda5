#include "common/Cp1251.h"

namespace zorvik {

char UpperCase1251(char c)
{
    const auto byte = static_cast<unsigned char>(c);
    if ((byte >= 'a' && byte <= 'z') || byte >= 224)
        return static_cast<char>(byte - 32);
    if (byte == 184) // ё
        return static_cast<char>(168);
    return c;
}

std::string UpperCase1251(std::string_view text)
{
    std::string upper(text);
    for (char& c : upper)
        c = UpperCase1251(c);
    return upper;
}

} // namespace zorvik
