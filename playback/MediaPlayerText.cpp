// SPDX-License-Identifier: GPL-3.0-or-later
#include "playback/MediaPlayerText.h"

#include "playback/engine/MidiScore.h"

#include <algorithm>

namespace zorvik {

MediaPlayerText::MediaPlayerText(AudioEngine& engine, QObject* parent)
    : EnginePlayer(engine, SoundMixer::Track::Text, parent)
{
}

qint64 MediaPlayerText::Load(const QString& fileName)
{
    // Reading and preparing both finish before text_ changes, so a throw leaves the old text in
    // place, as PlayInstead needs while a play is running.
    const MidiScore score = ReadMidiFile(fileName.toStdString());
    text_ = std::make_shared<const PreparedText>(PrepareText(score, Engine().Tones()));
    return text_->lengthFrames;
}

void MediaPlayerText::Unload()
{
    text_.reset();
}

void MediaPlayerText::StartTrack(qint64 fromPosition, std::uint64_t play)
{
    from_ = fromPosition;
    Engine().BeginTrack(SoundMixer::Track::Text, [&] { Engine().Mixer().StartText(text_, fromPosition, play); });
}

void MediaPlayerText::StopTrack()
{
    Engine().EndTrack(SoundMixer::Track::Text, [&] { Engine().Mixer().StopText(); });
}

void MediaPlayerText::Rest()
{
    // The text has ended by itself, so there is nothing to stop in the mixer, unlike the noise
    // loop.
    Engine().TrackEnded(SoundMixer::Track::Text);
}

std::optional<qint64> MediaPlayerText::TrackPosition(std::uint64_t play) const
{
    // Where the listener is, not the renderer, which runs a buffer ahead.
    const std::optional<std::int64_t> start = Engine().Mixer().TextStartFrame(play);
    // Without a start frame, Position falls back to the stored position.
    if (!start)
        return std::nullopt;
    // Begun at 1000 with start frame 5000, the position stays 1000 while 4800 frames are heard,
    // and is 1600 at 5600.
    return std::min<qint64>(text_->lengthFrames, from_ + std::max<std::int64_t>(0, Engine().HeardFrames() - *start));
}

std::optional<std::int64_t> MediaPlayerText::EndFrame(std::uint64_t play) const
{
    return Engine().Mixer().TextEndFrame(play);
}

} // namespace zorvik
