#include "app/cli/SoundText.h"

#include "app/cli/TextSource.h"

#include <unistd.h>

namespace zorvik::cli {

RenderParameters RenderParametersFor(const CliOptions& options, const std::filesystem::path& path)
{
    const TransmissionSettings& settings = options.Settings();
    RenderParameters parameters;
    parameters.path = path;
    parameters.text = TextToSend(options);
    parameters.speed = RenderSpeed(settings, settings.Speed());
    parameters.tone = settings.Tone;
    parameters.channel = settings.MidiChanell;
    parameters.program = settings.MidiPatch;
    parameters.pauseFactor = settings.PauseDelay;
    parameters.framing = settings.framing;
    return parameters;
}

TemporaryMidi::TemporaryMidi(const CliOptions& options)
    : path_(std::filesystem::temp_directory_path() / ("zorvik-cli-" + std::to_string(getpid()) + ".mid")),
      parameters_(RenderParametersFor(options, path_))
{
    WriteMidiFile(parameters_);
}

TemporaryMidi::~TemporaryMidi()
{
    std::error_code ignored;
    std::filesystem::remove(path_, ignored);
}

} // namespace zorvik::cli
