// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Reading the text files the program is given (the window's «Открыть», the
// command line's --file and check), and the longest text it takes.

#include <cstddef>
#include <filesystem>
#include <string>

namespace zorvik {

// More characters than any lesson holds (the longest automatic text is 199
// groups of 10, about 2,200): hours of Morse code even at 60 a minute.
// Beyond it a text is a wrong file, and the window's editor and the
// rendering would take seconds and gigabytes.
constexpr std::size_t kLongestText = 32768;

enum class TextFileKinds {
    PlainFilesOnly,   // the window: a FIFO would freeze it waiting for a writer
    PipesAndDevices,  // the command line: a shell's process substitution is a FIFO
};

// The file's text in Windows-1251 (see TextFileToCp1251). Throws
// Error(FileRead, path, reason) when it cannot be opened or read, or is not
// of the kinds taken (a folder never is), and Error(TextTooLong, path) when
// it holds more than kLongestText characters; only a little more than that
// is ever read. `unkept`, when given, receives how many characters of the
// file Windows-1251 lacks (each became a space).
std::string ReadTextFile(const std::filesystem::path& path, TextFileKinds kinds, std::size_t* unkept = nullptr);

// The same for a descriptor that is already open (standard input), read to
// its end; `name` is what the errors call it.
std::string ReadTextFromDescriptor(int descriptor, const std::string& name, std::size_t* unkept = nullptr);

} // namespace zorvik
