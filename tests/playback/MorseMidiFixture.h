// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Test texts as the core's MIDI writer renders them, without header and
// ending, so that every note of the file is a sign of the text.

#include <filesystem>
#include <string>
#include <string_view>

namespace zorvik::test {

struct MorseText {
    std::string text;        // Windows-1251
    int speed = 100;         // characters per minute
    int pauseFactor = 3;
    int program = 70;
    int key = 73;
    int channel = 0;
};

std::string MorseMidiBytes(const MorseText& text);
void WriteMorseMidi(const MorseText& text, const std::filesystem::path& path);

} // namespace zorvik::test
