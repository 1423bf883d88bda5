#include "MorseMidiFixture.h"

#include <cmath>
#include <fstream>
#include <map>
#include <stdexcept>

namespace zorvik::test {

namespace {

const std::map<char, std::string>& Codes()
{
    static const std::map<char, std::string> codes{
        {'A', ".-"},    {'B', "-..."},  {'C', "-.-."},  {'D', "-.."},   {'E', "."},     {'F', "..-."},
        {'G', "--."},   {'H', "...."},  {'I', ".."},    {'J', ".---"},  {'K', "-.-"},   {'L', ".-.."},
        {'M', "--"},    {'N', "-."},    {'O', "---"},   {'P', ".--."},  {'Q', "--.-"},  {'R', ".-."},
        {'S', "..."},   {'T', "-"},     {'U', "..-"},   {'V', "...-"},  {'W', ".--"},   {'X', "-..-"},
        {'Y', "-.--"},  {'Z', "--.."},  {'0', "-----"}, {'1', ".----"}, {'2', "..---"}, {'3', "...--"},
        {'4', "....-"}, {'5', "....."}, {'6', "-...."}, {'7', "--..."}, {'8', "---.."}, {'9', "----."},
    };
    return codes;
}

std::string VarLen(std::uint32_t value)
{
    std::string bytes(1, static_cast<char>(value & 0x7F));
    while (value >>= 7)
        bytes.insert(bytes.begin(), static_cast<char>(0x80 | (value & 0x7F)));
    return bytes;
}

std::string BigEndian(std::uint32_t value, int count)
{
    std::string bytes;
    for (int i = count - 1; i >= 0; --i)
        bytes += static_cast<char>(value >> (8 * i) & 0xFF);
    return bytes;
}

} // namespace

std::string MorseMidiBytes(const MorseText& text)
{
    const char key = static_cast<char>(text.key);
    std::string events;
    std::string pendingGap;
    long nominal = 0;
    int symbols = 0;
    bool wordGap = false;
    for (char c : text.text) {
        if (c == ' ') {
            wordGap = symbols > 0;
            continue;
        }
        const std::string& code = Codes().at(c);
        if (symbols > 0) {
            pendingGap = VarLen(16 * (wordGap ? 2 * text.pauseFactor + 1 : text.pauseFactor));
            nominal += wordGap ? 112 : 48;
        }
        for (std::size_t i = 0; i < code.size(); ++i) {
            const int length = code[i] == '.' ? 16 : 48;
            events += pendingGap + key + '\x64' + VarLen(length) + key + '\0';
            pendingGap = i + 1 < code.size() ? VarLen(16) : "";
            nominal += length + (i + 1 < code.size() ? 16 : 0);
        }
        wordGap = false;
        ++symbols;
    }
    if (symbols == 0)
        throw std::invalid_argument("nothing to send");
    const auto tempo = static_cast<std::uint32_t>(
        std::nearbyint(static_cast<long double>(symbols) / text.speed * 60 / nominal * 255 * 1000000));
    const char channel = static_cast<char>(text.channel);
    std::string track = std::string("\0\xFF\x51\x03", 4) + BigEndian(tempo, 3);
    track += std::string(1, '\0') + static_cast<char>(0xC0 | channel) + static_cast<char>(text.program);
    track += std::string(1, '\0') + static_cast<char>(0x90 | channel) + events;
    track += std::string("\0\xFF\x2F\x00", 4);
    return std::string("MThd\0\0\0\6\0\0\0\1\0\xFF", 14) + "MTrk" + BigEndian(track.size(), 4) + track;
}

void WriteMorseMidi(const MorseText& text, const std::filesystem::path& path)
{
    std::ofstream file(path, std::ios::binary | std::ios::trunc);
    file << MorseMidiBytes(text);
    if (!file.flush())
        throw std::runtime_error("cannot write " + path.string());
}

} // namespace zorvik::test
