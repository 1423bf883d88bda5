// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// One file of float samples kept in a cache folder: a header line naming
// what they were made from, a line of whole-number fields and the number of
// samples, then the samples as the machine holds them. A file whose header
// differs (another source, rate or format) or whose length is wrong is not
// taken. Writing is atomic; a cache that cannot be written only makes the
// next start slower, so its failures are logged, never thrown.

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace zorvik {

struct KeptSamples {
    std::vector<std::int64_t> fields;
    std::vector<float> samples;
};

// The file in the folder for a header, named by the header's hash.
std::filesystem::path KeptFileFor(const std::filesystem::path& folder, const std::string& header,
                                  const std::string& extension);

// The fields (as many as asked for) and 1 to maxSamples samples, or nothing.
std::optional<KeptSamples> ReadKept(const std::filesystem::path& file, const std::string& header,
                                    std::size_t fieldCount, std::size_t maxSamples);

// Writes the file, creating its folder; what names the contents in the log.
void WriteKept(const std::filesystem::path& file, const std::string& header, const std::vector<std::int64_t>& fields,
               const std::vector<float>& samples, const char* what);

} // namespace zorvik
