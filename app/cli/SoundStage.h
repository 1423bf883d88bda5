// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The commands that make sound (play, export, competition -o, the sound
// of calls ladder and of calls pileup) live in a
// module of their own, zorvik-cli-sound.so, loaded on their first use: the
// synthesiser and the sound libraries (FluidSynth alone brings in some
// sixty, window systems among them) then load only for them, and the other
// commands start without.

#include "app/cli/CliOptions.h"
#include "app/cli/CompetitionRecorder.h"
#include "callsigns/Pileup.h"
#include "playback/engine/AudioExport.h"

#include <filesystem>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

namespace zorvik::cli {

// The sound of `calls ladder`: one call at a time, each heard before the
// next is typed (CallSender in the module).
class CallSending {
public:
    virtual ~CallSending() = default;
    // The call (Windows-1251) with no header and no ending at `speed`
    // characters per minute; returns once it has been heard. Throws Error
    // when the sound is lost and Stopped when a stop signal came.
    virtual void Send(const std::string& call, int speed) = 0;
};

struct SoundStage {
    int (*play)(const CliOptions& options, std::ostream& out);
    int (*exportText)(const CliOptions& options, std::ostream& out);
    // The whole competition on the band the options set.
    void (*exportCompetition)(const std::vector<RecordedText>& texts, const CliOptions& options,
                              const std::filesystem::path& output, const ExportProgress& progress);
    std::unique_ptr<CallSending> (*callSender)(const CliOptions& options);
    // The calls of a pile-up, each heard once, on the band the options set.
    void (*exportPileup)(const std::vector<PileupTransmission>& calls, const CliOptions& options,
                         const std::filesystem::path& output, const ExportProgress& progress);
};

// The module's one exported function, which returns its SoundStage.
inline constexpr char kSoundStageEntry[] = "zorvik_sound_stage";

// Loads the module on the first call, beside the program or where it is
// installed. Throws Error (SoundStageMissing) when it cannot.
const SoundStage& LoadSoundStage();

} // namespace zorvik::cli
