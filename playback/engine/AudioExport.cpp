// SPDX-License-Identifier: GPL-3.0-or-later
#include "playback/engine/AudioExport.h"

#include "playback/engine/AudioFileWriter.h"
#include "playback/engine/MidiScore.h"
#include "playback/engine/SoundMixer.h"
#include "playback/engine/ToneSource.h"

#include <cmath>
#include <memory>
#include <optional>

namespace zorvik {

namespace {

// Renders a list of MIDI texts, with optional looping noise, into one sound file. The constructor
// does the loading: it prepares each text's tones, adds up the expected length, sets up the mixer
// and opens the writer last, so an unreadable input fails before an output file is begun. Run then
// takes pauses and texts through the mixer in order, chunk by chunk, and commits the file at the
// end.
constexpr int kChunkFrames = 4096;
constexpr double kReleaseTail = 0.1; // seconds after the last text, as a player's device would drain

class ExportRun {
public:
    ExportRun(const ExportRequest& request, const ExportProgress& progress)
        : request_(request), progress_(progress), buffer_(2 * kChunkFrames)
    {
        ToneSource source(request.soundFont, request.sampleRate, request.toneShapeCache);
        double seconds = request.pauseAfter + kReleaseTail;
        for (const ExportPart& part : request.parts) {
            texts_.push_back(std::make_shared<const PreparedText>(PrepareText(ReadMidiFile(part.midiFile), source.Tones())));
            seconds += part.pauseBefore + static_cast<double>(texts_.back()->lengthFrames) / request.sampleRate;
        }
        std::shared_ptr<const NoiseLoop> noise;
        if (!request.noiseFile.empty())
            noise = NoiseLoop::Make(*NoiseRecording::Load(request.noiseFile), request.sampleRate,
                                    request.noiseFile.string());
        if (request.stage)
            mixer_.SetStage(request.stage({SoundingPower(texts_), noise ? &noise->Samples() : nullptr}));
        // Comes after the stage is made: the move leaves noise null, so its samples could no
        // longer be handed over.
        if (noise)
            mixer_.StartNoise(std::move(noise), 0, 1);
        totalFrames_ = seconds * request.sampleRate;
        // The length decides the file's format (a long WAV is RF64).
        writer_.emplace(request.output, request.sampleRate, std::llround(totalFrames_));
    }

    void Run()
    {
        for (std::size_t i = 0; i < texts_.size(); ++i) {
            RenderSeconds(request_.parts[i].pauseBefore);
            const std::uint64_t play = i + 1;
            mixer_.StartText(texts_[i], 0, play);
            RenderFrames(texts_[i]->lengthFrames); // the mixer ends the text at its last frame
        }
        RenderSeconds(request_.pauseAfter + kReleaseTail);
        writer_->Commit();
        if (progress_)
            progress_(1.0);
    }

private:
    void RenderSeconds(double seconds) { RenderFrames(std::llround(seconds * request_.sampleRate)); }

    // buffer_ holds kChunkFrames stereo frames, so longer spans are split and the last chunk takes
    // the remainder. With no pause after, the tail at 44100 Hz is 4410 frames: 4096, then 314.
    // Zero frames render nothing.
    void RenderFrames(std::int64_t frames)
    {
        for (; frames > 0; frames -= kChunkFrames)
            RenderChunk(static_cast<int>(std::min<std::int64_t>(frames, kChunkFrames)));
    }

    void RenderChunk(int frames)
    {
        mixer_.Render(buffer_.data(), frames);
        writer_->Write(buffer_.data(), frames);
        written_ += frames;
        // Held below 1 so that 1.0 is reported only once Commit has succeeded.
        if (progress_ && totalFrames_ > 0)
            progress_(std::min(0.999, written_ / totalFrames_));
    }

    // Both are references, so the caller's objects must outlive the run.
    const ExportRequest& request_;
    const ExportProgress& progress_;
    std::optional<AudioFileWriter> writer_;
    SoundMixer mixer_;
    std::vector<std::shared_ptr<const PreparedText>> texts_;
    std::vector<float> buffer_;
    double totalFrames_ = 0;
    double written_ = 0;
};

} // namespace

void ExportAudio(const ExportRequest& request, const ExportProgress& progress)
{
    ExportRun(request, progress).Run();
}

} // namespace zorvik
