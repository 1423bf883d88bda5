// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A noise recording decoded once into memory as mono samples at the file's
// own rate, so that the audio thread never reads a file.

#include <filesystem>
#include <memory>
#include <vector>

namespace zorvik {

class NoiseRecording {
public:
    // The most samples kept of a recording (64 MB): minutes of noise, which
    // then loops; a longer file is cut rather than filling the memory.
    static constexpr std::size_t kMaxSamples = std::size_t{1} << 24;

    // Decodes any format libsndfile reads, mixing all channels down to one.
    // Throws Error when the file is missing, not audio or empty.
    static std::shared_ptr<const NoiseRecording> Load(const std::filesystem::path& path);

    double SampleRate() const { return sampleRate_; }
    const std::vector<float>& Samples() const { return samples_; }

private:
    NoiseRecording(double sampleRate, std::vector<float> samples)
        : sampleRate_(sampleRate), samples_(std::move(samples)) {}

    double sampleRate_;
    std::vector<float> samples_;
};

} // namespace zorvik
