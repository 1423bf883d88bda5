// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The heart of the output: places the text's tones at their frames, loops
// the noise under them sample after sample, and keeps the sum below full
// scale with a soft limiter. Real-time sound and the export both come out
// of it, so they are the same sound.
//
// One thread (the players' or the export's) starts and stops the tracks;
// the thread that renders takes those commands from a lock-free hand-over
// at the start of each Render, and publishes positions and ends through
// atomics. Render neither locks nor allocates: texts and noise are owned on
// the commanding side and freed there once the renderer has moved past them.
// What is rendered sits in the output's queue for a while; when the output
// takes the unheard end of it back, Rewind sets the mixer back by as many
// frames, so that rendering again gives the same sound up to the change.

#include "playback/engine/HandOverQueue.h"
#include "playback/engine/MixStage.h"
#include "playback/engine/NoiseLoop.h"
#include "playback/engine/PreparedText.h"

#include <atomic>
#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

namespace zorvik {

// Leaves samples up to kLimiterKnee as they are (the text alone peaks at
// -6 dBFS) and bends larger ones smoothly towards kLimiterCeiling, below
// full scale, which a sum of tone and loud noise then never reaches.
float SoftLimit(float sample);
inline constexpr float kLimiterKnee = 0.75f;
inline constexpr float kLimiterCeiling = 0.97f;

class SoundMixer {
public:
    enum class Track { Text, Noise };

    // The commanding side. A text replaces any text playing; Start and Stop
    // throw Error when the renderer has stopped taking commands.
    void StartText(std::shared_ptr<const PreparedText> text, std::int64_t fromFrame, std::uint64_t play);
    void StopText();
    void StartNoise(std::shared_ptr<const NoiseLoop> noise, std::int64_t fromFrame, std::uint64_t play);
    void StopNoise();
    // Passes the mix through the stage from the next refill on, before the
    // limiter; nothing for none.
    void SetStage(std::shared_ptr<MixStage> stage);

    // The track's gain from the next rendered block on: 1 (as made) by
    // default, 0 silent. Any thread may set it.
    void SetGain(Track track, float gain);

    // Where that play stands in its text or loop, as last rendered; nothing
    // before the renderer has begun it.
    std::optional<std::int64_t> Position(Track track, std::uint64_t play) const;
    // Frames rendered since the mixer was made.
    std::int64_t RenderedFrames() const { return rendered_.load(std::memory_order_acquire); }
    // The rendered frame where that play of the text ended, once it has.
    std::optional<std::int64_t> TextEndFrame(std::uint64_t play) const;
    // The rendered frame where that play's noise loop began, once it has.
    std::optional<std::int64_t> NoiseStartFrame(std::uint64_t play) const;
    // The rendered frame where that play of the text began, once it has.
    std::optional<std::int64_t> TextStartFrame(std::uint64_t play) const;

    // Sets everything back by frames rendered: the text and the noise to
    // where they were then (a text that ended since sounds again, one that
    // was stopped stays stopped), and the count of frames rendered. Only
    // while no Render runs: the output's own lock held, in its Rewrite.
    void Rewind(std::int64_t frames);

    // The rendering side: writes frames of interleaved stereo.
    void Render(float* interleaved, int frames);

private:
    struct Command {
        enum class Kind : std::uint8_t { StartText, StopText, StartNoise, StopNoise, SetStage } kind = Kind::StopText;
        const void* item = nullptr;
        std::int64_t fromFrame = 0;
        std::uint64_t play = 0;
    };
    // A frame and the play it belongs to, published together: the version
    // is odd while the renderer writes, and a reader that saw it change
    // reads again. Only the reader ever waits.
    struct PlayMark {
        std::atomic<std::uint64_t> version{0};
        std::atomic<std::uint64_t> play{0};
        std::atomic<std::int64_t> frame{0};
        void Publish(std::uint64_t play, std::int64_t frame);
        std::optional<std::int64_t> FrameOf(std::uint64_t play) const;
    };

    void Send(Command command, std::shared_ptr<const void> keep, int slot);
    void FreeWhatIsDone();
    void Take(const Command& command);
    void RenderText(float* mono, int frames, float gain);
    void RenderNoise(float* mono, int frames, float gain);
    void PlaceText(std::int64_t startsAt, std::int64_t textFrame);

    // Commanding side only.
    std::shared_ptr<const void> held_[3]; // text, noise, stage
    struct Retired {
        std::shared_ptr<const void> item;
        std::uint64_t afterCommand;
    };
    std::vector<Retired> retired_;
    std::uint64_t sent_ = 0;

    // Shared.
    HandOverQueue<Command, 256> commands_;
    std::atomic<std::uint64_t> taken_{0};
    std::atomic<std::int64_t> rendered_{0};
    std::atomic<float> gains_[2] = {1.0f, 1.0f};
    PlayMark textAt_;
    PlayMark noiseAt_;
    PlayMark textEnd_;
    PlayMark noiseStart_;
    PlayMark textStart_;

    // Rendering side only.
    const PreparedText* text_ = nullptr;
    const PreparedText* endedText_ = nullptr; // the last text, if it ran to its end
    std::int64_t textEndedAt_ = 0;
    std::uint64_t textPlay_ = 0;
    std::int64_t textFrom_ = 0;     // where in the text the play began
    std::int64_t textStartsAt_ = 0; // the rendered frame where it began
    std::int64_t textFrame_ = 0;
    std::size_t firstTone_ = 0; // the first tone the play sounds
    std::size_t firstSounding_ = 0;
    const NoiseLoop* noise_ = nullptr;
    std::uint64_t noisePlay_ = 0;
    std::size_t noiseFrom_ = 0;
    std::int64_t noiseStartsAt_ = 0;
    std::size_t noiseFrame_ = 0;
    bool noiseStarting_ = false;
    MixStage* stage_ = nullptr;
    static constexpr int kMaxBlock = 4096;
    float mono_[kMaxBlock] = {};
    float under_[kMaxBlock] = {}; // the noise apart from the tones, for a stage
};

} // namespace zorvik
