// SPDX-License-Identifier: GPL-3.0-or-later
// zorvik: the trainer's window. Its own options are --lang, --help and
// --version; Qt's own options, such as -platform, apply as well.
// Exit codes: 0 after the window closed, 1 without a graphical session or
// when closed by a termination signal and the settings could not be saved,
// 2 bad usage (found before the window system is asked for anything).

#include "playback/MediaPlayerNoise.h"
#include "playback/MediaPlayerText.h"
#include "common/Error.h"
#include "morse/MidiWriter.h"
#include "EngineBand.h"
#include "playback/engine/AudioEngine.h"
#include "playback/engine/NoiseLoopCache.h"
#include "playback/engine/ToneShapeCache.h"
#include "settings/RenderParametersFor.h"
#include "ui/form/Language.h"
#include "ui/form/Morse.h"
#include "ui/form/TerminationSignals.h"

#include <QApplication>
#include <QCommandLineParser>
#include <QLocale>
#include <QScreen>
#include <QStringList>
#include <QTextStream>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <optional>
#include <string_view>
#include <system_error>
#include <utility>
#include <vector>

namespace {

constexpr int kNoDisplay = 1;
constexpr int kBadUsage = 2;
// The window waits for the engine's start no longer than this: a first
// start that probes new instruments shows the window first.
constexpr std::chrono::milliseconds kLongestStartBeforeShow{400};

const char* const kHelp = "Usage: zorvik [--lang ru|en] [Qt options]\n"
                          "Zorvik: a trainer for receiving Morse code by ear.\n\n"
                          "Options:\n"
                          "  --lang CODE    the window's language: ru (Russian) or en (English);\n"
                          "                 without it, the desktop's language when it is English,\n"
                          "                 Russian otherwise\n"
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

// Qt's own options of its applications and its X11 and Wayland platforms,
// as its documentation lists them: those that take a value, and flags.
constexpr const char* kQtValueOptions[] = {
    "platform", "platformpluginpath", "platformtheme", "plugin", "qmljsdebugger", "qwindowgeometry", "qwindowicon",
    "qwindowtitle", "session", "style", "stylesheet", "display", "name", "title", "geometry", "dialogs", "visual",
};
constexpr const char* kQtFlagOptions[] = {"reverse", "widgetcount", "nograb", "dograb", "sync"};

// Read before the application is made, so that bad usage is told as such
// even where no window could open: the window's language, or nothing for
// a bad --lang or anything unknown or left over. Qt's own options are known
// here and left to Qt. --help and --version were answered already, so the
// parser knows no help option (its own would let --help-all through).
std::optional<zorvik::ui::Language> ReadArguments(int argc, char** argv)
{
    QStringList arguments;
    for (int i = 0; i < argc; ++i)
        arguments << QString::fromLocal8Bit(argv[i]);
    QCommandLineParser parser;
    // Qt's options begin with one dash: so may ours, as Qt takes them.
    parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    const QCommandLineOption lang(QStringLiteral("lang"), QString(), QStringLiteral("code"));
    parser.addOption(lang);
    for (const char* name : kQtValueOptions)
        parser.addOption(QCommandLineOption(QString::fromLatin1(name), QString(), QStringLiteral("value")));
    for (const char* name : kQtFlagOptions)
        parser.addOption(QCommandLineOption(QString::fromLatin1(name)));
    if (!parser.parse(arguments)) {
        QString reason = parser.errorText();
        if (reason.endsWith(QLatin1Char('.')))
            reason.chop(1);
        QTextStream(stderr) << "zorvik: " << reason << "; see zorvik --help\n";
        return std::nullopt;
    }
    if (!parser.positionalArguments().isEmpty()) {
        QTextStream(stderr) << "zorvik: unexpected argument \"" << parser.positionalArguments().constFirst()
                            << "\"; see zorvik --help\n";
        return std::nullopt;
    }
    const QString code = parser.value(lang);
    if (parser.isSet(lang) && code.isEmpty()) {
        QTextStream(stderr) << "zorvik: --lang needs a language (" << zorvik::ui::LanguageCodes()
                            << "); see zorvik --help\n";
        return std::nullopt;
    }
    const std::optional<zorvik::ui::Language> language = zorvik::ui::ChooseLanguage(code, QLocale::system().uiLanguages());
    if (!language)
        QTextStream(stderr) << "zorvik: no language \"" << code << "\" for --lang (" << zorvik::ui::LanguageCodes()
                            << "); see zorvik --help\n";
    return language;
}

// Without a display Qt's platform plugin fails with a fatal message and an
// abort. While the application is made, its messages are held back: if it
// fails, one plain line replaces them and the exit status is 1; if not,
// they are passed on as they came.
class DisplayCheck {
public:
    DisplayCheck() { previous_ = qInstallMessageHandler(&Hold); }
    ~DisplayCheck()
    {
        qInstallMessageHandler(previous_);
        for (const auto& [type, context, message] : held_)
            previous_(type, context.Context(), message);
    }
    DisplayCheck(const DisplayCheck&) = delete;
    DisplayCheck& operator=(const DisplayCheck&) = delete;

private:
    // The parts of a QMessageLogContext, which only points at its strings.
    struct Place {
        QByteArray file, function, category;
        int line;
        QMessageLogContext Context() const
        {
            return {file.constData(), line, function.constData(), category.constData()};
        }
    };
    struct Held {
        QtMsgType type;
        Place context;
        QString message;
    };

