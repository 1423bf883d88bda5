// SPDX-License-Identifier: GPL-3.0-or-later
// zorvik-cli play: a text through the sound device, with the noise looping
// under it and the progress on the terminal.

#include "app/cli/BandOptions.h"
#include "app/cli/CliOptions.h"
#include "app/cli/ProgressBar.h"
#include "app/cli/SoundText.h"
#include "app/cli/Status.h"
#include "app/cli/StopSignals.h"
#include "common/Error.h"
#include "playback/MediaPlayerNoise.h"
#include "playback/MediaPlayerText.h"
#include "playback/engine/MidiScore.h"
#include "playback/engine/NoiseLoop.h"
#include "playback/engine/NoiseRecording.h"
#include "playback/engine/PreparedText.h"
#include "playback/engine/NoiseLoopCache.h"
#include "playback/engine/ToneShapeCache.h"

#include <QCoreApplication>
#include <QTimer>

#include <cstdlib>
#include <optional>
#include <string_view>
#include <ostream>

namespace zorvik::cli {

namespace {

constexpr int kStopWatchMs = 10;

// ZORVIK_NULL_OUTPUT=fast: the null output runs its clock as fast as it
// can, for scripts that want the events, not the wait.
NullOutput::Pace NullPace()
{
    const char* pace = std::getenv("ZORVIK_NULL_OUTPUT");
    return pace && std::string_view(pace) == "fast" ? NullOutput::Pace::Fast : NullOutput::Pace::RealTime;
}

} // namespace

int RunPlay(const CliOptions& options, std::ostream&)
{
    const std::string driver = SoundDriver(options);
    const band::BandSettings band = BandSettingsOf(options);
    // Caught from the start, so that a stop while the SoundFont loads also
    // ends through the clean-up of the temporary file.
    const StopSignals stopSignals;
    const TemporaryMidi midi(options);
    int argc = 1;
    char name[] = "zorvik-cli";
    char* argv[] = {name, nullptr};
    QCoreApplication application(argc, argv);

    AudioEngine engine({.soundFont = options.Value("soundfont").value_or(""),
                        .driver = driver,
                        .nullPace = NullPace(),
                        .toneShapeCache = ToneShapeCache::DefaultFile(),
                        .noiseLoopCache = NoiseLoopCache::DefaultFolder()});
    MediaPlayerText text(engine);
    text.SetFileName(QString::fromStdString(midi.Path().string()));
    text.Open();
    if (const StageMaker stage = BandStageMaker(band, options.Settings(), static_cast<int>(engine.OutputRate()))) {
        // The same tones as the player's, from the bank that has them now.
        const auto tones = std::make_shared<const PreparedText>(PrepareText(ReadMidiFile(midi.Path()), engine.Tones()));
        std::shared_ptr<const NoiseLoop> loop; // the noise player's own, to measure
        if (const auto noiseFile = options.Value("noise"))
            loop = NoiseLoop::Make(*NoiseRecording::Load(*noiseFile), engine.OutputRate(), *noiseFile);
        engine.Mixer().SetStage(stage({SoundingPower({tones}), loop ? &loop->Samples() : nullptr}));
    }
    MediaPlayerNoise noise(engine);
    if (const auto noiseFile = options.Value("noise")) {
        noise.SetFileName(QString::fromStdString(*noiseFile));
        noise.Open();
        // As the window does: each pass of the noise starts the next while the text sounds.
        QObject::connect(&noise, &MediaPlayer::Notify, [&] {
            if (text.Mode() == MediaPlayer::PlayerMode::Playing)
                noise.Play();
        });
    }
    const double seconds = static_cast<double>(text.Length()) / engine.OutputRate();
    ProgressBar bar(seconds, !options.Has("quiet"));
    QTimer progress;
    QObject::connect(&progress, &QTimer::timeout,
                     [&] { bar.Show(static_cast<double>(text.Position()) / static_cast<double>(text.Length())); });
    // Looked for more often than the progress is drawn: the sound ends
    // within 50 ms of the signal, its queue dropped by the Stop.
    QTimer stopWatch;
    QObject::connect(&stopWatch, &QTimer::timeout, [&] {
        if (StopSignals::Caught() && text.Mode() == MediaPlayer::PlayerMode::Playing)
            text.Stop();
    });
    std::optional<Error> lost; // the sound server or device went away during the text
    QObject::connect(&text, &MediaPlayer::Failed, [&](const Error& error) { lost = error; });
    QObject::connect(&text, &MediaPlayer::Notify, [&] {
        if (noise.Mode() == MediaPlayer::PlayerMode::Playing)
            noise.Stop();
        if (!StopSignals::Caught())
            bar.Show(1.0);
        QCoreApplication::quit();
    });
    if (!StopSignals::Caught()) {
        // A text alone opens the output with itself, so that it sounds at
        // once. Under noise the noise comes first: the text's start then
        // takes back what was queued of it and the two begin together, and
        // the text is never the one set back.
        if (noise.Mode() == MediaPlayer::PlayerMode::Stopped)
            noise.Play();
        text.Play();
        progress.start(100);
        stopWatch.start(kStopWatchMs);
        QCoreApplication::exec();
    }
    bar.Finish();
    if (lost)
        throw *lost;
    StopSignals::ThrowIfCaught();
    StatusOut(options) << "Played " << midi.Parameters().speed << " characters per minute through "
                       << engine.DriverName() << BandNote(band) << ".\n";
    return 0;
}

} // namespace zorvik::cli
