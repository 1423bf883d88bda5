// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The commands that make sound (play, export and competition -o) live in a
// module of their own, zorvik-cli-sound.so, loaded on their first use: the
// synthesiser and the sound libraries (FluidSynth alone brings in some
// sixty, window systems among them) then load only for them, and the other
// commands start without.

#include "app/cli/CliOptions.h"
#include "app/cli/CompetitionRecorder.h"
#include "playback/engine/AudioExport.h"

#include <filesystem>
#include <ostream>
#include <vector>

namespace zorvik::cli {

struct SoundStage {
    int (*play)(const CliOptions& options, std::ostream& out);
    int (*exportText)(const CliOptions& options, std::ostream& out);
    void (*exportCompetition)(const std::vector<RecordedText>& texts, const TransmissionSettings& settings,
                              const std::filesystem::path& output, const ExportProgress& progress);
};

// The module's one exported function, which returns its SoundStage.
inline constexpr char kSoundStageEntry[] = "zorvik_sound_stage";

// Loads the module on the first call, beside the program or where it is
// installed. Throws Error (SoundStageMissing) when it cannot.
const SoundStage& LoadSoundStage();

} // namespace zorvik::cli
