// SPDX-License-Identifier: GPL-3.0-or-later
#include "FuzzScratch.h"

#include <unistd.h>

#include <string>

namespace zorvik::fuzz {

namespace {

struct ScratchFolder {
    ScratchFolder()
    {
        const std::filesystem::path shm = "/dev/shm";
        const auto base = std::filesystem::is_directory(shm) ? shm : std::filesystem::temp_directory_path();
        // The process id keeps fuzzers running side by side out of each other's files.
        path = base / ("zorvik-fuzz-" + std::to_string(::getpid()));
        std::filesystem::create_directories(path);
    }
    ~ScratchFolder()
    {
        // The overload with an error code reports a failed removal without throwing out of the
        // destructor.
        std::error_code ignored;
        std::filesystem::remove_all(path, ignored);
    }
    std::filesystem::path path;
};

} // namespace

std::filesystem::path ScratchFile(const char* name)
{
    // Built on the first call and destroyed at exit, so all names share one folder.
    static const ScratchFolder folder;
    return folder.path / name;
}

} // namespace zorvik::fuzz
