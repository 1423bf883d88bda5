// SPDX-License-Identifier: GPL-3.0-or-later
#include "playback/engine/NoiseLoopCache.h"

#include "common/AtomicFile.h"
#include "playback/engine/FileIdentity.h"
#include "playback/engine/NoiseRecording.h"
#include "playback/engine/SoundLog.h"

#include <QStandardPaths>

#include <cstring>
#include <fstream>
#include <functional>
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

std::filesystem::path KeptFile(const std::filesystem::path& folder, const std::string& header)
{
    std::ostringstream name;
    name << std::hex << std::hash<std::string>{}(header) << ".loop";
    return folder / name.str();
}

std::optional<CachedNoise> ReadKept(const std::filesystem::path& file, const std::string& header)
{
    std::ifstream in(file, std::ios::binary);
    std::string line;
    if (!std::getline(in, line) || line != header)
        return std::nullopt;
    std::int64_t fileFrames = 0;
    std::size_t samples = 0;
    if (!(in >> fileFrames >> samples) || in.get() != '\n' || fileFrames <= 0 || samples == 0 ||
        samples > NoiseLoop::kMaxSamples)
        return std::nullopt;
    std::vector<float> loop(samples);
    const auto bytes = static_cast<std::streamsize>(samples * sizeof(float));
    if (!in.read(reinterpret_cast<char*>(loop.data()), bytes) || in.peek() != std::char_traits<char>::eof())
        return std::nullopt;
    return CachedNoise{NoiseLoop::FromConverted(std::move(loop)), fileFrames};
}

void Keep(const std::filesystem::path& file, const std::string& header, const CachedNoise& noise)
{
    const std::vector<float>& samples = noise.loop->Samples();
    std::string bytes = header + '\n' + std::to_string(noise.fileFrames) + ' ' + std::to_string(samples.size()) + '\n';
    const std::size_t at = bytes.size();
    bytes.resize(at + samples.size() * sizeof(float));
    std::memcpy(bytes.data() + at, samples.data(), samples.size() * sizeof(float));
    try {
        std::error_code error;
        std::filesystem::create_directories(file.parent_path(), error);
        WriteFileAtomically(file, bytes);
    } catch (const std::exception& error) {
        qCWarning(soundLog, "the converted noise loop is not kept: %s", error.what());
    }
}

} // namespace

std::filesystem::path NoiseLoopCache::DefaultFolder()
{
    const QString folder = QStandardPaths::writableLocation(QStandardPaths::GenericCacheLocation);
    return std::filesystem::path(folder.toStdString()) / "zorvik" / "noise";
}

CachedNoise NoiseLoopCache::LoopFor(const std::filesystem::path& recording, double rate) const
{
    const std::string identity = folder_.empty() ? std::string() : IdentifyFile(recording);
    const std::string header = Header(identity, rate);
    const std::filesystem::path kept = identity.empty() ? std::filesystem::path() : KeptFile(folder_, header);
    if (!kept.empty())
        if (auto noise = ReadKept(kept, header))
            return std::move(*noise);
    const auto decoded = NoiseRecording::Load(recording);
    CachedNoise noise{NoiseLoop::Make(*decoded, rate, recording.string()),
                      static_cast<std::int64_t>(decoded->Samples().size())};
    if (!kept.empty())
        Keep(kept, header, noise);
    return noise;
}

} // namespace zorvik
