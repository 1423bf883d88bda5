// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/cli/SoundStage.h"

#include "common/Error.h"

#include <dlfcn.h>

#include <string>

namespace zorvik::cli {

namespace {

// Finds the sound module, loads it and returns its table of commands. Load() tries the paths of
// ModulePlaces() in order and takes the first module that opens and has the entry function;
// LoadSoundStage() keeps the result for later calls. If no place works, the error names each path
// tried and the last reason.
constexpr char kModuleName[] = "zorvik-cli-sound.so";

// Beside the program in the build, where it is installed otherwise.
std::vector<std::filesystem::path> ModulePlaces()
{
    std::error_code error;
    // On Linux this link leads to the running program, so the search does not depend on the
    // working directory.
    const std::filesystem::path folder = std::filesystem::read_symlink("/proc/self/exe", error).parent_path();
    if (error)
        return {};
    // With the program in /usr/bin and a folder setting of "../lib", the second place becomes
    // /usr/lib.
    return {folder / kModuleName, (folder / ZORVIK_SOUND_STAGE_FOLDER / kModuleName).lexically_normal()};
}

const SoundStage& Load()
{
    using Entry = const SoundStage* (*)();
    const std::vector<std::filesystem::path> places = ModulePlaces();
    std::string tried;
    // Survives only when there are no places to try; each failed place replaces it.
    std::string reason = "the program's folder is unknown";
    for (const std::filesystem::path& place : places) {
        tried += (tried.empty() ? "" : ", ") + place.string();
        std::error_code absent;
        if (!std::filesystem::exists(place, absent)) {
            reason = "no such file";
            continue;
        }
        // Kept loaded for the rest of the run.
        void* module = dlopen(place.c_str(), RTLD_NOW | RTLD_LOCAL);
        if (!module) {
            // Copied into the string at once, because a later dl call may overwrite the text
            // dlerror() returns.
            reason = dlerror();
            continue;
        }
        if (const auto entry = reinterpret_cast<Entry>(dlsym(module, kSoundStageEntry)))
            return *entry();
        reason = dlerror();
    }
    throw Error(ErrorKind::SoundStageMissing, tried, reason);
}

} // namespace

const SoundStage& LoadSoundStage()
{
    // Load() runs once, even with several threads. If it throws, the static stays uninitialised
    // and the next call tries again.
    static const SoundStage& stage = Load();
    return stage;
}

} // namespace zorvik::cli
