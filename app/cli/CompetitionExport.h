// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A whole competition as one audio file: every text rendered as the window
// renders it, with the seconds of its pause in silence before it, so that
// a competition can be received away from the computer.

#include "app/cli/BandOptions.h"
#include "app/cli/CompetitionRecorder.h"
#include "playback/engine/AudioExport.h"

#include <filesystem>

namespace zorvik::cli {

// The format follows the extension (.wav .flac .ogg .mp3); the whole
// competition on the band of `band`. Throws Error, and what `progress`
// throws; then no output file is left behind.
void ExportCompetition(const std::vector<RecordedText>& texts, const TransmissionSettings& settings,
                       const band::BandSettings& band, const std::filesystem::path& output,
                       const ExportProgress& progress);

} // namespace zorvik::cli
