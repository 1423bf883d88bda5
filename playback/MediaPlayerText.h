// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The text player: plays a rendered MIDI file as tones placed by the
// engine's mixer. Position and Length are frames at the output's rate.
//
//   zorvik::MediaPlayerText player(engine);
//   player.SetFileName("temp.mid");
//   player.Open();   // reads the file and renders its tones; throws Error
//   player.Play();   // returns at once; Notify follows once

#include "playback/EnginePlayer.h"
#include "playback/engine/PreparedText.h"

#include <memory>

namespace zorvik {

class MediaPlayerText : public EnginePlayer {
    Q_OBJECT
public:
    explicit MediaPlayerText(AudioEngine& engine, QObject* parent = nullptr);

private:
    qint64 Load(const QString& fileName) override;
    void Unload() override;
    void StartTrack(qint64 fromPosition, std::uint64_t play) override;
    void StopTrack() override;
    std::optional<qint64> TrackPosition(std::uint64_t play) const override;
    std::optional<std::int64_t> EndFrame(std::uint64_t play) const override;
    void Rest() override;

    std::shared_ptr<const PreparedText> text_;
    qint64 from_ = 0; // where in the text the current play began
};

} // namespace zorvik
