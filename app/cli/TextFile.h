#pragma once
// Text files given on the command line.

#include <string>

namespace zorvik::cli {

// The file's text in Windows-1251 (see TextFileToCp1251). Throws
// Error(FileRead) naming the file when it cannot be opened or read, or is
// larger than any text (16 MB).
std::string ReadTextFile(const std::string& path);

} // namespace zorvik::cli
