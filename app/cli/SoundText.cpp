#include "app/cli/SoundText.h"

#include "app/cli/TextSource.h"
#include "settings/RenderParametersFor.h"

#include <unistd.h>

namespace zorvik::cli {

RenderParameters RenderParametersFor(const CliOptions& options, const std::filesystem::path& path)
{
    const TransmissionSettings& settings = options.Settings();
    return zorvik::RenderParametersFor(settings, TextToSend(options), path, RenderSpeed(settings, settings.Speed()));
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
