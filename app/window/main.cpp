// zorvik: the trainer's window. It takes no arguments of its own beyond
// --help and --version (and Qt's own options, such as -platform).
// Exit codes: 0 after the window closed, 2 bad usage.

#include "playback/AudioEngine.h"
#include "playback/MediaPlayerNoise.h"
#include "playback/MediaPlayerText.h"
#include "playback/ToneShapeCache.h"
#include "settings/RenderParametersFor.h"
#include "ui/Morse.h"
#include "ui/TerminationSignals.h"

#include <QApplication>
#include <QCommandLineParser>
#include <QScreen>
#include <QTextStream>

#include <cstdio>
#include <memory>
#include <string_view>
#include <system_error>

namespace {

constexpr int kBadUsage = 2;

const char* const kHelp = "Usage: zorvik [Qt options]\n"
                          "Zorvik: a trainer for receiving Morse code by ear.\n\n"
                          "Options:\n"
                          "  -h, --help     show this help\n"
                          "  -v, --version  show the version\n\n"
                          "Qt's own options apply, for example -platform offscreen.\n";

// --help and --version are answered before the window system is reached,
// so that they work without a display. Returns whether one was answered.
bool AnswerInformationOption(int argc, char** argv)
{
    for (int i = 1; i < argc; ++i) {
        const std::string_view argument = argv[i];
        if (argument == "-h" || argument == "--help") {
            std::fputs(kHelp, stdout);
            return true;
        }
        if (argument == "-v" || argument == "--version") {
            std::fputs("zorvik " ZORVIK_VERSION "\n", stdout);
            return true;
        }
    }
    return false;
}

// Once Qt has taken its own options: false for anything left over. --help
// and --version were answered already, so the parser knows no option at all
// (its own help option would let --help-all through to the window).
bool RejectOtherArguments(const QApplication& app)
{
    QCommandLineParser parser;
    if (!parser.parse(app.arguments())) {
        QString reason = parser.errorText();
        if (reason.endsWith(QLatin1Char('.')))
            reason.chop(1);
        QTextStream(stderr) << "zorvik: " << reason << "; see zorvik --help\n";
        return false;
    }
    if (!parser.positionalArguments().isEmpty()) {
        QTextStream(stderr) << "zorvik: unexpected argument \"" << parser.positionalArguments().constFirst()
                            << "\"; see zorvik --help\n";
        return false;
    }
    return true;
}

void CentreOnScreen(QWidget& window)
{
    if (const QScreen* screen = window.screen())
        window.move(screen->availableGeometry().center() - window.rect().center());
}

} // namespace

int main(int argc, char** argv)
{
    if (AnswerInformationOption(argc, argv))
        return 0;
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Zorvik"));
    QApplication::setApplicationDisplayName(QStringLiteral("Zorvik"));
    QApplication::setApplicationVersion(QStringLiteral(ZORVIK_VERSION));
    // Lets Wayland desktops match the window to its menu entry and icon.
    QGuiApplication::setDesktopFileName(QStringLiteral("org.zorvik.Zorvik"));
    if (!RejectOtherArguments(app))
        return kBadUsage;

    // The engine loads its SoundFont, opens the sound device and probes the
    // stored program and note on a worker thread while the window opens, so
    // the first Пуск sounds at once; a failure there is a message in the
    // window at that Пуск, not here.
    zorvik::AudioEngineOptions options;
    options.toneShapeCache = zorvik::ToneShapeCache::DefaultFile();
    zorvik::AudioEngine engine(options);
    zorvik::MediaPlayerText textPlayer(engine);
    zorvik::MediaPlayerNoise noisePlayer(engine);
    TMainForm window(textPlayer, noisePlayer);
    const zorvik::RenderParameters current = zorvik::RenderParametersFor(window.Settings(), {}, {}, 0);
    engine.StartInBackground({{current.program, current.tone}});

    std::unique_ptr<zorvik::ui::TerminationSignals> closeOnSignal;
    try {
        closeOnSignal = std::make_unique<zorvik::ui::TerminationSignals>(window);
    } catch (const std::system_error& error) {
        // The window works without; only a signal would then end it unsaved.
        QTextStream(stderr) << "zorvik: " << error.what() << "; closing by signal will not save the settings\n";
    }

    CentreOnScreen(window);
    window.show();
    return app.exec();
}
