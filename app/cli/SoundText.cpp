// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/cli/SoundText.h"

#include "app/cli/TextSource.h"
#include "app/cli/UsageError.h"
#include "settings/RenderParametersFor.h"

namespace zorvik::cli {

// Prepares what the sound commands start from: the render parameters, a checked driver name and a
// temporary MIDI file. TemporaryMidi calls RenderParametersFor() with its own path, so its file,
// path and parameters belong together.
RenderParameters RenderParametersFor(const CliOptions& options, const std::filesystem::path& path)
{
    const TransmissionSettings& settings = options.Settings();
    return zorvik::RenderParametersFor(settings, TextToSend(options), path, RenderSpeed(settings, settings.Speed()));
}

std::string SoundDriver(const CliOptions& options)
{
    const std::string driver = options.Value("driver").value_or("auto");
    if (driver != "auto" && driver != "pulseaudio" && driver != "alsa" && driver != "null")
        throw UsageError("--driver takes auto, pulseaudio, alsa or null, not '" + driver + "'");
    return driver;
}

// Members are built in the order the class declares them, and each needs the one before: folder_,
// path_, parameters_. Reordering them in the header would use a member before it exists.
TemporaryMidi::TemporaryMidi(const CliOptions& options)
    : path_(folder_.MakeFilePath("text.mid")), parameters_(RenderParametersFor(options, path_))
{
    // If this throws, the members already built are still destroyed, folder_ among them.
    WriteMidiFile(parameters_);
}

} // namespace zorvik::cli
