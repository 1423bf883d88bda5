// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/cli/CallSender.h"

#include "app/cli/SoundText.h"
#include "app/cli/StopSignals.h"
#include "common/Error.h"
#include "playback/MediaPlayerNoise.h"
#include "playback/MediaPlayerText.h"
#include "playback/engine/AudioEngine.h"
#include "playback/engine/ToneShapeCache.h"

#include <QEventLoop>
#include <QTimer>

#include <optional>

namespace zorvik::cli {

// Plays calls one at a time through the sound engine and blocks until each has ended. The
// constructor builds the Qt application, the engine and then the players, in that order; with the
// null driver it builds none, and an empty text_ tells Send to do no more than check for a stop.
// Noise, if given, restarts itself at each end. Send writes the call to a MIDI file in a private
// folder, plays it and runs a local event loop until the player notifies.
CallSender::CallSender(const CliOptions& options) : options_(options)
{
    const std::string driver = SoundDriver(options);
    if (driver == "null")
        return;
    application_ = std::make_unique<QCoreApplication>(argc_, argv_);
    engine_ = std::make_unique<AudioEngine>(AudioEngineOptions{.soundFont = options.Value("soundfont").value_or(""),
                                                                 .driver = driver,
                                                                 .toneShapeCache = ToneShapeCache::DefaultFile()});
    engine_->Start();
    text_ = std::make_unique<MediaPlayerText>(*engine_);
    if (const auto noiseFile = options.Value("noise")) {
        noise_ = std::make_unique<MediaPlayerNoise>(*engine_);
        noise_->SetFileName(QString::fromStdString(*noiseFile));
        noise_->Open();
        // Each pass of the loop starts the next for as long as the ladder runs.
        QObject::connect(noise_.get(), &MediaPlayer::Notify, noise_.get(), [this] { noise_->Play(); });
        noise_->Play();
    }
}

CallSender::~CallSender()
{
    if (noise_) {
        // Disconnected before Stop, since a Notify arriving then would start the noise again.
        QObject::disconnect(noise_.get(), &MediaPlayer::Notify, nullptr, nullptr);
        noise_->Stop();
    }
}

void CallSender::Send(const std::string& call, int speed)
{
    StopSignals::ThrowIfCaught();
    if (!text_)
        return;
    RenderParameters parameters = RenderParametersFor(options_, folder_.MakeFilePath("call.mid"));
    parameters.text = call;
    parameters.speed = speed;
    parameters.framing.HeadNeed = false;
    parameters.framing.CodaNeed = false;
    WriteMidiFile(parameters);
    text_->SetFileName(QString::fromStdString(parameters.path.string()));
    text_->Open();
    QEventLoop heard;
    std::optional<Error> lost;
    const auto failed = QObject::connect(text_.get(), &MediaPlayer::Failed, [&](const Error& error) { lost = error; });
    const auto ended = QObject::connect(text_.get(), &MediaPlayer::Notify, &heard, &QEventLoop::quit);
    QTimer stop;
    // The caught signal is only a flag, so a timer looks at it every 50 ms while the event loop
    // runs.
    QObject::connect(&stop, &QTimer::timeout, [&] {
        if (StopSignals::Caught())
            text_->Stop();
    });
    text_->Play();
    stop.start(50);
    heard.exec();
    // The handlers refer to locals of this call while the player lives on for the next one, so
    // they must go before the return.
    QObject::disconnect(failed);
    QObject::disconnect(ended);
    if (lost)
        throw *lost;
    StopSignals::ThrowIfCaught();
}

} // namespace zorvik::cli
