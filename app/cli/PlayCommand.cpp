// zorvik-cli play: a text through the sound device, with the noise looping
// under it and the progress on the terminal.

#include "app/cli/CliOptions.h"
#include "app/cli/ProgressBar.h"
#include "app/cli/SoundText.h"
#include "app/cli/UsageError.h"
#include "playback/MediaPlayerNoise.h"
#include "playback/MediaPlayerText.h"
#include "playback/ToneShapeCache.h"

#include <QCoreApplication>
#include <QTimer>

#include <atomic>
#include <csignal>
#include <iostream>
#include <ostream>
#include <stdexcept>

namespace zorvik::cli {

namespace {

// Ctrl+C stops the text like the Stop button, so that the temporary file
// goes and the terminal gets its line back.
std::atomic<bool> interrupted{false};

void Interrupt(int)
{
    interrupted = true;
}

constexpr int kInterrupted = 130; // as shells report a program ended by SIGINT

std::string DriverOf(const CliOptions& options)
{
    const std::string driver = options.Value("driver").value_or("auto");
    if (driver != "auto" && driver != "pulseaudio" && driver != "alsa" && driver != "null")
        throw UsageError("--driver takes auto, pulseaudio, alsa or null, not '" + driver + "'");
    return driver;
}

// Catches Ctrl+C from the start, so that an interrupt while the SoundFont
// loads also ends through the clean-up below, not by the default handler.
class InterruptScope {
public:
    InterruptScope() { std::signal(SIGINT, &Interrupt); }
    ~InterruptScope() { std::signal(SIGINT, SIG_DFL); }
    InterruptScope(const InterruptScope&) = delete;
    InterruptScope& operator=(const InterruptScope&) = delete;
};

} // namespace

int RunPlay(const CliOptions& options, std::ostream& out)
{
    const std::string driver = DriverOf(options);
    const InterruptScope interruptScope;
    const TemporaryMidi midi(options);
    int argc = 1;
    char name[] = "zorvik-cli";
    char* argv[] = {name, nullptr};
    QCoreApplication application(argc, argv);

    AudioEngine engine({.soundFont = options.Value("soundfont").value_or(""),
                        .driver = driver,
                        .toneShapeCache = ToneShapeCache::DefaultFile()});
    MediaPlayerText text(engine);
    text.SetFileName(QString::fromStdString(midi.Path().string()));
    text.Open();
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
    ProgressBar bar(std::cerr, seconds);
    QTimer progress;
    QObject::connect(&progress, &QTimer::timeout, [&] {
        if (interrupted && text.Mode() == MediaPlayer::PlayerMode::Playing)
            text.Stop();
        bar.Show(static_cast<double>(text.Position()) / static_cast<double>(text.Length()));
    });
    QString lost; // the sound server or device went away during the text
    QObject::connect(&text, &MediaPlayer::Failed, [&](const QString&, const QString& english) { lost = english; });
    QObject::connect(&text, &MediaPlayer::Notify, [&] {
        if (noise.Mode() == MediaPlayer::PlayerMode::Playing)
            noise.Stop();
        if (!interrupted)
            bar.Show(1.0);
        QCoreApplication::quit();
    });
    if (!interrupted) {
        text.Play();
        if (noise.Mode() == MediaPlayer::PlayerMode::Stopped)
            noise.Play();
        progress.start(100);
        QCoreApplication::exec();
    }
    bar.Finish();
    if (!lost.isEmpty())
        throw std::runtime_error(lost.toStdString());
    if (interrupted) {
        out << "Stopped.\n";
        return kInterrupted;
    }
    out << "Played " << midi.Parameters().speed << " characters per minute through " << engine.DriverName()
        << ".\n";
    return 0;
}

} // namespace zorvik::cli
