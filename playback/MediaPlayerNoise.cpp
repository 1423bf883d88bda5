#include "playback/MediaPlayerNoise.h"

namespace zorvik {

MediaPlayerNoise::MediaPlayerNoise(AudioEngine& engine, QObject* parent)
    : EnginePlayer(engine, SoundMixer::Track::Noise, parent)
{
}

qint64 MediaPlayerNoise::Load(const QString& fileName)
{
    noise_ = NoiseRecording::Load(fileName.toStdString());
    return static_cast<qint64>(noise_->Samples().size());
}

void MediaPlayerNoise::Unload()
{
    noise_.reset();
}

void MediaPlayerNoise::StartTrack(qint64 fromPosition, std::uint64_t play)
{
    Engine().Mixer().StartNoise(noise_, fromPosition, false, play);
}

} // namespace zorvik
