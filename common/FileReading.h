// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Reading a file's bytes: the one read loop of the program and its one error
// rule. Callers choose how much they take; what the bytes mean is theirs.

#include <cstddef>
#include <filesystem>
#include <functional>
#include <limits>
#include <string>
#include <string_view>

namespace zorvik {

inline constexpr std::size_t kWholeFile = std::numeric_limits<std::size_t>::max();

// Hands the bytes of an open descriptor to `take` piece by piece, from where
// it stands to its end or until `take` returns false. Throws
// Error(FileRead, name, reason) when a read fails.
void ReadPieces(int descriptor, const std::string& name, const std::function<bool(std::string_view)>& take);

// The first `mostBytes` bytes of a descriptor (all of them if it holds fewer).
std::string ReadBytes(int descriptor, const std::string& name, std::size_t mostBytes = kWholeFile);

// The same for a file, opened for reading only; a folder is refused with
// Error(FileRead, path, reason) like a file that cannot be opened.
void ReadFilePieces(const std::filesystem::path& path, const std::function<bool(std::string_view)>& take);
std::string ReadFileBytes(const std::filesystem::path& path, std::size_t mostBytes = kWholeFile);

} // namespace zorvik
