// SPDX-License-Identifier: GPL-3.0-or-later
// The noise recording loader on arbitrary files: it either refuses the file
// with a player error or gives a recording with a rate, at least one sample,
// no more samples than it keeps of any recording, and nothing but finite
// samples (a NaN would silence the whole mix, the Morse text with it).

#include "FuzzCheck.h"
#include "FuzzScratch.h"

#include "common/Error.h"
#include "playback/engine/NoiseRecording.h"

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    static const std::filesystem::path file = zorvik::fuzz::ScratchFile("noise.wav");
    std::ofstream(file, std::ios::binary | std::ios::trunc)
        .write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
    try {
        const auto noise = zorvik::NoiseRecording::Load(file);
        FUZZ_CHECK(noise->SampleRate() > 0);
        FUZZ_CHECK(!noise->Samples().empty());
        FUZZ_CHECK(noise->Samples().size() <= zorvik::NoiseRecording::kMaxSamples);
        for (float sample : noise->Samples())
            FUZZ_CHECK(std::isfinite(sample));
    } catch (const zorvik::Error&) {
    }
    return 0;
}
