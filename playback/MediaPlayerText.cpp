#include "playback/MediaPlayerText.h"

#include "playback/MidiScore.h"

namespace zorvik {

MediaPlayerText::MediaPlayerText(AudioEngine& engine, QObject* parent)
    : EnginePlayer(engine, SoundMixer::Track::Text, parent)
{
}

qint64 MediaPlayerText::Load(const QString& fileName)
{
    const MidiScore score = ReadMidiFile(fileName.toStdString());
    text_ = std::make_shared<const PreparedText>(PrepareText(score, AudioEngine::kSynthRate, Engine().Shaper()));
    return text_->schedule.lengthFrames;
}

void MediaPlayerText::Unload()
{
    text_.reset();
}

void MediaPlayerText::StartTrack(qint64 fromPosition, std::uint64_t play)
{
    Engine().Mixer().StartText(text_, fromPosition, play);
}

} // namespace zorvik
