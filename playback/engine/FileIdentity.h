// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What a cache keeps a file's results under: its canonical path, size and
// modification time, tab-separated, so that a changed or replaced file no
// longer matches. Empty when the file cannot be identified or its path
// holds a tab or a line break.

#include <filesystem>
#include <string>

namespace zorvik {

std::string IdentifyFile(const std::filesystem::path& file);

} // namespace zorvik