    static void Hold(QtMsgType type, const QMessageLogContext& context, const QString& message)
    {
        if (type == QtFatalMsg) {
            std::fputs("zorvik: the window needs a graphical session (X11 or Wayland); "
                       "without one, run it under Xvfb: xvfb-run -a zorvik\n",
                       stderr);
            std::_Exit(kNoDisplay);
        }
        held_.push_back({type, {context.file, context.function, context.category, context.line}, message});
    }

    static inline QtMessageHandler previous_ = nullptr;
    static inline std::vector<Held> held_;
};

// A text at the stored settings with dots and dashes, so that its tones
// are those of the first text sent; none when the settings make no text.
zorvik::MidiScore LikelyText(const zorvik::TransmissionSettings& settings)
{
    try {
        const int speed = zorvik::RenderSpeed(settings, settings.Speed());
        return zorvik::ReadMidiScore(zorvik::RenderMidiBytes(zorvik::RenderParametersFor(settings, "PARIS", {}, speed)),
                                     "likely text");
    } catch (const zorvik::Error&) {
        return {};
    }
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
    const std::optional<zorvik::ui::Language> language = ReadArguments(argc, argv);
    if (!language)
        return kBadUsage;
    auto displayCheck = std::make_unique<DisplayCheck>();
    QApplication app(argc, argv);
    displayCheck.reset();
    QApplication::setApplicationName(QStringLiteral("Zorvik"));
    QApplication::setApplicationDisplayName(QStringLiteral("Zorvik"));
    QApplication::setApplicationVersion(QStringLiteral(ZORVIK_VERSION));
    // Lets Wayland desktops match the window to its menu entry and icon.
    QGuiApplication::setDesktopFileName(QStringLiteral("org.zorvik.zorvik"));
    const zorvik::ui::WindowTranslation translation(*language);

    // The engine loads its SoundFont, opens the sound device and makes the
    // tones of a text at the stored settings on a worker thread while the
    // window is built, and the window shows when that is done, so that the
    // first Пуск sounds as soon as every later one; a failure there is a
    // message in the window at that Пуск, not here.
    zorvik::AudioEngineOptions options;
    options.toneShapeCache = zorvik::ToneShapeCache::DefaultFile();
    options.noiseLoopCache = zorvik::NoiseLoopCache::DefaultFolder();
    zorvik::AudioEngine engine(options);
    zorvik::MediaPlayerText textPlayer(engine);
    zorvik::MediaPlayerNoise noisePlayer(engine);
    zorvik::EngineBand band(engine);
    zorvik::ui::FormServices services;
    services.band = &band;
    TMainForm window(textPlayer, noisePlayer, services);
    engine.StartInBackground(LikelyText(window.ReadSettings()));

    std::unique_ptr<zorvik::ui::TerminationSignals> closeOnSignal;
    try {
        closeOnSignal = std::make_unique<zorvik::ui::TerminationSignals>([&window] { return window.CloseForSignal(); });
    } catch (const std::system_error& error) {
        // The window works without; only a signal would then end it unsaved.
        QTextStream(stderr) << "zorvik: " << error.what() << "; closing by signal will not save the settings\n";
    }

    CentreOnScreen(window);
    engine.WaitForStart(kLongestStartBeforeShow);
    window.show();
    return app.exec();
}
