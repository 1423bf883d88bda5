// zorvik-cli export: a text rendered offline to an audio file, the same
// sound as play, much faster than real time.

#include "app/cli/CliOptions.h"
#include "app/cli/ProgressBar.h"
#include "app/cli/SoundText.h"
#include "playback/AudioExport.h"
#include "playback/MidiScore.h"

#include <cstdio>
#include <iostream>
#include <ostream>

namespace zorvik::cli {

namespace {

// Shorter texts export in a blink; a bar would only flicker.
constexpr double kBarFromSeconds = 60;

} // namespace

int RunExport(const CliOptions& options, std::ostream& out)
{
    const std::string output = options.OutputPath();
    const int rate = options.Value("rate") ? options.IntValue("rate", 8000, 192000) : 44100;
    const TemporaryMidi midi(options);
    ExportRequest request;
    request.parts = {{midi.Path(), 0}};
    request.noiseFile = options.Value("noise").value_or("");
    request.output = std::u8string(output.begin(), output.end());
    request.sampleRate = rate;
    request.soundFont = options.Value("soundfont").value_or("");
    const double seconds = ReadMidiFile(midi.Path()).duration;
    ProgressBar bar(std::cerr, seconds);
    ExportProgress progress;
    if (seconds >= kBarFromSeconds)
        progress = [&bar](double fraction) { bar.Show(fraction); };
    ExportAudio(request, progress);
    bar.Finish();
    char length[32];
    std::snprintf(length, sizeof length, "%.1f", seconds);
    out << "Wrote " << output << ": " << length << " seconds at " << midi.Parameters().speed
        << " characters per minute, " << rate << " Hz" << (request.noiseFile.empty() ? "" : ", with noise")
        << ".\n";
    return 0;
}

} // namespace zorvik::cli
