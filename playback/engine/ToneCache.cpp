// SPDX-License-Identifier: GPL-3.0-or-later
#include "playback/engine/ToneCache.h"

#include "playback/engine/KeptSamples.h"

#include <algorithm>
#include <sstream>
#include <tuple>

namespace zorvik {

namespace {

// Raised whenever the way a tone is rendered, converted or released changes.
constexpr int kFormatVersion = 1;
// 2^24 is 16,777,216 samples. Store refuses a longer tone and Find hands the same bound to
// ReadKept, so change it for both at once.
constexpr std::size_t kLongestTone = std::size_t{1} << 24;
const char* const kExtension = ".tone";

// FNV-1a over the samples' bytes.
std::int64_t Checksum(const std::vector<float>& samples)
{
    std::uint64_t hash = 14695981039346656037ull;
    const auto* bytes = reinterpret_cast<const unsigned char*>(samples.data());
    // The raw bytes are hashed, not the values, so even 0.0f and -0.0f give different sums.
    for (std::size_t i = 0; i < samples.size() * sizeof(float); ++i)
        hash = (hash ^ bytes[i]) * 1099511628211ull;
    return static_cast<std::int64_t>(hash);
}

} // namespace

ToneCache::ToneCache(std::filesystem::path folder, std::string soundFontId, double outputRate,
                     std::uintmax_t limitBytes)
    : folder_(std::move(folder)), soundFontId_(std::move(soundFontId)), outputRate_(outputRate),
      limitBytes_(limitBytes)
{
}

// Find and Store both take the path and the expected header from this text, so a tone is found
// again only if every field prints the same in both calls.
std::string ToneCache::Header(const ToneId& id) const
{
    std::ostringstream header;
    header.precision(9); // the shape's floats exactly
    header << "tone " << kFormatVersion << '\t' << soundFontId_ << '\t' << outputRate_ << '\t' << id.program << '\t'
           << id.key << '\t' << id.velocity << '\t' << id.frames << '\t' << id.shape.attackOffset << '\t'
           << id.shape.startOffset << '\t' << id.shape.tremoloOffset << '\t' << id.shape.attenuation << '\t'
           << id.shape.keyShift;
    return header.str();
}

std::shared_ptr<const std::vector<float>> ToneCache::Find(const ToneId& id) const
{
    // Without an identity, tones of different SoundFonts would share one header, so nothing is
    // looked up.
    if (soundFontId_.empty())
        return nullptr;
    const std::string header = Header(id);
    const std::filesystem::path file = KeptFileFor(folder_, header, kExtension);
    std::optional<KeptSamples> kept = ReadKept(file, header, 1, kLongestTone);
    // The first field is the checksum Store wrote. A mismatch counts as a miss, like an absent
    // file.
    if (!kept || kept->fields[0] != Checksum(kept->samples))
        return nullptr;
    std::error_code ignored;
    // The modification time is the record of use that DropOldest sorts by. If it cannot be set the
    // tone is still returned, but it may be dropped sooner.
    std::filesystem::last_write_time(file, std::filesystem::file_time_type::clock::now(), ignored);
    return std::make_shared<const std::vector<float>>(std::move(kept->samples));
}

void ToneCache::Store(const ToneId& id, const std::vector<float>& tone) const
{
    if (soundFontId_.empty() || tone.empty() || tone.size() > kLongestTone)
        return;
    const std::string header = Header(id);
    WriteKept(KeptFileFor(folder_, header, kExtension), header, {Checksum(tone)}, tone, "rendered tone");
    // Run after the write, so that the new file counts towards the total.
    DropOldest();
}

// Adds up the sizes of the kept tones in the folder and, if they pass the limit, deletes files in
// order of last use until they fit.
void ToneCache::DropOldest() const
{
    struct Kept {
        std::filesystem::file_time_type used;
        std::uintmax_t bytes;
        std::filesystem::path file;
    };
    std::vector<Kept> kept;
    std::uintmax_t total = 0;
    std::error_code error;
    // With the error code, a folder that cannot be opened gives an empty range: the total stays 0
    // and nothing is dropped.
    for (const auto& entry : std::filesystem::directory_iterator(folder_, error)) {
        std::error_code unreadable;
        // Files with another extension neither count towards the limit nor get deleted.
        if (entry.path().extension() != kExtension || !entry.is_regular_file(unreadable))
            continue;
        const Kept one{entry.last_write_time(unreadable), entry.file_size(unreadable), entry.path()};
        if (unreadable)
            continue;
        kept.push_back(one);
        total += one.bytes;
    }
    if (total <= limitBytes_)
        return;
    // Equal times are ordered by path, so the choice does not depend on the directory's order.
    std::sort(kept.begin(), kept.end(),
              [](const Kept& a, const Kept& b) { return std::tie(a.used, a.file) < std::tie(b.used, b.file); });
    for (const Kept& oldest : kept) {
        // With a limit of 64 MiB and 70 MiB kept in 4 MiB files, two go (66, then 62) and the loop
        // stops.
        if (total <= limitBytes_)
            break;
        std::error_code ignored;
        // A file that was not removed stays in the total, and the next oldest is tried.
        if (std::filesystem::remove(oldest.file, ignored))
            total -= oldest.bytes;
    }
}

} // namespace zorvik
