// SPDX-License-Identifier: GPL-3.0-or-later
#include "playback/MediaPlayerText.h"

#include "playback/engine/MidiScore.h"

namespace zorvik {

MediaPlayerText::MediaPlayerText(AudioEngine& engine, QObject* parent)
    : EnginePlayer(engine, SoundMixer::Track::Text, parent)
{
}

qint64 MediaPlayerText::Load(const QString& fileName)
{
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
    Engine().Mixer().StartText(text_, fromPosition, play);
}

void MediaPlayerText::StopTrack()
{
    Engine().Mixer().StopText();
}

std::optional<qint64> MediaPlayerText::TrackPosition(std::uint64_t play) const
{
    return Engine().Mixer().Position(SoundMixer::Track::Text, play);
}

std::optional<std::int64_t> MediaPlayerText::EndFrame(std::uint64_t play) const
{
    return Engine().Mixer().TextEndFrame(play);
}

} // namespace zorvik
