// SPDX-License-Identifier: GPL-3.0-or-later
#include "playback/MediaPlayerNoise.h"

#include <cmath>

namespace zorvik {

MediaPlayerNoise::MediaPlayerNoise(AudioEngine& engine, QObject* parent)
    : EnginePlayer(engine, SoundMixer::Track::Noise, parent)
{
}

qint64 MediaPlayerNoise::Load(const QString& fileName)
{
    CachedNoise noise = Engine().NoiseLoops().LoopFor(fileName.toStdString(), Engine().OutputRate());
    noise_ = std::move(noise.loop);
    fileFrames_ = noise.fileFrames;
    looping_ = false; // a new recording starts a loop of its own
    return fileFrames_;
}

void MediaPlayerNoise::Unload()
{
    noise_.reset();
    looping_ = false;
}

std::int64_t MediaPlayerNoise::LoopFrames() const
{
    return static_cast<std::int64_t>(noise_->Samples().size());
}

void MediaPlayerNoise::StartTrack(qint64 fromPosition, std::uint64_t play)
{
    // Played again from the start right at the end of a pass: the loop
    // runs on, and this play is its next pass.
    if (looping_ && fromPosition == 0) {
        ++passesEnded_;
        return;
    }
    const auto from = static_cast<std::int64_t>(
        std::llround(static_cast<double>(fromPosition) * static_cast<double>(LoopFrames()) / fileFrames_));
    Engine().BeginTrack(SoundMixer::Track::Noise, [&] { Engine().Mixer().StartNoise(noise_, from, play); });
    looping_ = true;
    loopPlay_ = play;
    loopFrom_ = from;
    passesEnded_ = 0;
}

void MediaPlayerNoise::StopTrack()
{
    Engine().EndTrack(SoundMixer::Track::Noise, [&] { Engine().Mixer().StopNoise(); });
    looping_ = false;
}

void MediaPlayerNoise::Rest()
{
    StopTrack();
}

std::optional<qint64> MediaPlayerNoise::TrackPosition(std::uint64_t) const
{
    // Where the listener is, not the renderer, which runs a buffer ahead.
    const std::optional<std::int64_t> start = Engine().Mixer().NoiseStartFrame(loopPlay_);
    if (!start)
        return std::nullopt;
    const std::int64_t inLoop = (loopFrom_ + std::max<std::int64_t>(0, Engine().HeardFrames() - *start)) % LoopFrames();
    return std::llround(static_cast<double>(inLoop) * static_cast<double>(fileFrames_) / static_cast<double>(LoopFrames()));
}

std::optional<std::int64_t> MediaPlayerNoise::EndFrame(std::uint64_t) const
{
    const std::optional<std::int64_t> start = Engine().Mixer().NoiseStartFrame(loopPlay_);
    if (!start)
        return std::nullopt;
    return *start + (LoopFrames() - loopFrom_) + passesEnded_ * LoopFrames();
}

} // namespace zorvik
