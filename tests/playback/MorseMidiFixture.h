#pragma once
// Test texts as Morse MIDI files in the layout the renderer writes (format 0,
// division 255, 16 ticks a dot unit, running status), for Latin letters,
// digits and spaces.

#include <filesystem>
#include <string>
#include <string_view>

namespace zorvik::test {

struct MorseText {
    std::string text;        // upper-case Latin letters, digits and spaces
    int speed = 100;         // characters per minute
    int pauseFactor = 3;
    int program = 70;
    int key = 73;
    int channel = 0;
};

std::string MorseMidiBytes(const MorseText& text);
void WriteMorseMidi(const MorseText& text, const std::filesystem::path& path);

} // namespace zorvik::test
