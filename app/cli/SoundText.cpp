#include "app/cli/SoundText.h"

#include "app/cli/TextSource.h"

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
    : path_(folder_.MakeFilePath("text.mid")), parameters_(RenderParametersFor(options, path_))
{
    WriteMidiFile(parameters_);
}

} // namespace zorvik::cli
