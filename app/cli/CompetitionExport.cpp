// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/cli/CompetitionExport.h"

#include "common/PrivateFolder.h"
#include "morse/MidiWriter.h"
#include "playback/engine/AudioExport.h"
#include "playback/engine/ToneShapeCache.h"
#include "settings/RenderParametersFor.h"

namespace zorvik::cli {

// Renders each recorded text to a MIDI file of its own, at that text's speed, and passes the whole
// list to a single ExportAudio call. Each part carries the pause recorded with its text, so the
// order of the texts is the order of the sound.
void ExportCompetition(const std::vector<RecordedText>& texts, const TransmissionSettings& settings,
                       const band::BandSettings& band, const std::filesystem::path& output,
                       const ExportProgress& progress)
{
    // The rendered texts live only as long as the export needs them.
    PrivateFolder folder;
    ExportRequest request;
    request.output = output;
    request.toneShapeCache = ToneShapeCache::DefaultFile();
    // The band is made for the rate the request already holds, so a different rate would have to
    // be set before this line.
    request.stage = BandStageMaker(band, settings, request.sampleRate);
    for (std::size_t i = 0; i < texts.size(); ++i) {
        // The index keeps the names apart, so two equal texts still get a file each.
        const std::filesystem::path midiFile = folder.MakeFilePath("text" + std::to_string(i) + ".mid");
        WriteMidiFile(RenderParametersFor(settings, texts[i].text, midiFile, texts[i].speed));
        request.parts.push_back({midiFile, static_cast<double>(texts[i].pauseSeconds)});
    }
    ExportAudio(request, progress);
}

} // namespace zorvik::cli
