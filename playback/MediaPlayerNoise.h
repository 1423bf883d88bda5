#pragma once
// The noise player: plays a recording (WAV, or any file libsndfile reads)
// once per Play, mixed under the text. Position and Length are frames of the
// file. The window loops it by playing it again at each Notify.
//
//   zorvik::MediaPlayerNoise noise(engine);
//   noise.SetFileName("noise.wav");
//   noise.Open();    // decodes the file; throws PlayerError
//   noise.Play();

#include "playback/EnginePlayer.h"
#include "playback/NoiseRecording.h"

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

    std::shared_ptr<const NoiseRecording> noise_;
};

} // namespace zorvik
