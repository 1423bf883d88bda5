// SPDX-License-Identifier: GPL-3.0-or-later
// zorvik-cli-sound.so: the commands of zorvik-cli that make sound, loaded
// by the program on their first use (SoundStage.h).

#include "app/cli/BandOptions.h"
#include "app/cli/CallSender.h"
#include "app/cli/CompetitionExport.h"
#include "app/cli/PileupExport.h"
#include "app/cli/SoundStage.h"

namespace zorvik::cli {

// Gathers the sound commands into one table of function pointers and hands it out through a single
// exported C function. RunPlay and RunExport are declared here by hand, so their parameters must
// match the definitions for the linker to find them.
int RunPlay(const CliOptions& options, std::ostream& out);
int RunExport(const CliOptions& options, std::ostream& out);

namespace {

// Adds the band settings taken from the options, so that the call fits the exportCompetition
// pointer of SoundStage.
void ExportCompetitionOnItsBand(const std::vector<RecordedText>& texts, const CliOptions& options,
                                const std::filesystem::path& output, const ExportProgress& progress)
{
    ExportCompetition(texts, options.Settings(), BandSettingsOf(options), output, progress);
}

std::unique_ptr<CallSending> MakeCallSender(const CliOptions& options)
{
    return std::make_unique<CallSender>(options);
}

} // namespace

} // namespace zorvik::cli

// C linkage keeps the name unmangled, so that dlsym finds it under kSoundStageEntry; the two must
// change together.
extern "C" __attribute__((visibility("default"))) const zorvik::cli::SoundStage* zorvik_sound_stage()
{
    // The initialisers go by position and must follow the field order of SoundStage. RunPlay and
    // RunExport have the same type, so the compiler would accept them swapped. Being static, the
    // table outlives the call.
    static constexpr zorvik::cli::SoundStage stage{&zorvik::cli::RunPlay, &zorvik::cli::RunExport,
                                                   &zorvik::cli::ExportCompetitionOnItsBand, &zorvik::cli::MakeCallSender,
                                                   &zorvik::cli::ExportPileup};
    return &stage;
}
