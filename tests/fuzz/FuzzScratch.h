// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Files for targets whose code under test reads only from a path: a folder
// of this process in memory (/dev/shm where there is one), removed at exit.

#include <filesystem>

namespace zorvik::fuzz {

std::filesystem::path ScratchFile(const char* name);

} // namespace zorvik::fuzz
