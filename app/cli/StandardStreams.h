// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Standard input and output as the text source and the output file of a
// command ("-"), so that zorvik-cli works in a pipeline.

#include <filesystem>
#include <stdexcept>
#include <string>
#include <string_view>

namespace zorvik::cli {

// Standard output was closed by its reader (a pipe into `head`): nothing
// more can be written, and nothing is wrong with the work, so the program
// ends quietly.
class OutputClosed : public std::runtime_error {
public:
    OutputClosed() : std::runtime_error("standard output closed") {}
};

// How a status line names an output: "standard output" for "-".
std::string OutputName(const std::string& path);

// All of standard input as Windows-1251 text, decoded and limited as text
// files are (see ReadTextFile).
std::string ReadStandardInput();

// The text of the file, or of standard input for "-".
std::string ReadTextFileOrInput(const std::string& path);

// Writes all the bytes to standard output. Throws OutputClosed when the
// reader has gone, Error(FileWrite) for any other failure.
void WriteStandardOutput(std::string_view bytes);

// Copies a file to standard output, checking for a stop signal between
// pieces; throws as WriteStandardOutput, and Error(FileRead).
void CopyToStandardOutput(const std::filesystem::path& file);

} // namespace zorvik::cli
