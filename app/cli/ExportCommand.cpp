// SPDX-License-Identifier: GPL-3.0-or-later
// zorvik-cli export: a text rendered offline to an audio file, the same
// sound as play, much faster than real time.

#include "app/cli/BandOptions.h"
#include "app/cli/CliOptions.h"
#include "app/cli/ProgressBar.h"
#include "app/cli/SoundText.h"
#include "app/cli/StandardStreams.h"
#include "app/cli/Status.h"
#include "app/cli/StopSignals.h"
#include "app/cli/UsageError.h"
#include "common/PrivateFolder.h"
#include "playback/engine/AudioExport.h"
#include "playback/engine/AudioFileWriter.h"
#include "playback/engine/MidiScore.h"
#include "playback/engine/ToneShapeCache.h"

#include <cstdio>
#include <optional>
#include <ostream>

namespace zorvik::cli {

namespace {

// Shorter texts export in a blink; a bar would only flicker.
constexpr double kBarFromSeconds = 60;

// The format of -o -, which has no extension; for a file, --format may only
// repeat what the extension says.
std::optional<std::string> StandardOutputFormat(const CliOptions& options, const std::string& output)
{
    const auto format = options.Value("format");
    const std::string named = "audio." + format.value_or("");
    if (format && AudioFileWriter::FormatFor(named) == 0)
        throw UsageError("--format takes wav, flac, ogg or mp3, not '" + *format + "'");
    if (output == "-") {
        if (!format)
            throw UsageError("standard output has no extension to choose the format: give --format wav|flac|ogg|mp3");
        return format;
    }
    if (format && AudioFileWriter::FormatFor(output) != AudioFileWriter::FormatFor(named))
        throw UsageError("--format " + *format + " disagrees with the extension of '" + output + "'");
    return std::nullopt;
}

} // namespace

int RunExport(const CliOptions& options, std::ostream&)
{
    const std::string output = options.OutputPath();
    const auto streamedFormat = StandardOutputFormat(options, output);
    const int rate = options.Number("rate");
    const band::BandSettings band = BandSettingsOf(options);
    const StopSignals stopSignals;
    const TemporaryMidi midi(options);
    ExportRequest request;
    request.parts = {{midi.Path(), 0}};
    request.noiseFile = options.Value("noise").value_or("");
    request.output = std::u8string(output.begin(), output.end());
    request.sampleRate = rate;
    request.soundFont = options.Value("soundfont").value_or("");
    request.toneShapeCache = ToneShapeCache::DefaultFile();
    request.stage = BandStageMaker(band, options.Settings(), rate);
    // Audio for standard output is made whole in a private folder first: a
    // file's header holds its length, known only at the end.
    PrivateFolder folder;
    if (streamedFormat)
        request.output = folder.MakeFilePath("audio." + *streamedFormat);
    const double seconds = ReadMidiFile(midi.Path()).duration;
    ProgressBar bar(seconds, !options.Has("quiet") && seconds >= kBarFromSeconds);
    ExportAudio(request, [&bar](double fraction) {
        StopSignals::ThrowIfCaughtAt(fraction);
        bar.Show(fraction);
    });
    bar.Finish();
    if (streamedFormat)
        CopyToStandardOutput(request.output);
    char length[32];
    std::snprintf(length, sizeof length, "%.1f", seconds);
    StatusOut(options) << "Wrote " << OutputName(output) << ": " << length << " seconds at "
                       << midi.Parameters().speed << " characters per minute, " << rate << " Hz"
                       << (request.noiseFile.empty() ? "" : ", with noise") << BandNote(band) << ".\n";
    return 0;
}

} // namespace zorvik::cli
