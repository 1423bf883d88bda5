// SPDX-License-Identifier: GPL-3.0-or-later
#include "playback/engine/NoiseLoopCache.h"

#include "playback/engine/FileIdentity.h"
#include "playback/engine/KeptSamples.h"
#include "playback/engine/NoiseRecording.h"

#include <QStandardPaths>

#include <sstream>

namespace zorvik {

namespace {

// The first line of a kept loop: what it was made from, then its lengths.
std::string Header(const std::string& identity, double rate)
{
    std::ostringstream header;
    header << identity << '\t' << rate;
    return header.str();
}

std::optional<CachedNoise> ReadKeptNoise(const std::filesystem::path& file, const std::string& header)
{
    std::optional<KeptSamples> kept = ReadKept(file, header, 1, NoiseLoop::kMaxSamples);
    // The one field is the recording's frame count. A count of zero or less refuses the file, and
    // LoopFor makes it again.
    if (!kept || kept->fields[0] <= 0)
        return std::nullopt;
    return CachedNoise{NoiseLoop::FromConverted(std::move(kept->samples)), kept->fields[0]};
}

} // namespace

std::filesystem::path NoiseLoopCache::DefaultFolder()
{
    // The generic location does not depend on the application's name in Qt, so the folder stays
    // the same for whichever program asks.
    const QString folder = QStandardPaths::writableLocation(QStandardPaths::GenericCacheLocation);
    return std::filesystem::path(folder.toStdString()) / "zorvik" / "noise";
}

// Tries the kept file first; otherwise decodes and converts the recording, then writes the result
// under the same header.
CachedNoise NoiseLoopCache::LoopFor(const std::filesystem::path& recording, double rate) const
{
    const std::string identity = folder_.empty() ? std::string() : IdentifyFile(recording);
    const std::string header = Header(identity, rate);
    // An empty path stands for no caching: both the read and the write below are then skipped.
    const std::filesystem::path kept = identity.empty() ? std::filesystem::path() : KeptFileFor(folder_, header, ".loop");
    if (!kept.empty())
        if (auto noise = ReadKeptNoise(kept, header))
            return std::move(*noise);
    const auto decoded = NoiseRecording::Load(recording);
    CachedNoise noise{NoiseLoop::Make(*decoded, rate, recording.string()),
                      static_cast<std::int64_t>(decoded->Samples().size())};
    if (!kept.empty())
        WriteKept(kept, header, {noise.fileFrames}, noise.loop->Samples(), "converted noise loop");
    return noise;
}

} // namespace zorvik
