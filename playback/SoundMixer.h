#pragma once
// The heart of the output callback: sounds the text through the synthesiser
// block by block, dispatching each command exactly at its block, and mixes
// the noise under it. The players' threads start and stop the two tracks;
// the audio thread renders. Positions are published through atomics, and the
// end of a track is reported to a listener after the lock is released.

#include "playback/NoiseStream.h"
#include "playback/PreparedText.h"
#include "playback/Synthesiser.h"

#include <atomic>
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>

namespace zorvik {

class SoundMixer {
public:
    enum class Track { Text, Noise };
    // Called on the rendering thread with the play number given at the start.
    using EndListener = std::function<void(Track track, std::uint64_t play)>;

    explicit SoundMixer(Synthesiser& synth) : synth_(synth) {}

    void SetEndListener(EndListener listener);

    // Starts the text from a frame of its own; replaces any text playing.
    void StartText(std::shared_ptr<const PreparedText> text, std::int64_t fromFrame, std::uint64_t play);
    void StopText();
    // Throws PlayerError when the noise converter cannot be made.
    void StartNoise(std::shared_ptr<const NoiseRecording> noise, std::int64_t fromFrame, bool loop, std::uint64_t play);
    void StopNoise();

    std::int64_t TextPosition() const { return textPosition_.load(std::memory_order_relaxed); }
    std::int64_t NoisePosition() const { return noisePosition_.load(std::memory_order_relaxed); }

    // Writes frames (a multiple of kSynthBlock) at the synthesiser's rate.
    void Render(float* left, float* right, int frames);

private:
    struct TextState {
        std::shared_ptr<const PreparedText> text;
        std::size_t next = 0;
        std::int64_t frame = 0;
        std::uint64_t play = 0;
    };
    struct NoiseState {
        std::unique_ptr<NoiseStream> stream;
        std::uint64_t play = 0;
    };

    bool RenderText(float* left, float* right, int frames);

    Synthesiser& synth_;
    std::mutex mutex_;
    std::optional<TextState> text_;
    std::optional<NoiseState> noise_;
    EndListener listener_;
    std::atomic<std::int64_t> textPosition_{0};
    std::atomic<std::int64_t> noisePosition_{0};
};

} // namespace zorvik
