// SPDX-License-Identifier: GPL-3.0-or-later
#include "playback/engine/KeptSamples.h"

#include "common/AtomicFile.h"
#include "playback/engine/SoundLog.h"

#include <cstring>
#include <fstream>
#include <functional>
#include <sstream>

namespace zorvik {

// Stores float samples in a cache file and reads them back only when each part fits what the
// caller expects. WriteKept lays down header, fields, sample count and raw floats, and ReadKept
// checks them in that order, so the two must change together. The header must hold no line break,
// since ReadKept compares it with a single line.
std::filesystem::path KeptFileFor(const std::filesystem::path& folder, const std::string& header,
                                  const std::string& extension)
{
    std::ostringstream name;
    name << std::hex << std::hash<std::string>{}(header) << extension;
    return folder / name.str();
}

std::optional<KeptSamples> ReadKept(const std::filesystem::path& file, const std::string& header,
                                    std::size_t fieldCount, std::size_t maxSamples)
{
    std::ifstream in(file, std::ios::binary);
    std::string line;
    // Two headers can share a hash and so a file name; the full text decides.
    if (!std::getline(in, line) || line != header)
        return std::nullopt;
    KeptSamples kept;
    kept.fields.resize(fieldCount);
    for (std::int64_t& field : kept.fields)
        if (!(in >> field))
            return std::nullopt;
    std::size_t samples = 0;
    // The limit is checked before the count sizes the buffer. get() takes just the newline, so
    // that the raw read starts at the first sample's byte.
    if (!(in >> samples) || in.get() != '\n' || samples == 0 || samples > maxSamples)
        return std::nullopt;
    kept.samples.resize(samples);
    const auto bytes = static_cast<std::streamsize>(samples * sizeof(float));
    // A byte left over after the samples refuses the file as surely as a missing one.
    if (!in.read(reinterpret_cast<char*>(kept.samples.data()), bytes) || in.peek() != std::char_traits<char>::eof())
        return std::nullopt;
    return kept;
}

void WriteKept(const std::filesystem::path& file, const std::string& header, const std::vector<std::int64_t>& fields,
               const std::vector<float>& samples, const char* what)
{
    std::string bytes = header + '\n';
    for (const std::int64_t field : fields)
        bytes += std::to_string(field) + ' ';
    bytes += std::to_string(samples.size()) + '\n';
    const std::size_t at = bytes.size();
    bytes.resize(at + samples.size() * sizeof(float));
    std::memcpy(bytes.data() + at, samples.data(), samples.size() * sizeof(float));
    try {
        std::error_code error;
        std::filesystem::create_directories(file.parent_path(), error);
        WriteFileAtomically(file, bytes);
    } catch (const std::exception& error) {
        qCWarning(soundLog, "the %s is not kept: %s", what, error.what());
    }
}

} // namespace zorvik
