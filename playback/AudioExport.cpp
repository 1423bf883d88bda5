/*
 * Renders an export without a sound device, into one file: each part's pause and text in turn,
 * then the closing pause and a short release tail. The constructor prepares the texts first,
 * because the writer is given the total length when it opens. Run then draws chunks through
 * converter, mixer and synthesiser, hands them to the writer and commits at the end.
 */
#include "playback/AudioExport.h"

#include "playback/AudioEngine.h"
#include "playback/AudioFileWriter.h"
#include "playback/MidiScore.h"
#include "playback/RateConverter.h"
#include "playback/SoundFontLocator.h"
#include "playback/ToneShaper.h"

#include <cmath>
#include <memory>
#include <optional>

namespace zorvik {

namespace {

constexpr int kChunkFrames = 512; // the granularity of where a text ends and a pause begins
constexpr double kReleaseTail = 0.1; // seconds after the last text for its release

class ExportRun {
public:
    ExportRun(const ExportRequest& request, const ExportProgress& progress)
        : request_(request), progress_(progress), synth_(LocateSoundFont(request.soundFont), AudioEngine::kSynthRate), mixer_(synth_),
          converter_(mixer_, AudioEngine::kSynthRate, request.sampleRate), buffer_(2 * kChunkFrames)
    {
        ToneShaper shaper(synth_); // probes before anything is rendered
        // A 1 s pause, a 2 s text and 0.5 s after it give 1 + 2 + 0.5 + 0.1 = 3.6 s, or 158760
        // frames at 44100 Hz.
        double seconds = request.pauseAfter + kReleaseTail;
        for (const ExportPart& part : request.parts) {
            texts_.push_back(std::make_shared<const PreparedText>(
                PrepareText(ReadMidiFile(part.midiFile), AudioEngine::kSynthRate, shaper)));
            seconds += part.pauseBefore + texts_.back()->schedule.lengthFrames / AudioEngine::kSynthRate;
        }
        totalFrames_ = seconds * request.sampleRate;
        // The length decides the file's format (a long WAV is RF64).
        writer_.emplace(request.output, request.sampleRate, std::llround(totalFrames_));
        mixer_.SetEndListener([this](SoundMixer::Track track, std::uint64_t) {
            if (track == SoundMixer::Track::Text)
                textEnded_ = true;
        });
        if (!request.noiseFile.empty())
            mixer_.StartNoise(NoiseRecording::Load(request.noiseFile), 0, true, 0);
    }

    void Run()
    {
        for (std::size_t i = 0; i < texts_.size(); ++i) {
            RenderSeconds(request_.parts[i].pauseBefore);
            // Cleared before the start, so that the previous text's end is not taken for this
            // one's.
            textEnded_ = false;
            mixer_.StartText(texts_[i], 0, i);
            while (!textEnded_)
                RenderChunk(kChunkFrames);
        }
        RenderSeconds(request_.pauseAfter + kReleaseTail);
        writer_->Commit();
        if (progress_)
            progress_(1.0);
    }

private:
    void RenderSeconds(double seconds)
    {
        // 0.1 s at 44100 Hz is 4410 frames: eight chunks of 512 and one of 314. A pause of zero
        // renders nothing.
        for (auto left = std::llround(seconds * request_.sampleRate); left > 0; left -= kChunkFrames)
            RenderChunk(static_cast<int>(std::min<long long>(left, kChunkFrames)));
    }

    void RenderChunk(int frames)
    {
        converter_.Read(buffer_.data(), frames);
        writer_->Write(buffer_.data(), frames);
        written_ += frames;
        // Held below 1.0, which Run reports only once Commit has succeeded.
        if (progress_ && totalFrames_ > 0)
            progress_(std::min(0.999, written_ / totalFrames_));
    }

    const ExportRequest& request_;
    const ExportProgress& progress_;
    // Empty until the texts are prepared, so a MIDI file that fails to load leaves no output file
    // behind.
    std::optional<AudioFileWriter> writer_;
    // Declaration order is construction order: the mixer needs the synthesiser, the converter the
    // mixer.
    Synthesiser synth_;
    SoundMixer mixer_;
    RateConverter converter_;
    std::vector<std::shared_ptr<const PreparedText>> texts_;
    std::vector<float> buffer_;
    double totalFrames_ = 0;
    double written_ = 0;
    bool textEnded_ = false;
};

} // namespace

void ExportAudio(const ExportRequest& request, const ExportProgress& progress)
{
    ExportRun(request, progress).Run();
}

} // namespace zorvik
