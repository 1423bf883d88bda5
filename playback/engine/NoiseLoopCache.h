// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Noise loops kept converted in the user's cache folder at the output's
// rate, so that a start decodes and converts a recording only the first
// time: one file per recording and rate, holding the recording's identity
// (path, size, modification time), the rate, its length in frames and the
// loop's samples. A changed recording no longer matches; a damaged or
// foreign file is made again. A cache that cannot be written only makes the
// next start slower, so its failures are logged, never thrown.

#include "playback/engine/NoiseLoop.h"

#include <cstdint>
#include <filesystem>
#include <memory>

namespace zorvik {

struct CachedNoise {
    std::shared_ptr<const NoiseLoop> loop;
    std::int64_t fileFrames = 0; // the recording's own length
};

class NoiseLoopCache {
public:
    // The folder in the XDG cache folder ($XDG_CACHE_HOME/zorvik/noise).
    static std::filesystem::path DefaultFolder();

    // An empty folder keeps nothing: every loop is made afresh.
    explicit NoiseLoopCache(std::filesystem::path folder) : folder_(std::move(folder)) {}

    // The recording's loop at that rate, kept or made (and then kept).
    // Throws Error as NoiseRecording::Load and NoiseLoop::Make do.
    CachedNoise LoopFor(const std::filesystem::path& recording, double rate) const;

private:
    std::filesystem::path folder_;
};

} // namespace zorvik
