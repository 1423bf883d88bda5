// The noise recording loader on arbitrary files: it either refuses the file
// with a player error or gives a recording with a rate, at least one sample,
// no more samples than it keeps of any recording, and nothing but finite
// samples (a NaN would silence the whole mix, the Morse text with it).

#include "FuzzCheck.h"

#include "playback/MediaPlayer.h"
#include "playback/NoiseRecording.h"

#include <unistd.h>

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>

namespace {

namespace fs = std::filesystem;

fs::path ScratchFile()
{
    const fs::path shm = "/dev/shm";
    const fs::path base = fs::is_directory(shm) ? shm : fs::temp_directory_path();
    return base / ("zorvik-fuzz-noise-" + std::to_string(::getpid()) + ".wav");
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    static const fs::path file = ScratchFile();
    std::ofstream(file, std::ios::binary | std::ios::trunc)
        .write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
    try {
        const auto noise = zorvik::NoiseRecording::Load(file);
        FUZZ_CHECK(noise->SampleRate() > 0);
        FUZZ_CHECK(!noise->Samples().empty());
        FUZZ_CHECK(noise->Samples().size() <= zorvik::NoiseRecording::kMaxSamples);
        for (float sample : noise->Samples())
            FUZZ_CHECK(std::isfinite(sample));
    } catch (const zorvik::PlayerError&) {
    }
    return 0;
}
