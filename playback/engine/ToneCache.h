// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Rendered tones kept between runs in the user's cache folder, so that a
// warm start neither loads the SoundFont nor renders anything: one file per
// tone, its header naming the format, the SoundFont's identity (FileIdentity.h),
// the output rate, the program, key, velocity, length at the synthesiser's
// rate and the shape the tone was keyed with, and a checksum of its samples.
// A damaged or foreign file is not taken, so the tone is rendered and kept
// anew. The folder is bounded: past its limit the tones used longest ago
// are dropped.

#include "playback/engine/Synthesiser.h"

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

namespace zorvik {

struct ToneId {
    int program = 0;
    int key = 0;
    int velocity = 0;
    std::int64_t frames = 0; // at the synthesiser's rate
    ToneShape shape;
};

class ToneCache {
public:
    static constexpr std::uintmax_t kDefaultLimitBytes = std::uintmax_t{64} << 20;

    // An empty SoundFont identity keeps nothing.
    ToneCache(std::filesystem::path folder, std::string soundFontId, double outputRate,
              std::uintmax_t limitBytes = kDefaultLimitBytes);

    // The kept tone, or nothing; a tone taken counts as used now.
    std::shared_ptr<const std::vector<float>> Find(const ToneId& id) const;
    // Keeps the tone and drops the oldest past the limit.
    void Store(const ToneId& id, const std::vector<float>& tone) const;

private:
    std::string Header(const ToneId& id) const;
    void DropOldest() const;

    std::filesystem::path folder_;
    std::string soundFontId_;
    double outputRate_;
    std::uintmax_t limitBytes_;
};

} // namespace zorvik
