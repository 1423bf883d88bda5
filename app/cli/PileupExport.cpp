// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/cli/PileupExport.h"

#include "app/cli/BandOptions.h"
#include "band/BandStage.h"
#include "playback/engine/ToneShapeCache.h"

#include <algorithm>
#include <cmath>

namespace zorvik::cli {

// Turns each recorded call into a station of one band and exports the band's sound alone. The
// request gets no text parts: the stage makes all the sound, and the pause after gives the export
// its length. The context and the request must share one sample rate.
void ExportPileup(const std::vector<PileupTransmission>& calls, const CliOptions& options,
                  const std::filesystem::path& output, const ExportProgress& progress)
{
    const band::BandSettings band = BandSettingsOf(options);
    const int rate = options.Number("rate");
    band::BandContext context = band::ContextFor(band, options.Settings(), rate);
    // The mean power of a sine is half its peak squared, here 0.15 * 0.15 / 2 = 0.01125.
    context.wantedPower = kPileupPeak * kPileupPeak / 2;
    std::vector<band::Station> stations;
    int endMs = 0;
    for (const PileupTransmission& call : calls) {
        // Strength is in decibels relative to the full-strength peak: 0 dB gives 0.15, -20 dB
        // gives 0.015.
        stations.push_back({.text = call.text,
                            .pitchHz = context.pitchHz + call.offsetHz,
                            .speed = call.speed,
                            .amplitude = kPileupPeak * std::pow(10.0, call.strengthDb / 20.0),
                            .startSeconds = call.startMs / 1000.0,
                            .once = true});
        // The latest end counts, not the last call's: a call from 1000 ms lasting 5000 outlasts
        // one from 3000 lasting 1000.
        endMs = std::max(endMs, call.startMs + call.lengthMs);
    }
    ExportRequest request;
    request.pauseAfter = endMs / 1000.0;
    request.output = output;
    request.sampleRate = rate;
    request.soundFont = options.Value("soundfont").value_or("");
    request.toneShapeCache = ToneShapeCache::DefaultFile();
    // Captured by value, so the stage maker does not depend on this function's locals. The source
    // goes unused because the wanted power is already set above.
    request.stage = [band, context, stations](const StageSource&) -> std::shared_ptr<MixStage> {
        return std::make_shared<band::Band>(band, context, stations);
    };
    ExportAudio(request, progress);
}

} // namespace zorvik::cli
