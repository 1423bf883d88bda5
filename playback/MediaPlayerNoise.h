// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The noise player: plays a recording (WAV, or any file libsndfile reads)
// mixed under the text, one pass per Play, with Notify at the end of each
// pass. The mixer loops the recording sample after sample, so a handler
// that plays again at each Notify (as the window does while the text
// sounds) hears it go on without a seam; when no handler does, the noise
// stops there. Position and Length are frames of the file.
//
//   zorvik::MediaPlayerNoise noise(engine);
//   noise.SetFileName("noise.wav");
//   noise.Open();    // decodes and converts the file; throws Error
//   noise.Play();

#include "playback/EnginePlayer.h"
#include "playback/engine/NoiseLoop.h"

#include <memory>

namespace zorvik {

class MediaPlayerNoise : public EnginePlayer {
    Q_OBJECT
public:
    explicit MediaPlayerNoise(AudioEngine& engine, QObject* parent = nullptr);

private:
    qint64 Load(const QString& fileName) override;
    void Unload() override;
    void StartTrack(qint64 fromPosition, std::uint64_t play) override;
    void StopTrack() override;
    std::optional<qint64> TrackPosition(std::uint64_t play) const override;
    std::optional<std::int64_t> EndFrame(std::uint64_t play) const override;
    void Rest() override;

    std::int64_t LoopFrames() const;

    std::shared_ptr<const NoiseLoop> noise_;
    qint64 fileFrames_ = 0;
    // The loop in the mixer: the play that started it, where in it, and
    // how many passes have ended since.
    bool looping_ = false;
    std::uint64_t loopPlay_ = 0;
    std::int64_t loopFrom_ = 0;
    std::int64_t passesEnded_ = 0;
};

} // namespace zorvik
